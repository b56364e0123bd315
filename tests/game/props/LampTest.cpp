/*
 * Tests two lamps that fit themselves to their surroundings. A lantern switches its light object
 * when the environment event is raised, and a spot emitter finds the ground below it and lays its
 * light circle there.
 */
#include "PropsFixture.h"
#include "engine/render/Light.h"
#include "game/enemies/Lantern.h"
#include "game/scenes/LampTemplates.h"

namespace rn::test {
namespace {

using ::testing::Contains;
using ::testing::Not;

class Lamps : public PropsFixture {};

TEST_F(Lamps, LanternsAreLitOnNightLevelsAndDarkByDay) {
    // Each case reverses the one before it, so a lantern that missed an event would fail at the
    // next check.
    const std::pair<EnvironmentTipe, bool> cases[] = {
        {EnvironmentTipe::Day, false},
        {EnvironmentTipe::Night, true},
        {EnvironmentTipe::SeaDay, false},
        {EnvironmentTipe::SeaNight, true},
    };
    Lantern& lantern = *Instantiate(LanternTemplate({2.0f, 0.0f, 2.0f}))->GetComponent<Lantern>();
    // Looked up once and kept: the lantern toggles the object that carries the light, so the
    // pointer stays good through the cases.
    Light* light = lantern.lightObj->GetComponent<Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->type(), LightType::Point);
    for (const auto& [environment, lit] : cases) {
        SCOPED_TRACE(static_cast<int>(environment));
        EventSender::receiveEnvironment.Raise(environment);
        EXPECT_EQ(lantern.lightObj->activeSelf(), lit);
        if (lit) {
            EXPECT_THAT(Light::activeLights(), Contains(light));
        } else {
            // Switching the object off must also take the light out of the list of active lights.
            EXPECT_THAT(Light::activeLights(), Not(Contains(light)));
        }
    }
}

TEST_F(Lamps, ASpotEmitterLaysItsCircleOnTheGroundStraightBelowIt) {
    GameObject* step = GameObject::Create("Raised ground");
    step->SetLayer(Layer::Ground);
    // Centred at 0.15 with a height of 0.3, the step has its top at y = 0.3. The fixture's ground
    // below it would give 0 instead, so the result tells the two apart.
    step->transform().SetPosition({4.0f, 0.15f, 4.0f});
    step->AddComponent<BoxCollider>().SetSize({2.0f, 0.3f, 2.0f});
    GameObject* crate = GameObject::Create("Crate overhead");
    // On the obstacle layer and above the step: a search that did not filter by layer could stop
    // at the crate.
    crate->SetLayer(Layer::Obstacle);
    crate->transform().SetPosition({4.0f, 2.0f, 4.0f});
    crate->AddComponent<BoxCollider>();

    GameObject* lamp = Instantiate(SpotEmitterTemplate({4.0f, 0.0f, 4.0f}));
    const glm::vec3 circle = lamp->transform().Find("LightCircle")->position();
    EXPECT_NEAR(circle.x, 4.0f, 1e-4f);
    EXPECT_NEAR(circle.y, 0.3f, 1e-4f) << "on the ground, under anything that is not ground";
    EXPECT_NEAR(circle.z, 4.0f, 1e-4f);
}

}  // namespace
}  // namespace rn::test
