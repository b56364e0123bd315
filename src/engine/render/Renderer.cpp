/*
 * Keeps the material slots and, beside them, a flag per slot telling whether this renderer made
 * the material itself. The shared accessors leave slots as assigned, while material(),
 * materialInstance() and materials() first pass through MakeOwn, which swaps a shared material for
 * a private copy once. Both vectors must keep the same length, so each change to one is matched in
 * the other.
 */
#include "engine/render/Renderer.h"

#include "engine/render/DefaultMaterials.h"
#include "engine/render/Material.h"
#include "engine/render/Registry.h"

namespace rn {

const std::vector<Renderer*>& Renderer::enabledRenderers() {
    return Registry<Renderer>::items();
}

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    std::vector<bool> owned(materials.size(), false);
    for (std::size_t i = 0; i < materials.size() && i < materials_.size(); ++i) {
        // Ownership survives only where the same pointer returns to the same slot; two own
        // instances that trade places lose their flags and are copied again on the next request.
        owned[i] = owned_[i] && materials[i] == materials_[i];
    }
    materials_ = std::move(materials);
    owned_ = std::move(owned);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_[0];
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        owned_.push_back(false);
        return;
    }
    // Reassigning the current material keeps its flag, so an own instance is not copied a second
    // time.
    if (materials_[0] != material) {
        materials_[0] = std::move(material);
        owned_[0] = false;
    }
}

void Renderer::MakeOwn(std::size_t index) {
    if (owned_[index]) {
        return;
    }
    const std::shared_ptr<Material>& shared = materials_[index];
    const Material& source = shared ? *shared : *DefaultMaterial();
    // The copy and its name are finished before the slot is overwritten, since `source` may belong
    // to the very material that slot keeps alive.
    auto instance = std::make_shared<Material>(source);
    instance->SetName(source.name() + " (Instance)");
    materials_[index] = std::move(instance);
    owned_[index] = true;
}

Material& Renderer::material() {
    return *materialInstance();
}

std::shared_ptr<Material> Renderer::materialInstance() {
    if (materials_.empty()) {
        // MakeOwn indexes the slot directly, so one must exist; left null, it is filled from the
        // default material.
        materials_.push_back(nullptr);
        owned_.push_back(false);
    }
    MakeOwn(0);
    return materials_[0];
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) {
        MakeOwn(i);
    }
    return materials_;
}

const Material* Renderer::SlotMaterial(std::size_t index) const {
    return index < materials_.size() ? materials_[index].get() : nullptr;
}

const std::shared_ptr<Material>& Renderer::DefaultMaterial() const {
    return DefaultMaterials::Standard();
}

const Material& Renderer::FirstMaterialOrDefault() const {
    const Material* material = SlotMaterial(0);
    return material ? *material : *DefaultMaterial();
}

}  // namespace rn
