#include "engine/render/GpuBuffer.h"

#include <utility>

namespace rn {

GpuBuffer::GpuBuffer(GLenum target) : target_(target) {
    glGenBuffers(1, &id_);
}

GpuBuffer::GpuBuffer(GpuBuffer&& other) noexcept : target_(other.target_), id_(std::exchange(other.id_, 0)) {}

GpuBuffer::~GpuBuffer() {
    if (id_) {
        glDeleteBuffers(1, &id_);
    }
}

void GpuBuffer::Upload(const void* data, std::size_t bytes, GLenum usage) {
    glBindBuffer(target_, id_);
    // Nothing to send passes no pointer: WebGL2 reads a length of 0 with a source as "to its end",
    // and in the browser the source is the whole wasm heap, copied every frame.
    glBufferData(target_, static_cast<GLsizeiptr>(bytes), bytes > 0 ? data : nullptr, usage);
}

}  // namespace rn
