#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Mesh.h"

namespace rn {

// Builds flat-shaded low-poly meshes from primitive shapes. Every shape is made around the origin
// (y up) and then moved by the current placement, coloured with the current colour and put in the
// current sub-mesh, so a character can be put together from parts with a face as sub-mesh 1.
// Every face gets its own vertices and its own normal, which gives the faceted look.
class MeshBuilder {
public:
    MeshBuilder& SetPlacement(const glm::mat4& placement);
    MeshBuilder& SetSubMesh(int index);
    MeshBuilder& SetColor(const glm::vec4& color);

    // A box of the given size; every face maps the whole texture.
    MeshBuilder& AddBox(const glm::vec3& size);
    // A flat rectangle facing up (x by z); the texture spans it once.
    MeshBuilder& AddPlane(float width, float depth);
    // Along y from -height/2 to +height/2.
    MeshBuilder& AddCylinder(float radius, float height, int segments);
    // Base at -height/2, tip at +height/2.
    MeshBuilder& AddCone(float radius, float height, int segments);
    MeshBuilder& AddSphere(float radius, int segments, int rings);
    // Total height includes both caps; a height below 2 radius gives a sphere.
    MeshBuilder& AddCapsule(float radius, float height, int segments, int rings);
    // A prism from an outline in the x-z plane (either winding, concave allowed), from y = 0 to
    // y = height. Outlines that cannot be triangulated add side walls only and log an error.
    MeshBuilder& AddExtrusion(const std::vector<glm::vec2>& outline, float height);
    // One triangle whose front is the side `outward` points to.
    MeshBuilder& AddTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec2& uvA,
                             const glm::vec2& uvB, const glm::vec2& uvC, const glm::vec3& outward);

    std::shared_ptr<Mesh> Build(std::string name) const;

private:
    // Corners in order around the quad; uvs follow the corners.
    void AddQuad(const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4], const glm::vec3& outward);
    void AddRevolved(const std::vector<glm::vec2>& profile, int segments);

    glm::mat4 placement_{1.0f};
    glm::u8vec4 color_{255, 255, 255, 255};
    int subMesh_ = 0;
    std::vector<MeshVertex> vertices_;
    std::vector<std::vector<std::uint32_t>> subMeshes_;
};

}  // namespace rn
