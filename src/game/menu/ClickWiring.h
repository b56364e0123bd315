#pragma once

#include <functional>
#include <vector>

#include "engine/core/Object.h"

namespace rn {
class Button;
}

// The click handlers a component added to buttons, so that it can take exactly those away again.
class ClickWiring {
public:
    // A missing button is skipped.
    void Add(const rn::Ref<rn::Button>& button, std::function<void()> handler);
    void Clear();

private:
    struct Wire {
        rn::Ref<rn::Button> button;
        int listener;
    };
    std::vector<Wire> wires_;
};
