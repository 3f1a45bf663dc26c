/*
 * Keeps a process-wide list of hooks and plays them back phase by phase around the first scene
 * load. Boot runs the first phase directly, queues the scene and runs the second; the third is
 * started later from a one-time sceneLoaded handler. Registering or booting also ties Reset to the
 * application's own reset.
 */
#include "engine/RuntimeInitialize.h"

#include <exception>
#include <utility>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/SceneManager.h"

namespace Engine {

namespace {

struct Hook {
    RuntimeInitializeLoadType when;
    std::string key;
    std::function<void()> run;
};

struct HookState {
    std::vector<Hook> hooks;
    std::string startingScene;
    // Not cleared by Reset, so the application gets this reset hook once however often the lists
    // are emptied.
    bool resetHookAdded = false;
};

HookState& RuntimeHookStatics() {
    static HookState s_State;
    return s_State;
}

void EnsureResetHook() {
    if (RuntimeHookStatics().resetHookAdded) return;
    RuntimeHookStatics().resetHookAdded = true;
    Application::AddResetHook("Engine.RuntimeInitialize", [] { RuntimeInitialize::Reset(); });
}

}  // namespace

void RuntimeInitialize::Register(RuntimeInitializeLoadType when, std::string key, std::function<void()> hook) {
    EnsureResetHook();
    // The key alone decides: the same key under another phase is ignored too, and the first hook
    // stays.
    for (const auto& h : RuntimeHookStatics().hooks)
        if (h.key == key) return;
    RuntimeHookStatics().hooks.push_back({when, std::move(key), std::move(hook)});
}

void RuntimeInitialize::Run(RuntimeInitializeLoadType when) {
    // A copy: a hook may register others.
    const auto hooks = RuntimeHookStatics().hooks;
    for (const auto& h : hooks) {
        if (h.when != when || !h.run) continue;
        try {
            h.run();
        } catch (const std::exception& e) {
            Debug::LogException(e);
        }
    }
}

void RuntimeInitialize::Boot(std::string_view firstScene) {
    EnsureResetHook();
    Run(RuntimeInitializeLoadType::AfterAssembliesLoaded);
    RuntimeHookStatics().startingScene = std::string(firstScene);
    const std::string name = RuntimeHookStatics().startingScene;
    // The after-scene hooks wait for the first scene; the handler removes itself.
    static const int s_Key = 0;
    SceneManager::sceneLoaded.Add(
        Tamsel::Delegate<void(Scene, LoadSceneMode)>(&s_Key, [name](Scene scene, LoadSceneMode) {
            // Other scenes may finish loading first; they leave the handler in place.
            if (scene.name() != name) return;
            RuntimeHookStatics().startingScene.clear();
            // The delegate passed here has an empty body, so the match rests on the key &s_Key.
            // The captured name is not read after this.
            SceneManager::sceneLoaded.Remove(
                Tamsel::Delegate<void(Scene, LoadSceneMode)>(&s_Key, [](Scene, LoadSceneMode) {}));
            Run(RuntimeInitializeLoadType::AfterSceneLoad);
        }));
    SceneManager::LoadScene(name);
    Run(RuntimeInitializeLoadType::BeforeSceneLoad);
}

const std::string& RuntimeInitialize::StartingScene() { return RuntimeHookStatics().startingScene; }

void RuntimeInitialize::Reset() {
    RuntimeHookStatics().hooks.clear();
    RuntimeHookStatics().startingScene.clear();
}

}  // namespace Engine
