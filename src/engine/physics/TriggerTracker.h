#pragma once

#include <btBulletCollisionCommon.h>

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace rn {

class Collider;
class GameObject;

// Sends OnTriggerEnter / OnTriggerExit by comparing the pairs that touch after a step with the
// pairs that touched before. Only pairs with a side that moved (or changed shape, trigger flag or
// body) since the last update are tested again; the others keep what they were. A pair counts
// when one side is a trigger and the two sides move with different rigid bodies (so at least one
// has a body, kinematic or not); touching is confirmed by the narrow phase, not just by bounding
// boxes. Callbacks may enable, disable or destroy anything: every delivery checks again that both
// sides are still there.
class TriggerTracker {
public:
    struct Exit {
        Ref<Collider> a;
        Ref<Collider> b;
        int told;  // sides that heard the enter: 0, 1 (a) or 2 (both)
    };

    explicit TriggerTracker(btCollisionWorld& queryWorld) : queryWorld_(queryWorld) {}

    void Update();
    // The collider's pose, shape or body changed: its pairs are tested on the next update.
    void Moved(Collider& collider);
    // Drops every pair of a collider that leaves the world; the exits it owes are sent with SendExits
    // once the collider is out (so callbacks cannot find it any more).
    std::vector<Exit> Remove(Collider& collider);
    void SendExits(const std::vector<Exit>& exits);

private:
    struct Pair {
        std::uint64_t key;  // slot of a, slot of b; a has the lower slot
        Collider* a;
        Collider* b;
        int told;
        bool touchesNow;  // found touching again in this update
    };

    bool Touching(btBroadphasePair& pair);
    static bool HasMoved(const Pair& pair);
    void ForgetMoved();
    Pair* Find(std::uint64_t key);
    void Enter(std::uint64_t key);
    void Send(const Exit& exit);
    static void Notify(Collider& self, Collider& other, bool enter);
    static void NotifyObject(GameObject& target, const Ref<Collider>& other, bool enter);

    btCollisionWorld& queryWorld_;
    std::vector<Pair> pairs_;  // touching after the last update, sorted by key
    std::vector<Pair> fresh_;  // touching now and not before, sorted by key
    std::vector<Pair> merged_;
    std::vector<Collider*> moved_;
    std::vector<Exit> exits_;
    std::vector<std::uint64_t> enters_;
    btManifoldArray manifolds_;
};

}  // namespace rn
