#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace rn {

// GPU copies of shared resources (meshes, textures), made on first use and dropped once the last
// owner of the resource is gone. Keyed by the resource's id, which is never reused.
template <class Resource, class Gpu>
class GpuCache {
public:
    Gpu& Get(const Resource& resource) {
        auto found = entries_.find(resource.id());
        if (found == entries_.end()) {
            found = entries_.emplace(resource.id(), Entry{resource.weak_from_this(), Gpu(resource)}).first;
        } else if constexpr (requires(Gpu & gpu) { gpu.Refresh(resource); }) {
            found->second.gpu.Refresh(resource);
        }
        return found->second.gpu;
    }

    // Call between frames: a resource kept outside a shared_ptr lasts only until then.
    void Sweep() {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.owner.expired(); });
    }

    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Resource> owner;
        Gpu gpu;
    };
    std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace rn
