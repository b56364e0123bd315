/*
 * Drives a point follower through the static events it listens to. Points are announced one at a
 * time with PointInstalled, StartMoving sets the follower off, and the tests then read its
 * position, its next index and the trail it hands to a line renderer. Frames run by hand at 60 a
 * second, so the 30 frames of one leg make half a second.
 */
#include "PlayerFixture.h"
#include "engine/render/LineRenderer.h"
#include "game/player/PointManager.h"

namespace player_test {
namespace {

using ::testing::ElementsAre;

class TrailFollower : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        rn::GameObject* object = rn::GameObject::Create("Trail");
        auto& line = object->AddComponent<rn::LineRenderer>();
        follower = &object->AddComponent<PointManager>();
        // The renderer is handed over before the first frame runs, so the follower has it from its
        // first update on.
        follower->lineRenderer = &line;
        RunFrames(1);
    }
    PointManager* follower = nullptr;
};

// The third announcement repeats the first and the list stays at two, in order of arrival.
// Announcing points draws nothing yet, hence the position count of 0.
TEST_F(TrailFollower, KeepsEachAnnouncedPointOnce) {
    PlayerInstaller::PointInstalled.Raise({1.0f, 0.0f, 0.0f});
    PlayerInstaller::PointInstalled.Raise({0.0f, 0.0f, 3.0f});
    PlayerInstaller::PointInstalled.Raise({1.0f, 0.0f, 0.0f});
    EXPECT_THAT(follower->installedPoints,
                ElementsAre(glm::vec3(1.0f, 0.0f, 0.0f), glm::vec3(0.0f, 0.0f, 3.0f)));
    EXPECT_EQ(follower->lineRenderer->startWidth(), PointManager::kLineWidth);
    EXPECT_EQ(follower->lineRenderer->positionCount(), 0);
}

TEST_F(TrailFollower, VisitsThePointsHalfASecondEachLayingATrailPointEveryUnit) {
    PlayerInstaller::PointInstalled.Raise({0.0f, 0.0f, 4.0f});
    PlayerInstaller::PointInstalled.Raise({4.0f, 0.0f, 4.0f});
    PlayerInstaller::StartMoving.Raise();
    RunFrames(30);
    EXPECT_EQ(follower->transform().position(), glm::vec3(0.0f, 0.0f, 4.0f));
    EXPECT_EQ(follower->pointIndex, 1);
    RunFrames(30);
    EXPECT_EQ(follower->transform().position(), glm::vec3(4.0f, 0.0f, 4.0f));
    EXPECT_EQ(follower->pointIndex, 0);  // back to the first for the next round

    const std::vector<glm::vec3>& trail = follower->linePoints;
    // The two legs add up to 8 units. Gaps may run past the spacing, so the count is just bounded
    // from below.
    ASSERT_GE(trail.size(), 6u);
    // The follower starts at the origin, so the first trail point must lie a full spacing away
    // from there too.
    glm::vec3 previous(0.0f);
    for (const glm::vec3& point : trail) {
        EXPECT_GE(glm::distance(point, previous), PointManager::kTrailSpacing);
        previous = point;
    }
    EXPECT_EQ(follower->lineRenderer->positions(), trail);
    EXPECT_TRUE(follower->lineRenderer->loop());  // closed on the way to the last point
}

TEST_F(TrailFollower, WithNoPointLeftStartingDoesNothing) {
    follower->StartMove();
    // Longer than one leg of half a second, so a move begun by mistake would show in the position.
    RunFor(0.6f);
    EXPECT_EQ(follower->transform().position(), glm::vec3(0.0f));
    EXPECT_TRUE(follower->linePoints.empty());
}

}  // namespace
}  // namespace player_test
