#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string_view>
#include <vector>

namespace rn {

class GameObject;

enum class Space { World, Self };

// Position, rotation and scale of a game object in its parent's frame. Left-handed, y up,
// +z forward; Euler angles are degrees applied z, then x, then y.
class Transform {
public:
    explicit Transform(GameObject& owner) : gameObject_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *gameObject_; }

    glm::vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& position) {
        localPosition_ = position;
        MarkChanged();
    }
    glm::quat localRotation() const { return localRotation_; }
    void SetLocalRotation(const glm::quat& rotation);
    glm::vec3 localScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& scale) {
        localScale_ = scale;
        MarkChanged();
    }

    glm::vec3 position() const;
    void SetPosition(const glm::vec3& position);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& rotation);
    glm::vec3 lossyScale() const;

    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees);
    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    glm::vec3 forward() const { return rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 up() const { return rotation() * glm::vec3(0, 1, 0); }
    glm::vec3 right() const { return rotation() * glm::vec3(1, 0, 0); }

    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = glm::vec3(0, 1, 0));
    void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
    void Translate(const glm::vec3& offset, Space relativeTo = Space::Self);

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    glm::vec3 TransformDirection(const glm::vec3& localDirection) const {
        return rotation() * localDirection;
    }

    Transform* parent() const { return parent_; }
    // Keeps the world pose by default, as a re-parented prop should not jump.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    std::size_t childCount() const { return children_.size(); }
    Transform& GetChild(std::size_t index) const { return *children_[index]; }
    const std::vector<Transform*>& children() const { return children_; }
    // Direct child by name, or nullptr.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform& ancestor) const;

    // Grows with every change to any transform, so caches of world poses (physics) can tell
    // cheaply whether anything may have moved since they last looked.
    static std::uint64_t changeCount() { return changeCount_; }
    // Grows whenever a transform gets another parent: what caches of the hierarchy's shape watch.
    static std::uint64_t parentChangeCount() { return parentChangeCount_; }
    // Whether this transform or one above it changed after `changeCount()` read `stamp`: what
    // a cache of one world pose asks, so that it is brought up to date only when it moved.
    bool ChangedSince(std::uint64_t stamp) const {
        for (const Transform* level = this; level; level = level->parent_) {
            if (level->changedAt_ > stamp) {
                return true;
            }
        }
        return false;
    }

private:
    friend class World;

    void MarkChanged() { changedAt_ = ++changeCount_; }

    GameObject* gameObject_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    glm::vec3 localPosition_{0.0f};
    glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale_{1.0f};
    std::uint64_t changedAt_ = 0;
    static inline std::uint64_t changeCount_ = 0;
    static inline std::uint64_t parentChangeCount_ = 0;
};

// Euler degrees (applied z, x, y) to a rotation and back; angles come back in [0, 360).
glm::quat EulerToRotation(const glm::vec3& degrees);
glm::vec3 RotationToEuler(const glm::quat& rotation);

}  // namespace rn
