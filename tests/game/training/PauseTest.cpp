/*
 * Plays level 01 headless and pauses it by button, keyboard and gamepad. SetUp starts the game
 * through Play, so a test begins with the scene loaded and the level ready. Steps go in through
 * game, and the results are read back from two sources: the events the run has raised, and the
 * static state for time, sound and cursor. Paused() and Running() each check the pause flag, time
 * scale, audio listener and pause canvas together.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "TrainingGame.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Cursor.h"
#include "game/audio/SoundManager.h"
#include "game/frame/GlobalGameBools.h"

namespace training_test {
namespace {

using nlohmann::json;
using ::testing::IsEmpty;

class Pause : public TrainingGame {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(Play({.level = "01.json"})); }

    // Paused() and Running() are not simple opposites: a pause that froze time but left the sound
    // going satisfies neither, so a half-applied switch fails whichever one is expected.
    bool Paused() const {
        return GlobalGameBools::pause && rn::Time::timeScale == 0.0f &&
               rn::AudioSystem::Get().listenerPaused() && CanvasShown("CanvasPause");
    }
    bool Running() const {
        return !GlobalGameBools::pause && rn::Time::timeScale == 1.0f &&
               !rn::AudioSystem::Get().listenerPaused() && !CanvasShown("CanvasPause");
    }
};

// One way of pausing paired with one way of resuming; the two need not use the same control, as
// the last row of the table shows.
struct Toggle {
    const char* name;
    step::Action pause;
    step::Action resume;
};

// Escape and the gamepad's start button stand for the pause button; the pause screen's own way back too.
const Toggle kToggles[] = {
    {"the pause button", step::Click{"Pause"}, step::Click{"Pause"}},
    {"Escape", step::Press{"<Keyboard>/escape"}, step::Press{"<Keyboard>/escape"}},
    {"the gamepad's start", step::Press{"<Gamepad>/start"}, step::Press{"<Gamepad>/start"}},
    {"the pause screen's resume", step::Press{"<Keyboard>/escape"}, step::Click{"Resume"}},
};

TEST_F(Pause, PausingTwiceResumesTimeAndSoundAndSaysSo) {
    ASSERT_TRUE(Running());
    for (const Toggle& toggle : kToggles) {
        SCOPED_TRACE(toggle.name);
        game->Do(toggle.pause);
        EXPECT_TRUE(Paused());
        // The payload is part of the match, so a pause announced as true and a resume announced as
        // false are counted separately, once per round.
        EXPECT_EQ(game->CountRaised("pause", json::array({true})), 1);
        game->Do(toggle.resume);
        EXPECT_TRUE(Running());
        EXPECT_EQ(game->CountRaised("pause", json::array({false})), 1);
        game->WaitFrames(2);
        EXPECT_TRUE(Running()) << "a resumed game stays running";

        // Counted afresh for the next way.
        ASSERT_NO_FATAL_FAILURE(Play({.level = "01.json"}));
    }
    EXPECT_THAT(game->failures(), IsEmpty());
}

TEST_F(Pause, ScaledTimeStandsStillWhilePaused) {
    game->Do(step::Press{"<Keyboard>/escape"});
    const double pausedAt = rn::Time::time;
    game->Wait(1.0f);
    // Exact equality holds because a time scale of 0 adds nothing to the clock, however many
    // frames pass.
    EXPECT_EQ(rn::Time::time, pausedAt);
    game->Do(step::Press{"<Keyboard>/escape"});
    game->Wait(0.5f);
    EXPECT_GT(rn::Time::time, pausedAt);
}

TEST_F(Pause, TheClicksOnThePauseScreenNeverReachTheNinja) {
    game->Place(0.0f, -3.0f);
    ASSERT_TRUE(game->WaitFor("playerInstalled", std::nullopt, 3.0f));
    game->Wait(1.0f);
    // The count is taken once the ninja is placed and a second has passed, so whatever its arrival
    // raised is already in the baseline and only later events can change it.
    const int movesReported = game->CountRaised("receiveJump");

    game->Do(step::Press{"<Keyboard>/escape"});
    game->Act();  // "Action" pressed with the pause screen up
    game->Click("Resume");
    game->Wait(1.0f);
    EXPECT_EQ(game->CountRaised("receiveJump"), movesReported) << "no dash was spent";
    EXPECT_EQ(game->CountRaised("receiveMoveAnim", json::array({true})), 0);
    EXPECT_THAT(game->failures(), IsEmpty());
}

TEST_F(Pause, NoPlacementWhilePaused) {
    game->Do(step::Press{"<Keyboard>/escape"});
    game->Place(0.0f, -3.0f);
    game->WaitFrames(5);
    EXPECT_EQ(game->CountRaised("playerInstalled"), 0);
}

TEST_F(Pause, ExitLeavesForTheMenuRunningAgainWithTheCursorFreed) {
    EXPECT_EQ(rn::Cursor::lockState(), rn::CursorLockMode::Confined)
        << "a level keeps the mouse in the window";
    game->Click("Pause");
    game->Click("Exit");
    ASSERT_TRUE(game->WaitForScene("MenuScene"));
    EXPECT_EQ(game->CountRaised("buttonTipe", json::array({"Menu"})), 1)
        << "left as a level left before its end";
    EXPECT_TRUE(game->WaitFor("receivData")) << "the menu's one-second wait runs on scaled time";
    // Time scale, listener pause and the pause flag are static state that outlives the level
    // scene, so leaving from the pause screen has to undo them.
    EXPECT_EQ(rn::Time::timeScale, 1.0f);
    EXPECT_FALSE(rn::AudioSystem::Get().listenerPaused());
    EXPECT_FALSE(GlobalGameBools::pause);
    EXPECT_EQ(rn::Cursor::lockState(), rn::CursorLockMode::None);
    EXPECT_THAT(game->failures(), IsEmpty());
}

TEST_F(Pause, TheSoundButtonSwitchesTheSoundOffAndOnAgain) {
    game->Click("Pause");
    game->Click("Sound");
    // The game's own mute flag and the engine's must change together; muting is separate from the
    // listener pause, which Paused() still expects at the end.
    EXPECT_TRUE(SoundManager::IsMuted());
    EXPECT_TRUE(rn::AudioSystem::Get().muted());
    game->Click("Sound");
    EXPECT_FALSE(SoundManager::IsMuted());
    EXPECT_FALSE(rn::AudioSystem::Get().muted());
    EXPECT_TRUE(Paused()) << "switching the sound leaves the pause on";
    EXPECT_THAT(game->failures(), IsEmpty());
}

}  // namespace
}  // namespace training_test
