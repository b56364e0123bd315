/*
 * Builds a whole field from level data and looks its parts up again in the resulting object tree.
 * The numbers in the level are chosen so that each checked position can be worked out from them.
 */
#include "PropsFixture.h"
#include "engine/core/GameObject.h"
#include "game/enemies/Lantern.h"
#include "game/enemies/NoisyObject.h"
#include "game/enemies/Searchlight.h"
#include "game/scenes/FieldTemplate.h"

namespace rn::test {
namespace {

using ::testing::SizeIs;

class FieldProps : public PropsFixture {};

TEST_F(FieldProps, TheFieldBuildsEveryPropSearchlightAndLampItsLevelLists) {
    LevelData level;
    level.environment = EnvironmentTipe::Night;
    // The slab is 1 high and centred at y = -0.5, so its top is y = 0; it spans z from 10 to 30,
    // under everything placed below.
    level.ground = {{{0.0f, -0.5f, 20.0f}, {20.0f, 1.0f, 20.0f}, 0.0f, "grass"}};
    for (const PropKind kind : EnumList<PropKind>::values) {
        // The enum value spreads the props 4 units apart: value 0 stands at x = -6 and value 2 at
        // x = 2.
        level.props.push_back({kind, {-6.0f + 4.0f * static_cast<float>(kind), 0.0f, 16.0f}, 90.0f, 10.0f});
    }
    level.searchlights = {{{0.0f, 0.0f, 22.0f}, 180.0f, 1, 10.0f, 5.0f}};
    level.lanterns = {{{6.0f, 0.0f, 24.0f}}};
    level.spotEmitters = {{{-6.0f, 0.0f, 24.0f}}};

    GameObject* field = Instantiate(FieldTemplate(level));
    RunFrames(2);

    EXPECT_THAT(field->GetComponentsInChildren<NoisyObject>(), SizeIs(5)) << "four props and a beam";
    const auto searchlights = field->GetComponentsInChildren<Searchlight>();
    ASSERT_THAT(searchlights, SizeIs(1));
    EXPECT_EQ(searchlights[0]->side, Searchlight::TurnSide::Left);
    // The tower at z = 22 is turned 180 degrees, so its 5-unit beam ends at 22 - 5 = 17.
    EXPECT_NEAR(searchlights[0]->transform().Find("Beam")->position().z, 17.0f, 0.5f)
        << "the lit spot lies the beam's length ahead of the tower";
    const auto lanterns = field->GetComponentsInChildren<Lantern>();
    ASSERT_THAT(lanterns, SizeIs(1));
    EXPECT_TRUE(lanterns[0]->lightObj->activeSelf()) << "a night level";
    const Transform* circle = field->transform().Find("SpotEmitter")->Find("LightCircle");
    EXPECT_NEAR(circle->position().y, 0.0f, 1e-4f) << "the spot lamp's light lies on the field's ground";
}

}  // namespace
}  // namespace rn::test
