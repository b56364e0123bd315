#pragma once

namespace rn::ShaderSources {

// Meshes, instanced; compiled once with LIT defined and once without. No #version line: the
// program builder puts it and the defines in front.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;

// Unlit vertex-coloured triangles in world or screen space: lines, sprites, particles, interface.
extern const char* const kUnlitVertex;
extern const char* const kUnlitFragment;

}  // namespace rn::ShaderSources
