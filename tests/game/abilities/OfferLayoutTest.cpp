/*
 * Lays out the level's interface at each listed screen size and checks that its pieces stay on the
 * screen, keep clear of each other and have room for their text. PlayPieces and PopUpPieces
 * collect the rectangles, and ExpectLaidOutApart lays out the canvases and compares them pair by
 * pair. The pop-up's pieces are checked only among themselves, not against the HUD.
 */
#include "AbilityFixture.h"
#include "ScreenLayout.h"
#include "engine/ui/RectTransform.h"

namespace abilities_test {
namespace {

using rn::test::Inside;
using rn::test::kScreens;
using rn::test::Overlap;
using rn::test::ScreenCase;

// Climbs from the inner transform through its parents to the root, so a transform also counts as
// containing itself.
bool Contains(const rn::Transform& outer, const rn::Transform& inner) {
    for (const rn::Transform* t = &inner; t; t = t->parent()) {
        if (t == &outer) {
            return true;
        }
    }
    return false;
}

rn::RectTransform& Piece(const char* name) {
    rn::GameObject* object = rn::GameObject::Find(name);
    EXPECT_NE(object, nullptr) << name;
    return *object->GetComponent<rn::RectTransform>();
}

// Each piece lies on the screen, clear of every other piece that neither holds it nor lies in it,
// with room for its text.
void ExpectLaidOutApart(const std::vector<rn::RectTransform*>& pieces, const ScreenCase& screen) {
    // Labels may just have been filled or the pop-up just opened, with no frame run since, so the
    // layout is brought up to date before any rectangle is read.
    for (rn::Canvas* canvas : rn::Canvas::RootCanvasesInDrawOrder()) {
        canvas->LayOut();
    }
    const rn::Rect screenRect{0.0f, 0.0f, static_cast<float>(screen.width),
                              static_cast<float>(screen.height)};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const std::string& name = pieces[i]->gameObject().name();
        const rn::Rect rect = pieces[i]->WorldRect();
        EXPECT_TRUE(Inside(rect, screenRect)) << name << " leaves the screen";
        // Starting after i compares each pair once; the 20 pieces of the level make 190 pairs.
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            if (Contains(pieces[i]->transform(), pieces[j]->transform()) ||
                Contains(pieces[j]->transform(), pieces[i]->transform())) {
                continue;
            }
            EXPECT_FALSE(Overlap(rect, pieces[j]->WorldRect()))
                << name << " covers " << pieces[j]->gameObject().name();
        }
        // Pieces without a text are skipped. The text block is held against the piece's own
        // rectangle, not the world rectangle used above.
        if (auto* text = pieces[i]->GetComponent<rn::Text>()) {
            const glm::vec2 block = text->Layout().size;
            EXPECT_LE(block.x, pieces[i]->rect().width) << name << " is too long for its label";
            EXPECT_LE(block.y, pieces[i]->rect().height) << name << " is too tall for its label";
        }
    }
}

class OfferLayout : public AbilityFixture {
protected:
    std::vector<rn::RectTransform*> PlayPieces() {
        // An empty label would fit anywhere, so these get long texts before they are measured.
        hud.uiUpdateManager->combo->SetText("Defeat all enemies on the level!");
        hud.uiUpdateManager->count->SetText("Total moves\n100");
        offers.infiniteAbility->timerText->SetText("00:29");
        std::vector<rn::RectTransform*> pieces;
        for (const char* name :
             {"AbilitySelectionPanel", "AbilityAttack", "AbilityKnife", "AbilitySmokeBomb", "OfferAttack",
              "OfferKnife", "OfferSmokeBomb", "ResetPosition", "InfinityAbility", "InfiniteTimer",
              "CoinsCounter", "GemsCounter", "AbilityCounter", "Combo"}) {
            pieces.push_back(&Piece(name));
        }
        // Each of the three buttons has its own upgrade and lock pieces, so they are reached
        // through the button instead of by name.
        for (Ability* button : bar) {
            pieces.push_back(button->upgrade->GetComponent<rn::RectTransform>());
            pieces.push_back(button->locker->GetComponent<rn::RectTransform>());
        }
        return pieces;
    }
    // The three pieces common to both kinds of offer, plus the buttons of the kind that is open;
    // the other kind's buttons are hidden.
    std::vector<rn::RectTransform*> PopUpPieces(std::initializer_list<const char*> buttons) {
        std::vector<rn::RectTransform*> pieces;
        for (const char* name : {"RewardIcon", "Message", "RewardClose"}) {
            pieces.push_back(&Piece(name));
        }
        for (const char* name : buttons) {
            pieces.push_back(&Piece(name));
        }
        return pieces;
    }
};

TEST_F(OfferLayout, TheAbilityBarTheOffersAndThePopUpFitEveryScreenWithoutCoveringTheHud) {
    for (const ScreenCase& screen : kScreens) {
        SCOPED_TRACE(screen.what);
        StartOver();
        // StartOver puts the screen back to 1920x1080, so the size is set after it, and before the
        // level so that the scene is built at that size.
        rn::Screen::width = screen.width;
        rn::Screen::height = screen.height;
        GlobalGameBools::gameInTest = false;  // so every offer is laid out
        // An owned scroll is offered at the cost in the record, so 99999 puts a five-digit price
        // into the labels.
        StartPlacedLevel(Owning({ScrollsName::Knife}, 99999));
        RunFrames(1);
        ExpectLaidOutApart(PlayPieces(), screen);
        popUp().ShowPopUpInfinityAbility();
        ExpectLaidOutApart(PopUpPieces({"RewardYes", "RewardNo"}), screen);
        // Click fails on a covered element, so the open pop-up is closed before the offer is
        // clicked.
        popUp().ClosePopUp();
        Click("OfferKnife");
        ExpectLaidOutApart(PopUpPieces({"RewardBuy", "RewardFree", "PriceIcon", "Price"}), screen);
    }
}

}  // namespace
}  // namespace abilities_test
