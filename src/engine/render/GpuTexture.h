#pragma once

#include <cstdint>

#include "engine/render/OpenGl.h"

namespace rn {

class Texture;

// A texture's pixels on the GPU, uploaded again when the texture's version moves on.
class GpuTexture {
public:
    explicit GpuTexture(const Texture& texture);
    GpuTexture(GpuTexture&& other) noexcept;
    GpuTexture& operator=(GpuTexture&&) = delete;
    GpuTexture(const GpuTexture&) = delete;
    GpuTexture& operator=(const GpuTexture&) = delete;
    ~GpuTexture();

    GLuint id() const { return id_; }
    void Refresh(const Texture& texture);

private:
    void Upload(const Texture& texture);

    GLuint id_ = 0;
    std::uint64_t version_ = 0;
};

}  // namespace rn
