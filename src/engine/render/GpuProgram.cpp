/*
 * Compiles a vertex and a fragment shader, links them and wraps the program in a move-only owner.
 * A failing step puts the driver's log in the error text and frees the GL objects made so far. An
 * id of 0 means the owner holds nothing.
 */
#include "engine/render/GpuProgram.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/render/GlPlatform.h"

namespace rn {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    (isProgram ? glGetProgramiv : glGetShaderiv)(object, GL_INFO_LOG_LENGTH, &length);
    // GL's length counts the terminator and is 0 when there is no log; at least one zeroed char
    // keeps the text a valid empty string.
    std::vector<char> text(static_cast<std::size_t>(std::max(length, 1)), '\0');
    (isProgram ? glGetProgramInfoLog : glGetShaderInfoLog)(object, length, nullptr, text.data());
    return text.data();
}

GLuint Compile(GLenum stage, const char* source, std::string_view defines, std::string& error) {
    // The header goes first because #version must precede everything but comments and blank space,
    // the defines included.
    const std::string header = GlPlatform::ShaderHeader() + std::string(defines);
    const char* parts[2] = {header.c_str(), source};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        error = std::string(stage == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " shader does not compile: " + InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::optional<GpuProgram> GpuProgram::Build(const char* vertexSource, const char* fragmentSource,
                                            std::string_view defines, std::string& error) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, defines, error);
    if (!vertex) {
        return std::nullopt;
    }
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, defines, error);
    if (!fragment) {
        glDeleteShader(vertex);
        return std::nullopt;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // While attached, the shaders are only marked for deletion; GL frees them along with the
    // program, so neither path below has to.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        // The log is read before the program that holds it is deleted.
        error = "shader program does not link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return std::nullopt;
    }
    return GpuProgram(program);
}

GpuProgram::GpuProgram(GpuProgram&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

GpuProgram& GpuProgram::operator=(GpuProgram&& other) noexcept {
    // Without this check, moving an object onto itself would delete its own program.
    if (this != &other) {
        if (id_) {
            glDeleteProgram(id_);
        }
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

GpuProgram::~GpuProgram() {
    if (id_) {
        glDeleteProgram(id_);
    }
}

}  // namespace rn
