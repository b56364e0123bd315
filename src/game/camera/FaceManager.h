#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/content/Faces.h"
#include "game/frame/EventConnections.h"

namespace rn {
class Material;
class SkinnedMeshRenderer;
}  // namespace rn
class EnemyController;

// Puts the right face on a character's face material (slot 1): the ninja in play, after a win or
// a loss and in the menu; a guard alive or defeated; a guard's broken body.
class FaceManager : public rn::Component {
public:
    rn::Ref<rn::SkinnedMeshRenderer> skinnedMesh;
    Face faceTexture;
    rn::Ref<EnemyController> enemyController;  // empty for the ninja
    bool enemy_D = false;                      // this model is a defeated guard's broken body
    std::vector<std::shared_ptr<rn::Material>> materials;
    std::shared_ptr<rn::Material> mat;

    // The ninja's face for the level's end; guards and broken bodies keep theirs.
    void SetUpPlayerFace(bool win, std::string reason);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetFace(int index);
    EventConnections subscriptions_;
};
