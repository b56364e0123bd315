#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Tween.h"
#include "game/frame/AdRewardTipe.h"
#include "game/frame/EventConnections.h"
#include "game/menu/ClickWiring.h"
#include "game/save/SaveObject.h"

namespace rn {
class Button;
class Canvas;
class Image;
class Text;
}  // namespace rn

// The frame of the menu: asks for the record when it starts and keeps the menu behind a loading
// label until the record is there, shows the balances, sells gems for coins, asks for free gems,
// pulses the new-scroll badge, deletes the save (once the player confirms) and quits.
class PurchaseRefusal;
class MenuUI : public rn::Component {
public:
    static constexpr int kGemsPrice = 50;

    // Set with the scene.
    rn::Ref<rn::Text> coins;
    rn::Ref<rn::Text> gems;
    rn::Ref<rn::Text> loading;
    rn::Ref<rn::Canvas> main;
    rn::Ref<rn::Canvas> buyGams;
    rn::Ref<rn::Button> buttonDelSaves;
    rn::Ref<rn::Button> buttonQuit;
    rn::Ref<rn::Button> freeGems;
    rn::Ref<rn::Button> buyGems;
    rn::Ref<PurchaseRefusal> gemsRefusal;
    rn::Ref<rn::Image> sign;
    // The question the delete button asks first, and its two answers.
    rn::Ref<rn::Canvas> deleteConfirm;
    rn::Ref<rn::Button> buttonDelYes;
    rn::Ref<rn::Button> buttonDelNo;

    int gemsForAd = 15;  // gems of one purchase and of one free-gems reward

    // Handlers of the hub's events.
    void UpdateUI(SaveObject saveObject);
    void GetFreeCrystals(AdRewardTipe tipe);
    void ShowSign();

    void TurnOnMainCanvas();
    void TurnOnBuyGamsCanvas();
    void BuyGems();
    void FreeGemsRequest();
    // Opens the question; only its Yes deletes.
    void AskDelSaves();
    void DelSaves();
    void Exit();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // The gems' price shows at once when the coins fall short of it.
    void LateUpdate() override;

private:
    void AnswerDelSaves(bool erase);
    void ReportGems(SaveObject& record) const;
    void ShowBalances(const SaveObject& record);
    // Every change is saved at once, but announced a second later: the balances follow the save.
    void BalancesSaved();

    ClickWiring clicks_;
    rn::Tween signPulse_;
    EventConnections subscriptions_;
};
