#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "game/frame/EventConnections.h"
#include "game/frame/ScrollsName.h"
#include "game/frame/Sprite.h"
#include "game/save/SaveObject.h"

namespace rn {
class Button;
class Image;
}  // namespace rn

struct ScrollContainer;
struct ScrollSO;

// One entry of the scroll list: the scroll's picture, a tick or a lock, and a frame while it is
// selected. Clicking it shows the scroll on the detail panel. It also opens its scroll once the
// player's current level has reached the scroll's unlock level.
class ScrollRoot : public rn::Component {
public:
    // Set with the template.
    std::shared_ptr<const ScrollContainer> scrollContainer;  // tells the first scroll
    rn::Ref<rn::Image> scrollIcon;
    rn::Ref<rn::Image> open;  // the status: tick or lock
    rn::Ref<rn::Image> frame;
    rn::Sprite locker;
    rn::Sprite tick;
    rn::Ref<rn::Button> scrollButton;

    // Copied from the catalogue by SetUpScroll.
    ScrollsName scrollName = ScrollsName::Speed;
    int price = 0;
    int upgradePrice = 0;
    int unlockLevel = 0;
    std::string description;

    // Until the first scroll of the catalogue has selected itself.
    bool firstLoad = true;
    // The record last given to the entry.
    SaveObject saves;

    void SetUpScroll(const ScrollSO& scrollSO);

    // Handlers of the hub's events.
    void LoadScroll(SaveObject so);
    void UpdateScrollInfo(ScrollsName name);
    void SetFrame(ScrollsName name, bool opened, int shownPrice, Sprite icon, const SaveObject& data,
                  const std::string& shownDescription, int shownUnlockLevel);

    void ButtonFunction();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Owned() const;
    void ShowStatus(bool owned);

    int clickListener_ = 0;
    EventConnections subscriptions_;
};
