/*
 * Checks how level data turns into hazards on the field: the component each kind gets, the
 * settings carried over to it, and the trigger collider and layer that they share with the
 * treasure. It also checks that an entry of unknown kind is logged and skipped without losing the
 * rest. Nothing is set off here; the field is built, run for one frame and inspected.
 */
#include "LogCapture.h"
#include "TrapFixture.h"
#include "engine/physics/Collider.h"

namespace trap_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class TrapField : public TrapFixture {};

TEST_F(TrapField, EachKindOfTheLevelFileBecomesItsTrapOnTheTrapLayer) {
    TrapSetup grid = Setup(TrapKind::Grid, {4.0f, 0.0f, 0.0f});
    // Width and depth differ, so swapping x and z in the collider would be noticed.
    grid.size = {3.0f, 1.5f};
    TrapSetup power = Setup(TrapKind::Switch, {-4.0f, 0.0f, 0.0f});
    power.detectionRadius = 7.0f;
    power.trapDuration = 2.5f;
    LevelData level = Level();
    level.traps = {Setup(TrapKind::BearTrap, {0.0f, 0.0f, 4.0f}), Setup(TrapKind::Bomb, {0.0f, 0.0f, -4.0f}),
                   grid, power};
    level.treasure = {PointSetup{{2.0f, 0.0f, 2.0f}}};
    MakeField(level);

    // Only the bear trap and the bomb are Trap components, listed in level order; the grid and the
    // switch are ElectricTrap.
    const std::vector<Trap*> traps = OnField<Trap>();
    ASSERT_EQ(traps.size(), 2u);
    EXPECT_EQ(traps[0]->trupTipe, Trap::TrupTipe::TrapBear);
    EXPECT_TRUE(traps[0]->trap_l && traps[0]->trap_R);
    EXPECT_EQ(traps[1]->trupTipe, Trap::TrupTipe::Bomb);
    EXPECT_TRUE(traps[1]->explTemplate);

    ASSERT_EQ(Grids().size(), 1u);
    const ElectricTrap& gridTrap = *Grids()[0];
    // An assertion rather than an expectation, since the next line dereferences the grid.
    ASSERT_TRUE(gridTrap.grid);
    EXPECT_TRUE(gridTrap.grid->transform().IsChildOf(gridTrap.transform()));
    const rn::Aabb volume = gridTrap.GetComponent<rn::Collider>()->bounds();
    EXPECT_NEAR(volume.size().x, 3.0f, 1e-3f);
    EXPECT_NEAR(volume.size().z, 1.5f, 1e-3f);
    const ElectricTrap& switchTrap = Switch();
    EXPECT_FALSE(switchTrap.grid);
    EXPECT_TRUE(switchTrap.lineRendererTemplate);
    EXPECT_EQ(switchTrap.enemyLayer, Mask::Enemy);
    EXPECT_EQ(switchTrap.detectionRadius, 7.0f);
    EXPECT_EQ(switchTrap.trapDuration, 2.5f);

    std::vector<rn::Component*> hazards(traps.begin(), traps.end());
    hazards.push_back(Grids()[0]);
    hazards.push_back(&Switch());
    // The treasure is no trap kind, yet it must meet the same trigger and layer rules.
    hazards.push_back(OnField<TreasureObject>().at(0));
    for (const rn::Component* hazard : hazards) {
        SCOPED_TRACE(hazard->gameObject().name());
        const rn::Collider* trigger = hazard->GetComponent<rn::Collider>();
        ASSERT_TRUE(trigger);
        EXPECT_TRUE(trigger->isTrigger());
        EXPECT_EQ(hazard->gameObject().layer(), Layer::Trap);
    }
}

TEST_F(TrapField, ATrapOfUnknownKindIsLeftOffWithAnError) {
    rn::test::LogCapture log;
    // The cast makes a value that no kind has, placed after a valid trap.
    MakeField({Setup(TrapKind::BearTrap, glm::vec3(0.0f)), Setup(static_cast<TrapKind>(9), glm::vec3(2.0f))});
    EXPECT_EQ(OnField<Trap>().size(), 1u);
    // Exactly one line may be logged, so the valid bear trap must load without a message of its
    // own.
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("unknown kind 9")));
}

}  // namespace
}  // namespace trap_test
