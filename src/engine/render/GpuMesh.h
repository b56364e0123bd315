#pragma once

#include <cstddef>

#include "engine/render/GpuBuffer.h"
#include "engine/render/OpenGl.h"

namespace rn {

class Mesh;

// A mesh on the GPU: its vertices, its indices and a vertex array that reads per-instance
// transforms from a shared instance buffer.
class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);
    GpuMesh(GpuMesh&& other) noexcept;
    GpuMesh& operator=(GpuMesh&&) = delete;
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;
    ~GpuMesh();

    // Binds the vertex array with instances read from `instances` starting at `firstInstance`
    // (GL 3.3 has no base instance, so the attribute offsets move instead).
    void Bind(GLuint instances, std::size_t firstInstance) const;

private:
    GLuint vertexArray_ = 0;
    GpuBuffer vertices_;
    GpuBuffer indices_;
};

}  // namespace rn
