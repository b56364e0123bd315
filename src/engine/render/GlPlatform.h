#pragma once

namespace rn::GlPlatform {

// What differs between the desktop's OpenGL 3.3 core and the browser's OpenGL ES 3.0 (WebGL2).

// The context to ask SDL for, before the window is made.
void SetContextAttributes(int msaaSamples);
// "OpenGL 3.3" or "OpenGL ES 3.0 (WebGL2)", for messages.
const char* ContextName();
// The #version line, and on ES the default precisions, that every shader starts with.
const char* ShaderHeader();
// Whether windows other than the game's may be made (a hidden probe, SDL's offscreen driver); the
// browser has its one canvas only.
bool HasSpareWindows();
// Whether the page's WebGL draws on the processor (SwiftShader and the like), asked of a spare
// canvas; false outside the browser, where a hidden probe window answers instead.
bool PageDrawsInSoftware();

}  // namespace rn::GlPlatform
