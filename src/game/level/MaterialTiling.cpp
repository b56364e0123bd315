#include "game/level/MaterialTiling.h"

#include "engine/core/GameObject.h"

void MaterialTiling::SetTiling() {
    if (!meshRenderer) {
        meshRenderer = GetComponent<rn::MeshRenderer>();
    }
    if (!meshRenderer) {
        return;
    }
    material = meshRenderer->materialInstance();
    const glm::vec4 stored = material->GetVector("_Tiling");
    currentTiling = {stored.x, stored.y};
    const glm::vec3 s = transform().localScale();
    // Written as the division it is, so a stored 0 gives not-a-number as it always has.
    material->SetVector("_Tiling", {currentTiling.x / (currentTiling.x / s.x),
                                    currentTiling.y / (currentTiling.y / s.z), 0.0f, 0.0f});
    meshRenderer->SetSharedMaterial(material);
}
