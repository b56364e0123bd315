/*
 * Runs script steps against the probe scene and reads back what its InputProbe noted: the state of
 * pointer and controls in each frame, the points placed and the clicks. ScriptRunner is asked
 * before each frame and told after it, so the steps reach the scene as input and not as direct
 * calls. A step that cannot be carried out leaves a text in runner.failures(), and the tests check
 * that list, the probe's notes or both.
 */
#include <gmock/gmock.h>

#include "ProbeScene.h"
#include "engine/core/GameObject.h"
#include "engine/input/VirtualDevices.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/replay/ScriptRunner.h"

namespace rn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class ScriptSteps : public ProbeScene {
protected:
    // Runs the steps to their end, frame by frame, as the game loop does.
    void Run(std::vector<step::Action> actions) {
        for (step::Action& action : actions) {
            // The number continues from one call of Run to the next within a test, so each step
            // has a path of its own in the failure texts, starting at "/steps/0".
            runner.Append(ScriptStep{std::move(action), "/steps/" + std::to_string(given++), ""});
        }
        // When BeforeFrame returns false no further frame is run. The last entry in
        // InputProbe::frames is thus from a frame the runner still drove, which the checks on
        // frames.back() rely on.
        while (runner.BeforeFrame()) {
            RunFrames(1);
            runner.AfterFrame();
        }
    }

    ScriptRunner runner;
    int given = 0;
};

TEST_F(ScriptSteps, PlaceMovesThePointerOntoTheWorldPointThenPressesAction) {
    Run({step::Place{{2.0f, 0.0f, 3.0f}}});
    ASSERT_THAT(runner.failures(), IsEmpty());
    ASSERT_THAT(InputProbe::placed, SizeIs(1));
    EXPECT_NEAR(InputProbe::placed[0].x, 2.0f, 0.01f);
    EXPECT_NEAR(InputProbe::placed[0].z, 3.0f, 0.01f);
    // The press comes only after the pointer has been there for a few frames.
    int framesAtPointBeforePress = 0;
    // Counts only up to the first frame with Action down; frames at the point after the press
    // would prove nothing about the order.
    for (const ProbeFrame& frame : InputProbe::frames) {
        if (frame.action) {
            break;
        }
        framesAtPointBeforePress += glm::distance(frame.pointer, ScreenOf({2.0f, 0.0f, 3.0f})) < 0.01f;
    }
    EXPECT_GE(framesAtPointBeforePress, 2);
    EXPECT_FALSE(InputProbe::frames.back().action) << "Action was let go again";
}

TEST_F(ScriptSteps, TurnToHoldsTheTurnUntilThePlayerFacesThePointThenLetsGo) {
    Run({step::TurnTo{{-4.0f, 0.0f, -1.0f}, 600}});
    ASSERT_THAT(runner.failures(), IsEmpty());
    const Transform& ninja = Ninja().transform();
    // The point itself serves as the direction to it, which holds only while the ninja stands at
    // the origin.
    const glm::vec3 way = glm::normalize(glm::vec3(-4.0f, 0.0f, -1.0f));
    // The dot product of two unit vectors is the cosine of the angle between them, so being
    // greater than cos(0.25°) means facing within a quarter of a degree.
    EXPECT_GT(glm::dot(ninja.forward(), way), std::cos(glm::radians(0.25f)));
    // Turning is still held in the last frame but one and let go in the last, so the release comes
    // at the very end of the step.
    EXPECT_TRUE(InputProbe::frames[InputProbe::frames.size() - 2].turning);
    EXPECT_FALSE(InputProbe::frames.back().turning);
}

TEST_F(ScriptSteps, TurnToThatCannotConvergeFailsWithItsAngleAfterTheTimeout) {
    GameObject::Find("Probe")->GetComponent<InputProbe>()->SetEnabled(false);  // nothing turns the ninja
    // The point lies straight behind a ninja that looks along +z, so the angle stays at 180
    // degrees. The limit of 30 frames is reported as 0.5 s, at 60 frames a second.
    Run({step::TurnTo{{0.0f, 0.0f, -5.0f}, 30}});
    ASSERT_THAT(runner.failures(), SizeIs(1));
    EXPECT_THAT(runner.failures()[0], HasSubstr("did not come to face the point within 0.5 s (180"));
}

TEST_F(ScriptSteps, ClickFindsTheElementByNameAndClicksItOnce) {
    Run({step::Click{"Go"}});
    EXPECT_THAT(runner.failures(), IsEmpty());
    EXPECT_EQ(InputProbe::goClicks, 1);
}

TEST_F(ScriptSteps, PointerStepsThatHaveNowhereToGoFailAndLeaveTheRestOfTheirStepOut) {
    // Each step fails for a reason of its own, and all four are reported in order: a failed step
    // does not stop the ones after it.
    Run({step::Click{"Nowhere"}, step::Select{AbilityTipe::Knife}, step::Place{{0.0f, 0.0f, 40.0f}},
         step::Place{{0.0f, 0.0f, -30.0f}}});
    EXPECT_THAT(
        runner.failures(),
        ElementsAre(
            HasSubstr("/steps/0 {\"click\":\"Nowhere\"}: no interface element is at \"Nowhere\""),
            HasSubstr("/steps/1 {\"select\":\"Knife\"}: no interface element is at \"AbilityKnife\""),
            HasSubstr("/steps/2 {\"place\":[0.0,40.0]}: the world point is off the screen"),
            HasSubstr("/steps/3 {\"place\":[0.0,-30.0]}: the world point is behind the main camera")));
    EXPECT_THAT(InputProbe::placed, IsEmpty()) << "no Action without a pointer";
}

TEST_F(ScriptSteps, ClickOnACoveredElementSaysWhatCoversIt) {
    GameObject* cover = GameObject::Create("Cover", &GameObject::Find("Canvas")->transform());
    RectTransform& layout = RequireRectTransform(*cover);
    layout.SetSizeDelta({400.0f, 400.0f});
    layout.SetAnchoredPosition({-500.0f, 250.0f});  // over "Go", drawn after it
    cover->AddComponent<Image>();
    Run({step::Click{"Go"}});
    ASSERT_THAT(runner.failures(), SizeIs(1));
    EXPECT_THAT(runner.failures()[0], HasSubstr("\"Cover\" covers \"Go\""));
}

TEST_F(ScriptSteps, PressHoldAndReleaseReachTheActionsOfTheirControls) {
    // The first hold ends by itself after 5 frames. The second has no length and lasts until its
    // Release, so the wait of 3 between them makes 3 frames of turning.
    Run({step::Hold{"<Keyboard>/d", 5}, step::Wait{2}, step::Hold{"<Mouse>/rightButton", std::nullopt},
         step::Wait{3}, step::Release{"<Mouse>/rightButton"}, step::Scroll{2.0f}, step::Wait{1}});
    int cameraRight = 0, turning = 0, zoomed = 0;
    for (const ProbeFrame& frame : InputProbe::frames) {
        cameraRight += frame.cameraRight;
        turning += frame.turning;
        // Counts the frames that saw the scroll: it must show in exactly one, not linger like a
        // held button.
        zoomed += frame.zoom == 2.0f;
    }
    EXPECT_EQ(cameraRight, 5);
    EXPECT_EQ(turning, 3);
    EXPECT_EQ(zoomed, 1);
}

}  // namespace
}  // namespace rn::test
