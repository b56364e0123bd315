#pragma once

#include <memory>
#include <vector>

#include "engine/core/Aabb.h"
#include "engine/render/Registry.h"

namespace rn {

class DrawList;
class Material;

// Base of everything that draws: material slots and their per-renderer instances.
// `sharedMaterial` is the material as assigned, possibly used by many renderers; `material()`
// gives this renderer its own copy on first use (and keeps it), so tinting one object leaves the
// others alone.
class Renderer : public RegisteredComponent<Renderer> {
public:
    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<Renderer*>& enabledRenderers();

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // Slot 0, or null when the renderer has no material.
    std::shared_ptr<Material> sharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // Slot 0 as this renderer's own instance (without materials: a copy of its default material).
    Material& material();
    std::shared_ptr<Material> materialInstance();
    // Every slot as this renderer's own instance.
    const std::vector<std::shared_ptr<Material>>& materials();
    // Same as SetSharedMaterial; assigning the renderer's own instance back changes nothing.
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

    // Transparent draws with a lower order come first, whatever their distance.
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

    // Where it draws, in world space.
    virtual Aabb bounds() const = 0;
    // Adds this frame's draws for the camera of `draws`.
    virtual void Collect(DrawList& draws) const = 0;

protected:
    // The material drawing slot `index`, or null.
    const Material* SlotMaterial(std::size_t index) const;
    // What an empty slot 0 becomes when an instance is asked for: "Standard" unless a kind of
    // renderer draws with something else by default.
    virtual const std::shared_ptr<Material>& DefaultMaterial() const;
    // Slot 0, or the default material while there is none.
    const Material& FirstMaterialOrDefault() const;

private:
    void MakeOwn(std::size_t index);

    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> owned_;  // the slot holds an instance this renderer made
    int sortingOrder_ = 0;
};

}  // namespace rn
