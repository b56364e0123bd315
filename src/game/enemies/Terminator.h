#pragma once

#include "engine/core/Component.h"

// A volume that removes whatever falls into it (under a sea field, say).
class Terminator : public rn::Component {
public:
    void OnTriggerEnter(rn::Collider& other) override;
};
