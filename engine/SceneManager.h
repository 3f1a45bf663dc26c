// Loads, creates and unloads scenes. A scene's content comes from a builder
// registered under its name (a function that fills the new scene); the build
// list names the scenes by index. Loads are single (every other scene but the
// persistent one is unloaded first) or additive, and synchronous (the scene is
// there from the next frame) or asynchronous (an operation that completes in a
// later frame; its progress stops at 0.9 while activation is held back).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AsyncOperation.h"
#include "engine/Event.h"
#include "engine/Scene.h"

namespace Engine {

enum class LoadSceneMode { Single = 0, Additive = 1 };

class SceneManager {
public:
    using SceneBuilder = std::function<void(Scene)>;

    /// Registers what a scene holds. A second registration replaces the first.
    static void RegisterSceneBuilder(std::string name, SceneBuilder builder);
    /// Resolves scene names for which no builder was registered (the content
    /// layer uses this to read scene documents): fills the scene and returns
    /// true, or returns false when it knows no such scene. Called with an
    /// invalid scene it only answers whether the scene exists.
    using SceneSource = std::function<bool(std::string_view name, Scene scene)>;
    static void SetSceneSource(SceneSource source);
    static bool SceneExists(std::string_view name);

    /// The scene names by build index.
    static void SetBuildScenes(std::vector<std::string> names);
    static const std::vector<std::string>& BuildScenes();
    static int sceneCountInBuildSettings();

    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene scene);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    /// An empty scene, loaded at once. Fails (invalid scene) when the name is taken.
    static Scene CreateScene(std::string name);

    static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    static Scene GetSceneByName(std::string_view name);
    static Scene GetSceneByBuildIndex(int buildIndex);
    /// Loaded scenes, in load order (the persistent scene is not counted).
    static int sceneCount();
    static Scene GetSceneAt(int index);
    /// The scene that holds objects kept across single loads.
    static Scene PersistentScene();

    /// Root objects of every loaded scene, the persistent scene last.
    static std::vector<GameObject*> AllRootObjects();

    static Tamsel::Event<Scene, LoadSceneMode> sceneLoaded;
    static Tamsel::Event<Scene> sceneUnloaded;
    static Tamsel::Event<Scene, Scene> activeSceneChanged;

    /// Moves a root object to another scene.
    static void MoveGameObjectToScene(GameObject* object, Scene scene);

    /// Works the queued loads and unloads (one step of the frame).
    static void ProcessPending();
    /// Unloads everything and forgets builders and the build list.
    static void Reset();
};

}  // namespace Engine
