#pragma once

#include <cstddef>

#include "engine/render/OpenGl.h"

namespace rn {

// One GL buffer object, refilled whole each time (the driver hands out fresh storage, so a frame
// never waits for the GPU to finish with the last one).
class GpuBuffer {
public:
    explicit GpuBuffer(GLenum target);
    GpuBuffer(GpuBuffer&& other) noexcept;
    GpuBuffer& operator=(GpuBuffer&&) = delete;
    GpuBuffer(const GpuBuffer&) = delete;
    GpuBuffer& operator=(const GpuBuffer&) = delete;
    ~GpuBuffer();

    GLuint id() const { return id_; }
    // Binds the buffer and replaces its contents.
    void Upload(const void* data, std::size_t bytes, GLenum usage = GL_STREAM_DRAW);

private:
    GLenum target_;
    GLuint id_ = 0;
};

}  // namespace rn
