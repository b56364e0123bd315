#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/frame/EventConnections.h"
#include "game/save/SaveObject.h"

namespace rn {
class RectTransform;
}

struct ScrollContainer;

// Builds the scroll list: one entry per scroll of the catalogue, in catalogue order, once per
// visit to the menu.
class ScrollManager : public rn::Component {
public:
    // Set with the scene.
    std::shared_ptr<const ScrollContainer> scrollContainer;
    rn::Template entryTemplate;  // one entry: a ScrollRoot and a UI rectangle
    // Places the entries' rectangles.
    std::function<void(const std::vector<rn::Ref<rn::RectTransform>>&)> iconLayout;

    // The entries' rectangles, in catalogue order.
    std::vector<rn::Ref<rn::RectTransform>> ScrollList;

    // Handler of the hub's record announcement.
    void AddScroll(SaveObject record);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    EventConnections subscriptions_;
};
