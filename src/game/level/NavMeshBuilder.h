#pragma once

#include "engine/core/Component.h"

// Builds its object's navigation surface once, from the geometry present when it is created.
class NavMeshBuilder : public rn::Component {
protected:
    void Awake() override;
};
