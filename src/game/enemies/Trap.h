#pragma once

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

// A bear trap that catches the ninja, or a bomb that blows up when stepped on or hit.
class Trap : public rn::Component {
public:
    enum class TrupTipe { TrapBear, Bomb };

    static constexpr float kSnapSeconds = 0.05f;
    static constexpr glm::vec3 kLeftJawShut{0.0f, 0.0f, -60.0f};
    static constexpr glm::vec3 kRightJawShut{0.0f, 0.0f, 60.0f};

    rn::Ref<rn::GameObject> trap_l;
    rn::Ref<rn::GameObject> trap_R;
    rn::Ref<rn::GameObject> player;  // the ninja that last stepped in
    rn::Template explTemplate;
    TrupTipe trupTipe = TrupTipe::TrapBear;
    bool isActivated = false;  // the bear trap has snapped

    // Snaps the bear trap or blows the bomb up; a kunai calls it too.
    void ActivateTrap();

    void OnTriggerEnter(rn::Collider& other) override;

private:
    rn::Sequence HoldAtCentre();
    void Explode();
    void Snap();
};
