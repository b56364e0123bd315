#pragma once

#include <memory>
#include <string_view>

namespace rn {
class Material;
class Mesh;
}  // namespace rn

// Shared materials of the field's pieces by look name ("grass", "stone", "crate", ...), made by
// code once and reused; an unknown name gets a plain grey.
std::shared_ptr<rn::Material> LookMaterial(std::string_view look);

// A wall's material for its look: some looks are laid differently upright (stone as bricks).
std::shared_ptr<rn::Material> WallLookMaterial(std::string_view look);

// A walkable piece's material for its look: the same picture, also marked with the guards'
// sight zones (see GroundZone).
std::shared_ptr<rn::Material> GroundLookMaterial(std::string_view look);

// A 1×1×1 box centred on its origin; pieces scale it to their size.
std::shared_ptr<rn::Mesh> UnitBoxMesh();
