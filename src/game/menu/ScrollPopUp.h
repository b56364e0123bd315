#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Sprite.h"
#include "game/frame/EventConnections.h"
#include "game/frame/ScrollsName.h"
#include "game/frame/Sprite.h"
#include "game/save/SaveObject.h"

namespace rn {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace rn

struct ScrollContainer;
class PurchaseRefusal;

// The detail panel of the scroll screen: the selected scroll's picture, description, current value
// or unlock level, price with its currency, and the button that opens or upgrades it.
class ScrollPopUp : public rn::Component {
public:
    // The two colours of the buy button: an upgrade, and an opening.
    struct ButtonColors {
        glm::vec4 activeColor{1.0f};
        glm::vec4 enterColor{1.0f};
    };

    // Set with the scene.
    rn::Ref<rn::Canvas> mainCanvas;  // hidden until the first scroll is shown
    rn::Ref<rn::Button> button_buy;
    rn::Ref<rn::Button> button_free_rewardAd;
    rn::Ref<rn::Text> buttonTx;
    rn::Ref<rn::Text> priceTx;
    rn::Ref<rn::Text> valueTx;
    rn::Ref<rn::Text> descriptionTx;
    rn::Ref<rn::Text> loadingTx;
    rn::Ref<PurchaseRefusal> refusal;
    ButtonColors color;
    rn::Ref<rn::Image> imageButton;
    rn::Ref<rn::Image> priceImg;
    rn::Ref<rn::Image> scrollIcon;
    rn::Sprite coin;
    rn::Sprite gam;
    // Finds the picture that the selection names.
    std::shared_ptr<const ScrollContainer> scrollContainer;

    // The scroll shown.
    ScrollsName scrollName = ScrollsName::Speed;
    int currentPrice = 0;
    bool scrollOpend = false;

    // Handler of the hub's scroll selection.
    void ScrollInfo(ScrollsName name, bool opend, int price, Sprite icon, const SaveObject& data,
                    const std::string& description, int unlockLevel);

    void BuyScroll();
    void FreeScrollRequest();
    // An upgrade is paid in gems, an opening in coins, from the live record.
    bool CanPay() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The price turns to the warning colour as soon as the balance falls short of it.
    void LateUpdate() override;

private:
    void ShowPicture(const Sprite& icon, float opacity);

    int buyListener_ = 0;
    int freeListener_ = 0;
    EventConnections subscriptions_;
};
