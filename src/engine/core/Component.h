#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

namespace rn {

class Collider;
class GameObject;
class Transform;

// A behaviour on a game object. The engine calls the hooks in this order: Awake once, OnEnable
// each time it becomes enabled and active, Start once just before its first Update, Update (and
// FixedUpdate, LateUpdate) every frame while enabled, OnDisable when disabled, deactivated or
// destroyed, and OnDestroy last.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const { return enableDelivered_; }
    bool IsBeingDestroyed() const { return destroyRequested_; }

    // A sibling component (the object's GetComponent); G only defers the lookup to the call.
    template <class T, class G = GameObject>
    T* GetComponent() const {
        return static_cast<const G*>(gameObject_)->template GetComponent<T>();
    }

    // Runs the sequence at once up to its first wait. It stops when this object is deactivated
    // or destroyed, not when only this component is disabled.
    SequenceHandle StartSequence(Sequence sequence);
    void StopSequence(SequenceHandle handle);
    void StopAllSequences();
    // Calls `action` after `seconds` of scaled time, as a sequence of this component.
    SequenceHandle Invoke(std::function<void()> action, float seconds);

    // Physics calls these on both objects of a trigger pair.
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend class World;

    GameObject* gameObject_ = nullptr;
    std::size_t listIndex_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableDelivered_ = false;
    bool startQueued_ = false;
    bool destroyRequested_ = false;
};

}  // namespace rn
