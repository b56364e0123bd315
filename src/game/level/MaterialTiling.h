#pragma once

#include <glm/glm.hpp>
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

// Makes a stretched floor or wall piece repeat its texture once per unit of its x and z scale.
class MaterialTiling : public rn::Component {
public:
    rn::Ref<rn::MeshRenderer> meshRenderer;
    glm::vec2 currentTiling{0.0f};
    std::shared_ptr<rn::Material> material;

    void SetTiling();

protected:
    void Awake() override { SetTiling(); }
};
