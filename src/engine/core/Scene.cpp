/*
 * Builds the list of parentless objects afresh on each call, in the order of objects_.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace rn {

Scene::Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

// Defined here because destroying the unique_ptrs needs the complete GameObject type.
Scene::~Scene() = default;

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> roots;
    for (const auto& object : objects_) {
        if (!object->transform().parent()) {
            roots.push_back(object.get());
        }
    }
    return roots;
}

}  // namespace rn
