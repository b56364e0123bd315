/*
 * Opens the reward pop-up, mostly through the offer buttons, and checks what it shows and which
 * events its answers raise. Two groups of buttons share one canvas: yes and no for the new start
 * point and unlimited abilities, buy and free for scrolls. The broker's grant switch stays off
 * here, so a request is heard but no award follows it.
 */
#include "AbilityFixture.h"
#include "LogCapture.h"
#include "game/hud/AbilityIcons.h"

namespace abilities_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

class RewardOffers : public AbilityFixture {
protected:
    // Opening and closing is the canvas's enabled flag, while the two button groups are objects
    // switched on and off, so each can be checked by itself.
    bool Open() const { return popUp().popUpCanvas->enabled(); }
    bool YesNoShown() const { return popUp().YN_buttons->activeSelf(); }
    bool BuyFreeShown() const { return popUp().BuyFree_buttons->activeSelf(); }
    // A build that shows the offers paid with an advertisement.
    static void AdvertisementsShown() { GlobalGameBools::gameInTest = false; }
};

// The training and inTest flags are set before the level starts; the last two fields tell what
// must then be on offer.
struct SetUpCase {
    const char* what;
    bool training;
    bool inTest;
    bool free;
    bool offers;  // the new start point and unlimited abilities
};

TEST_F(RewardOffers, AdvertisementOffersAreHiddenWhileTheGameIsInTestAndInTraining) {
    const SetUpCase cases[] = {
        {"in test", false, true, false, false},
        {"with advertisements", false, false, true, true},
        {"training in test", true, true, false, false},
        {"training with advertisements", true, false, false, false},
    };
    for (const SetUpCase& c : cases) {
        SCOPED_TRACE(c.what);
        StartOver();
        // Set after StartOver, which resets the game's state, and before the level starts, so that
        // the flags are in place while the scene is built.
        GlobalGameBools::trainLevel = c.training;
        GlobalGameBools::gameInTest = c.inTest;
        StartPlacedLevel();
        EXPECT_FALSE(Open());
        EXPECT_FALSE(YesNoShown());
        EXPECT_FALSE(BuyFreeShown());
        // Asked of the object itself, since nothing in the closed pop-up could be clicked.
        EXPECT_EQ(popUp().buttonFree->gameObject().activeSelf(), c.free);
        EXPECT_EQ(Clickable("InfinityAbility"), c.offers);
        EXPECT_EQ(Clickable("ResetPosition"), c.offers);
    }
}

struct YesNoCase {
    const char* offer;
    std::string message;
    AdRewardTipe reward;
    const rn::Sprite& picture;
};

TEST_F(RewardOffers, YesAsksTheBrokerForTheOfferedRewardAndNoClosesWithoutAWord) {
    const YesNoCase cases[] = {
        {"ResetPosition", "Change player position?", AdRewardTipe::ResetPlayerPosition,
         AbilityIcons::ResetPosition()},
        {"InfinityAbility", "Get\n30 sec. infinite abilities?", AdRewardTipe::InfinityAbility,
         AbilityIcons::Infinity()},
    };
    for (const YesNoCase& c : cases) {
        SCOPED_TRACE(c.offer);
        StartOver();
        AdvertisementsShown();
        StartPlacedLevel();

        Click(c.offer);
        EXPECT_TRUE(Open());
        EXPECT_EQ(TextOf(popUp().text), c.message);
        EXPECT_EQ(popUp().adRewardIcon->sprite(), c.picture);
        EXPECT_TRUE(YesNoShown());
        EXPECT_FALSE(BuyFreeShown());
        // No is answered first on the same level. The single request found after Yes then also
        // shows that the refusal sent nothing and that the offer can be opened again.
        Click("RewardNo");
        EXPECT_FALSE(Open());
        EXPECT_THAT(TextOf(popUp().text), IsEmpty());
        EXPECT_THAT(heard.ads, IsEmpty());

        Click(c.offer);
        Click("RewardYes");
        EXPECT_FALSE(Open());
        EXPECT_THAT(heard.ads, ElementsAre(c.reward));
        EXPECT_THAT(heard.awards, IsEmpty()) << "the broker grants nothing";
    }
}

TEST_F(RewardOffers, BuyingSendsThePriceShownAndWritesItToTheLog) {
    const struct {
        const char* what;
        SaveObject stored;
        int price;
    } cases[] = {
        {"opening", Untutored(), 450},
        {"upgrade", Owning({ScrollsName::Knife}, 64), 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StartOver();
        StartPlacedLevel(c.stored);
        Click("OfferKnife");
        // Starts only after the offer is open, so the one warning expected below belongs to the
        // purchase.
        rn::test::LogCapture warnings(rn::LogLevel::Warning);
        Click("RewardBuy");
        EXPECT_THAT(heard.purchases, ElementsAre(Heard::Purchase{ScrollsName::Knife, c.price}));
        ASSERT_THAT(warnings.lines, ElementsAre(HasSubstr(std::to_string(c.price))));
        EXPECT_FALSE(Open());
    }
}

TEST_F(RewardOffers, FreeAsksForTheOfferedScrollAndCloseLeavesTheOfferUntouched) {
    AdvertisementsShown();
    StartPlacedLevel();
    Click("OfferSmokeBomb");
    EXPECT_TRUE(BuyFreeShown());
    EXPECT_FALSE(YesNoShown());
    Click("RewardClose");
    EXPECT_FALSE(Open());
    EXPECT_THAT(heard.purchases, IsEmpty());
    EXPECT_THAT(heard.scrollsForAd, IsEmpty());

    Click("OfferSmokeBomb");
    Click("RewardFree");
    EXPECT_FALSE(Open());
    // One click leads to two events: the pop-up names the scroll, and that becomes a request for
    // the FreeScroll reward. With nothing granted, the scroll stays out of the record.
    EXPECT_THAT(heard.scrollsForAd, ElementsAre(ScrollsName::SmokeBomb));
    EXPECT_THAT(heard.ads, ElementsAre(AdRewardTipe::FreeScroll)) << "turned into a request to the broker";
    EXPECT_THAT(heard.awards, IsEmpty());
    EXPECT_EQ(record().FindScrollInfo(ScrollsName::SmokeBomb), nullptr);
}

TEST_F(RewardOffers, AScrollMissingFromTheCatalogueShowsNoPriceAndBuysNothing) {
    // BuildScene hands the catalogue over while the level loads, so the empty one has to be in
    // place before that.
    catalogue = std::make_shared<ScrollContainer>();
    StartPlacedLevel();
    Click("OfferKnife");
    EXPECT_THAT(TextOf(popUp().priceText), IsEmpty());
    // Buying without a known price still closes the pop-up but raises no purchase.
    Click("RewardBuy");
    EXPECT_THAT(heard.purchases, IsEmpty());
    EXPECT_FALSE(Open());
}

}  // namespace
}  // namespace abilities_test
