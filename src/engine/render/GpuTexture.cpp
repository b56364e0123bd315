/*
 * Keeps one GL texture in step with a texture resource. The constructor uploads at once, and
 * Refresh uploads again only when the version differs from the one last sent. Each upload resends
 * the pixels together with the filter and wrap settings.
 */
#include "engine/render/GpuTexture.h"

#include <utility>

#include "engine/render/Texture.h"

namespace rn {

GpuTexture::GpuTexture(const Texture& texture) {
    glGenTextures(1, &id_);
    Upload(texture);
}

GpuTexture::GpuTexture(GpuTexture&& other) noexcept
    : id_(std::exchange(other.id_, 0)), version_(other.version_) {}

GpuTexture::~GpuTexture() {
    if (id_) {
        glDeleteTextures(1, &id_);
    }
}

void GpuTexture::Refresh(const Texture& texture) {
    if (texture.version() != version_) {
        Upload(texture);
    }
}

// Leaves the texture bound on the active texture unit.
void GpuTexture::Upload(const Texture& texture) {
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.width(), texture.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.pixels().data());
    const bool smooth = texture.filterMode() == FilterMode::Bilinear;
    // The mipmapped filter below needs the full chain, and a new base image does not update the
    // smaller levels. Nearest filtering reads the base level alone, so it skips the work.
    if (smooth) {
        glGenerateMipmap(GL_TEXTURE_2D);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, smooth ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, smooth ? GL_LINEAR : GL_NEAREST);
    const GLint wrap = texture.wrapMode() == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    version_ = texture.version();
}

}  // namespace rn
