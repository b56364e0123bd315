#pragma once

#include <memory>
#include <vector>

namespace rn {
class Material;
class Mesh;
}  // namespace rn

// The ninja's body, one figure for the level and the menu: a dark suit with a red scarf and
// headband and a sword on its back, facing +z with its feet at the origin. The face is sub-mesh 1.
// Everything stays inside the body capsule (0.35 wide, 1.6 high).
const std::shared_ptr<rn::Mesh>& NinjaFigureMesh();

// The figure's body and face materials, fresh for each figure: its face changes picture on its own.
std::vector<std::shared_ptr<rn::Material>> NinjaFigureMaterials();
