/*
 * Plays input by hand on the virtual devices, records it, and checks that the recorded steps give
 * the game the same readings again. The recorder is an engine system: it has to be added before
 * the first frame of interest and stays until the last one, and its steps are read after it is
 * removed. The steps then pass through the script writer and parser before a ScriptRunner plays
 * them on a freshly built scene. Readings come from the static list that the probe component fills
 * in its Update.
 */
#include <gmock/gmock.h>

#include <functional>
#include <map>

#include "ProbeScene.h"
#include "engine/core/Engine.h"
#include "engine/input/VirtualDevices.h"
#include "game/replay/InputRecorder.h"
#include "game/replay/PlayScriptParser.h"
#include "game/replay/PlayScriptWriter.h"
#include "game/replay/ScreenTargets.h"
#include "game/replay/ScriptRunner.h"

namespace rn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace devices = VirtualDevices;

class RecordAndReplay : public ProbeScene {
protected:
    // Live play: what a player does, frame by frame, straight on the devices.
    std::vector<ProbeFrame> PlayLive(InputRecorder& recorder) {
        // Keys are frame numbers counted from zero within this run; each action happens just
        // before that frame is ticked, so the game reads it in the same frame.
        const std::map<int, std::function<void()>> play = {
            {0,
             [] {
                 devices::MovePointer({300.5f, 200.5f});
             }},
            {2, [] { devices::PressMouseButton("leftButton"); }},
            {3, [] { devices::ReleaseMouseButton("leftButton"); }},
            {4,
             [] {
                 devices::MovePointer({310.5f, 205.5f});
             }},
            {5,
             [] {
                 devices::MovePointer({320.5f, 210.5f});
                 devices::PressKey("d");
             }},
            {9, [] { devices::PressMouseButton("rightButton"); }},
            {12, [] { devices::Scroll(1.0f); }},
            {14,
             [] {
                 devices::ReleaseMouseButton("rightButton");
                 devices::ReleaseKey("d");
             }},
        };
        Engine::Get().AddSystem(recorder);
        // SetUp has already run a frame, whose reading must not shift the comparison.
        InputProbe::frames.clear();
        for (int frame = 0; frame < 20; ++frame) {
            if (auto found = play.find(frame); found != play.end()) {
                found->second();
            }
            RunFrames(1);
        }
        Engine::Get().RemoveSystem(recorder);
        return InputProbe::frames;
    }

    // Rebuilding the scene resets the engine, so the replay starts from the same state and frame
    // number as the live play did. The length of the result is decided by the runner, which ends
    // the loop when BeforeFrame returns false.
    std::vector<ProbeFrame> Replay(const std::vector<ScriptStep>& steps) {
        TearDown();
        SetUp();
        InputProbe::frames.clear();
        ScriptRunner runner;
        runner.Append(steps);
        // BeforeFrame comes ahead of the tick, in the same place where live play touches the
        // devices; after the tick, input would arrive one frame late.
        while (runner.BeforeFrame()) {
            RunFrames(1);
        }
        EXPECT_THAT(runner.failures(), IsEmpty());
        return InputProbe::frames;
    }
};

TEST_F(RecordAndReplay, TheWrittenScriptGivesTheGameTheSameInputOnTheSameFrames) {
    InputRecorder recorder;
    const std::vector<ProbeFrame> live = PlayLive(recorder);
    PlayScript recording;
    recording.steps = recorder.Steps();
    const ScriptLoad load = ParsePlayScript(PlayScriptText(recording), "recording.play.json");
    ASSERT_TRUE(load.script) << load.errors.front();

    const std::vector<ProbeFrame> replayed = Replay(load.script->steps);
    // The idle frames after the last release count too: live play runs to frame 19 though its last
    // action is at 14, and the script has to keep that tail. Asserted, because the loop indexes
    // both lists together.
    ASSERT_EQ(replayed.size(), live.size());
    for (std::size_t i = 0; i < live.size(); ++i) {
        // Equality covers the frame number as well as the controls, so the right input on the
        // wrong frame fails.
        EXPECT_EQ(replayed[i], live[i]) << "frame " << live[i].frame;
    }
    // The live play did reach the game, so the comparison means something.
    int actions = 0, turning = 0;
    for (const ProbeFrame& frame : live) {
        actions += frame.action;
        turning += frame.turning;
    }
    // The left button goes down once, at frame 2, and "Action" reports only the frame of the
    // press.
    EXPECT_EQ(actions, 1);
    // The right button is down from before frame 9 until before frame 14, so frames 9 to 13 read
    // it as held.
    EXPECT_EQ(turning, 5);
}

TEST_F(RecordAndReplay, APressOverAnInterfaceElementNotesItsName) {
    InputRecorder recorder;
    Engine::Get().AddSystem(recorder);
    devices::MovePointer(*InterfaceElementCentre("Go").point);
    RunFrames(1);
    devices::PressMouseButton("leftButton");
    RunFrames(1);
    devices::ReleaseMouseButton("leftButton");
    RunFrames(1);
    // The camera looks straight at the world origin, so this point lies in the middle of the
    // screen, away from the button.
    devices::MovePointer(ScreenOf({0.0f, 0.0f, 0.0f}));
    RunFrames(1);
    devices::PressMouseButton("leftButton");
    RunFrames(1);
    Engine::Get().RemoveSystem(recorder);
    std::vector<std::string> presses;
    for (const ScriptStep& step : recorder.Steps()) {
        // A press is recorded as a Hold step; pointer moves, waits and releases are left out of
        // the comparison.
        if (std::holds_alternative<step::Hold>(step.action)) {
            presses.push_back(StepJson(step).dump());
        }
    }
    EXPECT_THAT(presses, ElementsAre("{\"hold\":\"<Mouse>/leftButton\",\"note\":\"over Go\"}",
                                     "{\"hold\":\"<Mouse>/leftButton\"}"));
    // Only the first press and release happen over the button; the second press lands on bare
    // ground.
    EXPECT_EQ(InputProbe::goClicks, 1);
}

}  // namespace
}  // namespace rn::test
