/*
 * Clicks through the HUD's ability bar and its scroll offers, and checks both what they raise on
 * the event hub and what they show. The usual path is to build a save record, start a level from
 * it, empty `heard`, click, then compare the events with the highlight, lock, badge or pop-up.
 * `heard` is emptied only after the start, because a starting level already selects melee. Tables
 * of cases call StartOver first, so that each case gets a fresh world.
 */
#include "AbilityFixture.h"
#include "game/hud/AbilityIcons.h"
#include "game/content/HudIcons.h"
#include "game/frame/Palette.h"

namespace abilities_test {
namespace {

using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// ExpectFrameOn and the loops over every button go through this list, so an ability left out of it
// goes unchecked there.
constexpr AbilityTipe kAll[] = {AbilityTipe::Attack, AbilityTipe::Knife, AbilityTipe::SmokeBomb};

// The name by which Click and Clickable find the button, so it has to match the one the bar gives
// its object. Attack leaves the switch for the last return, which gives every path a value.
std::string ButtonName(AbilityTipe ability) {
    switch (ability) {
        case AbilityTipe::Knife:
            return "AbilityKnife";
        case AbilityTipe::SmokeBomb:
            return "AbilitySmokeBomb";
        case AbilityTipe::Attack:
            break;
    }
    return "AbilityAttack";
}

// The picture in the form the hub events carry it. Images on the buttons are compared with
// HudIcons::Ability directly.
Sprite PictureOf(AbilityTipe ability) {
    return IconName(HudIcons::Ability(ability));
}

class AbilityButtons : public AbilityFixture {
protected:
    // Only the highlight of `ability` is shown.
    void ExpectFrameOn(AbilityTipe ability) const {
        // The other buttons are checked too, so a highlight left on after a change of ability
        // fails: for Knife the expected values are false, true, false.
        for (AbilityTipe each : kAll) {
            EXPECT_EQ(FrameShown(AbilityButton(each)), each == ability) << ButtonName(each);
        }
    }
};

TEST_F(AbilityButtons, ALevelStartsWithMeleeSelectedAndTheBarShowsOnceTheNinjaIsPlaced) {
    StartLevel();
    // Each passes on an empty list, so this check is what proves that a selection was raised at
    // all. How many were raised is left open.
    EXPECT_THAT(heard.selected, Not(IsEmpty()));
    EXPECT_THAT(heard.selected, Each(AbilityTipe::Attack));
    EXPECT_THAT(heard.selectedPictures, Each(PictureOf(AbilityTipe::Attack)));
    ExpectFrameOn(AbilityTipe::Attack);
    EXPECT_FALSE(Clickable("AbilityAttack")) << "hidden with the HUD until the ninja is placed";

    // No frame runs between the event and the checks, so the buttons must be clickable as soon as
    // Raise returns.
    EventSender::playerInstalled.Raise();
    for (AbilityTipe ability : kAll) {
        EXPECT_TRUE(Clickable(ButtonName(ability)));
    }
}

// `owned` goes into the save record before the level starts; `selects` is whether the press should
// change the ability or be refused.
struct PressCase {
    const char* what;
    std::vector<ScrollsName> owned;
    AbilityTipe pressed;
    bool selects;
};

TEST_F(AbilityButtons, ALockedButtonPlaysTheErrorSoundAndKeepsTheSelectionButMeleeAlwaysSelects) {
    // The second case owns the knife scroll to show that one scroll does not open another
    // ability's button.
    const PressCase cases[] = {
        {"kunai without its scroll", {}, AbilityTipe::Knife, false},
        {"smoke bomb without its scroll", {ScrollsName::Knife}, AbilityTipe::SmokeBomb, false},
        {"melee without its scroll", {}, AbilityTipe::Attack, true},
        {"kunai with its scroll", {ScrollsName::Knife}, AbilityTipe::Knife, true},
        {"smoke bomb with its scroll", {ScrollsName::SmokeBomb}, AbilityTipe::SmokeBomb, true},
    };
    for (const PressCase& c : cases) {
        SCOPED_TRACE(c.what);
        StartOver();
        SaveObject stored = Untutored();
        for (ScrollsName scroll : c.owned) {
            stored.UnLockScroll(scroll, 30);
        }
        StartPlacedLevel(stored);
        // The hub's connections point at this very object, so assigning to it empties the lists
        // and keeps it listening. Without this, the melee selection from the level's start would
        // be counted with the click's.
        heard = Heard{};

        Click(ButtonName(c.pressed));
        if (c.selects) {
            EXPECT_THAT(heard.sounds, ElementsAre(SoundTipe::BellSound));
            EXPECT_THAT(heard.selected, ElementsAre(c.pressed));
            EXPECT_THAT(heard.selectedPictures, ElementsAre(PictureOf(c.pressed)));
            ExpectFrameOn(c.pressed);
        } else {
            EXPECT_THAT(heard.sounds, ElementsAre(SoundTipe::ErrorSound));
            EXPECT_THAT(heard.selected, IsEmpty());
            // Melee was highlighted when the level started, and a refused press must leave it so.
            ExpectFrameOn(AbilityTipe::Attack);
            EXPECT_TRUE(LockShown(AbilityButton(c.pressed)));
            EXPECT_EQ(AbilityButton(c.pressed).locker->color(), Palette::kLocked);
        }
    }
}

TEST_F(AbilityButtons, BadgesAndLocksFollowTheRecordOnceTheNinjaIsPlaced) {
    StartPlacedLevel(Owning({ScrollsName::Knife}));
    const Ability& kunai = AbilityButton(AbilityTipe::Knife);
    const Ability& bomb = AbilityButton(AbilityTipe::SmokeBomb);
    EXPECT_FALSE(LockShown(kunai));
    EXPECT_EQ(kunai.upgrade->sprite(), AbilityIcons::Owned());
    EXPECT_TRUE(LockShown(bomb));
    EXPECT_EQ(bomb.upgrade->sprite(), AbilityIcons::NotOwned());
    EXPECT_EQ(kunai.icon->sprite(), HudIcons::Ability(AbilityTipe::Knife));
}

TEST_F(AbilityButtons, TheHighlightTurnsOnceAroundWhenItsAbilityIsSelected) {
    StartPlacedLevel(Owning({ScrollsName::Knife}));
    Click("AbilityKnife");
    const rn::Transform& frame = AbilityButton(AbilityTipe::Knife).frame->transform();
    // RunFor rounds to whole frames at 60 a second: 0.12 s is 7 frames and the later 0.2 s is 12.
    // The first check so falls within the turn and the second, 19 frames on, after its end. The
    // angles are in radians, 0.5 being about 29 degrees.
    RunFor(0.12f);
    EXPECT_GT(glm::angle(frame.localRotation()), 0.5f) << "turning";
    RunFor(0.2f);
    EXPECT_NEAR(glm::angle(frame.localRotation()), 0.0f, 1e-3f) << "one whole turn, back where it started";
}

TEST_F(AbilityButtons, AfterThePopUpsPurchaseTheButtonSelectsItsAbilityByItself) {
    SaveObject stored = Untutored();
    // Exactly the knife's price in the test catalogue, so the purchase is affordable and leaves 0
    // coins.
    stored.coins = 450;
    StartPlacedLevel(stored);
    heard = Heard{};

    Click("OfferKnife");
    ASSERT_THAT(heard.offers, ElementsAre(Heard::Offer{AdRewardTipe::FreeScroll, "Unlock Knife?",
                                                       PictureOf(AbilityTipe::Knife)}));
    EXPECT_TRUE(popUp().popUpCanvas->enabled());
    Click("RewardBuy");

    EXPECT_THAT(heard.purchases, ElementsAre(Heard::Purchase{ScrollsName::Knife, 450}));
    EXPECT_EQ(record().coins, 0);
    EXPECT_NE(record().FindScrollInfo(ScrollsName::Knife), nullptr);
    // The ability button itself is never clicked here: the one selection and the one bell follow
    // from buying in the pop-up.
    EXPECT_THAT(heard.selected, ElementsAre(AbilityTipe::Knife));
    EXPECT_THAT(heard.sounds, ElementsAre(SoundTipe::BellSound));
    ExpectFrameOn(AbilityTipe::Knife);
    EXPECT_FALSE(LockShown(AbilityButton(AbilityTipe::Knife)));
    EXPECT_FALSE(popUp().popUpCanvas->enabled());
}

TEST_F(AbilityButtons, InTheTrainingLevelEveryAbilitySelectsWithOwnedBadgesAndNoOffers) {
    // Set before the level is built. No scroll is added to the record, so the buttons open because
    // of this flag and not through ownership.
    GlobalGameBools::trainLevel = true;
    StartPlacedLevel();
    for (AbilityTipe ability : kAll) {
        SCOPED_TRACE(ButtonName(ability));
        heard = Heard{};
        Click(ButtonName(ability));
        EXPECT_THAT(heard.sounds, ElementsAre(SoundTipe::BellSound));
        EXPECT_THAT(heard.selected, ElementsAre(ability));
        EXPECT_EQ(AbilityButton(ability).upgrade->sprite(), AbilityIcons::Owned());
        EXPECT_FALSE(LockShown(AbilityButton(ability)));
        EXPECT_FALSE(AbilityButton(ability).adButton->gameObject().activeSelf());
    }
    EXPECT_FALSE(Clickable("InfinityAbility"));
    EXPECT_FALSE(Clickable("ResetPosition"));
}

// `message` and `price` are the exact texts the pop-up should show; `gemPrice` chooses between the
// gem and the coin beside the price.
struct OfferCase {
    const char* what;
    bool owned;
    std::string message;
    std::string price;
    bool gemPrice;
};

TEST_F(AbilityButtons, TheScrollOfferAsksToUnlockForTheCataloguePriceOrToUpdateForTheRecordsCost) {
    const OfferCase cases[] = {
        {"not owned", false, "Unlock SmokeBomb?", "600", false},
        {"owned", true, "Update SmokeBomb?", "77", true},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.what);
        StartOver();
        // The cost of 77 differs from the catalogue's upgrade price of 40 on purpose: a pop-up
        // that read the catalogue for an owned scroll would show 40 and fail. A scroll not yet
        // owned shows the catalogue's 600.
        StartPlacedLevel(c.owned ? Owning({ScrollsName::SmokeBomb}, 77) : Untutored());
        heard = Heard{};

        Click("OfferSmokeBomb");
        EXPECT_THAT(heard.offeredScrolls, ElementsAre(ScrollsName::SmokeBomb));
        ASSERT_EQ(heard.offers.size(), 1u);
        EXPECT_EQ(heard.offers[0].message, c.message);
        EXPECT_EQ(TextOf(popUp().text), c.message);
        EXPECT_EQ(popUp().adRewardIcon->sprite(), HudIcons::Ability(AbilityTipe::SmokeBomb));
        EXPECT_EQ(TextOf(popUp().priceText), c.price);
        EXPECT_EQ(popUp().buttonBuyIcon->sprite(), c.gemPrice ? HudIcons::Gem() : HudIcons::Coin());
        EXPECT_TRUE(Clickable("RewardBuy"));
        EXPECT_FALSE(Clickable("RewardYes"));
    }
}

// `tracked` is the value uiActive should take while the pointer rests on the button.
struct PointerCase {
    const char* what;
    rn::RuntimePlatform platform;
    bool mobileBrowser;
    bool tracked;
};

TEST_F(AbilityButtons, OnADesktopBrowserThePointerOverAButtonKeepsItsClickFromTheField) {
    const PointerCase cases[] = {
        {"desktop browser", rn::RuntimePlatform::WebGLPlayer, false, true},
        {"phone browser", rn::RuntimePlatform::WebGLPlayer, true, false},
        {"desktop", rn::RuntimePlatform::LinuxPlayer, false, false},
        {"phone", rn::RuntimePlatform::Android, false, false},
    };
    for (const PointerCase& c : cases) {
        SCOPED_TRACE(c.what);
        StartOver();
        // Set after StartOver, whose SetUp puts the platform back to Linux and the browser flag to
        // false, and before the level starts, so that the scene is built under the case's
        // platform.
        rn::Application::platform = c.platform;
        rn::Application::isMobileBrowser = c.mobileBrowser;
        StartPlacedLevel();
        const ScreenTarget button = InterfaceElementCentre("AbilityKnife");
        ASSERT_TRUE(button.point);

        PointerTo(*button.point);
        EXPECT_EQ(GlobalGameBools::uiActive, c.tracked);
        // Moved 300 along y to leave the button. The flag must drop again, or it would stay set
        // while the pointer is over the field.
        PointerTo(*button.point + glm::vec2(0.0f, 300.0f));
        EXPECT_FALSE(GlobalGameBools::uiActive);
    }
}

}  // namespace
}  // namespace abilities_test
