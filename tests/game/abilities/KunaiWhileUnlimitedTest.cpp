/*
 * Checks that a kunai thrown while unlimited abilities run leaves the count alone and that the
 * next one, thrown after the time is over, costs one. The timer component is added by hand and
 * started by the award event.
 */
#include "../player/PlayerFixture.h"
#include "game/hud/InfiniteAbility.h"

namespace player_test {
namespace {

using ::testing::ElementsAre;

class KunaiWhileUnlimited : public PlayerFixture {};

TEST_F(KunaiWhileUnlimited, AThrowSpendsNoKunaiUntilTheTimeIsOver) {
    GlobalGameBools::kunaiAbility = true;
    rn::GameObject::Create("InfiniteAbility")->AddComponent<InfiniteAbility>();
    Guard({0.0f, 0.0f, 5.0f});
    PlayerController& ninja = StandingNinja(glm::vec3(0.0f));
    const int kunai = ninja.kunaiCount;
    ASSERT_GE(kunai, 1);
    EventSender::awardIssuing.Raise(AdRewardTipe::InfinityAbility);
    Select(AbilityTipe::Knife);
    RunFrames(1);

    PressAction();
    EXPECT_THAT(heard.kunaiThrown, ElementsAre(true));
    EXPECT_EQ(ninja.kunaiCount, kunai);

    RunFor(InfiniteAbility::kSeconds + 0.5f);
    ASSERT_FALSE(GlobalGameBools::infiniteAbility);
    Guard({0.0f, 0.0f, 5.0f}, "Second guard");
    RunFrames(2);
    PressAction();
    // The list grows over the whole test: its first entry is the free throw, its last the paid
    // one.
    EXPECT_THAT(heard.kunaiThrown, ElementsAre(true, false, true));
    EXPECT_EQ(ninja.kunaiCount, kunai - 1);
}

}  // namespace
}  // namespace player_test
