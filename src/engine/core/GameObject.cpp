/*
 * Creates, finds, switches and destroys game objects. A Scene owns its objects and an object owns
 * its components, while the World is told of new ones, of activity changes and of destroy
 * requests. Create and Attach store the new item with its owner before registering it. Both
 * Instantiate forms wrap the building in a World batch, and Destroy only files a request with the
 * World.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace rn {
namespace {

// Searches the active scene before the persistent one, in list order, and skips inactive objects,
// so with duplicate names or tags the earliest active match wins.
template <class Visit>
GameObject* FirstLoaded(Visit&& matches) {
    World& world = World::Get();
    for (Scene* scene : {&world.ActiveScene(), &world.PersistentScene()}) {
        for (const auto& object : scene->objects()) {
            if (object->activeInHierarchy() && matches(*object)) {
                return object.get();
            }
        }
    }
    return nullptr;
}

}  // namespace

GameObject::GameObject(std::string name, Scene& scene) : transform_(*this), scene_(&scene) {
    SetName(std::move(name));
}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
    // A child joins its parent's scene, which need not be the active one.
    Scene& scene = parent ? parent->gameObject().scene() : World::Get().ActiveScene();
    auto owned = std::unique_ptr<GameObject>(new GameObject(std::move(name), scene));
    // Taken before the move below, which leaves `owned` null.
    GameObject* object = owned.get();
    scene.objects_.push_back(std::move(owned));
    World::Get().Register(*object);
    if (parent) {
        object->transform_.SetParent(parent, false);
    }
    return object;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) {
        return;
    }
    // Stored before the refresh, which is handed only the object and has to read the new flag from
    // it.
    activeSelf_ = active;
    World::Get().RefreshActive(*this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // Set before registering, because gameObject() and transform() dereference this pointer.
    component->gameObject_ = this;
    Component& added = *component;
    components_.push_back(std::move(component));
    World::Get().Register(added);
}

// A new parent can change whether this object is active in the hierarchy even though its own flag
// stays the same.
void GameObject::OnParentChanged() {
    World::Get().RefreshActive(*this);
}

GameObject* GameObject::Find(std::string_view name) {
    return FirstLoaded([&](const GameObject& object) { return object.name() == name; });
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    return FirstLoaded([&](const GameObject& object) { return object.CompareTag(tag); });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> found;
    FirstLoaded([&](GameObject& object) {
        if (object.CompareTag(tag)) {
            found.push_back(&object);
        }
        // Never matching makes the search visit both scenes to the end; the null it returns is
        // ignored.
        return false;
    });
    return found;
}

GameObject* Instantiate(const Template& objectTemplate, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
    World& world = World::Get();
    // Opened before the template runs and closed on the failure path too. An early return in
    // between would leave the batch open.
    world.BeginBatch();
    GameObject* root = objectTemplate ? objectTemplate() : nullptr;
    if (root) {
        if (parent) {
            // Moved while still a root, so that child and parent share a scene once they are
            // linked.
            world.MoveToScene(*root, parent->gameObject().scene());
            root->transform().SetParent(parent, false);
        }
        // Set after parenting, so these values replace the pose the template gave the root.
        root->transform().SetPosition(position);
        root->transform().SetRotation(rotation);
    } else {
        LogError("Instantiate: the template built nothing");
    }
    world.EndBatch();
    return root;
}

// Unlike the form above, this one sets no position or rotation of its own. An empty template and
// one that returns null both end in the logged error and a null result.
GameObject* Instantiate(const Template& objectTemplate, Transform* parent) {
    World& world = World::Get();
    world.BeginBatch();
    GameObject* root = objectTemplate ? objectTemplate() : nullptr;
    if (root && parent) {
        world.MoveToScene(*root, parent->gameObject().scene());
        root->transform().SetParent(parent, false);
    } else if (!root) {
        LogError("Instantiate: the template built nothing");
    }
    world.EndBatch();
    return root;
}

void Destroy(GameObject* object, float delay) {
    if (!object) {
        return;
    }
    // A delay of 2 at time 10 asks for destruction at 12; zero or a negative delay files the
    // request at once.
    if (delay > 0.0f) {
        World::Get().RequestDestroyAt(*object, Time::time + delay);
    } else {
        World::Get().RequestDestroy(*object);
    }
}

void Destroy(Component* component) {
    if (component) {
        World::Get().RequestDestroy(*component);
    }
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) {
        return;
    }
    // Moving a child alone would part it from its parent's scene, so it is refused and stays where
    // it is.
    if (object->transform().parent()) {
        LogWarning("DontDestroyOnLoad only works for root objects: " + object->name());
        return;
    }
    World::Get().MoveToScene(*object, World::Get().PersistentScene());
}

}  // namespace rn
