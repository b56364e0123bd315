/*
 * Collects one camera's draws and turns them into ordered batches. The order of calls is Begin,
 * then any mix of AddMesh and AddUnlit, then Finish, after which the batches, instances and merged
 * geometry can be read. Meshes wait as items holding raw pointers, so meshes, materials and
 * textures must outlive the use of the batches. Unlit vertices are written to a staging buffer in
 * arrival order and copied to a merged one in draw order.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <tuple>

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace rn {
namespace {

MeshInstance MakeInstance(const glm::mat4& model) {
    // Normals need the inverse transpose to stay perpendicular under uneven scale. The 3x3 part
    // leaves translation out, and a scale of zero on an axis has no inverse.
    const glm::mat3 normal = glm::transpose(glm::inverse(glm::mat3(model)));
    return {model, {normal[0], normal[1], normal[2]}};
}

std::uint64_t IdOf(const Texture* texture) {
    return texture ? texture->id() : 0;
}

}  // namespace

void DrawList::Begin(const CameraView& view) {
    view_ = view;
    forward_ = view.rotation * glm::vec3(0, 0, 1);
    right_ = view.rotation * glm::vec3(1, 0, 0);
    up_ = view.rotation * glm::vec3(0, 1, 0);
    meshItems_.clear();
    opaqueOrder_.clear();
    unlitItems_.clear();
    transparent_.clear();
    staging_.Clear();
    merged_.Clear();
    instances_.clear();
    opaqueBatches_.clear();
    transparentBatches_.clear();
}

float DrawList::DepthOf(const glm::vec3& point) const {
    // Distance along the view direction, not straight-line distance; points behind the camera come
    // out negative.
    return glm::dot(point - view_.position, forward_);
}

void DrawList::AddMesh(const Mesh& mesh, std::uint32_t subMesh, const Material& material,
                       const glm::mat4& model, const glm::vec3& sortPoint, int sortingOrder) {
    const auto index = static_cast<std::uint32_t>(meshItems_.size());
    meshItems_.push_back({&mesh, subMesh, &material, model});
    if (material.shader().transparent()) {
        // The serial is the entry's position among meshes and unlit items alike, so ties between
        // the two kinds keep the order they were added in.
        transparent_.push_back({sortingOrder, DepthOf(sortPoint),
                                static_cast<std::uint32_t>(transparent_.size()), false, index});
    } else {
        opaqueOrder_.push_back(index);
    }
}

// The same staging buffer is returned each time, so the indices a caller appends must count from
// the start of that buffer, not from its own first vertex.
UnlitGeometry& DrawList::AddUnlit(const Material& material, const Texture* texture,
                                  const glm::vec3& sortPoint, int sortingOrder) {
    CloseLastUnlit();
    const auto index = static_cast<std::uint32_t>(unlitItems_.size());
    const auto firstVertex = static_cast<std::uint32_t>(staging_.vertices.size());
    const auto firstIndex = static_cast<std::uint32_t>(staging_.indices.size());
    unlitItems_.push_back({&material, texture, firstVertex, firstIndex, firstVertex, firstIndex});
    transparent_.push_back(
        {sortingOrder, DepthOf(sortPoint), static_cast<std::uint32_t>(transparent_.size()), true, index});
    return staging_;
}

// An item's end is known only when the next one starts or Finish runs, so both call this first.
void DrawList::CloseLastUnlit() {
    if (!unlitItems_.empty()) {
        unlitItems_.back().endVertex = static_cast<std::uint32_t>(staging_.vertices.size());
        unlitItems_.back().endIndex = static_cast<std::uint32_t>(staging_.indices.size());
    }
}

void DrawList::AppendInstanced(std::vector<DrawBatch>& batches, const MeshItem& item) {
    const auto instance = static_cast<std::uint32_t>(instances_.size());
    instances_.push_back(MakeInstance(item.model));
    if (!batches.empty()) {
        DrawBatch& last = batches.back();
        // A batch stores just a first instance and a count, so its instances must be adjacent:
        // equal items at instances 4 and 5 become first 4, count 2.
        if (last.mesh == item.mesh && last.subMesh == item.subMesh && last.material == item.material &&
            last.first + last.count == instance) {
            ++last.count;
            return;
        }
    }
    batches.push_back(
        {item.material, item.material->mainTexture().get(), item.mesh, item.subMesh, instance, 1});
}

void DrawList::AppendUnlit(const UnlitItem& item) {
    // An item without indices adds nothing, and leaving it out here lets its neighbours still
    // merge.
    if (item.endIndex == item.firstIndex) {
        return;
    }
    const auto firstIndex = static_cast<std::uint32_t>(merged_.indices.size());
    const auto base = static_cast<std::uint32_t>(merged_.vertices.size());
    merged_.vertices.insert(merged_.vertices.end(), staging_.vertices.begin() + item.firstVertex,
                            staging_.vertices.begin() + item.endVertex);
    for (std::uint32_t i = item.firstIndex; i < item.endIndex; ++i) {
        // Moves the index from staging to merged numbering: with firstVertex 8 and 4 vertices
        // already merged, index 9 becomes 5.
        merged_.indices.push_back(staging_.indices[i] - item.firstVertex + base);
    }
    const std::uint32_t count = item.endIndex - item.firstIndex;
    if (!transparentBatches_.empty()) {
        DrawBatch& last = transparentBatches_.back();
        // A mesh batch in between ends the run, since merging across it would break the
        // back-to-front order.
        if (!last.mesh && last.material == item.material && last.texture == item.texture &&
            last.first + last.count == firstIndex) {
            last.count += count;
            return;
        }
    }
    transparentBatches_.push_back({item.material, item.texture, nullptr, 0, firstIndex, count});
}

void DrawList::Finish() {
    CloseLastUnlit();
    // Ids rather than addresses keep the order the same from run to run.
    auto opaqueKey = [this](std::uint32_t index) {
        const MeshItem& item = meshItems_[index];
        // The lit flag leads so draws sharing a program sit together. The index at the end makes
        // every key distinct, which fixes the result of the unstable std::sort.
        return std::make_tuple(item.material->shader().lit(), item.material->id(),
                               IdOf(item.material->mainTexture().get()), item.mesh->id(), item.subMesh,
                               index);
    };
    std::sort(opaqueOrder_.begin(), opaqueOrder_.end(),
              [&](std::uint32_t a, std::uint32_t b) { return opaqueKey(a) < opaqueKey(b); });
    for (std::uint32_t index : opaqueOrder_) {
        AppendInstanced(opaqueBatches_, meshItems_[index]);
    }
    std::sort(
        transparent_.begin(), transparent_.end(), [](const TransparentEntry& a, const TransparentEntry& b) {
            // Depth is swapped between the two sides to sort it descending. Within order 0, depth
            // 9 draws before depth 5, and an entry of order 1 follows both whatever its depth.
            return std::tie(a.sortingOrder, b.depth, a.serial) < std::tie(b.sortingOrder, a.depth, b.serial);
        });
    for (const TransparentEntry& entry : transparent_) {
        if (entry.unlit) {
            AppendUnlit(unlitItems_[entry.item]);
        } else {
            AppendInstanced(transparentBatches_, meshItems_[entry.item]);
        }
    }
}

}  // namespace rn
