#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "game/frame/AdRewardTipe.h"
#include "game/frame/EventConnections.h"
#include "game/frame/ScrollsName.h"
#include "game/frame/Sprite.h"
#include "game/menu/ClickWiring.h"
#include "game/save/ScrollInfo.h"

namespace rn {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace rn

struct ScrollContainer;

// The in-game offers: a new start point or thirty seconds of unlimited abilities for an
// advertisement (yes / no), and the unlock or upgrade of an ability's scroll for its price or for
// an advertisement (buy / free). Offers paid with an advertisement stay hidden while the game is in
// test.
class RewardPopUp : public rn::Component {
public:
    // Set with the scene.
    rn::Ref<rn::Canvas> popUpCanvas;
    rn::Ref<rn::Text> text;
    rn::Ref<rn::Text> priceText;
    rn::Ref<rn::Button> buttonInfinityAbility;  // on the HUD: opens the unlimited-abilities offer
    rn::Ref<rn::Button> buttonResetPosition;    // on the HUD: opens the new-start-point offer
    rn::Ref<rn::Button> buttonYes;
    rn::Ref<rn::Button> buttonNo;
    rn::Ref<rn::Button> buttonFree;
    rn::Ref<rn::Button> buttonBuy;
    // Declines any offer, so a scroll offer can be left without buying.
    rn::Ref<rn::Button> buttonClose;
    rn::Ref<rn::Image> adRewardIcon;
    rn::Ref<rn::Image> buttonBuyIcon;
    // 0 new start point, 1 unlimited abilities, 2 beside an unlock price, 3 beside an upgrade price.
    std::array<rn::Sprite, 4> adRewardIconSprite;
    rn::Ref<rn::GameObject> YN_buttons;
    rn::Ref<rn::GameObject> BuyFree_buttons;
    // The scroll catalogue: unlock prices, and the pictures that offers name.
    std::shared_ptr<const ScrollContainer> scrollContainer;

    // The open offer.
    AdRewardTipe adRewardTipe = AdRewardTipe::FreeScroll;
    ScrollsName currentScrollName = ScrollsName::Speed;
    std::optional<ScrollInfo> scrollInfo;  // the record's entry of that scroll, if owned

    // Handlers of the hub's events and of the buttons.
    void ShowPopUpUpdateAbility(AdRewardTipe kind, std::string message, Sprite icon);
    void GetScrollName(ScrollsName name);
    void ShowPopUpResetPosition();
    void ShowPopUpInfinityAbility();
    void ClosePopUp();
    void ShowReward();
    void GetScrollForAd();
    void BuyScroll();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Open(bool yesNo);
    static void SetShown(const rn::Ref<rn::GameObject>& object, bool shown);
    static void SetShown(const rn::Ref<rn::Button>& button, bool shown);

    ClickWiring clicks_;
    EventConnections subscriptions_;
};
