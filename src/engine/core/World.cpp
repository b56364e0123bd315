/*
 * Wakes, starts, updates and destroys components, and moves or frees the game objects that scenes
 * own. A component is registered, gets Awake and OnEnable once its object is live and active, and
 * waits in a queue until RunStarts calls Start; the update passes skip it until then. Requested
 * destroys wait for FlushDestroys, while DestroyImmediate acts at once. Hooks can call back into
 * this code at nearly every step, so queues are swapped out before they are walked, and destroyed
 * components leave null entries that are closed up at the end of a flush.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Sequence.h"
#include "engine/core/Time.h"

namespace rn {
namespace {

// Parents come before their children in `out`; RefreshActive depends on that order.
void CollectTree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (Transform* child : root.transform().children()) {
        CollectTree(child->gameObject(), out);
    }
}

}  // namespace

World& World::Get() {
    static World world;
    return world;
}

// Both scenes exist from the start, as the accessors dereference them without a check.
World::World()
    : activeScene_(std::make_unique<Scene>("", -1)),
      persistentScene_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

// Inside a batch the object stays not live, which also holds back the components registered on it
// until EndBatch.
void World::Register(GameObject& object) {
    object.live_ = batchDepth_ == 0;
    if (!object.live_) {
        pendingObjects_.emplace_back(&object);
    }
}

void World::Register(Component& component) {
    // Remembering the index lets a destroy clear its entry without a search.
    component.listIndex_ = components_.size();
    components_.push_back(&component);
    GameObject& owner = component.gameObject();
    if (owner.live_ && owner.activeInHierarchy_) {
        WakeComponent(component);
    }
}

void World::EndBatch() {
    // Only the outermost end wakes anything: at depth 2 the first call leaves 1 and returns.
    if (--batchDepth_ > 0) {
        return;
    }
    std::vector<Ref<GameObject>> batch;
    batch.swap(pendingObjects_);
    // All objects turn live before the first one wakes, so a component that an Awake adds to a
    // later object of the batch wakes at once. WakeComponent then passes over it when that
    // object's turn comes.
    for (const auto& ref : batch) {
        if (GameObject* object = ref.Get()) {
            object->live_ = true;
        }
    }
    for (const auto& ref : batch) {
        // Looked up again because an earlier Awake or OnEnable may have destroyed this object.
        GameObject* object = ref.Get();
        if (object && object->activeInHierarchy_ && !object->destroyRequested_) {
            WakeObject(*object);
        }
    }
}

void World::WakeObject(GameObject& object) {
    // Index, not iterators: an Awake may add components to its own object.
    for (std::size_t i = 0; i < object.components_.size() && object.activeInHierarchy_; ++i) {
        Component& component = *object.components_[i];
        if (!component.destroyRequested_) {
            WakeComponent(component);
        }
    }
}

void World::WakeComponent(Component& component) {
    if (!component.awoken_) {
        component.awoken_ = true;
        component.Awake();
    }
    // Checked after Awake, which may itself have disabled the component, deactivated the object or
    // requested a destroy.
    const GameObject& owner = component.gameObject();
    if (component.enabled_ && !component.enableDelivered_ && owner.activeInHierarchy_ &&
        !component.destroyRequested_) {
        Deliver(component, true);
    }
}

void World::Deliver(Component& component, bool enable) {
    // Set before the hook runs, so a nested enable or disable sees the new state.
    component.enableDelivered_ = enable;
    if (enable) {
        // Enable, disable and enable again before RunStarts still queues one Start.
        if (!component.started_ && !component.startQueued_) {
            component.startQueued_ = true;
            pendingStarts_.emplace_back(&component);
        }
        component.OnEnable();
    } else {
        component.OnDisable();
    }
}

void World::RefreshActive(GameObject& object) {
    // Settle every flag of the subtree first, so hooks see a consistent hierarchy.
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    std::vector<GameObject*> changed;
    for (GameObject* node : tree) {
        const Transform* parent = node->transform().parent();
        // The parent's flag is already up to date here because the tree lists parents first.
        const bool active = node->activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
        if (active != node->activeInHierarchy_) {
            node->activeInHierarchy_ = active;
            changed.push_back(node);
        }
    }
    for (GameObject* node : changed) {
        // Objects still in a batch are woken by EndBatch, which reads the flag settled above.
        if (!node->live_ || node->destroyRequested_) {
            continue;
        }
        if (node->activeInHierarchy_) {
            WakeObject(*node);
            continue;
        }
        for (std::size_t i = 0; i < node->components_.size(); ++i) {
            Component& component = *node->components_[i];
            SequenceScheduler::Get().StopAllOf(component);
            if (component.enableDelivered_) {
                Deliver(component, false);
            }
        }
    }
}

void World::RunStarts() {
    std::vector<Ref<Component>> starts;
    // Starts queued by a Start below go into the emptied list and wait for the next call.
    starts.swap(pendingStarts_);
    for (const auto& ref : starts) {
        Component* component = ref.Get();
        if (!component) {
            continue;
        }
        component->startQueued_ = false;
        if (component->started_ || !component->enableDelivered_) {
            continue;  // a later OnEnable queues it again
        }
        // Set before the call, so a Start that disables and re-enables its component does not
        // queue itself again.
        component->started_ = true;
        component->Start();
    }
}

template <void (Component::*Hook)()>
void World::RunOnStarted() {
    // Components added during the pass wait for the next one.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = components_[i];
        // Read at the moment of the call, so a component disabled or destroyed earlier in the same
        // pass is skipped.
        if (component && component->enableDelivered_ && component->started_) {
            (component->*Hook)();
        }
    }
}

void World::RunUpdates() {
    RunOnStarted<&Component::Update>();
}

void World::RunFixedUpdates() {
    RunOnStarted<&Component::FixedUpdate>();
}

void World::RunLateUpdates() {
    RunOnStarted<&Component::LateUpdate>();
}

void World::RequestDestroy(GameObject& object) {
    if (!object.destroyRequested_) {
        object.destroyRequested_ = true;
        destroyObjects_.emplace_back(&object);
    }
}

void World::RequestDestroy(Component& component) {
    if (!component.destroyRequested_) {
        component.destroyRequested_ = true;
        destroyComponents_.emplace_back(&component);
    }
}

// Does not mark the object, so it goes on waking and updating as usual until its time comes.
void World::RequestDestroyAt(GameObject& object, double time) {
    delayedDestroys_.push_back({&object, time});
}

void World::FlushDestroys() {
    std::erase_if(delayedDestroys_, [this](const DelayedDestroy& entry) {
        GameObject* object = entry.object.Get();
        if (!object) {
            return true;
        }
        // The margin absorbs rounding in summed frame times: an entry for 2.0 already fires at
        // 1.999995.
        if (Time::time + 1e-5 >= entry.time) {
            RequestDestroy(*object);
            return true;
        }
        return false;
    });
    // OnDisable and OnDestroy may request further destroys, so rounds repeat until both lists stay
    // empty.
    while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
        std::vector<Ref<Component>> components;
        components.swap(destroyComponents_);
        for (const auto& ref : components) {
            if (Component* component = ref.Get()) {
                DestroyComponentNow(*component);
            }
        }
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyObjects_);
        for (const auto& ref : objects) {
            if (GameObject* object = ref.Get()) {
                DestroyImmediate(*object);
            }
        }
    }
    Compact();
}

void World::DestroyComponentNow(Component& component) {
    SequenceScheduler::Get().StopAllOf(component);
    if (component.enableDelivered_) {
        Deliver(component, false);
    }
    if (component.awoken_) {
        component.OnDestroy();
    }
    // Cleared rather than erased, so the indices of the other components stay right until Compact.
    // This must come before the erase below, which frees the component.
    components_[component.listIndex_] = nullptr;
    needsCompact_ = true;
    auto& list = component.gameObject().components_;
    std::erase_if(list, [&](const std::unique_ptr<Component>& entry) { return entry.get() == &component; });
}

void World::DestroyImmediate(GameObject& root) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    // The whole subtree gets OnDisable before any of it gets OnDestroy, so those last hooks find
    // every object still in memory.
    for (GameObject* node : tree) {
        node->destroyRequested_ = true;
        for (std::size_t i = 0; i < node->components_.size(); ++i) {
            Component& component = *node->components_[i];
            SequenceScheduler::Get().StopAllOf(component);
            if (component.enableDelivered_) {
                Deliver(component, false);
            }
        }
    }
    for (GameObject* node : tree) {
        for (std::size_t i = 0; i < node->components_.size(); ++i) {
            Component& component = *node->components_[i];
            if (component.awoken_) {
                component.awoken_ = false;
                component.OnDestroy();
            }
        }
    }
    // Only the root needs unlinking, as its descendants go with it. The counters tell caches of
    // poses and of the hierarchy's shape to refresh.
    if (Transform* parent = root.transform().parent()) {
        auto& siblings = parent->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), &root.transform()), siblings.end());
        root.transform().parent_ = nullptr;
        root.transform().MarkChanged();
        ++Transform::parentChangeCount_;
    }
    // Collect again: a last hook may have added children.
    tree.clear();
    CollectTree(root, tree);
    std::vector<std::unique_ptr<GameObject>> doomed;
    for (GameObject* node : tree) {
        for (const auto& component : node->components_) {
            // Stopped a second time in case a last hook started new sequences.
            SequenceScheduler::Get().StopAllOf(*component);
            components_[component->listIndex_] = nullptr;
        }
        auto& owned = node->scene_->objects_;
        auto it =
            std::find_if(owned.begin(), owned.end(), [&](const auto& entry) { return entry.get() == node; });
        if (it != owned.end()) {
            // Ownership is gathered here first, so every node has left its scene's list before any
            // is freed.
            doomed.push_back(std::move(*it));
            owned.erase(it);
        }
    }
    // Compacting waits for the next flush, as an update pass may be walking the list by index
    // right now.
    needsCompact_ = true;
    doomed.clear();
}

void World::Compact() {
    if (!needsCompact_) {
        return;
    }
    needsCompact_ = false;
    std::erase(components_, nullptr);
    // Closing gaps shifts entries: in [A, null, C], C moves from 2 to 1. With its old index,
    // destroying C would clear the wrong entry.
    for (std::size_t i = 0; i < components_.size(); ++i) {
        components_[i]->listIndex_ = i;
    }
}

void World::MoveToScene(GameObject& root, Scene& scene) {
    std::vector<GameObject*> tree;
    CollectTree(root, tree);
    for (GameObject* node : tree) {
        if (node->scene_ == &scene) {
            continue;
        }
        auto& owned = node->scene_->objects_;
        auto it =
            std::find_if(owned.begin(), owned.end(), [&](const auto& entry) { return entry.get() == node; });
        // Only the owning pointer moves; the object keeps its address, so transform links and
        // component references stay valid.
        scene.objects_.push_back(std::move(*it));
        owned.erase(it);
        node->scene_ = &scene;
    }
}

void World::DestroyScene(Scene& scene) {
    const std::vector<GameObject*> roots = scene.GetRootGameObjects();
    for (GameObject* root : roots) {
        if (Ref<GameObject>(root)) {
            DestroyImmediate(*root);
        }
    }
}

Scene& World::ReplaceActiveScene(const std::string& name, int buildIndex) {
    DestroyScene(*activeScene_);
    // Runs while the old scene still exists, so destroys requested by its last hooks finish before
    // it is replaced.
    FlushDestroys();
    activeScene_ = std::make_unique<Scene>(name, buildIndex);
    return *activeScene_;
}

void World::Reset() {
    DestroyScene(*activeScene_);
    DestroyScene(*persistentScene_);
    FlushDestroys();
    SequenceScheduler::Get().Reset();
    // Cleared after the destroys, whose hooks may have queued more.
    pendingStarts_.clear();
    pendingObjects_.clear();
    delayedDestroys_.clear();
    batchDepth_ = 0;
    activeScene_ = std::make_unique<Scene>("", -1);
    persistentScene_ = std::make_unique<Scene>("DontDestroyOnLoad", -1);
}

}  // namespace rn
