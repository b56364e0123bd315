#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/type_precision.hpp>

namespace rn {

enum class FilterMode { Point, Bilinear };
enum class WrapMode { Repeat, Clamp };

// RGBA pixels kept in memory, so game code can read them (colour maps) and draw into them.
// Pixel (0, 0) is the lower left corner, as texture coordinates (0, 0) are. Changes reach the GPU
// after Apply. Keep textures in shared_ptr (the GPU copy lives as long as the last owner).
class Texture : public std::enable_shared_from_this<Texture> {
public:
    // A texture of one colour; sizes below 1 are raised to 1.
    Texture(std::string name, int width, int height, const glm::vec4& fill = glm::vec4(1.0f));
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& name() const { return name_; }
    std::uint64_t id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Coordinates outside the texture are clamped to its edge.
    glm::vec4 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, const glm::vec4& color);
    // Bilinear lookup at texture coordinates, wrapped or clamped as the texture's wrap mode says.
    glm::vec4 GetPixelBilinear(float u, float v) const;
    const std::vector<glm::u8vec4>& pixels() const { return pixels_; }
    std::vector<glm::u8vec4>& mutablePixels() { return pixels_; }

    // Marks the pixels as changed: the renderer uploads them again before the next draw.
    void Apply() { ++version_; }
    std::uint64_t version() const { return version_; }

    FilterMode filterMode() const { return filterMode_; }
    void SetFilterMode(FilterMode mode);
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode mode);

private:
    std::size_t Offset(int x, int y) const;

    std::string name_;
    std::uint64_t id_;
    int width_;
    int height_;
    std::vector<glm::u8vec4> pixels_;
    std::uint64_t version_ = 1;
    FilterMode filterMode_ = FilterMode::Bilinear;
    WrapMode wrapMode_ = WrapMode::Repeat;
};

}  // namespace rn
