/*
 * Checks the order in which components receive their hooks while objects are created, switched,
 * destroyed and carried across scenes. Recorder components append each hook to one shared journal,
 * and the tests run whole frames and compare the journal with the exact sequence expected. Tests
 * that care only about later events clear the journal halfway. Ref handles show whether an object
 * is still alive, since they turn false once it is gone.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace rn::test {
namespace {

std::vector<std::string> journal;

// Writes every hook it receives to the journal as "<name>.<hook>".
class Recorder : public Component {
public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}
    // Runs after Awake is noted and before OnEnable. It is assigned once AddComponent has
    // returned, so it takes effect only where waking is put off, as in a scene builder or a
    // Template.
    std::function<void()> onAwake;

protected:
    void Awake() override {
        Note("Awake");
        if (onAwake) {
            onAwake();
        }
    }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal.push_back(label_ + "." + hook); }
    std::string label_;
};

class Lifecycle : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Cleared last, so that entries made while the base fixture sets up are dropped as well.
        journal.clear();
    }
};

using ::testing::ElementsAre;

TEST_F(Lifecycle, SceneLoadWakesAllBeforeAnyStartAndStartsBeforeFirstUpdate) {
    SceneManager::AddScene("Level", [](Scene&) {
        auto* a = GameObject::Create("a");
        auto& first = a->AddComponent<Recorder>("a");
        // An object made during another's Awake wakes at once, inside that Awake.
        first.onAwake = [] { GameObject::Create("c")->AddComponent<Recorder>("c"); };
        GameObject::Create("b")->AddComponent<Recorder>("b");
    });
    SceneManager::LoadScene("Level");
    RunFrames(1);
    // The first frame ends with wakes only; no Start has run yet. The hooks of "c" sit between the
    // Awake and OnEnable of "a", so "c" is enabled first although it was created last.
    EXPECT_THAT(journal,
                ElementsAre("a.Awake", "c.Awake", "c.OnEnable", "a.OnEnable", "b.Awake", "b.OnEnable"));
    journal.clear();
    RunFrames(1);
    // Starts follow the order of enabling; updates follow creation.
    EXPECT_THAT(journal, ElementsAre("c.Start", "a.Start", "b.Start", "a.Update", "b.Update", "c.Update"));
}

TEST_F(Lifecycle, ReEnableGivesOnlyOnEnableAndInactiveObjectsGetNothing) {
    auto* object = GameObject::Create("x");
    // Switched off before the component is added, so even Awake is held back until the object
    // becomes active.
    object->SetActive(false);
    auto& recorder = object->AddComponent<Recorder>("x");
    RunFrames(1);
    EXPECT_TRUE(journal.empty());
    object->SetActive(true);
    RunFrames(1);
    recorder.SetEnabled(false);
    RunFrames(1);
    // Enabling again must not repeat Awake or Start; the journal shows only OnEnable and the next
    // Update.
    recorder.SetEnabled(true);
    RunFrames(1);
    // No frame follows, so the last OnDisable in the journal must come from inside this call.
    object->SetActive(false);
    EXPECT_THAT(journal, ElementsAre("x.Awake", "x.OnEnable", "x.Start", "x.Update", "x.OnDisable",
                                     "x.OnEnable", "x.Update", "x.OnDisable"));
}

TEST_F(Lifecycle, DestroyTakesEffectAtEndOfFrameAndHandlesGoMissing) {
    auto* parent = GameObject::Create("parent");
    auto* child = GameObject::Create("child", &parent->transform());
    child->AddComponent<Recorder>("child");
    Ref<GameObject> childRef = child;
    RunFrames(1);
    journal.clear();

    // Only the parent is named; the child goes with it. The child still gets its Update in the
    // frame that removes it.
    Destroy(parent);
    EXPECT_TRUE(childRef);  // still there until the frame ends
    RunFrames(1);
    EXPECT_FALSE(childRef);
    EXPECT_THAT(journal, ElementsAre("child.Update", "child.OnDisable", "child.OnDestroy"));
}

TEST_F(Lifecycle, DelayedDestroyWaitsScaledTime) {
    Ref<GameObject> object = GameObject::Create("x");
    Destroy(object.Get(), 0.5f);
    // The test counts 30 frames as 0.5 s, that is 1/60 s each, so the object must outlast 29 and
    // be gone after one more.
    RunFrames(29);
    EXPECT_TRUE(object);
    RunFrames(1);
    EXPECT_FALSE(object);
}

TEST_F(Lifecycle, SurvivorsOutliveSceneLoadsAndOthersDoNot) {
    Ref<GameObject> survivor, local;
    SceneManager::AddScene("First", [&](Scene&) {
        survivor = GameObject::Create("survivor");
        DontDestroyOnLoad(survivor.Get());
        local = GameObject::Create("local");
    });
    SceneManager::AddScene("Second", [](Scene&) {});
    std::vector<std::string> changes;
    SceneManager::AddActiveSceneChanged([&](const std::string& previous, const std::string& current) {
        changes.push_back(previous + ">" + current);
    });

    SceneManager::LoadScene("First");
    RunFrames(1);
    // Scenes are numbered from 0 in the order they were added, so 1 is "Second".
    SceneManager::LoadScene(1);
    RunFrames(1);
    EXPECT_TRUE(survivor);
    EXPECT_FALSE(local);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Second");
    EXPECT_THAT(changes, ElementsAre(">First", "First>Second"));
}

TEST_F(Lifecycle, FindAndGetComponentSkipInactiveObjects) {
    auto* root = GameObject::Create("root");
    auto* child = GameObject::Create("child", &root->transform());
    child->SetTag("enemy");
    child->AddComponent<Recorder>("child");
    EXPECT_EQ(GameObject::FindWithTag("enemy"), child);
    EXPECT_NE(root->GetComponentInChildren<Recorder>(), nullptr);
    // The search upwards begins with the object itself, so the child finds its own component.
    EXPECT_EQ(child->GetComponentInParent<Recorder>(), child->GetComponent<Recorder>());
    child->SetActive(false);
    EXPECT_EQ(GameObject::FindWithTag("enemy"), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Recorder>(), nullptr);
    // Passing true takes inactive objects into the search.
    EXPECT_NE(root->GetComponentInChildren<Recorder>(true), nullptr);
}

TEST_F(Lifecycle, InstantiateWakesTheTreeAfterItIsBuiltAndPlaced) {
    glm::vec3 seenInAwake{};
    Template tmpl = [&] {
        auto* root = GameObject::Create("root");
        auto& recorder = root->AddComponent<Recorder>("root");
        // The captured vector starts at zero, so finding (1, 2, 3) in it proves that the root was
        // placed before it woke.
        recorder.onAwake = [&seenInAwake, root] { seenInAwake = root->transform().position(); };
        GameObject::Create("part", &root->transform())->AddComponent<Recorder>("part");
        return root;
    };
    GameObject* made = Instantiate(tmpl, {1, 2, 3}, glm::quat(1, 0, 0, 0));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(seenInAwake, glm::vec3(1, 2, 3));
    // The root gets both of its hooks before the part gets its first.
    EXPECT_THAT(journal, ElementsAre("root.Awake", "root.OnEnable", "part.Awake", "part.OnEnable"));
}

}  // namespace
}  // namespace rn::test
