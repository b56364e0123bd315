/*
 * Implements one set of platform answers twice, with the Emscripten macro picking the browser or
 * desktop set at compile time. Within a set, the context version and the shader header must change
 * together, since the context has to accept the GLSL version named there.
 */
#include "engine/render/GlPlatform.h"

#include <SDL.h>

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

namespace rn::GlPlatform {
namespace {

void SetCommonAttributes(int msaaSamples) {
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // A count of 0 turns the multisample buffer off as well.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, msaaSamples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, msaaSamples);
}

}  // namespace

#if defined(__EMSCRIPTEN__)

void SetContextAttributes(int msaaSamples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SetCommonAttributes(msaaSamples);
}

const char* ContextName() {
    return "OpenGL ES 3.0 (WebGL2)";
}

const char* ShaderHeader() {
    // ES fragment shaders have no default float precision, so without these lines a plain float
    // there would not compile.
    return "#version 300 es\nprecision highp float;\nprecision highp int;\nprecision highp sampler2D;\n";
}

bool HasSpareWindows() {
    return false;
}

bool PageDrawsInSoftware() {
    // Runs in the page's JavaScript, so Module.drawsInSoftware must be defined before this is
    // called.
    return EM_ASM_INT(return Module.drawsInSoftware() ? 1 : 0) != 0;
}

#else

void SetContextAttributes(int msaaSamples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SetCommonAttributes(msaaSamples);
}

const char* ContextName() {
    return "OpenGL 3.3";
}

const char* ShaderHeader() {
    return "#version 330 core\n";
}

bool HasSpareWindows() {
    return true;
}

bool PageDrawsInSoftware() {
    return false;
}

#endif

}  // namespace rn::GlPlatform
