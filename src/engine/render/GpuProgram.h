#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/OpenGl.h"

namespace rn {

// A linked GLSL 3.30 program. Needs a current context to make and to end.
class GpuProgram {
public:
    // `defines` are lines like "#define LIT\n" put after the version line. On failure returns
    // nothing and says why in `error`.
    static std::optional<GpuProgram> Build(const char* vertexSource, const char* fragmentSource,
                                           std::string_view defines, std::string& error);

    GpuProgram(GpuProgram&& other) noexcept;
    GpuProgram& operator=(GpuProgram&& other) noexcept;
    GpuProgram(const GpuProgram&) = delete;
    GpuProgram& operator=(const GpuProgram&) = delete;
    ~GpuProgram();

    GLuint id() const { return id_; }
    // -1 for names the program does not use (setting those is a no-op in GL).
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    explicit GpuProgram(GLuint id) : id_(id) {}
    GLuint id_ = 0;
};

}  // namespace rn
