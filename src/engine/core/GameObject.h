#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace rn {

class Scene;

// A node of a scene: name, tag, layer, active flag, one transform and an ordered list of
// components. Objects are owned by their scene; create them with Create or Instantiate and
// end them with Destroy.
class GameObject final : public Object {
public:
    // Makes an active object in the parent's scene, or in the active scene without a parent.
    static GameObject* Create(std::string name, Transform* parent = nullptr);

    ~GameObject() override;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    // True from the end of the frame's Destroy call until the object is gone.
    bool IsBeingDestroyed() const { return destroyRequested_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsBeingDestroyed()) {
                return match;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> matches;
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get()); match && !component->IsBeingDestroyed()) {
                matches.push_back(match);
            }
        }
        return matches;
    }

    // Depth first, this object included; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (Transform* child : transform_.children()) {
            if (T* found = child->gameObject().GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> matches;
        CollectInChildren(matches, includeInactive);
        return matches;
    }

    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent()) {
            if (T* found = t->gameObject().GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Searches the loaded scenes for active objects.
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class Scene;
    friend class World;
    friend class Transform;

    GameObject(std::string name, Scene& scene);
    void Attach(std::unique_ptr<Component> component);
    void OnParentChanged();

    template <class T>
    void CollectInChildren(std::vector<T*>& matches, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) {
            return;
        }
        for (T* own : GetComponents<T>()) {
            matches.push_back(own);
        }
        for (Transform* child : transform_.children()) {
            child->gameObject().CollectInChildren(matches, includeInactive);
        }
    }

    Transform transform_;
    Scene* scene_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool live_ = false;  // false while its instantiate batch is still being built
    bool destroyRequested_ = false;
    std::vector<std::unique_ptr<Component>> components_;
};

// A template is a builder that makes an object tree in the active scene and returns its root.
using Template = std::function<GameObject*()>;

// Builds the template, places its root (world pose) under the parent, then wakes the whole tree:
// every Awake/OnEnable of the tree runs before this returns, every Start before its first Update.
GameObject* Instantiate(const Template& objectTemplate, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
GameObject* Instantiate(const Template& objectTemplate, Transform* parent = nullptr);

// Takes effect at the end of the frame (or after `delay` seconds of scaled time).
void Destroy(GameObject* object, float delay = 0.0f);
void Destroy(Component* component);
// Moves a root object (and its children) out of the scene so scene loads leave it alone.
void DontDestroyOnLoad(GameObject* object);

}  // namespace rn
