/*
 * Covers how a smoke bomb ends, with and without a countdown picture. The bomb is built from a
 * template, frames are run until the fixture hears the end event, and then the invisibility flag
 * and the bomb's own existence are checked.
 */
#include "LogCapture.h"
#include "PlayerFixture.h"
#include "engine/ui/Image.h"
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
    // Fetched while the bomb exists; both references turn false once their objects are destroyed,
    // which the last checks use.
    const rn::Ref<rn::Image> icon = bomb->GetComponent<SmokeBomb>()->bombIcon;
    RunFrames(1);
    EXPECT_TRUE(GlobalGameBools::invisible);

    // Starts at 1 for the frame already run. The cap of 400 frames, about 6.7 seconds, ends the
    // loop if the smoke does not.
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

// A bomb without a picture has no countdown to watch, so one frame must be enough to end the
// smoke, clear the flag, remove the bomb and log the reason.
TEST_F(SmokeBombCountdown, WithoutItsPictureTheSmokeEndsAtOnceAndSaysWhy) {
    rn::test::LogCapture errors;
    rn::Ref<rn::GameObject> bomb = rn::Instantiate(
        [] {
            rn::GameObject* object = rn::GameObject::Create("Bare smoke");
            object->AddComponent<SmokeBomb>();
            return object;
        },
        glm::vec3(0.0f), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    RunFrames(1);
    EXPECT_THAT(heard.smokeBombs, ElementsAre(false));
    EXPECT_FALSE(GlobalGameBools::invisible);
    EXPECT_FALSE(bomb);
    EXPECT_THAT(errors.lines, ElementsAre(::testing::HasSubstr("countdown image")));
}

}  // namespace
}  // namespace player_test
