#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// Where the currency counters sit, as targets for flying reward icons.
class IconsPosition : public rn::Component {
public:
    static inline rn::Ref<IconsPosition> instance;

    // Set with the scene.
    rn::Ref<rn::GameObject> gemPos;
    rn::Ref<rn::GameObject> coinPos;

protected:
    void Awake() override;
};
