#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace rn {

class Component;
class GameObject;
class Scene;

// Keeps the loaded scenes and drives the component lifecycle. One per process.
class World {
public:
    static World& Get();

    Scene& ActiveScene() { return *activeScene_; }
    Scene& PersistentScene() { return *persistentScene_; }
    // Replaces the active scene with a new empty one after destroying the old one's objects.
    Scene& ReplaceActiveScene(const std::string& name, int buildIndex);

    // Objects created between Begin and End wake together when the outermost batch ends.
    void BeginBatch() { ++batchDepth_; }
    void EndBatch();

    void RunStarts();
    void RunUpdates();
    void RunFixedUpdates();
    void RunLateUpdates();
    void RequestDestroy(GameObject& object);
    void RequestDestroy(Component& component);
    void RequestDestroyAt(GameObject& object, double scaledTime);
    void MoveToScene(GameObject& root, Scene& scene);
    // Destroys what was requested this frame, including what those destroys request.
    void FlushDestroys();
    void DestroyImmediate(GameObject& object);

    // Every component in creation order (null entries are ones destroyed this frame).
    const std::vector<Component*>& Components() const { return components_; }
    // Destroys every object of every scene at once and starts over with an empty active scene.
    void Reset();

private:
    friend class GameObject;
    friend class Component;

    World();
    void Register(GameObject& object);
    void Register(Component& component);
    void WakeObject(GameObject& object);
    void WakeComponent(Component& component);
    void RefreshActive(GameObject& object);

public:
    // Sends OnEnable (queueing Start) or OnDisable; callers check that the state changes.
    void Deliver(Component& component, bool enable);

private:
    // Calls the hook on every enabled, started component.
    template <void (Component::*Hook)()>
    void RunOnStarted();
    void DestroyComponentNow(Component& component);
    void Compact();
    void DestroyScene(Scene& scene);

    struct DelayedDestroy {
        Ref<GameObject> object;
        double time;
    };

    std::unique_ptr<Scene> activeScene_;
    std::unique_ptr<Scene> persistentScene_;
    std::vector<Component*> components_;
    std::vector<Ref<Component>> pendingStarts_;
    std::vector<Ref<GameObject>> pendingObjects_;
    std::vector<Ref<GameObject>> destroyObjects_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<DelayedDestroy> delayedDestroys_;
    int batchDepth_ = 0;
    bool needsCompact_ = false;
};

}  // namespace rn
