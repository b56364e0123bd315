#include "HudFixture.h"
#include "ScreenLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/frame/EventSender.h"
#include "game/hud/Ability.h"
#include "game/hud/RewardPopUp.h"
#include "game/menu/ScrollContainer.h"
#include "game/scenes/AbilityBar.h"
#include "game/scenes/DeviceLayout.h"
#include "game/scenes/PauseScreen.h"
#include "game/scenes/RewardPopUpBuilder.h"
#include "game/scenes/WarningLine.h"

namespace hud_test {
namespace {

using rn::test::ExpectTextsFit;
using rn::test::Inside;
using rn::test::kScreens;
using rn::test::Overlap;
using rn::test::ScreenCase;

struct Piece {
    std::string name;
    // Null when the object or its RectTransform was not found; the layout check skips such a
    // piece.
    rn::RectTransform* layout;
};

// Where a level is played: the phone adds the on-screen controls, the training swaps the pause
// button for its exit, and the offers paid by an advertisement may be shown or not.
struct Situation {
    const char* what;
    rn::RuntimePlatform platform;
    bool training;
    bool offersShown;
};
// The first entry is also the setting for the pause screen and pop-up test, so its place in the
// list matters.
const Situation kSituations[] = {
    {"desktop with the offers", rn::RuntimePlatform::LinuxPlayer, false, true},
    {"phone with the offers", rn::RuntimePlatform::Android, false, true},
    {"training on a phone", rn::RuntimePlatform::Android, true, false},
};

class GameHudLayout : public HudFixture {
protected:
    // Unless a test wants the HUD alone, the rest of the level's interface too, put together as the
    // game scene does.
    void BuildMoreInterface() override {
        if (hudAlone) {
            return;
        }
        rn::Transform& placedHud = hud().canvasUI->transform();
        abilities = BuildAbilityBar(placedHud);
        popUp = BuildRewardPopUp(placedHud, ShippedScrollContainer()).popUp;
        rn::Transform& hudRoot = hud().canvasGamePlay->transform();
        BuildDeviceLayout(hudRoot, BuildPauseScreen(buttons(), "Wait for the patrol to turn"));
        BuildWarningLine(hudRoot);
    }

    // The screen, platform and flags are set before the level starts, so that the interface is
    // built under them. The long texts go in last, after the start has written its own.
    void StartIn(const ScreenCase& screen, const Situation& situation) {
        rn::Screen::width = screen.width;
        rn::Screen::height = screen.height;
        rn::Application::platform = situation.platform;
        GlobalGameBools::trainLevel = situation.training;
        // A game under test shows no offers, so the flag is the opposite of offersShown.
        GlobalGameBools::gameInTest = !situation.offersShown;
        StartLevelWith(1);
        FillWithLongestTexts();
    }

    // The longest texts each label gets in play.
    void FillWithLongestTexts() {
        hud().combo->SetText("Defeat all enemies on the level!");
        // Five figures: more than all the levels and tasks pay.
        hud().coins->SetText("99999");
        hud().gems->SetText("99999");
        hud().count->SetText("Total moves\n100");
        hud().gameOver->SetText("Mission success!");
        RunFrames(1);  // the level name's backing takes the width of its words
        hud().coinsForRound->SetText("99999");
        hud().gemsForRound->SetText("99999");
        if (rn::GameObject* timer = rn::GameObject::Find("InfiniteTimer")) {
            timer->GetComponent<rn::Text>()->SetText("00:29");
        }
    }

    // Climbs from a component to one of its ancestors. With levelsUp at 1 a counter's label gives
    // the object around it, so the whole counter is measured and not just its number. The caller
    // must not ask for more levels than there are parents.
    static Piece PieceOf(rn::Component& component, int levelsUp = 0) {
        rn::Transform* transform = &component.transform();
        for (int i = 0; i < levelsUp; ++i) {
            transform = transform->parent();
        }
        return {transform->gameObject().name(), transform->gameObject().GetComponent<rn::RectTransform>()};
    }
    static Piece Named(const char* name) {
        rn::GameObject* object = rn::GameObject::Find(name);
        // A missing object is reported here by name, and the null layout lets the remaining pieces
        // still be checked.
        EXPECT_NE(object, nullptr) << name << " is not shown";
        return {name, object ? object->GetComponent<rn::RectTransform>() : nullptr};
    }
    static rn::Rect ScreenRect() {
        return {0.0f, 0.0f, static_cast<float>(rn::Screen::width), static_cast<float>(rn::Screen::height)};
    }

    // What must be seen whole and apart from each other while the level runs.
    std::vector<Piece> PlayPieces(const Situation& situation) {
        std::vector<Piece> pieces{PieceOf(*hud().coins, 1),
                                  PieceOf(*hud().gems, 1),
                                  PieceOf(*hud().count, 1),
                                  Named("ComboBacking"),
                                  Named(situation.training ? "TrainingExit" : "Pause"),
                                  Named("AbilitySelectionPanel"),
                                  Named("Warning")};
        if (situation.offersShown) {
            for (const char* offer : {"ResetPosition", "InfinityAbility", "InfiniteTimer"}) {
                pieces.push_back(Named(offer));
            }
        }
        if (situation.platform == rn::RuntimePlatform::Android) {
            for (const char* control : {"TurnLeft", "TurnRight", "Action", "ZoomIn", "ZoomOut"}) {
                pieces.push_back(Named(control));
            }
        }
        return pieces;
    }
    // The marks on the ability buttons: none covers another, even across neighbouring buttons.
    std::vector<Piece> AbilityMarks() {
        std::vector<Piece> pieces;
        for (Ability* ability : abilities) {
            for (rn::Component* mark : {static_cast<rn::Component*>(ability->locker.Get()),
                                        static_cast<rn::Component*>(ability->upgrade.Get()),
                                        static_cast<rn::Component*>(ability->adButton.Get())}) {
                pieces.push_back(PieceOf(*mark));
            }
        }
        return pieces;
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

    bool hudAlone = false;
    AbilityButtons abilities{};
    RewardPopUp* popUp = nullptr;
};

// Each piece lies within `area`, clear of the others, with room for its longest text.
void ExpectLaidOutApart(const std::vector<Piece>& pieces, const rn::Rect& area) {
    // The rectangles come from the last layout, so the canvases are laid out first; without this,
    // texts and sizes changed since then would be measured in their old places.
    for (rn::Canvas* canvas : rn::Canvas::RootCanvasesInDrawOrder()) {
        canvas->LayOut();
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].layout) {
            continue;
        }
        const rn::Rect rect = pieces[i].layout->WorldRect();
        EXPECT_TRUE(Inside(rect, area)) << pieces[i].name << " leaves its place";
        // Starting after i compares each pair once and no piece with itself: for three pieces 0-1,
        // 0-2 and 1-2.
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            if (pieces[j].layout) {
                EXPECT_FALSE(Overlap(rect, pieces[j].layout->WorldRect()))
                    << pieces[i].name << " covers " << pieces[j].name;
            }
        }
    }
    ExpectTextsFit();
}

// The object must have a RectTransform, since the result is used without a check.
rn::Rect WorldRectOf(rn::Transform& transform) {
    return transform.gameObject().GetComponent<rn::RectTransform>()->WorldRect();
}

TEST_F(GameHudLayout, EveryCounterButtonAndControlOfALevelFitsTheScreenWithoutOverlapping) {
    for (const ScreenCase& screen : kScreens) {
        for (const Situation& situation : kSituations) {
            SCOPED_TRACE(std::string(screen.what) + ", " + situation.what);
            // Fifteen or more checks may fail in one pass, and each starts from a new level so
            // that one screen's layout and texts do not leak into the next.
            StartOver();
            StartIn(screen, situation);
            ExpectLaidOutApart(PlayPieces(situation), ScreenRect());
            // The area is the parent of the first ability button, not the mark's own button. A
            // mark may therefore reach past its button, but not onto another mark or out of that
            // parent.
            ExpectLaidOutApart(AbilityMarks(), WorldRectOf(*abilities[0]->transform().parent()));
        }
    }
}

TEST_F(GameHudLayout, TheResultScreenFitsEveryScreenWithAndWithoutTheDoubleReward) {
    for (const ScreenCase& screen : kScreens) {
        for (const bool offersShown : {true, false}) {
            SCOPED_TRACE(std::string(screen.what) + (offersShown ? ", with the offer" : ", no offer"));
            StartOver();
            StartIn(screen, {"", rn::RuntimePlatform::LinuxPlayer, false, offersShown});
            // The canvas is switched on by hand, so the layout can be checked without playing the
            // level to its end.
            hud().canvasGameOver->SetEnabled(true);
            std::vector<Piece> pieces = ResultPieces();
            if (!offersShown) {
                pieces.erase(pieces.begin() + 6);  // the hidden double reward
            }
            rn::GameObject* panel = rn::GameObject::Find("ResultPanel");
            ASSERT_NE(panel, nullptr);
            ExpectLaidOutApart(pieces, WorldRectOf(panel->transform()));
            // The pieces were checked against the panel, so the panel being inside the screen puts
            // them on the screen as well.
            EXPECT_TRUE(Inside(WorldRectOf(panel->transform()), ScreenRect()))
                << "the panel leaves the screen";
        }
    }
}

TEST_F(GameHudLayout, ThePauseScreenAndThePopUpsFitEveryScreen) {
    for (const ScreenCase& screen : kScreens) {
        SCOPED_TRACE(screen.what);
        StartOver();
        StartIn(screen, kSituations[0]);
        rn::GameObject::Find("CanvasPause")->GetComponent<rn::Canvas>()->SetEnabled(true);
        rn::Button& resume = *rn::GameObject::Find("Resume")->GetComponent<rn::Button>();
        rn::Transform& pausePanel = *resume.transform().parent();
        ExpectLaidOutApart(
            {Named("Title"), PieceOf(resume), Named("PauseRestart"), Named("Sound"), Named("Exit")},
            WorldRectOf(pausePanel));
        EXPECT_TRUE(Inside(WorldRectOf(pausePanel), ScreenRect())) << "the pause panel leaves the screen";
        EXPECT_FALSE(Overlap(WorldRectOf(pausePanel),
                             WorldRectOf(rn::GameObject::Find("AbilitySelectionPanel")->transform())))
            << "the pause panel hides the ability bar";
        rn::GameObject::Find("CanvasPause")->GetComponent<rn::Canvas>()->SetEnabled(false);

        rn::Transform& popUpPanel = *popUp->buttonClose->transform().parent();
        const std::vector<Piece> common{PieceOf(*popUp->buttonClose), PieceOf(*popUp->adRewardIcon),
                                        PieceOf(*popUp->text)};
        EventSender::receiveScrollName.Raise(ScrollsName::StealthDistance);
        popUp->ShowPopUpUpdateAbility(AdRewardTipe::FreeScroll, "Unlock StealthDistance?", Sprite{});
        popUp->priceText->SetText("99999");
        std::vector<Piece> offer = common;
        offer.push_back(PieceOf(*popUp->buttonBuy));
        offer.push_back(PieceOf(*popUp->buttonFree));
        ExpectLaidOutApart(offer, WorldRectOf(popUpPanel));
        EXPECT_TRUE(Inside(WorldRectOf(popUpPanel), ScreenRect())) << "the pop-up leaves the screen";

        popUp->ShowPopUpInfinityAbility();
        std::vector<Piece> question = common;
        question.push_back(PieceOf(*popUp->buttonYes));
        question.push_back(PieceOf(*popUp->buttonNo));
        ExpectLaidOutApart(question, WorldRectOf(popUpPanel));
    }
}

TEST_F(GameHudLayout, ACoinOrGemCountAtTheHeightOfItsPulseStaysInsideItsBox) {
    StartIn(kScreens[0], kSituations[0]);
    for (rn::Text* label : {hud().coins.Get(), hud().gems.Get()}) {
        label->SetText("+ 999");
        rn::RectTransform& box = *label->transform().parent()->gameObject().GetComponent<rn::RectTransform>();
        rn::RectTransform& own = *label->GetComponent<rn::RectTransform>();
        const glm::vec2 swollen = label->Layout().size * UIUpdateManager::kCounterPulse;
        // The label grows from its left edge, about its middle in height.
        EXPECT_LE(own.anchoredPosition().x + swollen.x, box.rect().width)
            << label->transform().parent()->gameObject().name();
        EXPECT_LE(swollen.y, box.rect().height) << label->transform().parent()->gameObject().name();
    }
}

TEST_F(GameHudLayout, TurningThePhoneDuringALevelLaysTheInterfaceOutAgain) {
    rn::Screen::width = 2340;
    rn::Screen::height = 1080;
    StartLevelWith(1);
    rn::RectTransform& combo = *hud().combo->GetComponent<rn::RectTransform>();
    // Kept as a copy, so it still holds the first position after the label has been moved.
    const glm::vec2 sideways = combo.anchoredPosition();
    EXPECT_EQ(hud().canvasGameOver->referenceResolution(), glm::vec2(1920.0f, 1080.0f));

    rn::Screen::width = 1080;
    rn::Screen::height = 2340;
    // The new size is noticed during a frame; until one has run, the canvases still have the old
    // layout.
    RunFrames(1);
    EXPECT_EQ(hud().canvasGamePlay->referenceResolution(), glm::vec2(1200.0f, 1920.0f));
    EXPECT_EQ(hud().canvasGameOver->referenceResolution(), glm::vec2(1200.0f, 1920.0f));
    // Upright, the label has a smaller y than sideways, so y grows upwards here and a lower place
    // means a smaller number.
    EXPECT_LT(combo.anchoredPosition().y, sideways.y) << "below the counters";

    rn::Screen::width = 2340;
    rn::Screen::height = 1080;
    RunFrames(1);
    EXPECT_EQ(hud().canvasGamePlay->referenceResolution(), glm::vec2(1920.0f, 1080.0f));
    // Compared exactly: turning there and back must give the same position, so the layout has to
    // be set anew and not shifted from where it was.
    EXPECT_EQ(combo.anchoredPosition(), sideways);
}

TEST_F(GameHudLayout, TheLevelNameHasAShadedPlateAsWideAsItsWordsThatFollowsItAndGoesWithThem) {
    for (const ScreenCase& screen : {kScreens[0], kScreens[5]}) {
        SCOPED_TRACE(screen.what);
        StartOver();
        rn::Screen::width = screen.width;
        rn::Screen::height = screen.height;
        StartLevel();
        RunFrames(1);
        rn::GameObject* backing = rn::GameObject::Find("ComboBacking");
        ASSERT_NE(backing, nullptr);
        rn::Text& combo = *hud().combo;
        // The width limits further down rely on this short name, so the test stops here if the
        // label says something else.
        ASSERT_EQ(combo.text(), "Level 1");
        EXPECT_TRUE(backing->GetComponent<rn::Image>()->enabled());
        const rn::Rect plate = WorldRectOf(backing->transform());
        const rn::Rect label = WorldRectOf(combo.transform());
        EXPECT_NEAR(plate.center().x, label.center().x, 0.5f);
        EXPECT_NEAR(plate.center().y, label.center().y, 0.5f);
        // Turns the label's own units into screen units. A label 300 units wide that covers 600 on
        // the screen gives 2, so words 100 units long need a plate wider than 200.
        const float scale = label.width / combo.GetComponent<rn::RectTransform>()->rect().width;
        EXPECT_GT(plate.width, combo.Layout().size.x * scale) << "the words stick out";
        // The label's box is much wider than the name. A plate that took its size from the box
        // instead of the words would fail here.
        EXPECT_LT(plate.width, label.width / 2.0f) << "a short name gets a short plate";

        EventSender::playerInstalled.Raise();  // the name goes
        RunFrames(1);
        EXPECT_FALSE(backing->GetComponent<rn::Image>()->enabled());
    }
}

TEST_F(GameHudLayout, TheResultScreenStartsHiddenAndTheCountersStartEmpty) {
    hudAlone = true;  // the ability buttons would select the attack and fill the counter
    StartLevel();
    // The level starts with the play canvas shown and the other two hidden; the tests above that
    // look at the result screen have to switch it on themselves.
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
