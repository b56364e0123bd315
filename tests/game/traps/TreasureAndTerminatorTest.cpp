#include "TrapFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"

namespace trap_test {
namespace {

using ::testing::ElementsAre;

constexpr glm::vec3 kGemSpot{0.0f, 0.0f, 3.0f};
constexpr glm::vec3 kAway{0.0f, 0.0f, -4.0f};

class TreasureAndTerminator : public TrapFixture {
protected:
    void MakeTreasureField() {
        LevelData level = Level();
        level.treasure = {PointSetup{kGemSpot}};
        MakeField(level);
    }
    TreasureObject* Treasure() const {
        const std::vector<TreasureObject*> found = OnField<TreasureObject>();
        return found.empty() ? nullptr : found[0];
    }
};

TEST_F(TreasureAndTerminator, TheTreasureSpinsAboutItsAxisForEver) {
    MakeTreasureField();
    TreasureObject& treasure = *Treasure();
    // The gem turns 120 degrees a second: 180 after 1.5 s, and 450 after 3.75 s in all, which
    // reads as 90.
    RunFor(1.5f);
    EXPECT_NEAR(treasure.transform().eulerAngles().y, 180.0f, 3.0f);
    RunFor(1.5f + 0.75f);
    EXPECT_NEAR(treasure.transform().eulerAngles().y, 90.0f, 3.0f);
}

TEST_F(TreasureAndTerminator, TouchingTheTreasureGivesThreeGemsOnceAfterItsHalfSecondPickUp) {
    MakeTreasureField();
    rn::Ref<TreasureObject> treasure = Treasure();
    rn::GameObject& ninja = StandInNinja(kAway);
    RunFrames(2);

    MoveTo(ninja, kGemSpot);
    // A second touch while it rises pays nothing more.
    MoveTo(ninja, kAway);
    MoveTo(ninja, kGemSpot);
    // The three moves above took 9 frames, so 15 more make 24, or 0.4 s since the first touch:
    // risen, but not yet paid.
    RunFor(0.4f - 9.0f / 60.0f);
    EXPECT_TRUE(heard.gems.empty());
    ASSERT_TRUE(treasure);
    EXPECT_NEAR(treasure->transform().position().y, TreasureObject::kRiseHeight, 1e-3f);

    RunFor(0.25f);
    EXPECT_THAT(heard.gems, ElementsAre(TreasureObject::kGems));
    EXPECT_EQ(heard.Count(SoundTipe::GemSound), 1);
    EXPECT_FALSE(treasure);
    RunFor(1.0f);
    EXPECT_THAT(heard.gems, ElementsAre(TreasureObject::kGems));
}

TEST_F(TreasureAndTerminator, ThePickedUpGemBurstsIntoGlintsThatClearAway) {
    MakeTreasureField();
    rn::GameObject& ninja = StandInNinja(kAway);
    RunFrames(2);
    EXPECT_EQ(rn::GameObject::Find("GemBurst"), nullptr);
    MoveTo(ninja, kGemSpot);
    RunFor(0.7f);
    rn::Ref<rn::GameObject> burst = rn::GameObject::Find("GemBurst");
    ASSERT_TRUE(burst);
    EXPECT_NEAR(burst->transform().position().y, TreasureObject::kRiseHeight, 0.8f);
    auto* glints = burst->GetComponent<rn::ParticleSystem>();
    ASSERT_NE(glints, nullptr);
    EXPECT_GT(glints->particleCount(), 0u);
    RunFor(2.0f);
    EXPECT_FALSE(burst);
}

TEST_F(TreasureAndTerminator, AKunaiPicksTheTreasureUpToo) {
    MakeTreasureField();
    // The target lies 2 units behind the gem, so the flight passes through it.
    ThrowKunai({0.0f, 0.7f, 0.0f}, kGemSpot + glm::vec3(0.0f, 0.7f, 2.0f));
    RunFor(0.6f);
    EXPECT_THAT(heard.gems, ElementsAre(TreasureObject::kGems));
}

TEST_F(TreasureAndTerminator, ATerminatorRemovesWhateverFallsIntoIt) {
    LevelData level = Level();
    level.terminators = {BoxPiece{{0.0f, -4.0f, 0.0f}, {80.0f, 1.0f, 80.0f}, 0.0f, ""}};
    MakeField(level);
    // Off the edge of the ground.
    rn::GameObject* crate = rn::GameObject::Create("Crate");
    // The ground ends at x = 15, so at 20 the crate falls past it towards the slab, whose top is
    // at -3.5.
    crate->transform().SetPosition({20.0f, 1.0f, 0.0f});
    crate->AddComponent<rn::Rigidbody>();
    crate->AddComponent<rn::BoxCollider>();
    rn::Ref<rn::GameObject> falling = crate;

    RunFor(0.5f);
    ASSERT_TRUE(falling);
    RunFor(1.5f);
    EXPECT_FALSE(falling);
    // The terminator itself must outlast what it removes.
    EXPECT_EQ(OnField<Terminator>().size(), 1u);
}

}  // namespace
}  // namespace trap_test
