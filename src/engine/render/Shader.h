#pragma once

#include <string>
#include <string_view>

namespace rn {

enum class BlendMode { Opaque, Alpha, Additive };

// A shader as materials name it. The renderer owns the GPU programs; this says which one a
// material wants and how it blends:
//   "Standard"              lit, opaque
//   "Standard/Transparent"  lit, alpha blended
//   "Standard/Ground"       lit, opaque, marked by the ground zones (GroundZone)
//   "Unlit/Color"           unlit, opaque
//   "Unlit/Transparent"     unlit, alpha blended
//   "Sprites/Default"       unlit, alpha blended (sprites, lines)
//   "Particles/Additive"    unlit, added onto what is behind
class Shader {
public:
    // Unknown names log a warning and give nothing.
    static const Shader* Find(std::string_view name);
    // The lit opaque shader materials start with.
    static const Shader& Standard();

    const std::string& name() const { return name_; }
    bool lit() const { return lit_; }
    BlendMode blend() const { return blend_; }
    bool takesZones() const { return takesZones_; }
    bool transparent() const { return blend_ != BlendMode::Opaque; }

    Shader(std::string name, bool lit, BlendMode blend, bool takesZones = false)
        : name_(std::move(name)), lit_(lit), blend_(blend), takesZones_(takesZones) {}

private:
    std::string name_;
    bool lit_;
    BlendMode blend_;
    bool takesZones_;
};

}  // namespace rn
