#include "HudFixture.h"
#include "ScreenLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace hud_test {
namespace {

using rn::test::Inside;
using rn::test::kScreens;
using rn::test::Overlap;
using rn::test::ScreenCase;

struct Piece {
    std::string name;
    rn::RectTransform* layout;
};

class GameHudLayout : public HudFixture {
protected:
    // The longest texts each label gets in play.
    void FillWithLongestTexts() {
        hud().combo->SetText("Defeat all enemies on the level!");
        hud().coins->SetText("9999999");
        hud().gems->SetText("9999999");
        hud().count->SetText("Total moves\n100");
        hud().gameOver->SetText("Mission success!");
        hud().coinsForRound->SetText("99999");
        hud().gemsForRound->SetText("99999");
    }

    static Piece PieceOf(rn::Component& component, int levelsUp = 0) {
        rn::Transform* transform = &component.transform();
        for (int i = 0; i < levelsUp; ++i) {
            transform = transform->parent();
        }
        return {transform->gameObject().name(), transform->gameObject().GetComponent<rn::RectTransform>()};
    }

    // What must be seen whole and apart from each other while the level runs.
    std::vector<Piece> PlayPieces() {
        return {PieceOf(*hud().coins, 1), PieceOf(*hud().gems, 1), PieceOf(*hud().count, 1),
                PieceOf(*hud().combo)};
    }
    std::vector<Piece> ResultPieces() {
        std::vector<Piece> pieces{PieceOf(*hud().gameOver),        PieceOf(*hud().coinsForRound),
                                  PieceOf(*hud().gemsForRound),    PieceOf(*buttons().menu),
                                  PieceOf(*buttons().restart),     PieceOf(*buttons().next),
                                  PieceOf(*buttons().doubleReward)};
        for (const auto& image : hud().star) {
            pieces.push_back(PieceOf(*image));
        }
        return pieces;
    }
};

// Each piece lies on the screen, clear of the others, with room for its longest text.
void ExpectLaidOutApart(const std::vector<Piece>& pieces, const rn::Rect& screen) {
    for (rn::Canvas* canvas : rn::Canvas::RootCanvasesInDrawOrder()) {
        canvas->LayOut();
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const rn::Rect rect = pieces[i].layout->WorldRect();
        EXPECT_TRUE(Inside(rect, screen)) << pieces[i].name << " leaves the screen";
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            EXPECT_FALSE(Overlap(rect, pieces[j].layout->WorldRect()))
                << pieces[i].name << " covers " << pieces[j].name;
        }
        if (auto* text = pieces[i].layout->GetComponent<rn::Text>()) {
            const glm::vec2 block = text->Layout().size;
            const rn::Rect area = pieces[i].layout->rect();
            EXPECT_LE(block.x, area.width) << pieces[i].name << " is too long for its label";
            EXPECT_LE(block.y, area.height) << pieces[i].name << " is too tall for its label";
        }
    }
}

TEST_F(GameHudLayout, EveryCounterAndTheWholeResultScreenFitTheScreenWithoutOverlapping) {
    for (const ScreenCase& screen : kScreens) {
        SCOPED_TRACE(screen.what);
        if (&screen != kScreens) {
            StartOver();
        }
        rn::Screen::width = screen.width;
        rn::Screen::height = screen.height;
        GlobalGameBools::gameInTest = false;  // so the double-reward button is laid out too
        StartLevelWith(1);
        FillWithLongestTexts();
        const rn::Rect screenRect{0.0f, 0.0f, static_cast<float>(screen.width),
                                  static_cast<float>(screen.height)};
        ExpectLaidOutApart(PlayPieces(), screenRect);
        hud().canvasGameOver->SetEnabled(true);
        ExpectLaidOutApart(ResultPieces(), screenRect);
    }
}

TEST_F(GameHudLayout, TurningThePhoneDuringALevelLaysTheInterfaceOutAgain) {
    rn::Screen::width = 2340;
    rn::Screen::height = 1080;
    StartLevelWith(1);
    rn::RectTransform& combo = *hud().combo->GetComponent<rn::RectTransform>();
    const glm::vec2 sideways = combo.anchoredPosition();
    EXPECT_EQ(hud().canvasGameOver->referenceResolution(), glm::vec2(1920.0f, 1080.0f));

    rn::Screen::width = 1080;
    rn::Screen::height = 2340;
    RunFrames(1);
    EXPECT_EQ(hud().canvasGamePlay->referenceResolution(), glm::vec2(1200.0f, 1920.0f));
    EXPECT_EQ(hud().canvasGameOver->referenceResolution(), glm::vec2(1200.0f, 1920.0f));
    EXPECT_LT(combo.anchoredPosition().y, sideways.y) << "below the counters";

    rn::Screen::width = 2340;
    rn::Screen::height = 1080;
    RunFrames(1);
    EXPECT_EQ(hud().canvasGamePlay->referenceResolution(), glm::vec2(1920.0f, 1080.0f));
    EXPECT_EQ(combo.anchoredPosition(), sideways);
}

TEST_F(GameHudLayout, TheResultScreenStartsHiddenAndTheCountersStartEmpty) {
    StartLevel();
    EXPECT_FALSE(hud().canvasGameOver->IsShown());
    EXPECT_TRUE(hud().canvasGamePlay->IsShown());
    EXPECT_FALSE(hud().canvasUI->IsShown());
    EXPECT_EQ(TextOf(hud().count), "");
    EXPECT_EQ(TextOf(hud().coins), "0");
    EXPECT_EQ(hud().gameCam.Get(), gameCam);
    EXPECT_EQ(hud().levelCount, kLevelCount);
}

}  // namespace
}  // namespace hud_test
