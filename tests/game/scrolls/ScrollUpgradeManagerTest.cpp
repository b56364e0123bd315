/*
 * Checks what a purchase does to the record, without the scroll page: requests, base prices and
 * advertisement rewards are raised as events, and the upgrade manager answers them. Opening a
 * scroll costs coins and upgrading an owned one costs gems. An accepted purchase changes the live
 * record, stores it and announces the scroll, while a refused one only plays the error sound. The
 * manager must exist before events are raised, and the tests compare whole records where they can,
 * so that an unexpected change to another field shows too.
 */
#include <cmath>
#include <functional>

#include "ScrollFixture.h"
#include "engine/core/SceneManager.h"
#include "game/menu/ScrollUpgradeManager.h"
#include "game/save/SaveObjectJson.h"
#include "game/scenes/ScrollPage.h"

namespace scrolls::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Stands in for the screens around the manager: Buy plays the panel's button and Select the list's
// choice, each by raising the event alone.
class ScrollPurchase : public ScrollFixture {
protected:
    void StartManagerWith(const SaveObject& record) {
        CreateScrollUpgradeManager(catalogue);
        StartWith(record);
    }
    static void Buy(ScrollsName scroll, int price) { EventSender::buyScroll.Raise(scroll, price); }
    // The event carries only a price and not the scroll it belongs to, which is why a later
    // purchase of another scroll can meet a base price that is not its own.
    static void Select(int baseUpgradePrice) { EventSender::scrollUpdatePrice.Raise(baseUpgradePrice); }
    // The cost is what the next upgrade asks, so a test can pick a number that suits its
    // arithmetic instead of the catalogue's.
    static SaveObject Owning(ScrollsName scroll, int cost) {
        SaveObject record;
        record.tutorial = false;
        record.UnLockScroll(scroll, cost);
        return record;
    }
};

// The boundary case: a balance equal to the price is enough, 450 - 450 = 0. The new entry starts
// at the base upgrade price of 30, and comparing the whole record shows that the number of kunai
// did not rise with the opening.
TEST_F(ScrollPurchase, OpeningKnifeWithExactlyItsPriceTakesEveryCoinAndChangesNoCharacteristic) {
    SaveObject record;
    record.coins = 450;
    StartManagerWith(record);
    Select(30);
    Buy(ScrollsName::Knife, 450);

    SaveObject expected = record;
    expected.coins = 0;
    expected.scrollInfos = {ScrollInfo(ScrollsName::Knife, 30)};
    EXPECT_EQ(Live(), expected);
    EXPECT_EQ(StoredOnDisk(), SaveObjectToJson(expected));
    // One purchase makes one save; a second would mean that the request was handled twice.
    EXPECT_EQ(hub.saves, 1);
    EXPECT_THAT(hub.updated, ElementsAre(ScrollsName::Knife));
    EXPECT_THAT(hub.sounds, IsEmpty());
}

TEST_F(ScrollPurchase, UpgradingSpeedRaisesItByATenthAndTheNextCostByAQuarter) {
    SaveObject record = Owning(ScrollsName::Speed, 100);
    record.allGems = 100;
    StartManagerWith(record);
    Buy(ScrollsName::Speed, 100);

    EXPECT_FLOAT_EQ(Live().speed, 7.1f);
    EXPECT_EQ(Live().allGems, 0);
    EXPECT_EQ(Live().FindScrollInfo(ScrollsName::Speed)->upgradeCost, 125);
    EXPECT_EQ(StoredOnDisk(), SaveObjectToJson(Live()));
    EXPECT_THAT(hub.updated, ElementsAre(ScrollsName::Speed));

    // The balance is topped up in the live record itself, with no reload in between, so the second
    // upgrade also shows that the manager works on the live values.
    Live().allGems = 125;
    Buy(ScrollsName::Speed, 125);
    EXPECT_FLOAT_EQ(Live().speed, 7.2f);
    // The quarter is cut to a whole number: 125 / 4 gives 31, and 125 + 31 = 156.
    EXPECT_EQ(Live().FindScrollInfo(ScrollsName::Speed)->upgradeCost, 156);
}

// The reader turns any characteristic into a float, so that whole and fractional ones share one
// test. The step is signed, as the stealth distance shrinks with each upgrade.
struct UpgradeCase {
    const char* name;
    ScrollsName scroll;
    std::function<float(const SaveObject&)> characteristic;
    float step;
};

class ScrollUpgradeTable : public ScrollPurchase, public ::testing::WithParamInterface<UpgradeCase> {};

// Upgrades at a cost that never grows (a quarter of 3 is 0), from a stealth distance that they take
// below zero: every one adds the same step.
TEST_P(ScrollUpgradeTable, EveryUpgradeAddsTheSameStepWithoutLimit) {
    constexpr int kUpgrades = 5;
    SaveObject record = Owning(GetParam().scroll, 3);
    // Five upgrades at 3 gems need exactly 15, so a zero balance at the end proves that each was
    // charged once at the unchanged cost.
    record.allGems = 3 * kUpgrades;
    // Starting at 0.2, five steps of -0.1 end near -0.3, so a floor at zero would fail the stealth
    // case.
    record.stealthDistance = 0.2f;
    const SaveObject before = record;
    StartManagerWith(record);

    for (int i = 0; i < kUpgrades; ++i) {
        Buy(GetParam().scroll, 3);
    }
    EXPECT_THAT(hub.sounds, IsEmpty()) << "no upgrade is refused";
    EXPECT_EQ(Live().allGems, 0);
    // Five additions in single precision need not land exactly on the product, hence the
    // tolerance. For the length the sum is 12 + 5 * 1.25 = 18.25.
    EXPECT_NEAR(GetParam().characteristic(Live()),
                GetParam().characteristic(before) + kUpgrades * GetParam().step, 1e-4);

    // The other characteristics stay as they were.
    SaveObject others = Live();
    others.allGems = before.allGems;
    others.speed = before.speed;
    others.maxLength = before.maxLength;
    others.stealthDistance = before.stealthDistance;
    others.jumps = before.jumps;
    others.maxReflections = before.maxReflections;
    others.maxKunai = before.maxKunai;
    others.maxSmokeBomb = before.maxSmokeBomb;
    EXPECT_EQ(others, before);
    EXPECT_EQ(hub.updated.size(), static_cast<std::size_t>(kUpgrades));
}

// A new upgradable scroll needs a line here with its own reader and step; the loop above needs no
// change.
INSTANTIATE_TEST_SUITE_P(
    Scrolls, ScrollUpgradeTable,
    ::testing::Values(
        UpgradeCase{"Speed", ScrollsName::Speed, [](const SaveObject& r) { return r.speed; }, 0.1f},
        UpgradeCase{"Length", ScrollsName::Length, [](const SaveObject& r) { return r.maxLength; }, 1.25f},
        UpgradeCase{"StealthDistance", ScrollsName::StealthDistance,
                    [](const SaveObject& r) { return r.stealthDistance; }, -0.1f},
        UpgradeCase{"Attack", ScrollsName::Attack, [](const SaveObject& r) { return float(r.jumps); }, 1.0f},
        UpgradeCase{"Reflections", ScrollsName::Reflections,
                    [](const SaveObject& r) { return float(r.maxReflections); }, 1.0f},
        UpgradeCase{"Knife", ScrollsName::Knife, [](const SaveObject& r) { return float(r.maxKunai); }, 1.0f},
        UpgradeCase{"SmokeBomb", ScrollsName::SmokeBomb,
                    [](const SaveObject& r) { return float(r.maxSmokeBomb); }, 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// The record must fall short of the price by one in the currency that counts and have plenty of
// the other, so that paying from the wrong balance would be noticed.
struct ShortCase {
    const char* name;
    SaveObject record;
    ScrollsName scroll;
    int price;
};

// Built outside the fixtures because the parameter lists below call it before any test object
// exists. An owned Knife costs 30 to upgrade.
SaveObject WithBalances(int coins, int gems, bool ownsKnife) {
    SaveObject record;
    record.coins = coins;
    record.allGems = gems;
    if (ownsKnife) {
        record.UnLockScroll(ScrollsName::Knife, 30);
    }
    return record;
}

class ShortPurchase : public ScrollPurchase, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(ShortPurchase, IsRefusedWithTheErrorSoundAndNothingChangesOrIsStored) {
    StartManagerWith(GetParam().record);
    // Taken before the request, since the stored text must be the same afterwards; the live record
    // alone would not reveal a needless write.
    const std::string stored = StoredOnDisk();
    Buy(GetParam().scroll, GetParam().price);

    EXPECT_THAT(hub.sounds, ElementsAre(SoundTipe::ErrorSound));
    EXPECT_EQ(Live(), GetParam().record);
    EXPECT_EQ(StoredOnDisk(), stored);
    EXPECT_EQ(hub.saves, 0);
    EXPECT_THAT(hub.updated, IsEmpty());
}

// 449 coins against 450 test the opening and 29 gems against 30 the upgrade. The 1000 of the other
// currency must stay untouched.
INSTANTIATE_TEST_SUITE_P(OneShort, ShortPurchase,
                         ::testing::Values(ShortCase{"OneCoinShortOfOpening", WithBalances(449, 1000, false),
                                                     ScrollsName::Knife, 450},
                                           ShortCase{"OneGemShortOfUpgrading", WithBalances(1000, 29, true),
                                                     ScrollsName::Knife, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

// Each price must fit the starting balance alone but not both together; otherwise the second
// request would be refused, or accepted, for another reason than the first payment.
struct OverdraftCase {
    const char* name;
    SaveObject record;
    ScrollsName first;
    int firstPrice;
    ScrollsName second;
    int secondPrice;
};

class SecondPurchaseBeforeTheReload : public ScrollPurchase,
                                      public ::testing::WithParamInterface<OverdraftCase> {};

// The announced record still shows the balance from before the first payment; the live one does not.
TEST_P(SecondPurchaseBeforeTheReload, CannotOverdraw) {
    StartManagerWith(GetParam().record);
    RunSeconds(1.0f);
    // The first record must have been announced by now, so that a stale balance exists for the
    // second purchase to be tempted by.
    ASSERT_EQ(hub.announced.size(), 1u);

    // No frame runs between the two requests, which keeps both ahead of the reload.
    Buy(GetParam().first, GetParam().firstPrice);
    Buy(GetParam().second, GetParam().secondPrice);
    EXPECT_THAT(hub.sounds, ElementsAre(SoundTipe::ErrorSound));
    EXPECT_THAT(hub.updated, ElementsAre(GetParam().first));
    RunSeconds(1.0f);

    ASSERT_EQ(hub.announced.size(), 2u);
    const SaveObject& reloaded = hub.announced.back();
    EXPECT_GE(reloaded.coins, 0);
    EXPECT_GE(reloaded.allGems, 0);
    // Adding both balances works because each case pays in one currency and has none of the other:
    // 600 - 450 leaves 150 coins, and 150 - 100 leaves 50 gems.
    EXPECT_EQ(reloaded.coins + reloaded.allGems,
              GetParam().record.coins + GetParam().record.allGems - GetParam().firstPrice);
    EXPECT_EQ(StoredOnDisk(), SaveObjectToJson(reloaded));
}

SaveObject OwningSpeedAndLength(int coins, int gems) {
    SaveObject record = WithBalances(coins, gems, false);
    record.UnLockScroll(ScrollsName::Speed, 100);
    record.UnLockScroll(ScrollsName::Length, 100);
    return record;
}

// In the first case 200 would fit the old 600 coins but not the remaining 150; in the second, 100
// would fit the old 150 gems but not the remaining 50.
INSTANTIATE_TEST_SUITE_P(Balances, SecondPurchaseBeforeTheReload,
                         ::testing::Values(OverdraftCase{"TwoOpenings", WithBalances(600, 0, false),
                                                         ScrollsName::Knife, 450, ScrollsName::Length, 200},
                                           OverdraftCase{"TwoUpgrades", OwningSpeedAndLength(0, 150),
                                                         ScrollsName::Speed, 100, ScrollsName::Length, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

// The record is empty, so any payment would be refused or seen. The first reward opens Knife
// because it is not owned, and the second, for the same scroll, upgrades it.
TEST_F(ScrollPurchase, FreeScrollOpensThenUpgradesWithoutPayment) {
    StartManagerWith(SaveObject());
    EventSender::getScrollForAd.Raise(ScrollsName::Knife);
    EXPECT_THAT(hub.ads, ElementsAre(AdRewardTipe::FreeScroll));
    EXPECT_TRUE(Live().scrollInfos.empty()) << "nothing before the reward arrives";

    EventSender::awardIssuing.Raise(AdRewardTipe::FreeScroll);
    EXPECT_EQ(Live().scrollInfos, std::vector<ScrollInfo>{ScrollInfo(ScrollsName::Knife, 30)});
    EXPECT_EQ(Live().maxKunai, 1) << "opening changes no characteristic";

    EventSender::getScrollForAd.Raise(ScrollsName::Knife);
    EventSender::awardIssuing.Raise(AdRewardTipe::FreeScroll);
    EXPECT_EQ(Live().maxKunai, 2);
    // The free upgrade raises the next cost like a paid one: 30 / 4 is cut to 7, giving 37.
    EXPECT_EQ(Live().FindScrollInfo(ScrollsName::Knife)->upgradeCost, 37);
    EXPECT_EQ(Live().coins, 0);
    EXPECT_EQ(Live().allGems, 0);
    EXPECT_EQ(hub.saves, 2);
    EXPECT_THAT(hub.updated, ElementsAre(ScrollsName::Knife, ScrollsName::Knife));
    EXPECT_EQ(StoredOnDisk(), SaveObjectToJson(Live()));
    EXPECT_THAT(hub.sounds, IsEmpty());
}

// A Knife request is waiting the whole time, so only the kind of reward can keep it from being
// opened.
TEST_F(ScrollPurchase, RewardsOfOtherKindsAreIgnored) {
    StartManagerWith(SaveObject());
    EventSender::getScrollForAd.Raise(ScrollsName::Knife);
    for (AdRewardTipe tipe :
         {AdRewardTipe::FreeGams, AdRewardTipe::InfinityAbility, AdRewardTipe::DobleReward}) {
        EventSender::awardIssuing.Raise(tipe);
    }
    EXPECT_TRUE(Live().scrollInfos.empty());
    EXPECT_EQ(hub.saves, 0);
}

// A purchase request between the advertisement and its reward: the reward upgrades that scroll and
// is paid at the selected scroll's base price.
TEST_F(ScrollPurchase, RewardAfterAPurchaseRequestIsPaidAtTheSelectedBasePrice) {
    SaveObject record = Owning(ScrollsName::Speed, 100);
    record.allGems = 60;
    StartManagerWith(record);
    // 40 differs from Speed's own cost of 100, which lets the balance tell which of the two was
    // charged.
    Select(40);
    EventSender::getScrollForAd.Raise(ScrollsName::Knife);
    Buy(ScrollsName::Speed, 100);  // refused: 60 gems
    EventSender::awardIssuing.Raise(AdRewardTipe::FreeScroll);
    EXPECT_FLOAT_EQ(Live().speed, 7.1f);
    // 60 - 40 = 20, yet the next cost grows from Speed's own 100 to 125 and not from the 40 paid.
    EXPECT_EQ(Live().allGems, 20);
    EXPECT_EQ(Live().FindScrollInfo(ScrollsName::Speed)->upgradeCost, 125);

    EventSender::awardIssuing.Raise(AdRewardTipe::FreeScroll);  // 20 gems left, 40 asked
    // The first error sound is the refused request, the second the reward that 20 gems could not
    // pay for.
    EXPECT_THAT(hub.sounds, ElementsAre(SoundTipe::ErrorSound, SoundTipe::ErrorSound));
    EXPECT_FLOAT_EQ(Live().speed, 7.1f);
}

// In a level no scroll has been selected on the scroll screen; another scroll's price may still be
// the last one announced from the menu.
TEST_F(ScrollPurchase, AScrollOpenedInALevelTakesItsOwnBaseUpgradePrice) {
    SaveObject record;
    record.coins = 1000;
    StartManagerWith(record);
    Buy(ScrollsName::Knife, 450);
    // Raised between the purchases on purpose: had Length taken the last announced price, its cost
    // would be 100 and not 40.
    Select(100);  // Speed was selected in the menu earlier
    Buy(ScrollsName::Length, 200);
    EXPECT_EQ(Live().FindScrollInfo(ScrollsName::Knife)->upgradeCost, 30);
    EXPECT_EQ(Live().FindScrollInfo(ScrollsName::Length)->upgradeCost, 40);
}

TEST_F(ScrollPurchase, OneManagerServesTheWholeRun) {
    // The scene's builder creates a manager on every load, so the second load really does bring a
    // rival for the first.
    rn::SceneManager::AddScene("MenuScene", [](rn::Scene&) { CreateScrollUpgradeManager(TestCatalogue()); });
    rn::SceneManager::LoadScene("MenuScene");
    RunFrames(1);
    ScrollUpgradeManager* first = ScrollUpgradeManager::instance.Get();
    ASSERT_NE(first, nullptr);

    rn::SceneManager::LoadScene("MenuScene");
    RunFrames(2);
    EXPECT_EQ(ScrollUpgradeManager::instance.Get(), first);
    // The handler counts matter as much as the instance: a leftover second handler would answer
    // every purchase request again and could charge twice.
    EXPECT_EQ(EventSender::buyScroll.HandlerCount(), 1u);
    EXPECT_EQ(EventSender::awardIssuing.HandlerCount(), 1u);
}

}  // namespace
}  // namespace scrolls::test
