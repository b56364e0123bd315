#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/frame/EventConnections.h"

namespace rn {
class Button;
class Canvas;
}  // namespace rn

// The menu's tab bar: shows the selected tab's page and colours the tab buttons. The page at
// position 3 goes with the scroll tab (1) and is shown together with its page.
class MenuTabs : public rn::Component {
public:
    static constexpr int kScrollTab = 1;
    static constexpr int kScrollExtraPage = 3;

    // Set with the scene.
    std::vector<rn::Ref<rn::Canvas>> tabs;
    std::vector<rn::Ref<rn::Button>> buttons;  // in tab order
    int currentTub = 0;                        // the tab shown first

    // Handler of the hub's receiveTabIndex.
    void SelectTab(int tabIndex);
    void UpdateTabButtons();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    EventConnections subscriptions_;
};
