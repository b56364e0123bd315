/*
 * Drives the physics engine through small scenes and compares the trigger callbacks it sends with
 * the expected ones. Listener components append a line to one shared journal for what they hear; a
 * test places objects, moves or changes them, steps the engine and calls Take, which hands over
 * the lines and empties the journal. An expectation therefore covers only what was heard since the
 * previous Take. Tests that loop over a table reset the engine and clear the journal for each
 * case, because SetUp runs once per test and not once per case.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <map>

#include "PhysicsFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"

namespace rn::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Shared by all listeners here, so the order of its lines is the order of the callbacks across
// objects. It outlives a single test and has to be emptied between them.
std::vector<std::string> journal;

// Writes "<listener> enter|exit <other object>" for every trigger callback it hears.
class Listener : public Component {
public:
    explicit Listener(std::string name) : name_(std::move(name)) {}
    // Runs after the enter line is written, so lines caused by what it does to the scene come
    // later in the journal.
    std::function<void(Collider&)> onEnter;

    void OnTriggerEnter(Collider& other) override {
        journal.push_back(name_ + " enter " + other.gameObject().name());
        // Calling an empty std::function throws, and most listeners here never set one.
        if (onEnter) {
            onEnter(other);
        }
    }
    void OnTriggerExit(Collider& other) override {
        journal.push_back(name_ + " exit " + other.gameObject().name());
    }

private:
    std::string name_;
};

class Triggers : public PhysicsFixture {
protected:
    void SetUp() override {
        PhysicsFixture::SetUp();
        journal.clear();
    }
    // Swaps the journal with an empty vector, so reading also clears it. Some tests call this and
    // ignore the result to drop the enter lines of their own preparation.
    static std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(journal);
        return taken;
    }
    // A kinematic ninja with a trigger ball, and a static crate 5 units ahead of it.
    void MakeNinjaAndCrate() {
        ninja = Place("ninja", {0, 0, 0});
        ninjaTrigger = &AddSphere(ninja, 0.5f, true);
        // With no body on either object the pair would be static against static, which reports
        // nothing.
        AddBody(ninja, true);
        ninja->AddComponent<Listener>("ninja");
        // The near face is at z 5 - 0.5 = 4.5. The ball's radius is 0.5, so the two meet once the
        // ninja's centre gets to z 4.0.
        crate = Place("crate", {0, 0, 5});
        AddBox(crate, {1, 1, 1});
        crate->AddComponent<Listener>("crate");
    }
    void MoveNinjaTo(const glm::vec3& position) { ninja->transform().SetPosition(position); }

    // Null until MakeNinjaAndCrate runs. A table test has to call that again after resetting the
    // engine, so that these point at the objects of the current case.
    GameObject* ninja = nullptr;
    Collider* ninjaTrigger = nullptr;
    GameObject* crate = nullptr;
};

TEST_F(Triggers, EnterOnceStaySilentThenExitOnBothSides) {
    MakeNinjaAndCrate();
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    MoveNinjaTo({0, 0, 4.2f});  // ball reaches z 4.7, the crate starts at 4.5
    Step();
    // Which of the two sides hears first is left open, hence the unordered match.
    EXPECT_THAT(Take(), UnorderedElementsAre("ninja enter crate", "crate enter ninja"));
    // The ball now reaches z 5.1 and still overlaps the crate. Moving about inside, and ten frames
    // of staying there, must not bring a second enter.
    MoveNinjaTo({0.1f, 0, 4.6f});
    RunFrames(10);
    EXPECT_THAT(Take(), IsEmpty());
    MoveNinjaTo({0, 0, 3.9f});  // 0.1 short of touching
    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("ninja exit crate", "crate exit ninja"));
}

enum class Shape { Ball, Box, TurnedBox, Capsule, Ground };

// Gives the object one collider of the chosen shape. The trigger flag is not applied to Ground,
// which the cases use only as the standing, solid side.
void AddShape(GameObject* object, Shape shape, bool trigger) {
    switch (shape) {
        case Shape::Ball:
            PhysicsFixture::AddSphere(object, 0.5f, trigger);
            return;
        case Shape::TurnedBox:
            // Turns the object by 45 degrees about y and then falls through to add the same unit
            // box, whose side faces now look along the diagonals of the x-z plane.
            object->transform().SetEulerAngles({0, 45, 0});
            [[fallthrough]];
        case Shape::Box:
            PhysicsFixture::AddBox(object, {1, 1, 1}, trigger);
            return;
        case Shape::Capsule: {
            auto& capsule = object->AddComponent<CapsuleCollider>();
            // The cases bring capsules in sideways, so this radius and not the height sets the
            // distance at which they touch.
            capsule.SetRadius(0.25f);
            capsule.SetHeight(2.0f);
            capsule.SetTrigger(trigger);
            return;
        }
        case Shape::Ground:
            // Two triangles sharing the edge from corner 0 to corner 2 make a flat square 10 wide
            // at y 0, without thickness.
            object->AddComponent<MeshCollider>().SetMesh({{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}},
                                                         {0, 1, 2, 0, 2, 3});
            return;
    }
}

// The direction in `along` must have length 1, because the moving shape is placed at `along` times
// a distance.
struct Contact {
    const char* what;
    Shape moving;     // a trigger on a kinematic body
    Shape standing;   // solid, static, at the origin
    glm::vec3 along;  // the moving shape comes in along this line through the origin
    float touchAt;    // distance of its centre from the origin when the two just touch
};

// Each pair stands 2 mm apart, then 2 mm into each other: only the second may report.
TEST_F(Triggers, TouchingIsDecidedByTheShapesThemselves) {
    // From the centre of a unit box to its upright edge: the root of 0.25 + 0.25, about 0.707. The
    // ball then touches that edge at 1.207, where its centre is at x and z 0.854. Bounding boxes
    // would already overlap there, as 0.854 is less than 0.5 + 0.5, so a test of bounds alone
    // would report too early.
    const float halfDiagonal = std::sqrt(0.5f);
    // Points at an edge of the plain box but squarely at a face of the turned one. That face is
    // 0.5 from the centre, which gives 0.5 + 0.5 = 1.0 for the ball and 0.5 + 0.25 = 0.75 for the
    // capsule.
    const glm::vec3 diagonal = glm::normalize(glm::vec3(1, 0, 1));
    const Contact cases[] = {
        {"ball past a box's edge", Shape::Ball, Shape::Box, diagonal, halfDiagonal + 0.5f},
        {"ball at a turned box's face", Shape::Ball, Shape::TurnedBox, diagonal, 1.0f},
        {"capsule past a box's edge", Shape::Capsule, Shape::Box, diagonal, halfDiagonal + 0.25f},
        {"capsule at a turned box's face", Shape::Capsule, Shape::TurnedBox, diagonal, 0.75f},
        {"box's edge at a turned box's face", Shape::Box, Shape::TurnedBox, diagonal, halfDiagonal + 0.5f},
        {"capsule beside a capsule", Shape::Capsule, Shape::Capsule, {1, 0, 0}, 0.5f},
        {"ball over mesh ground", Shape::Ball, Shape::Ground, {0, 1, 0}, 0.5f},
    };
    for (const Contact& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Get().Reset();
        journal.clear();
        AddShape(Place("standing", {0, 0, 0}), c.standing, false);
        GameObject* moving = Place("moving", c.along * (c.touchAt + 0.002f));
        AddShape(moving, c.moving, true);
        AddBody(moving, true);
        moving->AddComponent<Listener>("moving");
        Step();
        EXPECT_THAT(Take(), IsEmpty());
        moving->transform().SetPosition(c.along * (c.touchAt - 0.002f));
        Step();
        // Only the moving object carries a listener, so exactly one line is due.
        EXPECT_THAT(Take(), ElementsAre("moving enter standing"));
    }
}

// One combination of trigger flags and bodies. The table expects a report when at least one side
// is a trigger and at least one side, not necessarily the same, has a body.
struct Pairing {
    const char* what;
    bool firstTrigger;
    int firstBody;  // 0 none, 1 kinematic, 2 dynamic without gravity
    bool secondTrigger;
    int secondBody;
    bool reported;
};

TEST_F(Triggers, APairNeedsATriggerAndARigidBodyOnEitherSide) {
    const Pairing cases[] = {
        {"static trigger, static solid", true, 0, false, 0, false},
        {"static trigger, static trigger", true, 0, true, 0, false},
        {"kinematic trigger, static solid", true, 1, false, 0, true},
        {"static trigger, kinematic solid", true, 0, false, 1, true},
        {"static solid, dynamic trigger", false, 0, true, 2, true},
        {"kinematic trigger, kinematic trigger", true, 1, true, 1, true},
        {"kinematic solid, dynamic solid", false, 1, false, 2, false},
    };
    for (const Pairing& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::Get().Reset();
        journal.clear();
        GameObject* first = Place("first", {0, 0, 0});
        AddSphere(first, 1.0f, c.firstTrigger);
        first->AddComponent<Listener>("first");
        // The box begins at z 1.5 - 0.5 = 1.0, exactly where the ball of radius 1 ends. The
        // objects are in contact from the first step, so only flags and bodies decide the outcome.
        GameObject* second = Place("second", {0, 0, 1.5f});
        AddBox(second, {1, 1, 1}, c.secondTrigger);
        second->AddComponent<Listener>("second");
        for (auto [object, kind] : {std::pair{first, c.firstBody}, std::pair{second, c.secondBody}}) {
            if (kind != 0) {
                // Gravity is off so that a dynamic object is not pulled away from the contact.
                // Kind 0 gets no body at all and stays static.
                AddBody(object, kind == 1, false);
            }
        }
        Step();
        if (c.reported) {
            // Both objects hear the event, whichever of them holds the trigger.
            EXPECT_THAT(Take(), UnorderedElementsAre("first enter second", "second enter first"));
        } else {
            EXPECT_THAT(Take(), IsEmpty());
        }
    }
}

TEST_F(Triggers, ColliderBelowABodyMovesWithItAndItsObjectHearsToo) {
    // The body is on the root; the trigger on a child. The crate is static.
    MakeNinjaAndCrate();
    GameObject* guard = Place("guard", {10, 0, 0});
    AddBody(guard, true);
    guard->AddComponent<Listener>("guard");
    GameObject* sight = GameObject::Create("sight", &guard->transform());
    auto& sightBall = AddSphere(sight, 1.0f, true);
    sight->AddComponent<Listener>("sight");
    AddBox(guard, {1, 2, 1});  // the guard's own body: no event against its own sight
    // The collider sits on the child, yet it belongs to the body found on its parent.
    EXPECT_EQ(sightBall.attachedRigidbody(), guard->GetComponent<Rigidbody>());
    Step();
    EXPECT_THAT(Take(), IsEmpty());
    // Only the root is moved. The child's ball follows and spans z 5 to 7, reaching into the
    // crate, which ends at 5.5. The guard's own box is solid like the crate, so that pair adds no
    // event.
    guard->transform().SetPosition({0, 0, 6});
    Step();
    // On the moving side both the collider's object and the body's object hear the enter. The
    // crate hears once, and the other object named to it is the collider's, not the body's.
    EXPECT_THAT(Take(), UnorderedElementsAre("sight enter crate", "guard enter crate", "crate enter sight"));
}

TEST_F(Triggers, DestroyingOneSideWhileInsideTellsOnlyTheOther) {
    MakeNinjaAndCrate();
    MoveNinjaTo({0, 0, 4.5f});
    Step();
    Take();
    Destroy(ninja);
    // Destruction waits for the end of the frame, so the ninja still counts as inside here.
    EXPECT_THAT(Take(), IsEmpty()) << "nothing before the end of the frame";
    RunFrames(1);
    // The ninja's listener goes with its object, which leaves the crate as the only one to be
    // told.
    EXPECT_THAT(Take(), ElementsAre("crate exit ninja"));
    RunFrames(3);
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Triggers, DeactivatingOrDisablingWhileInsideSendsTheExitAtOnce) {
    MakeNinjaAndCrate();
    MoveNinjaTo({0, 0, 4.5f});
    Step();
    Take();
    // There is no step between this and the next Take: the exit has to be sent from within
    // SetActive. The ninja's listener is switched off along with the object and hears nothing.
    ninja->SetActive(false);
    EXPECT_THAT(Take(), ElementsAre("crate exit ninja"));
    // Switching on again sends nothing by itself. The next step finds the overlap and reports it
    // as a new enter to both sides.
    ninja->SetActive(true);
    EXPECT_THAT(Take(), IsEmpty());
    Step();
    EXPECT_THAT(Take(), UnorderedElementsAre("ninja enter crate", "crate enter ninja"));
    // Only the collider goes off: the ninja's other components are alive and hear it as well.
    ninjaTrigger->SetEnabled(false);
    EXPECT_THAT(Take(), UnorderedElementsAre("ninja exit crate", "crate exit ninja"));
    // The exit was already delivered, so a step must neither repeat it nor let the disabled ball
    // enter again.
    Step();
    EXPECT_THAT(Take(), IsEmpty());
}

TEST_F(Triggers, ACallbackThatSwitchesOffTheOtherSideLeavesNoOneWithAnExitBeforeItsEnter) {
    MakeNinjaAndCrate();
    auto* crateBox = crate->GetComponent<Collider>();
    // Whichever side hears first switches the other side's collider off.
    crate->GetComponent<Listener>()->onEnter = [&](Collider&) { ninjaTrigger->SetEnabled(false); };
    ninja->GetComponent<Listener>()->onEnter = [&](Collider&) { crateBox->SetEnabled(false); };
    MoveNinjaTo({0, 0, 4.5f});
    Step();
    const std::vector<std::string> heard = Take();
    // Guards the loops below, which would pass without checking anything if the journal were
    // empty.
    ASSERT_THAT(heard, ::testing::SizeIs(::testing::Ge(2u)));
    std::map<std::string, int> inside;
    for (const std::string& line : heard) {
        // The listener is the text before the first space, so object names used here must not
        // contain one.
        const std::string listener = line.substr(0, line.find(' '));
        // Keeps a running count per listener: an enter adds 1, an exit takes 1 away. Enter then
        // exit gives 1, 0; an exit that came first would give -1 and fail at once.
        inside[listener] += line.find(" enter ") != std::string::npos ? 1 : -1;
        EXPECT_GE(inside[listener], 0) << line << " came before its enter";
    }
    for (const auto& [listener, count] : inside) {
        EXPECT_EQ(count, 0) << listener << " is left inside";
    }
}

// Pairs are tested again only when a side moved; these change a pair while neither moves.
TEST_F(Triggers, AChangeWithoutAMoveIsHeardOnTheNextStep) {
    // A scene, a change made to it without moving anything, and the lines that change must cause.
    struct Change {
        const char* what;
        glm::vec3 ninjaAt;
        std::function<void(GameObject& ninja, Collider& ball)> make;
        std::vector<std::string> heard;
    };
    // At z 3.5 the ball reaches 4.0 and stays clear of the crate at 4.5; with radius 1.5 it
    // reaches 5.0. The other cases start at z 4.5, already inside, so that there is an exit to
    // wait for.
    const Change changes[] = {
        {"the ball grows to reach the crate",
         {0, 0, 3.5f},
         [](GameObject&, Collider& ball) { static_cast<SphereCollider&>(ball).SetRadius(1.5f); },
         {"ninja enter crate", "crate enter ninja"}},
        {"the ball stops being a trigger while inside",
         {0, 0, 4.5f},
         [](GameObject&, Collider& ball) { ball.SetTrigger(false); },
         {"ninja exit crate", "crate exit ninja"}},
        {"the body goes while inside, leaving two static colliders",
         {0, 0, 4.5f},
         [](GameObject& ninja, Collider&) { ninja.GetComponent<Rigidbody>()->SetEnabled(false); },
         {"ninja exit crate", "crate exit ninja"}},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        Engine::Get().Reset();
        journal.clear();
        MakeNinjaAndCrate();
        MoveNinjaTo(change.ninjaAt);
        // Lets any first enter be sent and the scene come to rest. Take then drops those lines, so
        // what follows can only stem from the change.
        RunFrames(3);
        Take();
        change.make(*ninja, *ninjaTrigger);
        // More than one frame, so that a line sent twice would show up as a mismatch.
        RunFrames(3);
        EXPECT_THAT(Take(), ::testing::UnorderedElementsAreArray(change.heard));
    }
}

// The way the ninja lands: it falls, its trigger touches the ground, and it turns kinematic there.
TEST_F(Triggers, AFallingBodyThatTurnsKinematicOnEnterStaysWhereItLanded) {
    // The top of the ground is at y -0.5 + 0.5 = 0, so a ball resting on it would have its centre
    // at 0.5.
    GameObject* ground = Place("ground", {0, -0.5f, 0});
    AddBox(ground, {10, 1, 10});
    GameObject* ninja = Place("ninja", {0, 3, 0});
    AddSphere(ninja, 0.5f, true);
    auto& body = AddBody(ninja, false);
    auto& listener = ninja->AddComponent<Listener>("ninja");
    listener.onEnter = [&](Collider& other) {
        if (&other.gameObject() == ground) {
            // A trigger is not held up by the ground, so this call, made from inside the callback,
            // is what ends the fall.
            body.SetKinematic(true);
        }
    };
    RunFrames(60);
    EXPECT_THAT(Take(), ElementsAre("ninja enter ground"));
    const float landed = ninja->transform().position().y;
    // The fall advances in steps, so the ball may already be somewhat into the ground when the
    // enter is noticed; the tolerance allows for that.
    EXPECT_NEAR(landed, 0.5f, 0.25f);
    RunFrames(30);
    // Compared exactly on purpose: any gravity or leftover speed still acting on the kinematic
    // body would shift it within 30 frames.
    EXPECT_EQ(ninja->transform().position().y, landed);
    EXPECT_EQ(body.velocity(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace rn::test
