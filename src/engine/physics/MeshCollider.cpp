/*
 * Checks and stores a triangle list, then answers shape questions from it in two ways. Rays go
 * through the tree of the Bullet shape built earlier by CreateShape, with the scale already baked
 * into its vertices. Closest points, bounds and world triangles instead walk the stored lists and
 * apply the scale as they go, so they also work while no shape is built. The mesh is a surface
 * without an inside, unlike the solid shapes.
 */
#include "engine/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>

#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/BulletBridge.h"

namespace rn {
namespace {

// Bullet's mesh shape reads its triangles from storage it does not own; this shape carries its
// own copy, so a rebuilt mesh never points at freed memory.
struct MeshStorage {
    // Held as btScalar because Bullet may be built with float or double; the copy converts the glm
    // floats to whichever it reads.
    std::vector<btScalar> coordinates;
    std::vector<int> indices;
    btTriangleIndexVertexArray triangles;

    MeshStorage(const std::vector<glm::vec3>& vertices, std::vector<int> indexList, const glm::vec3& scale)
        : indices(std::move(indexList)) {
        coordinates.reserve(vertices.size() * 3);
        for (const glm::vec3& vertex : vertices) {
            const glm::vec3 scaled = vertex * scale;
            coordinates.insert(coordinates.end(), {scaled.x, scaled.y, scaled.z});
        }
        // Bullet keeps these raw pointers, so neither array may grow or be replaced afterwards.
        // Six indices make two triangles, and each stride is the byte step from one triangle or
        // vertex to the next.
        btIndexedMesh mesh;
        mesh.m_numTriangles = static_cast<int>(indices.size() / 3);
        mesh.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices.data());
        mesh.m_triangleIndexStride = 3 * sizeof(int);
        mesh.m_numVertices = static_cast<int>(vertices.size());
        mesh.m_vertexBase = reinterpret_cast<const unsigned char*>(coordinates.data());
        mesh.m_vertexStride = 3 * sizeof(btScalar);
        triangles.addIndexedMesh(mesh, PHY_INTEGER);
    }
};

// The storage base comes first because bases are built in order: Bullet's constructor reads the
// triangles to build its tree, so the arrays must be filled by then. Destruction runs the other
// way, and the arrays outlive the shape that points at them.
class OwningMeshShape final : private MeshStorage, public btBvhTriangleMeshShape {
public:
    OwningMeshShape(const std::vector<glm::vec3>& vertices, const std::vector<int>& indices,
                    const glm::vec3& scale)
        : MeshStorage(vertices, indices, scale), btBvhTriangleMeshShape(&triangles, true) {}
};

// Keeps the nearest exact hit among the triangles the mesh's tree hands over.
class NearestTriangleHit final : public btTriangleCallback {
public:
    NearestTriangleHit(const glm::vec3& origin, const glm::vec3& direction, float maxDistance)
        : origin_(origin), direction_(direction), maxDistance_(maxDistance) {}

    void processTriangle(btVector3* triangle, int, int) override {
        // The tree does not hand triangles over by distance, so each hit shortens the limit for
        // the rest. After a hit at 4, a triangle at 7 no longer counts.
        const float limit = best_ ? best_->distance : maxDistance_;
        if (auto hit = shape::RayTriangle(origin_, direction_, limit, ToGlm(triangle[0]), ToGlm(triangle[1]),
                                          ToGlm(triangle[2]))) {
            best_ = hit;
        }
    }
    const std::optional<shape::LocalHit>& best() const { return best_; }

private:
    glm::vec3 origin_;
    glm::vec3 direction_;
    float maxDistance_;
    std::optional<shape::LocalHit> best_;
};

}  // namespace

void MeshCollider::SetMesh(std::vector<glm::vec3> vertices, std::vector<int> indices) {
    const std::string where = "mesh collider of " + gameObject().name();
    if (indices.size() % 3 != 0) {
        LogError(where + ": " + std::to_string(indices.size()) +
                 " indices do not make whole triangles; mesh refused");
        return;
    }
    for (std::size_t i = 0; i < indices.size(); ++i) {
        // The sign is tested first, since a negative index cast to size_t would turn into a huge
        // one.
        if (indices[i] < 0 || static_cast<std::size_t>(indices[i]) >= vertices.size()) {
            LogError(where + ": index " + std::to_string(i) + " is " + std::to_string(indices[i]) +
                     " but there are " + std::to_string(vertices.size()) + " vertices; mesh refused");
            return;
        }
    }
    // Stored only after both checks have passed, so a refused mesh leaves the earlier one in
    // place. Empty lists pass and clear the mesh.
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
    SizeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const glm::vec3& scale) const {
    if (indices_.empty()) {
        return std::make_unique<btEmptyShape>();
    }
    return std::make_unique<OwningMeshShape>(vertices_, indices_, scale);
}

std::optional<shape::LocalHit> MeshCollider::RaycastLocal(const glm::vec3& origin, const glm::vec3& direction,
                                                          float maxDistance, const glm::vec3&) const {
    // Queries reach only registered colliders, whose shape the world built for their current scale.
    auto* mesh = dynamic_cast<btBvhTriangleMeshShape*>(builtShape());
    if (!mesh) {
        return std::nullopt;
    }
    // The tree walks a segment; one that ends just past the mesh keeps its numbers finite.
    const glm::vec3 low = ToGlm(mesh->getLocalAabbMin());
    const glm::vec3 high = ToGlm(mesh->getLocalAabbMax());
    // Distance to the middle of the box, plus half its diagonal, plus 1 to spare: a box from -1 to
    // 1 on each axis seen from 10 units away gives about 10 + 1.73 + 1 = 12.73, even for an
    // endless ray.
    const float reach = std::min(
        maxDistance, glm::length(origin - (low + high) * 0.5f) + glm::length(high - low) * 0.5f + 1.0f);
    NearestTriangleHit nearest(origin, direction, reach);
    mesh->performRaycast(&nearest, ToBullet(origin), ToBullet(origin + direction * reach));
    return nearest.best();
}

// Tries each triangle in turn, so the cost grows with the mesh. A point enclosed by the surface
// still gets a point on it, and an empty mesh gives the point back.
glm::vec3 MeshCollider::ClosestPointLocal(const glm::vec3& point, const glm::vec3& scale) const {
    glm::vec3 nearest = point;
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t i = 0; i < indices_.size(); i += 3) {
        const glm::vec3 candidate = shape::ClosestPointOnTriangle(point, vertices_[indices_[i]] * scale,
                                                                  vertices_[indices_[i + 1]] * scale,
                                                                  vertices_[indices_[i + 2]] * scale);
        const glm::vec3 offset = candidate - point;
        // Squared distances order the same way as real ones and save the root; on a tie the
        // earlier triangle stays.
        if (const float distance = glm::dot(offset, offset); distance < best) {
            best = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

Aabb MeshCollider::BoundsAt(const Pose& shapePose) const {
    if (vertices_.empty()) {
        return {shapePose.position, glm::vec3(0.0f)};
    }
    glm::vec3 low(std::numeric_limits<float>::infinity());
    glm::vec3 high(-std::numeric_limits<float>::infinity());
    for (const glm::vec3& vertex : vertices_) {
        // Turning the vertices one by one gives a tighter box than turning a local box would.
        // Vertices that no triangle uses count as well.
        const glm::vec3 world = shapePose.ToWorld(vertex * shapePose.scale);
        low = glm::min(low, world);
        high = glm::max(high, world);
    }
    return Aabb::FromMinMax(low, high);
}

void MeshCollider::AppendWorldTriangles(std::vector<glm::vec3>& vertices, std::vector<int>& indices) const {
    const Pose pose = ShapePose();
    // The lists may already hold other shapes, so indices are shifted past them: with 8 vertices
    // present, index 2 becomes 10.
    const int first = static_cast<int>(vertices.size());
    for (const glm::vec3& vertex : vertices_) {
        vertices.push_back(pose.ToWorld(vertex * pose.scale));
    }
    // A mirroring scale turns the triangles inside out; swapping two corners turns them back.
    const bool mirrored = pose.scale.x * pose.scale.y * pose.scale.z < 0.0f;
    // Triangle 0, 1, 2 goes out as 0, 2, 1 when mirrored. Two negative axes cancel out and keep
    // the order.
    for (std::size_t i = 0; i < indices_.size(); i += 3) {
        indices.push_back(first + indices_[i]);
        indices.push_back(first + indices_[i + (mirrored ? 2 : 1)]);
        indices.push_back(first + indices_[i + (mirrored ? 1 : 2)]);
    }
}

}  // namespace rn
