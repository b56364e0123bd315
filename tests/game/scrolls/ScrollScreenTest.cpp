/*
 * Builds the scroll page on a bare canvas with the upgrade manager beside it, feeds it saved
 * records and reads back the list, the details panel and what the hub heard. A record goes in
 * through StartWith or VisitWith, and frames have to run before the page shows it; after that
 * Click presses the buttons. Live() is the record in memory and StoredOnDisk() the saved one, so a
 * test can tell an opening made from an opening kept. The ShownValue cases skip the delivery and
 * hand a record straight to the panel.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>

#include "LogCapture.h"
#include "ScrollFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/content/HudIcons.h"
#include "game/frame/Palette.h"
#include "game/menu/PurchaseRefusal.h"
#include "game/menu/ScrollManager.h"
#include "game/menu/ScrollPopUp.h"
#include "game/menu/ScrollRoot.h"
#include "game/save/SaveObjectJson.h"
#include "game/scenes/ScrollPage.h"

namespace scrolls::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::SizeIs;

constexpr glm::vec4 kGreen = Palette::kOwned;

class ScrollScreen : public ScrollFixture {
protected:
    // The base fixture goes first, because the page and the manager are both built from its
    // catalogue. The page object gets its RectTransform and Canvas before BuildScrollPage hangs
    // the children under it.
    void SetUp() override {
        ScrollFixture::SetUp();
        rn::GameObject* page = rn::GameObject::Create("ScrollTab");
        rn::RequireRectTransform(*page);
        page->AddComponent<rn::Canvas>();
        BuildScrollPage(page->transform(), catalogue);
        CreateScrollUpgradeManager(catalogue);
    }

    // The menu receives the record a second after the save controller loads it.
    void VisitWith(const SaveObject& record) {
        StartWith(record);
        RunSeconds(1.0f);
    }

    // The object is found even before a record arrives: hiding the panel turns off mainCanvas and
    // leaves the object itself active.
    static ScrollPopUp& PopUp() {
        return *rn::GameObject::Find("ScrollDetails")->GetComponent<ScrollPopUp>();
    }
    static ScrollManager& List() {
        return *rn::GameObject::Find("ScrollList")->GetComponent<ScrollManager>();
    }
    // Looks the entry up by its scroll and not by its place, so tests do not depend on the list's
    // order. A scroll with no entry throws, which ends the test with a message.
    static ScrollRoot& Entry(ScrollsName scroll) {
        for (ScrollRoot* root : List().gameObject().GetComponentsInChildren<ScrollRoot>()) {
            if (root->scrollName == scroll) {
                return *root;
            }
        }
        throw std::runtime_error("no entry for the scroll");
    }
    // Calls the button's listeners directly. No pointer or layout takes part, so this says nothing
    // about whether the button can be reached on the screen.
    static void Click(const rn::Ref<rn::Button>& button) { button->onClick().Invoke(); }
    const rn::Sprite& PictureOf(ScrollsName scroll) const { return catalogue->Find(scroll)->scrollIcon; }

    // Returns every framed entry in list order, so comparing with a single name proves both that
    // this one is framed and that no other is.
    static std::vector<ScrollsName> Framed() {
        std::vector<ScrollsName> framed;
        for (ScrollRoot* root : List().gameObject().GetComponentsInChildren<ScrollRoot>()) {
            if (root->frame->enabled()) {
                framed.push_back(root->scrollName);
            }
        }
        return framed;
    }

    // Past the tutorial and with no scroll opened yet, so currentLevel alone decides what a visit
    // opens.
    static SaveObject Visited(int currentLevel) {
        SaveObject record;
        record.tutorial = false;
        record.currentLevel = currentLevel;
        return record;
    }
};

TEST_F(ScrollScreen, BuildingTheListSelectsTheFirstScrollFramesItAndShowsThePanel) {
    // In place before the record arrives, since the list writes its count while it is being built.
    rn::test::LogCapture log(rn::LogLevel::Info);
    // StartWith and not VisitWith: the page has to be seen in the time before the record reaches
    // it.
    StartWith(Visited(0));
    EXPECT_FALSE(PopUp().mainCanvas->enabled()) << "hidden until the record arrives";
    EXPECT_TRUE(PopUp().loadingTx->enabled());
    RunSeconds(1.0f);

    ASSERT_THAT(List().ScrollList, SizeIs(4));
    std::vector<ScrollsName> order;
    for (const auto& entry : List().ScrollList) {
        order.push_back(entry->GetComponent<ScrollRoot>()->scrollName);
    }
    EXPECT_THAT(order, ElementsAre(ScrollsName::Speed, ScrollsName::Length, ScrollsName::StealthDistance,
                                   ScrollsName::Knife));
    EXPECT_THAT(hub.sounds, ElementsAre(SoundTipe::ScrollSound));
    // The list makes this selection by itself, without a click. The size is asserted because the
    // next line reads the first element.
    ASSERT_THAT(hub.selections, SizeIs(1));
    EXPECT_EQ(hub.selections[0].name, ScrollsName::Speed);
    EXPECT_THAT(Framed(), ElementsAre(ScrollsName::Speed));
    EXPECT_TRUE(PopUp().mainCanvas->enabled());
    EXPECT_FALSE(PopUp().loadingTx->enabled());
    EXPECT_THAT(log.lines, Contains("ScrollList 4"));
    EXPECT_FALSE(PopUp().button_free_rewardAd->gameObject().activeSelf()) << "no advertisements in this game";

    // Later records refresh the entries but neither rebuild the list nor select again.
    EventSender::saveData.Raise();
    RunSeconds(1.0f);
    // A second build on top of the first would leave 8 children.
    EXPECT_EQ(List().transform().children().size(), 4u);
    EXPECT_THAT(hub.selections, SizeIs(1));
}

TEST_F(ScrollScreen, ReachingTheUnlockLevelOpensTheScrollWithoutSavingIt) {
    rn::test::LogCapture log(rn::LogLevel::Info);
    VisitWith(Visited(2));

    // Level 2 is enough for Speed and Length. Each opening is written to the live record with the
    // price of its first upgrade, 100 and 40.
    EXPECT_EQ(Live().scrollInfos, (std::vector<ScrollInfo>{ScrollInfo(ScrollsName::Speed, 100),
                                                           ScrollInfo(ScrollsName::Length, 40)}));
    EXPECT_EQ(hub.newScrolls, 2) << "the menu's badge hears of each";
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), "Открыт новый свиток"), 2);
    ScrollRoot& length = Entry(ScrollsName::Length);
    EXPECT_EQ(length.open->sprite(), length.tick);
    EXPECT_EQ(length.open->color(), kGreen);
    ScrollRoot& stealth = Entry(ScrollsName::StealthDistance);
    EXPECT_EQ(stealth.open->sprite(), stealth.locker);
    // A scroll that is not open has no entry in the record at all, so the lookup gives null.
    EXPECT_EQ(Live().FindScrollInfo(ScrollsName::StealthDistance), nullptr) << "its level is 3";

    // Compared with a freshly made record, which has no openings: the file is still as it was
    // before the visit.
    EXPECT_EQ(StoredOnDisk(), SaveObjectToJson(Visited(2))) << "the next save stores the openings";
    // Until then every visit opens them again.
    EventSender::updateData.Raise();
    RunSeconds(1.0f);
    // Still one entry for each scroll, although both were announced again: 2 + 2 = 4 on the badge.
    EXPECT_EQ(Live().scrollInfos.size(), 2u);
    EXPECT_EQ(hub.newScrolls, 4);
}

TEST_F(ScrollScreen, PanelShowsAnOwnedScrollsValueAndALockedScrollsLevel) {
    SaveObject record = Visited(0);
    record.speed = 7.1f;
    // The number stored with an owned scroll is the price of its next upgrade, and the panel shows
    // it as it stands.
    record.UnLockScroll(ScrollsName::Speed, 125);
    VisitWith(record);

    // Speed is first in the list and so already selected; only the Knife below needs a click.
    ScrollPopUp& panel = PopUp();
    EXPECT_EQ(panel.buttonTx->text(), "Up");
    EXPECT_EQ(panel.priceImg->sprite(), HudIcons::Gem());
    EXPECT_EQ(panel.priceTx->text(), "125");
    EXPECT_EQ(panel.valueTx->text(), "7.1 m/s");
    EXPECT_EQ(panel.descriptionTx->text(), "Swift");
    EXPECT_EQ(panel.imageButton->color(), panel.color.activeColor);
    EXPECT_EQ(panel.scrollIcon->sprite(), PictureOf(ScrollsName::Speed));
    EXPECT_FLOAT_EQ(panel.scrollIcon->color().w, 1.0f);

    // At level 0 the Knife is not open, so the panel turns from upgrade to opening: coins for
    // gems, the opening price, and the level needed where the value stood.
    Click(Entry(ScrollsName::Knife).scrollButton);
    EXPECT_EQ(panel.buttonTx->text(), "Open\nNow!");
    EXPECT_EQ(panel.priceImg->sprite(), HudIcons::Coin());
    EXPECT_EQ(panel.priceTx->text(), "450");
    EXPECT_EQ(panel.valueTx->text(), "Game Level\n5")
        << "the level list's number for the catalogue's level 4";
    EXPECT_EQ(panel.descriptionTx->text(), "Kunai");
    EXPECT_EQ(panel.imageButton->color(), panel.color.enterColor);
    EXPECT_EQ(panel.scrollIcon->sprite(), PictureOf(ScrollsName::Knife));
    EXPECT_FLOAT_EQ(panel.scrollIcon->color().w, 0.25f) << "a faded picture";
    EXPECT_THAT(Framed(), ElementsAre(ScrollsName::Knife));
    // One for the selection the list made itself and one for the click.
    EXPECT_THAT(hub.sounds, ElementsAre(SoundTipe::ScrollSound, SoundTipe::ScrollSound));
}

// One row of the format table: change is applied to a default record, and shown is the exact text
// expected from it. The name becomes part of the test's name, so it must be unique and made of
// letters and digits.
struct ValueCase {
    const char* name;
    ScrollsName scroll;
    std::function<void(SaveObject&)> change;
    const char* shown;
};

class ShownValue : public ScrollScreen, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ShownValue, ReadsTheRecordInTheScrollsFormat) {
    SaveObject data;
    GetParam().change(data);
    // The value comes from the record passed here, not from the live one. Attack, Reflections and
    // SmokeBomb have no entry in the list, so a direct call is how their formats are reached. The
    // other arguments are the same for every case.
    PopUp().ScrollInfo(GetParam().scroll, true, 10, IconName(PictureOf(ScrollsName::Speed)), data, "", 0);
    EXPECT_EQ(PopUp().valueTx->text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ShownValue,
    ::testing::Values(
        ValueCase{"SpeedOneDecimal", ScrollsName::Speed, [](SaveObject& r) { r.speed = 7.1f; }, "7.1 m/s"},
        ValueCase{"LengthTwoDecimals", ScrollsName::Length, [](SaveObject&) {}, "12.00 m"},
        ValueCase{"LengthQuarterSteps", ScrollsName::Length, [](SaveObject& r) { r.maxLength = 13.25f; },
                  "13.25 m"},
        ValueCase{"StealthOneDecimal", ScrollsName::StealthDistance,
                  [](SaveObject& r) { r.stealthDistance = 2.9f; }, "2.9 m"},
        // Thirty tenths taken off 3 in single precision leave a hair above zero.
        ValueCase{"StealthAfterThirtyUpgrades", ScrollsName::StealthDistance,
                  [](SaveObject& r) {
                      // Subtracted step by step on purpose: taking off 3 at once would not gather
                      // the rounding error this case is about.
                      for (int i = 0; i < 30; ++i) {
                          r.stealthDistance -= 0.1f;
                      }
                  },
                  "0.0 m"},
        ValueCase{"StealthBelowZero", ScrollsName::StealthDistance,
                  [](SaveObject& r) { r.stealthDistance = -0.4f; }, "-0.4 m"},
        ValueCase{"AttackMoves", ScrollsName::Attack, [](SaveObject& r) { r.jumps = 3; }, "3"},
        ValueCase{"Reflections", ScrollsName::Reflections, [](SaveObject&) {}, "3"},
        ValueCase{"Kunai", ScrollsName::Knife, [](SaveObject& r) { r.maxKunai = 2; }, "2"},
        ValueCase{"SmokeBombs", ScrollsName::SmokeBomb, [](SaveObject& r) { r.maxSmokeBomb = 4; }, "4"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScrollScreen, AScrollBoughtBeforeItsLevelShowsTheTickAndItsFirstUpgrade) {
    SaveObject record = Visited(0);
    // Exactly the opening price, so the purchase also shows that a balance equal to the price is
    // enough and leaves 0.
    record.coins = 450;
    VisitWith(record);
    // The buy button acts on the scroll the panel shows, so the Knife has to be selected first.
    Click(Entry(ScrollsName::Knife).scrollButton);
    Click(PopUp().button_buy);

    EXPECT_EQ(Live().coins, 0);
    ScrollRoot& knife = Entry(ScrollsName::Knife);
    EXPECT_EQ(knife.open->sprite(), knife.tick);
    EXPECT_EQ(knife.open->color(), kGreen);
    EXPECT_EQ(PopUp().buttonTx->text(), "Up");
    // The opening price of 450 has given way to the first upgrade's 30.
    EXPECT_EQ(PopUp().priceTx->text(), "30");
    EXPECT_EQ(PopUp().valueTx->text(), "1");
    EXPECT_FLOAT_EQ(PopUp().scrollIcon->color().w, 1.0f);
    // The selection stays on the scroll just bought and does not jump back to the first entry.
    EXPECT_THAT(Framed(), ElementsAre(ScrollsName::Knife));
}

TEST_F(ScrollScreen, AfterAnUpgradeTheEntrySelectsItselfAgainWithTheRaisedPriceAndNewValue) {
    SaveObject record = Visited(0);
    record.allGems = 100;
    record.UnLockScroll(ScrollsName::Speed, 100);
    VisitWith(record);
    // Makes sure the 100 gems match the price exactly before the upgrade is bought.
    ASSERT_EQ(PopUp().priceTx->text(), "100");
    Click(PopUp().button_buy);

    EXPECT_EQ(PopUp().priceTx->text(), "125");
    EXPECT_EQ(PopUp().valueTx->text(), "7.1 m/s");
    EXPECT_EQ(hub.selections.back().name, ScrollsName::Speed);
    // The second sound belongs to the entry selecting itself again after the purchase, which is
    // how the panel gets the new price and value.
    EXPECT_THAT(hub.sounds, ElementsAre(SoundTipe::ScrollSound, SoundTipe::ScrollSound));

    // Refused for want of gems: the panel stays as it is.
    Click(PopUp().button_buy);
    // The first upgrade took the 100 gems, so the raised price of 125 cannot be met.
    EXPECT_EQ(hub.sounds.back(), SoundTipe::ErrorSound);
    EXPECT_EQ(PopUp().priceTx->text(), "125");
}

TEST_F(ScrollScreen, APurchaseThatCannotBePaidSaysWhyAndThePriceShowsItBeforehand) {
    SaveObject record = Visited(0);
    record.coins = 100;
    record.allGems = 100;
    record.UnLockScroll(ScrollsName::Speed, 100);
    VisitWith(record);
    ScrollPopUp& panel = PopUp();
    // Taken while Speed's 100 gems can be paid, as the colour to compare with later. The assertion
    // below keeps the two colours distinct, or the colour checks would prove nothing.
    const glm::vec4 affordable = panel.priceTx->color();
    ASSERT_NE(panel.refusal->shortColor, affordable);
    struct Case {
        ScrollsName scroll;  // owned: an upgrade, paid in gems; else an opening, paid in coins
        const char* words;
    };
    // Speed runs first and loses its gems on the way; that does not disturb the Knife, which is
    // paid for in coins.
    for (const Case& example :
         {Case{ScrollsName::Speed, "Not enough gems"}, Case{ScrollsName::Knife, "Not enough coins"}}) {
        SCOPED_TRACE(example.words);
        Click(Entry(example.scroll).scrollButton);
        // The price's colour is set as frames run, so the click alone is not enough.
        RunFrames(1);
        const bool upgrade = panel.scrollOpend;
        EXPECT_EQ(panel.priceTx->color(), upgrade ? affordable : panel.refusal->shortColor)
            << "100 coins for 450";
        if (upgrade) {
            // Changes the live record without raising any event, so the panel has to notice by
            // itself. With a price of 100 this leaves 99, the nearest amount that must be refused.
            Live().allGems = panel.currentPrice - 1;  // one short
            RunFrames(1);
            EXPECT_EQ(panel.priceTx->color(), panel.refusal->shortColor)
                << "at once, not at the next announcement";
        }
        // Read before the click, since the refusal moves the button.
        const glm::vec3 rest = panel.button_buy->transform().localPosition();
        Click(panel.button_buy);
        EXPECT_EQ(hub.sounds.back(), SoundTipe::ErrorSound);
        EXPECT_TRUE(panel.refusal->words->enabled());
        EXPECT_EQ(panel.refusal->words->text(), example.words);
        // Few enough frames to catch the button while it is still shaking.
        RunFrames(6);
        EXPECT_NE(panel.button_buy->transform().localPosition(), rest) << "the button shakes";
        RunSeconds(2.0f);
        EXPECT_FALSE(panel.refusal->words->enabled()) << "the words go after a moment";
        // An exact comparison: the shake must put the button back on its starting point and leave
        // no drift, however often a purchase is refused.
        EXPECT_EQ(panel.button_buy->transform().localPosition(), rest) << "and the button is back in place";
    }
}

}  // namespace
}  // namespace scrolls::test
