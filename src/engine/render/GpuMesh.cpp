/*
 * Copies a mesh into static vertex and index buffers once, and records how to read them in a
 * vertex array. Per-vertex attributes are fixed at construction, while the per-instance ones are
 * only enabled there. Bind must run before each instanced draw to point those at the wanted
 * stretch of the instance buffer.
 */
#include "engine/render/GpuMesh.h"

#include <utility>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

namespace rn {
namespace {

// Attribute slots, as the mesh shader declares them.
constexpr GLuint kPosition = 0, kNormal = 1, kUv = 2, kColor = 3, kModel = 4, kNormalMatrix = 8;

// GL takes a byte offset into the bound buffer through a pointer parameter, hence the cast.
const void* Offset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& mesh) : vertices_(GL_ARRAY_BUFFER), indices_(GL_ELEMENT_ARRAY_BUFFER) {
    glGenVertexArrays(1, &vertexArray_);
    // Bound before the uploads because the index buffer binding is stored in the vertex array;
    // uploaded earlier, the indices would not belong to this mesh.
    glBindVertexArray(vertexArray_);
    vertices_.Upload(mesh.vertices().data(), mesh.vertices().size() * sizeof(MeshVertex), GL_STATIC_DRAW);
    indices_.Upload(mesh.indices().data(), mesh.indices().size() * sizeof(std::uint32_t), GL_STATIC_DRAW);
    constexpr GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(kUv);
    glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(MeshVertex, uv)));
    glEnableVertexAttribArray(kColor);
    // Normalized, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, Offset(offsetof(MeshVertex, color)));
    // Slots 4 to 7 take the model matrix columns and 8 to 10 the normal matrix columns. Divisor 1
    // moves them on once per instance instead of once per vertex.
    for (GLuint slot = kModel; slot < kNormalMatrix + 3; ++slot) {
        glEnableVertexAttribArray(slot);
        glVertexAttribDivisor(slot, 1);
    }
    // Unbinding keeps later index buffer binds from replacing this mesh's own.
    glBindVertexArray(0);
}

GpuMesh::GpuMesh(GpuMesh&& other) noexcept
    : vertexArray_(std::exchange(other.vertexArray_, 0)),
      vertices_(std::move(other.vertices_)),
      indices_(std::move(other.indices_)) {}

GpuMesh::~GpuMesh() {
    if (vertexArray_) {
        glDeleteVertexArrays(1, &vertexArray_);
    }
}

void GpuMesh::Bind(GLuint instances, std::size_t firstInstance) const {
    glBindVertexArray(vertexArray_);
    // Each pointer call below captures the buffer bound here; the per-vertex attributes keep the
    // one they captured at construction.
    glBindBuffer(GL_ARRAY_BUFFER, instances);
    constexpr GLsizei stride = sizeof(MeshInstance);
    // With firstInstance 3, the draw's instance 0 reads the fourth record.
    const std::size_t base = firstInstance * sizeof(MeshInstance);
    for (GLuint column = 0; column < 4; ++column) {
        glVertexAttribPointer(kModel + column, 4, GL_FLOAT, GL_FALSE, stride,
                              Offset(base + offsetof(MeshInstance, model) + column * sizeof(glm::vec4)));
    }
    for (GLuint column = 0; column < 3; ++column) {
        glVertexAttribPointer(
            kNormalMatrix + column, 3, GL_FLOAT, GL_FALSE, stride,
            Offset(base + offsetof(MeshInstance, normalMatrix) + column * sizeof(glm::vec3)));
    }
}

}  // namespace rn
