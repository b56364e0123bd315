/*
 * Turns overlaps in the query world into OnTriggerEnter and OnTriggerExit calls. Moved marks
 * colliders, and Update tests the broadphase pairs that have a marked side, merges the outcome
 * into the list of touching pairs, then sends exits before enters. That list stays sorted by key,
 * which Find relies on. A pair's told counts the sides that have been sent the enter, so an exit
 * goes to those sides alone. Callbacks may take colliders out through Remove, so pairs are looked
 * up again by key and objects are reached through Ref around each call.
 */
#include "engine/physics/TriggerTracker.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletBridge.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace rn {
namespace {

// Shapes this close count as touching, so a body resting exactly on a surface does not flicker.
constexpr btScalar kTouchDistance = 1e-3f;

// Two colliders without a body compare equal here, as null, so a static trigger does not react to
// static colliders.
bool MayTrigger(const Collider& a, const Collider& b) {
    return (a.isTrigger() || b.isTrigger()) && a.attachedRigidbody() != b.attachedRigidbody();
}

bool CanHear(const GameObject& object) {
    return object.activeInHierarchy() && !object.IsBeingDestroyed();
}

}  // namespace

void TriggerTracker::Update() {
    queryWorld_.getBroadphase()->calculateOverlappingPairs(queryWorld_.getDispatcher());
    // Only pairs with a side that moved are tested; a known pair found touching is marked, a new
    // one kept apart, so that only the new ones need sorting.
    fresh_.clear();
    if (!moved_.empty()) {
        btBroadphasePairArray& candidates = queryWorld_.getPairCache()->getOverlappingPairArray();
        for (int i = 0; i < candidates.size(); ++i) {
            btBroadphasePair& candidate = candidates[i];
            Collider* a = ColliderOf(*candidate.m_pProxy0);
            Collider* b = ColliderOf(*candidate.m_pProxy1);
            // Cheapest checks first, Touching last. The boxes are compared again because Bullet's
            // pair cache can still hold pairs whose boxes have parted.
            if ((!a->movedSinceTriggerUpdate_ && !b->movedSinceTriggerUpdate_) || !MayTrigger(*a, *b) ||
                !TestAabbAgainstAabb2(candidate.m_pProxy0->m_aabbMin, candidate.m_pProxy0->m_aabbMax,
                                      candidate.m_pProxy1->m_aabbMin, candidate.m_pProxy1->m_aabbMax) ||
                !Touching(candidate)) {
                continue;
            }
            // One order for both sides gives a pair one key, whichever way the broadphase lists
            // it: slots 7 and 3 become 3 in the high half and 7 in the low.
            if (a->SlotIndex() > b->SlotIndex()) {
                std::swap(a, b);
            }
            const std::uint64_t key = (std::uint64_t{a->SlotIndex()} << 32) | b->SlotIndex();
            if (Pair* known = Find(key)) {
                known->touchesNow = true;
            } else {
                fresh_.push_back({key, a, b, 0, false});
            }
        }
        std::sort(fresh_.begin(), fresh_.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    }

    // Known pairs with no moved side touch as they did; those with one touch if found again.
    exits_.clear();
    enters_.clear();
    merged_.clear();
    // Merges two lists sorted by key in one pass; no key is in both, as fresh_ takes only those
    // Find missed. Known 2 and 5 with fresh 3 and 7, where 5 has parted, give 2, 3, 7, with enters
    // 3 and 7 and an exit for 5.
    auto entering = fresh_.begin();
    for (Pair& before : pairs_) {
        for (; entering != fresh_.end() && entering->key < before.key; ++entering) {
            enters_.push_back(entering->key);
            merged_.push_back(*entering);
        }
        // An unmoved pair was not tested, so its touchesNow says nothing. HasMoved reads the flags
        // that ForgetMoved clears below, so the merge must run before it.
        const bool stays = before.touchesNow || !HasMoved(before);
        before.touchesNow = false;
        if (stays) {
            merged_.push_back(before);
        } else {
            exits_.push_back({before.a, before.b, before.told});
        }
    }
    for (; entering != fresh_.end(); ++entering) {
        enters_.push_back(entering->key);
        merged_.push_back(*entering);
    }
    // The new list is in place before any callback, so a Remove made from one works on the current
    // pairs.
    pairs_.swap(merged_);
    // Before the callbacks, so that what they move is tested on the next update.
    ForgetMoved();

    for (const Exit& exit : exits_) {
        Send(exit);
    }
    // Keys, not pointers: a callback that removes a collider shifts the elements of pairs_.
    for (const std::uint64_t key : enters_) {
        Enter(key);
    }
}

void TriggerTracker::Moved(Collider& collider) {
    // The flag keeps a collider from being listed twice, however often it moves between updates.
    if (!collider.movedSinceTriggerUpdate_) {
        collider.movedSinceTriggerUpdate_ = true;
        moved_.push_back(&collider);
    }
}

bool TriggerTracker::HasMoved(const Pair& pair) {
    return pair.a->movedSinceTriggerUpdate_ || pair.b->movedSinceTriggerUpdate_;
}

void TriggerTracker::ForgetMoved() {
    for (Collider* collider : moved_) {
        collider->movedSinceTriggerUpdate_ = false;
    }
    moved_.clear();
}

bool TriggerTracker::Touching(btBroadphasePair& pair) {
    const auto* objectA = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* objectB = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    const btCollisionShape* shapeA = objectA->getCollisionShape();
    const btCollisionShape* shapeB = objectB->getCollisionShape();
    if (shapeA->isConvex() && shapeB->isConvex()) {
        // A ball touches what comes within its radius of its centre: exact, and cheaper than GJK.
        if (shapeA->getShapeType() == SPHERE_SHAPE_PROXYTYPE ||
            shapeB->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
            // With two balls, A is taken as the ball and B is asked for its closest point.
            const bool ballIsA = shapeA->getShapeType() == SPHERE_SHAPE_PROXYTYPE;
            const btCollisionObject& ball = ballIsA ? *objectA : *objectB;
            const Collider& other = *ColliderOf(ballIsA ? *objectB : *objectA);
            const glm::vec3 centre = ToGlm(ball.getWorldTransform().getOrigin());
            const glm::vec3 offset = other.ClosestPointAt(other.syncedPose_, centre) - centre;
            const float reach =
                static_cast<const btSphereShape*>(ball.getCollisionShape())->getRadius() + kTouchDistance;
            return glm::dot(offset, offset) <= reach * reach;
        }
        // Distance between the shapes' cores; capsules keep their radius as margin.
        const auto* convexA = static_cast<const btConvexShape*>(shapeA);
        const auto* convexB = static_cast<const btConvexShape*>(shapeB);
        btGjkEpaSolver2::sResults result;
        const btVector3 guess =
            objectB->getWorldTransform().getOrigin() - objectA->getWorldTransform().getOrigin();
        if (!btGjkEpaSolver2::Distance(convexA, objectA->getWorldTransform(), convexB,
                                       objectB->getWorldTransform(), guess, result)) {
            return true;  // the cores overlap
        }
        // The distance leaves the margins out, so they are added back: capsules of radius 0.5 and
        // 0.3 touch up to a core distance of 0.801.
        return result.distance <= convexA->getMargin() + convexB->getMargin() + kTouchDistance;
    }
    // Meshes go through Bullet's own pair algorithm and its contact points.
    const btCollisionObjectWrapper a(nullptr, objectA->getCollisionShape(), objectA,
                                     objectA->getWorldTransform(), -1, -1);
    const btCollisionObjectWrapper b(nullptr, objectB->getCollisionShape(), objectB,
                                     objectB->getWorldTransform(), -1, -1);
    btDispatcher& dispatcher = *queryWorld_.getDispatcher();
    // The algorithm stays with the broadphase pair and is reused by later tests. Without one for
    // these shapes, the pair counts as apart.
    if (!pair.m_algorithm) {
        pair.m_algorithm = dispatcher.findAlgorithm(&a, &b, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        if (!pair.m_algorithm) {
            return false;
        }
    }
    // Only this step's contacts decide; kept ones may lag behind a shape that slid away.
    manifolds_.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds_);
    for (int i = 0; i < manifolds_.size(); ++i) {
        manifolds_[i]->clearManifold();
    }
    btManifoldResult result(&a, &b);
    pair.m_algorithm->processCollision(&a, &b, queryWorld_.getDispatchInfo(), &result);
    // Fetched again because processCollision may have made new manifolds; getAllContactManifolds
    // appends, so the array is emptied first.
    manifolds_.resize(0);
    pair.m_algorithm->getAllContactManifolds(manifolds_);
    for (int i = 0; i < manifolds_.size(); ++i) {
        for (int j = 0; j < manifolds_[i]->getNumContacts(); ++j) {
            // Bullet also keeps contact points for shapes still slightly apart, so a contact alone
            // does not prove touch.
            if (manifolds_[i]->getContactPoint(j).getDistance() <= kTouchDistance) {
                return true;
            }
        }
    }
    return false;
}

// The pointer holds only until pairs_ changes, so look the key up again after a callback.
TriggerTracker::Pair* TriggerTracker::Find(std::uint64_t key) {
    auto found = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                                  [](const Pair& pair, std::uint64_t wanted) { return pair.key < wanted; });
    return found != pairs_.end() && found->key == key ? &*found : nullptr;
}

void TriggerTracker::Enter(std::uint64_t key) {
    Pair* pair = Find(key);
    if (!pair || pair->told != 0) {
        return;  // left the world during an earlier callback
    }
    // Set before the call, so that if a's callback removes the pair, the exit carries 1 and goes
    // to a but not to b, which never heard the enter.
    pair->told = 1;
    Notify(*pair->a, *pair->b, true);
    if ((pair = Find(key))) {
        pair->told = 2;
        Notify(*pair->b, *pair->a, true);
    }
}

void TriggerTracker::Send(const Exit& exit) {
    // The references are resolved anew for each side, since the first side's callback may destroy
    // either collider.
    for (int side = 0; side < exit.told; ++side) {
        Collider* self = (side == 0 ? exit.a : exit.b).Get();
        Collider* other = (side == 0 ? exit.b : exit.a).Get();
        if (self && other) {
            Notify(*self, *other, false);
        }
    }
}

// Runs no callbacks itself: the exits still owed are returned for SendExits, in a list of their
// own, so an Update walking exits_ is not disturbed.
std::vector<TriggerTracker::Exit> TriggerTracker::Remove(Collider& collider) {
    if (collider.movedSinceTriggerUpdate_) {
        // Otherwise ForgetMoved would later write through a pointer to a collider that has left.
        std::erase(moved_, &collider);
        collider.movedSinceTriggerUpdate_ = false;
    }
    std::vector<Exit> owed;
    // erase_if keeps the order of what remains, so pairs_ stays sorted.
    std::erase_if(pairs_, [&](const Pair& pair) {
        if (pair.a != &collider && pair.b != &collider) {
            return false;
        }
        owed.push_back({pair.a, pair.b, pair.told});
        return true;
    });
    return owed;
}

void TriggerTracker::SendExits(const std::vector<Exit>& exits) {
    for (const Exit& exit : exits) {
        Send(exit);
    }
}

void TriggerTracker::Notify(Collider& self, Collider& other, bool enter) {
    // The object of the body the collider moves with hears it too, if that is another object.
    const Rigidbody* body = self.attachedRigidbody();
    GameObject& own = self.gameObject();
    // Taken before the first call, whose callbacks may destroy the body or its object; body is not
    // used after that.
    const Ref<GameObject> bodyObject(body && &body->gameObject() != &own ? &body->gameObject() : nullptr);
    const Ref<Collider> otherRef(&other);
    NotifyObject(own, otherRef, enter);
    if (GameObject* extra = bodyObject.Get()) {
        NotifyObject(*extra, otherRef, enter);
    }
}

void TriggerTracker::NotifyObject(GameObject& target, const Ref<Collider>& other, bool enter) {
    const Ref<GameObject> targetRef(&target);
    // Fixed at the start, so components appended by a callback do not hear this event.
    const std::size_t count = target.components().size();
    for (std::size_t i = 0; i < count; ++i) {
        GameObject* object = targetRef.Get();
        Collider* with = other.Get();
        // Checked before each component, because the previous callback may have destroyed either
        // side, deactivated the target or shortened its list.
        if (!object || !with || !CanHear(*object) || i >= object->components().size()) {
            return;
        }
        Component& component = *object->components()[i];
        if (component.IsBeingDestroyed()) {
            continue;
        }
        if (enter) {
            component.OnTriggerEnter(*with);
        } else {
            component.OnTriggerExit(*with);
        }
    }
}

}  // namespace rn
