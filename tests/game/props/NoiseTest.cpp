/*
 * Moves bodies in and out of props and searchlight beams and checks the sounds and noises that
 * reach the fixture's event record. That record also keeps the order of the two kinds, which
 * differs: a prop sounds first, a beam sends its noise first. The beams share a global alarm flag,
 * so their tests follow it through entering, leaving and a power cut.
 */
#include "PropsFixture.h"
#include "engine/core/GameObject.h"
#include "game/frame/GlobalGameBools.h"
#include "game/scenes/PropTemplates.h"
#include "game/scenes/SearchlightTemplate.h"

namespace rn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::IsEmpty;

// Unlike TestPusher this marker is no Ipusher, so a body carrying it has the ninja's shape without
// the right to set props off.
class Bystander : public Component {};

struct PropCase {
    const char* name;
    PropKind kind;
    SoundTipe sound;
    // Multiplies the distance given to the prop: the car's 2 with a distance of 4 must be heard at
    // 8, the others at 4.
    float hearingPerDist;
    glm::vec3 touch;  // a spot just beside the prop standing at the origin
};

const PropCase kProps[] = {
    {"car", PropKind::Car, SoundTipe::CarAlarm, 2.0f, {0.0f, 0.0f, -2.2f}},
    {"bin", PropKind::Bin, SoundTipe::NoiseSound, 1.0f, {0.6f, 0.0f, 0.0f}},
    {"telephone", PropKind::Telephone, SoundTipe::Telephone, 1.0f, {0.0f, 0.0f, 0.8f}},
    {"barrel", PropKind::Barrel, SoundTipe::BarrelHit, 1.0f, {-0.7f, 0.0f, 0.0f}},
};

class Noise : public PropsFixture {};

TEST_F(Noise, EachPropSoundsThenSendsTheNinjasPositionWithItsHearingRadiusOnEveryTouch) {
    for (const PropCase& prop : kProps) {
        SCOPED_TRACE(prop.name);
        GameObject* placed = Instantiate(PropTemplate({prop.kind, glm::vec3(0.0f), 0.0f, 4.0f}));
        GameObject& ninja = MakeBody("ninja", {0.0f, 0.0f, -8.0f});
        RunFrames(2);
        // Drops whatever was raised while the new objects settled, and the events of the previous
        // prop in the loop.
        events.Clear();

        MoveTo(ninja, prop.touch);
        EXPECT_THAT(events.sounds, ElementsAre(prop.sound));
        ASSERT_EQ(events.noises.size(), 1u);
        EXPECT_EQ(events.noises[0].position, prop.touch) << "the noise is where the ninja is";
        EXPECT_THAT(events.noises[0].distance, FloatEq(prop.hearingPerDist * 4.0f));
        EXPECT_THAT(events.order, ElementsAre('s', 'n'));

        // Stepping out ends the contact, so the return counts as a second touch.
        MoveTo(ninja, {0.0f, 0.0f, -8.0f});
        MoveTo(ninja, prop.touch);
        EXPECT_EQ(events.noises.size(), 2u) << "no cool-down between touches";

        Destroy(placed);
        Destroy(&ninja);
        // The loop reuses the origin and the name "ninja", so the old pair must be gone before the
        // next case is built.
        RunFrames(1);
    }
}

TEST_F(Noise, OnlyTheNinjaOrItsKunaiSetPropsOffAndOnlyWhileTheLevelLasts) {
    Instantiate(PropTemplate({PropKind::Bin, glm::vec3(0.0f), 0.0f, 10.0f}));
    GameObject& guard = MakeBody<Bystander>("guard", {0.0f, 0.0f, -8.0f});
    GameObject& ninja = MakeBody("ninja", {0.0f, 0.0f, 8.0f});
    RunFrames(2);
    MoveTo(guard, {0.0f, 0.0f, -0.6f});
    EXPECT_THAT(events.noises, IsEmpty());

    GlobalGameBools::gameIsOver = true;
    MoveTo(ninja, {0.0f, 0.0f, 0.6f});
    EXPECT_THAT(events.noises, IsEmpty());
    EXPECT_THAT(events.sounds, IsEmpty());
}

// Two towers side by side whose lit spots lie 6 units ahead of them, at (0, 0, 6) and (2, 0, 6).
class Beams : public PropsFixture {
protected:
    // The towers need the ground from the base set-up, and the ninja starts at x = -8, clear of
    // both spots.
    void SetUp() override {
        PropsFixture::SetUp();
        for (const float x : {0.0f, 2.0f}) {
            Instantiate(SearchlightTemplate({{x, 0.0f, 0.0f}, 0.0f, 0, 5.0f, 6.0f}));
        }
        ninja = &MakeBody("ninja", {-8.0f, 0.0f, 6.0f});
        RunFrames(2);
    }

    GameObject* ninja = nullptr;
};

TEST_F(Beams, EnteringABeamRaisesTheAlarmAndIsHeardAtThreeTimesItsDistanceLeavingClearsIt) {
    // Within the spot at x = 0 but 2.8 units from the centre of the one at x = 2, so a single beam
    // is entered.
    MoveTo(*ninja, {-0.8f, 0.0f, 6.0f});
    EXPECT_TRUE(GlobalGameBools::searchLightAlarm);
    ASSERT_EQ(events.noises.size(), 1u);
    // Three times the tower's distance of 5.
    EXPECT_THAT(events.noises[0].distance, FloatEq(15.0f));
    EXPECT_THAT(events.sounds, ElementsAre(SoundTipe::SearchLightAlarm));
    EXPECT_THAT(events.order, ElementsAre('n', 's')) << "the noise goes out before the alarm sounds";

    MoveTo(*ninja, {-8.0f, 0.0f, 6.0f});
    EXPECT_FALSE(GlobalGameBools::searchLightAlarm);
}

TEST_F(Beams, ASecondBeamEnteredWhileTheAlarmIsOnMakesNoNoiseAndLeavingEitherClearsIt) {
    MoveTo(*ninja, {-0.8f, 0.0f, 6.0f});
    ASSERT_TRUE(GlobalGameBools::searchLightAlarm);
    // One unit from each spot's centre. The counts checked next stay at 1, left over from the
    // first entry.
    MoveTo(*ninja, {1.0f, 0.0f, 6.0f});  // inside both spots
    EXPECT_EQ(events.noises.size(), 1u);
    EXPECT_EQ(events.sounds.size(), 1u);

    MoveTo(*ninja, {3.0f, 0.0f, 6.0f});  // out of the first, still in the second
    EXPECT_FALSE(GlobalGameBools::searchLightAlarm) << "all beams share the one alarm";
}

TEST_F(Beams, APowerCutPutsTheBeamsOutAndEndsTheAlarm) {
    MoveTo(*ninja, {-0.8f, 0.0f, 6.0f});
    ASSERT_TRUE(GlobalGameBools::searchLightAlarm);
    EventSender::noElectricity.Raise();
    // Checked with no frame in between, so the alarm must drop while the event is being raised.
    EXPECT_FALSE(GlobalGameBools::searchLightAlarm);
    EXPECT_EQ(GameObject::Find("Beam"), nullptr) << "no beam is left active";

    // The first entry left a noise behind; without this the empty check below would fail.
    events.Clear();
    MoveTo(*ninja, {-8.0f, 0.0f, 6.0f});
    MoveTo(*ninja, {1.0f, 0.0f, 6.0f});
    EXPECT_THAT(events.noises, IsEmpty());
    EXPECT_FALSE(GlobalGameBools::searchLightAlarm);
}

}  // namespace
}  // namespace rn::test
