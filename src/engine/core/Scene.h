/*
 * Holds a scene's name, build index and owned objects; other code gets read-only access to the
 * list, while World and GameObject, as friends, can change it.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rn {

class GameObject;

// The objects of one loaded scene, in creation order. Owns them.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // The pointers do not own; they are valid only as long as the objects live.
    std::vector<GameObject*> GetRootGameObjects() const;

private:
    friend class World;
    friend class GameObject;

    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace rn
