/*
 * Builds the menu's level page in a scene of its own, hands it a save record, and checks what the
 * player sees and can do: which levels are open, their stars, what a click starts, and how a long
 * list scrolls. Build must come first, then Announce, because the level buttons are filled from
 * the first record that arrives. Clicks are judged by the active scene and the live record. The
 * icon grid is tested by itself, without the page.
 */
#include "MenuFixture.h"
#include "engine/input/VirtualDevices.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/Palette.h"
#include "game/level/GameFieldContainer.h"
#include "game/menu/IconLayout.h"
#include "game/menu/LevelButtonsManager.h"
#include "game/menu/LevelSelectionButton.h"
#include "game/menu/ScrollButtonsContainer.h"
#include "game/scenes/LevelPage.h"

namespace menu_test {
namespace {

using ::testing::ElementsAre;

constexpr glm::vec4 kLit = Palette::kStarLit;
constexpr glm::vec4 kUnlit = Palette::kStarUnlit;

// The level page alone, on a page of its own, with a given number of level fields.
class LevelPage : public MenuFixture {
protected:
    void Build(int levels) {
        auto fields = std::make_shared<GameFieldContainer>();
        for (int i = 0; i < levels; ++i) {
            fields->gameField.push_back("level" + std::to_string(i + 1) + ".json");
        }
        // The builder holds its own share of the field list, so the list stays alive after Build
        // returns and for as long as the scene is registered.
        rn::SceneManager::AddScene("LevelPageTest", [fields](rn::Scene&) {
            rn::GameObject::Create("GlobalGameBools")->AddComponent<GlobalGameBools>();
            rn::GameObject* root = rn::GameObject::Create("Canvas");
            rn::RequireRectTransform(*root);
            root->AddComponent<rn::Canvas>();
            rn::GameObject* page = rn::GameObject::Create("Page", &root->transform());
            // With anchors in opposite corners and no extra size, the page fills the canvas.
            rn::RequireRectTransform(*page).SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
            page->GetComponent<rn::RectTransform>()->SetSizeDelta({0.0f, 0.0f});
            BuildLevelPage(page->transform(), page->AddComponent<rn::Canvas>(), fields);
        });
        rn::SceneManager::LoadScene("LevelPageTest");
        RunFrames(2);
    }
    // The record arrives, as the save controller announces it.
    static void Announce(const SaveObject& record) {
        // The live record is set before the event goes out, so a listener that reads it sees the
        // same data as the event carries.
        Live() = record;
        EventSender::receivData.Raise(record);
        RunFrames(2);
    }
    static LevelButtonsManager& Manager() { return The<LevelButtonsManager>("LevelButtons"); }
    static LevelSelectionButton& Level(int index) {
        // An index past the end throws through at() and fails the test instead of reading foreign
        // memory.
        return *Manager().ButtonList.at(index)->GetComponent<LevelSelectionButton>();
    }
    static std::vector<glm::vec4> StarColours(int index) {
        std::vector<glm::vec4> colours;
        for (const rn::Ref<rn::Image>& star : Level(index).stars) {
            colours.push_back(star->color());
        }
        return colours;
    }
    static ScrollButtonsContainer& Scroller() { return The<ScrollButtonsContainer>("LevelWindow"); }
    // Grows as the list moves up and lower rows come into view.
    static float ContentHeight() { return Scroller().buttonsContainer->transform().localPosition().y; }
    static glm::vec2 WindowCenter() { return CenterOf(*rn::GameObject::Find("LevelWindow")); }
    // The content's height is in its parent's local units, while pointers move in pixels. The
    // parent's overall scale converts between them.
    static float PixelsPerUnit() { return Scroller().buttonsContainer->transform().parent()->lossyScale().y; }
    static bool Drawn(int index) {
        return Manager().ButtonList.at(index)->GetComponent<rn::Canvas>()->enabled();
    }
};

TEST_F(LevelPage, FiveLevelsGiveFiveNumberedButtonsWithOnlyTheFirstOpen) {
    Build(5);
    Announce(Returning());
    ASSERT_EQ(Manager().ButtonList.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        LevelSelectionButton& level = Level(i);
        EXPECT_EQ(level.levelNumber, i);
        EXPECT_EQ(level.gameObject().GetComponentInChildren<rn::Text>()->text(),
                  "<size=200%>" + std::to_string(i + 1) + "</size>\nLevel");
        // A returning record without level entries leaves all but the first level locked. Indices
        // count from 0, while the label shows the number from 1.
        EXPECT_EQ(level.button->interactable(), i == 0);
        EXPECT_EQ(level.locker->enabled(), i != 0);
        EXPECT_THAT(StarColours(i), ElementsAre(kUnlit, kUnlit, kUnlit));
    }
    // Holds the index of the last level, so five levels give 4.
    EXPECT_EQ(Live().totalLevelsNumber, 4);
    EXPECT_TRUE(GlobalGameBools::LevelListIsReady);

    // Later records, after every save in the menu, leave the list as it is.
    SaveObject later = Returning();
    // This entry would open the second level in a freshly built list, as the star test shows. Here
    // the list has already been built, so the level stays locked.
    later.UpdateLevelList(1, 2, false, true);
    Announce(later);
    EXPECT_EQ(Manager().transform().childCount(), 5u);
    EXPECT_FALSE(Level(1).button->interactable());
    EXPECT_EQ(Live().totalLevelsNumber, 4);
}

TEST_F(LevelPage, StarsShowTheLastRecordedFinish) {
    // Row n is the expected picture for n stars, which are lit from the first one on.
    const std::vector<std::vector<glm::vec4>> expected{
        {kUnlit, kUnlit, kUnlit}, {kLit, kUnlit, kUnlit}, {kLit, kLit, kUnlit}, {kLit, kLit, kLit}};
    for (int stars = 0; stars <= 3; ++stars) {
        SCOPED_TRACE(stars);
        Build(2);
        SaveObject record = Returning();
        record.UpdateLevelList(1, stars, false, true);
        Announce(record);
        EXPECT_TRUE(Level(1).button->interactable()) << "an entry opens the level, with or without stars";
        EXPECT_EQ(Level(1).starslNumber, stars);
        EXPECT_EQ(StarColours(1), expected[stars]);
        // A built list ignores later records, so each star count needs a new page.
        StartOver();
    }
}

TEST(IconLayoutTest, PlacesThreeToARowWithAFixedColumnStepAndRowsByHeight) {
    // This test has no fixture, so it empties the engine itself, before its work and again at the
    // end.
    rn::Engine::Get().Reset();
    rn::GameObject* grid = rn::GameObject::Create("Grid");
    rn::RequireRectTransform(*grid);
    IconLayout& layout = grid->AddComponent<IconLayout>();
    for (int i = 0; i < 6; ++i) {
        rn::GameObject* icon = rn::GameObject::Create("Icon", &grid->transform());
        rn::RectTransform& rect = rn::RequireRectTransform(*icon);
        rect.SetSizeDelta({150.0f, 80.0f});  // wider than the step: the width is not used
        layout.icons.push_back(&rect);
    }
    layout.ArrangeIconsInEditor();

    std::vector<glm::vec2> placed;
    for (const rn::Ref<rn::RectTransform>& icon : layout.icons) {
        placed.push_back(icon->anchoredPosition());
    }
    // Columns are 110 apart although the icons are 150 wide, and the second row lies 90 down for
    // icons 80 high. The fifth icon, index 4, is in column 1 of row 1, at 110, -90.
    EXPECT_THAT(placed, ElementsAre(glm::vec2(0, 0), glm::vec2(110, 0), glm::vec2(220, 0), glm::vec2(0, -90),
                                    glm::vec2(110, -90), glm::vec2(220, -90)));
    rn::Engine::Get().Reset();
}

TEST_F(LevelPage, AnOpenLevelStartsWithoutSavingAndALockedOneDoesNothing) {
    Build(3);
    SaveObject record = Returning();
    record.UpdateLevelList(1, 0, false, false);
    // Set on purpose, so that the check below proves that starting a normal level clears it.
    GlobalGameBools::trainLevel = true;
    Announce(record);
    // Forgets what the announcement caused, so the saves and sounds counted below come from the
    // clicks.
    heard.Clear();

    Click(Level(2).gameObject());
    EXPECT_EQ(ActiveScene(), "LevelPageTest");

    Click(Level(1).gameObject());
    EXPECT_EQ(ActiveScene(), "GameScene");
    EXPECT_EQ(Live().currentLevel, 1);
    EXPECT_FALSE(GlobalGameBools::trainLevel);
    EXPECT_EQ(heard.saves, 0);
    EXPECT_THAT(heard.sounds, testing::Contains(SoundTipe::ButtonSound));
}

TEST_F(LevelPage, TheTrainingButtonStartsTheTrainingAndSavesOnlyTheFirstTime) {
    for (const bool firstTime : {true, false}) {
        SCOPED_TRACE(firstTime);
        Build(3);
        SaveObject record = Returning();
        record.tutorial = firstTime;
        // No record is announced here, so the training button has to work from the live record
        // alone.
        Live() = record;
        heard.Clear();
        Click(*rn::GameObject::Find("Training"));
        EXPECT_EQ(ActiveScene(), "GameScene");
        EXPECT_TRUE(GlobalGameBools::trainLevel);
        EXPECT_FALSE(Live().tutorial);
        // The first training clears the tutorial flag, and that change is worth a save. With the
        // flag already clear there is nothing new to store.
        EXPECT_EQ(heard.saves, firstTime ? 1 : 0);
        StartOver();
    }
}

class LongLevelList : public LevelPage {
protected:
    void SetUp() override {
        LevelPage::SetUp();
        Build(30);
        SaveObject record = Returning();
        // Starts at 1 because the first level is open without an entry.
        for (int level = 1; level < 30; ++level) {
            record.UpdateLevelList(level, 1, false, true);
        }
        Announce(record);
        // Measured once the list has been filled; the scroll checks below count from this height.
        start = ContentHeight();
    }
    // The height at which the last button sits at the window's centre, the farthest the list goes.
    float Farthest() const {
        rn::RectTransform& last = *Manager().ButtonList.back();
        // Brings the button's place up to date with its parents before its screen position is
        // read.
        last.SyncWithAncestors();
        const float lastY = last.transform().position().y;
        // The gap to the window's middle is in pixels and is turned into units before it is added.
        // With 300 pixels to go at 0.5 pixels per unit, the list can still rise 600 units.
        return ContentHeight() + (WindowCenter().y - lastY) / PixelsPerUnit();
    }

    float start = 0.0f;
};

TEST_F(LongLevelList, TheRightTriggerMovesItUpWhileTheLastButtonIsBelowTheWindowsMiddle) {
    const float farthest = Farthest();
    rn::VirtualDevices::SetGamepadTrigger("rightTrigger", 1.0f);
    RunFrames(10);
    // The trigger moves the list 5 units a frame. Nine steps are expected from ten frames, and the
    // tolerance of one step allows for the frame in which the input is first noticed.
    EXPECT_NEAR(ContentHeight(), start + 5.0f * 9.0f, 5.0f);
    RunFrames(400);
    // It stops at the first step that brings the last button up to the middle.
    EXPECT_GE(ContentHeight(), farthest - 1e-3f);
    // Steps are not shortened at the end, so the list may overshoot by up to one step of 5.
    EXPECT_LE(ContentHeight(), farthest + 5.0f + 1e-3f);
    rn::VirtualDevices::SetGamepadTrigger("rightTrigger", 0.0f);

    // Another tab: the page is hidden and the list glides back to its start.
    Scroller().canvas->SetEnabled(false);
    RunFrames(5);
    EXPECT_NEAR(ContentHeight(), start, 1e-3f);
}

TEST_F(LongLevelList, ADragMovesItWithTheFingerOrMouseAndLettingGoOverAButtonStartsNothing) {
    // Lets one gesture be played by a finger and by a mouse, so both have to pass the same checks.
    struct Pointer {
        const char* name;
        std::function<void(glm::vec2)> down;
        std::function<void(glm::vec2)> move;
        std::function<void()> up;
    };
    const std::vector<Pointer> pointers{
        {"finger", [](glm::vec2 p) { rn::VirtualDevices::TouchDown(0, p); },
         [](glm::vec2 p) { rn::VirtualDevices::TouchMove(0, p); }, [] { rn::VirtualDevices::TouchUp(0); }},
        {"mouse",
         [](glm::vec2 p) {
             rn::VirtualDevices::MovePointer(p);
             rn::VirtualDevices::PressMouseButton("leftButton");
         },
         [](glm::vec2 p) { rn::VirtualDevices::MovePointer(p); },
         [] { rn::VirtualDevices::ReleaseMouseButton("leftButton"); }},
    };
    for (const Pointer& pointer : pointers) {
        SCOPED_TRACE(pointer.name);
        const glm::vec2 from = CenterOf(Level(5).gameObject());
        pointer.down(from);
        RunFrames(1);
        for (int step = 1; step <= 10; ++step) {
            pointer.move(from + glm::vec2(0.0f, 12.0f * static_cast<float>(step)));
            RunFrames(1);
        }
        // Ten steps of 12 pixels make 120, converted to the list's units. The list follows the
        // pointer one to one on the screen.
        EXPECT_NEAR(ContentHeight(), start + 120.0f / PixelsPerUnit(), 0.5f);
        // Under the finger again, the button it started on.
        pointer.move(CenterOf(Level(5).gameObject()));
        RunFrames(1);
        pointer.up();
        RunFrames(2);
        // Press and release were on the same button, which would otherwise count as a click; the
        // drag in between has to cancel it.
        EXPECT_EQ(ActiveScene(), "LevelPageTest");

        // Dragged down past the start, it stays at the start.
        pointer.down(WindowCenter());
        RunFrames(1);
        pointer.move(WindowCenter() - glm::vec2(0.0f, 400.0f));
        RunFrames(1);
        pointer.up();
        RunFrames(1);
        // Being back at the start also matters to the next pointer, whose checks count from there.
        EXPECT_NEAR(ContentHeight(), start, 1e-3f);
    }
    // A tap still starts the level.
    Click(Level(5).gameObject());
    EXPECT_EQ(ActiveScene(), "GameScene");
    EXPECT_EQ(Live().currentLevel, 5);
}

TEST_F(LongLevelList, TheWheelOverTheListScrollsItBetweenItsStartAndItsEnd) {
    const float farthest = Farthest();
    PointAt(WindowCenter());
    rn::VirtualDevices::Scroll(-1.0f);
    RunFrames(1);
    EXPECT_NEAR(ContentHeight(), start + 60.0f, 1e-3f) << "the wheel towards the player shows what is below";
    // Three notches back after one forward would end 120 units before the start, so the list has
    // to be held at its start.
    rn::VirtualDevices::Scroll(3.0f);
    RunFrames(1);
    EXPECT_NEAR(ContentHeight(), start, 1e-3f);
    // Forty notches of 60 units ask for 2400, more than the list has, so the end limit is tested
    // too. Unlike the trigger, the wheel stops at the limit itself.
    for (int notch = 0; notch < 40; ++notch) {
        rn::VirtualDevices::Scroll(-1.0f);
        RunFrames(1);
    }
    EXPECT_NEAR(ContentHeight(), farthest, 0.5f);

    // Not over the list: nothing moves.
    PointAt({2.0f, 2.0f});
    // A full five notches, which would clearly move the list if the wheel worked from anywhere on
    // the screen.
    rn::VirtualDevices::Scroll(5.0f);
    RunFrames(1);
    EXPECT_NEAR(ContentHeight(), farthest, 0.5f);
}

TEST_F(LongLevelList, ButtonsOutsideTheWindowAreSwitchedOffAndComeBackWhenScrolledIn) {
    EXPECT_TRUE(Drawn(0));
    EXPECT_TRUE(Drawn(14)) << "the third row is in the window";
    EXPECT_FALSE(Drawn(29));
    PointAt(WindowCenter());
    // The same forty notches that reach the end of the list in the wheel test.
    for (int notch = 0; notch < 40; ++notch) {
        rn::VirtualDevices::Scroll(-1.0f);
        RunFrames(1);
    }
    EXPECT_FALSE(Drawn(0));
    EXPECT_TRUE(Drawn(29));
    // A switched-off button takes no clicks.
    Click(Level(0).gameObject());
    // The first level is open, so a lock cannot be what stops the click; its button is out of the
    // window and switched off.
    EXPECT_EQ(ActiveScene(), "LevelPageTest");
}

}  // namespace
}  // namespace menu_test
