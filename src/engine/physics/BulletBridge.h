#pragma once

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <LinearMath/btTransform.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/Pose.h"

// Between our types and Bullet's, for the physics module's own sources.
namespace rn {

class Collider;

// Every object in the query world carries its collider as the user pointer.
inline Collider* ColliderOf(const btCollisionObject& object) {
    return static_cast<Collider*>(object.getUserPointer());
}
inline Collider* ColliderOf(const btBroadphaseProxy& proxy) {
    return ColliderOf(*static_cast<const btCollisionObject*>(proxy.m_clientObject));
}

inline btVector3 ToBullet(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBullet(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}
// Position and rotation; the scale lives in the shapes' sizes.
inline btTransform ToBullet(const Pose& pose) {
    return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}
inline glm::vec3 ToGlm(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline glm::quat ToGlm(const btQuaternion& q) {
    return glm::quat(q.w(), q.x(), q.y(), q.z());
}

}  // namespace rn
