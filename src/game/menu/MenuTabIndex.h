#pragma once

#include "engine/core/Component.h"

// On a tab button: the tab it selects.
class MenuTabIndex : public rn::Component {
public:
    enum class Tab { Start, Scroll, Shop, Task };

    Tab tab = Tab::Start;

    // Bound with the scene to the click of its button.
    void ReciveTubIndex();
};
