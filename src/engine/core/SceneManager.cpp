/*
 * Keeps a registry of named scene builders and changes scenes in two steps. LoadScene only notes
 * an index; ProcessPendingLoad later replaces the active scene, runs the builder inside a World
 * batch and then calls the change handlers. There is a single pending slot, so the last valid
 * request before that point wins.
 */
#include "engine/core/SceneManager.h"

#include <optional>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace rn {
namespace {

struct Registry {
    std::vector<std::pair<std::string, SceneBuilder>> scenes;
    std::optional<int> pending;
    std::vector<std::pair<int, SceneManager::SceneChangedHandler>> handlers;
    int nextHandlerId = 1;
};

Registry& State() {
    static Registry registry;
    return registry;
}

}  // namespace

void SceneManager::AddScene(std::string name, SceneBuilder builder) {
    State().scenes.emplace_back(std::move(name), std::move(builder));
}

void SceneManager::LoadScene(std::string_view name) {
    const auto& scenes = State().scenes;
    // When two scenes share a name the first one registered is chosen; the other can still be
    // loaded by index.
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        if (scenes[i].first == name) {
            State().pending = static_cast<int>(i);
            return;
        }
    }
    LogError("cannot load scene '" + std::string(name) + "': no scene has that name");
}

void SceneManager::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCountInBuildSettings()) {
        LogError("cannot load scene " + std::to_string(buildIndex) + ": no scene has that build index");
        return;
    }
    State().pending = buildIndex;
}

Scene& SceneManager::GetActiveScene() {
    return World::Get().ActiveScene();
}

int SceneManager::sceneCountInBuildSettings() {
    return static_cast<int>(State().scenes.size());
}

int SceneManager::AddActiveSceneChanged(SceneChangedHandler handler) {
    const int id = State().nextHandlerId++;
    State().handlers.emplace_back(id, std::move(handler));
    return id;
}

void SceneManager::RemoveActiveSceneChanged(int id) {
    std::erase_if(State().handlers, [id](const auto& entry) { return entry.first == id; });
}

bool SceneManager::ProcessPendingLoad() {
    Registry& registry = State();
    if (!registry.pending) {
        return false;
    }
    const int index = *registry.pending;
    // Cleared before the builder and handlers run, so a load they request stays pending for the
    // next call.
    registry.pending.reset();
    const auto& [name, builder] = registry.scenes[index];
    World& world = World::Get();
    // Copied, since the old scene is about to be replaced and the handlers still need its name.
    const std::string previous = world.ActiveScene().name();
    Scene& scene = world.ReplaceActiveScene(name, index);
    world.BeginBatch();
    builder(scene);
    world.EndBatch();
    Log("scene \"" + name + "\" loaded");
    // Looping over a copy lets a handler add or remove handlers; the change counts from the next
    // load.
    auto handlers = registry.handlers;
    for (auto& [id, handler] : handlers) {
        handler(previous, name);
    }
    return true;
}

void SceneManager::Reset() {
    Registry& registry = State();
    registry.scenes.clear();
    registry.pending.reset();
    // nextHandlerId keeps its value, so an id from before the reset does not match a handler added
    // afterwards.
    registry.handlers.clear();
}

}  // namespace rn
