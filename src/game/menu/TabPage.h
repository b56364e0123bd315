#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/frame/EventConnections.h"

namespace rn {
class Canvas;
}

// A page kept outside the tab bar's list of pages, shown while its tab is the selected one. The
// task tab's page lives so: the tab bar hides every page of its list when that tab is chosen.
class TabPage : public rn::Component {
public:
    // Set with the scene.
    rn::Ref<rn::Canvas> page;
    int tab = 0;

    // Handler of the hub's receiveTabIndex.
    void ShowForTab(int tabIndex);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EventConnections subscriptions_;
};
