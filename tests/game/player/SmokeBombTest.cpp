/*
 * Follows a smoke bomb from its creation to the event that reports its end, and checks the hiding
 * of the ninja, the countdown picture and the figure of seconds. The tests count frames until
 * smokeBombInstalled is heard, at 60 frames to the second. By then the bomb has removed itself, so
 * it and its parts are held in checked handles.
 */
#include "LogCapture.h"
#include "PlayerFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/player/SmokeBomb.h"
#include "game/scenes/SmokeBombTemplate.h"

namespace player_test {
namespace {

using ::testing::ElementsAre;

using SmokeBombCountdown = PlayerFixture;

// The countdown eases out, so its picture is nearly empty well before the five seconds are up.
TEST_F(SmokeBombCountdown, EndsTheSmokeAsSoonAsItsPictureIsAlmostEmpty) {
    rn::Ref<rn::GameObject> bomb =
        rn::Instantiate(SmokeBombTemplate(), glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const rn::Ref<rn::Image> icon = bomb->GetComponent<SmokeBomb>()->bombIcon;
    RunFrames(1);
    EXPECT_TRUE(GlobalGameBools::invisible);

    // Starts at 1 for the frame already run above. The limit of 400 frames, about 6.7 seconds,
    // lies beyond the full countdown, so a bomb that never ends fails the checks and does not loop
    // forever.
    int frames = 1;
    while (heard.smokeBombs.empty() && frames < 400) {
        RunFrames(1);
        ++frames;
    }
    const float seconds = frames / 60.0f;
    EXPECT_GT(seconds, 3.5f);
    EXPECT_LT(seconds, SmokeBomb::kSmokeSeconds - 0.5f);
    EXPECT_THAT(heard.smokeBombs, ElementsAre(false));
    EXPECT_FALSE(GlobalGameBools::invisible);
    EXPECT_FALSE(bomb);
    EXPECT_FALSE(icon);
}

// The figure over the ninja counts the whole seconds the smoke really has left, down to 1 as it ends.
TEST_F(SmokeBombCountdown, ShowsTheWholeSecondsLeftUntilTheSmokeEnds) {
    rn::Ref<rn::GameObject> bomb =
        rn::Instantiate(SmokeBombTemplate(), glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    const rn::Ref<rn::Text> seconds = bomb->GetComponent<SmokeBomb>()->secondsLeft;
    ASSERT_TRUE(seconds);
    std::vector<std::string> shown;
    std::vector<int> framesAt;
    int frames = 0;
    while (heard.smokeBombs.empty() && frames < 400) {
        RunFrames(1);
        ++frames;
        // The text goes away with the bomb in the last frame, hence the check of the handle first.
        // A figure is stored only when it changes, together with the frame it first appeared in.
        if (seconds && (shown.empty() || shown.back() != seconds->text())) {
            shown.push_back(seconds->text());
            framesAt.push_back(frames);
        }
    }
    // Must stop the test on a mismatch: the loop below turns these strings into numbers.
    ASSERT_THAT(shown, ElementsAre("4", "3", "2", "1"));
    // Each figure stands for the second before the end that it names.
    for (std::size_t i = 1; i < framesAt.size(); ++i) {
        // When "3" appears, at most 180 frames may be left and more than 118: two full seconds
        // less two frames of slack. The first figure is skipped because it shows from the start
        // and marks no change of second.
        const int framesLeftThen = frames - framesAt[i];
        EXPECT_LE(framesLeftThen, std::stoi(shown[i]) * 60) << shown[i];
        EXPECT_GT(framesLeftThen, (std::stoi(shown[i]) - 1) * 60 - 2) << shown[i];
    }
}

TEST_F(SmokeBombCountdown, WithoutItsPictureTheSmokeEndsAtOnceAndSaysWhy) {
    // Set up before the bomb exists, so an error logged while it is being created is caught as
    // well.
    rn::test::LogCapture errors;
    rn::Ref<rn::GameObject> bomb = rn::Instantiate(
        [] {
            rn::GameObject* object = rn::GameObject::Create("Bare smoke");
            object->AddComponent<SmokeBomb>();
            return object;
        },
        glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // One frame is enough: the smoke must not leave the ninja invisible with no countdown to end
    // it.
    RunFrames(1);
    EXPECT_THAT(heard.smokeBombs, ElementsAre(false));
    EXPECT_FALSE(GlobalGameBools::invisible);
    EXPECT_FALSE(bomb);
    EXPECT_THAT(errors.lines, ElementsAre(::testing::HasSubstr("countdown image")));
}

}  // namespace
}  // namespace player_test
