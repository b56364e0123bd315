#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "TrainingGame.h"
#include "game/frame/EventSender.h"
#include "game/frame/GlobalGameBools.h"

// A click on the level's own buttons is the interface's: the same press is "Action", which must
// neither drop the ninja nor spend a dash.
namespace training_test {
namespace {

using nlohmann::json;
using ::testing::IsEmpty;

class InterfaceClicks : public TrainingGame {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Play({.level = "01.json"})); }

    // The pointer resting on the element, as the click that follows finds it.
    bool OverInterface(const std::string& element) {
        game->Do(step::MovePointer{step::InterfaceElement{element}});
        game->WaitFrames(2);
        return GlobalGameBools::uiActive;
    }

    // The level ends without the ninja on the field, and the result screen comes up.
    void EndWithoutTheNinja(bool win) {
        EventSender::gameOver.Raise(win, win ? "Mission success!" : "No moves left!");
        game->Wait(3.5f);
        ASSERT_TRUE(CanvasShown("CanvasGameOver"));
    }
};

TEST_F(InterfaceClicks, ThePauseButtonNeitherDropsNorDashesTheNinja) {
    EXPECT_TRUE(OverInterface("Pause"));
    game->Click("Pause");
    EXPECT_TRUE(GlobalGameBools::pause);
    EXPECT_TRUE(OverInterface("Pause")) << "over the pause screen the button is still the interface's";
    game->Click("Pause");
    game->WaitFrames(5);
    EXPECT_EQ(game->CountRaised("playerInstalled"), 0) << "no ninja dropped under the button";

    game->Place(0.0f, -3.0f);
    ASSERT_TRUE(game->WaitFor("playerInstalled", std::nullopt, 3.0f));
    game->Wait(1.0f);
    const int movesReported = game->CountRaised("receiveJump");
    game->Click("Pause");
    game->Click("Pause");
    game->Wait(1.0f);
    EXPECT_EQ(game->CountRaised("receiveJump"), movesReported) << "no dash was spent";
    EXPECT_EQ(game->CountRaised("receiveMoveAnim", json::array({true})), 0);
    EXPECT_THAT(game->failures(), IsEmpty());
}

TEST_F(InterfaceClicks, TheResultScreenTakesEveryClickItsButtonsAndTheDimmedFieldAround) {
    struct Case {
        bool win;
        const char* button;
    };
    const Case cases[] = {{true, "Next"}, {true, "Menu"}, {false, "Restart"}, {false, "Menu"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_NO_FATAL_FAILURE(EndWithoutTheNinja(c.win));
        EXPECT_TRUE(OverInterface(c.button));
        // Beside the panel, on the dimmed field.
        game->Do(step::MovePointer{step::ScreenPoint{{150.0f, 360.0f}}});
        game->WaitFrames(3);
        EXPECT_TRUE(GlobalGameBools::uiActive) << "the dimmed field is the result screen's";
        game->Act();
        EXPECT_EQ(game->CountRaised("playerInstalled"), 0) << "dropped through the dimmed field";

        game->Click(c.button);
        EXPECT_EQ(game->CountRaised("playerInstalled"), 0) << "dropped under the button";
        EXPECT_THAT(game->failures(), IsEmpty());
        ASSERT_NO_FATAL_FAILURE(Play({.level = "01.json"}));
    }
}

}  // namespace
}  // namespace training_test
