#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rn {

class Scene;

// A scene is made by a builder function that creates its objects; the build index is the order
// of registration.
using SceneBuilder = std::function<void(Scene&)>;

class SceneManager {
public:
    static void AddScene(std::string name, SceneBuilder builder);
    // Takes effect at the end of the frame: the old scene's objects are destroyed (survivors
    // excepted), then the new scene is built and woken. Unknown names log an error and load nothing.
    static void LoadScene(std::string_view name);
    static void LoadScene(int buildIndex);
    static Scene& GetActiveScene();
    static int sceneCountInBuildSettings();

    // Called after a scene load with the names of the old and the new active scene.
    using SceneChangedHandler = std::function<void(const std::string& previous, const std::string& current)>;
    static int AddActiveSceneChanged(SceneChangedHandler handler);
    static void RemoveActiveSceneChanged(int id);

    // Engine loop: performs a requested load now. Returns true when a scene was loaded.
    static bool ProcessPendingLoad();
    // Forgets every registered scene and handler (tests).
    static void Reset();
};

}  // namespace rn
