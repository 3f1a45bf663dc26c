// Load-time hooks: static work that runs at fixed moments while the app
// starts, before any scene component exists. Code registers its hooks by
// phase; `Boot` runs the phases around the first scene: after the program's
// code is loaded, before the first scene loads, and after it has loaded.
// Within one phase the hooks run in registration order, but callers must not
// rely on any order within a phase.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Engine {

/// The moments of start-up at which hooks run, in this order.
enum class RuntimeInitializeLoadType { AfterAssembliesLoaded = 0, BeforeSceneLoad = 1, AfterSceneLoad = 2 };

class RuntimeInitialize {
public:
    /// Registers a hook for a phase. A second registration under the same key
    /// is ignored, so registering twice is harmless.
    static void Register(RuntimeInitializeLoadType when, std::string key, std::function<void()> hook);

    /// Runs the hooks of one phase now. A hook that throws is logged and the
    /// others still run.
    static void Run(RuntimeInitializeLoadType when);

    /// Starts the app in a scene: the after-load hooks of the code, then the
    /// scene is queued as a single load (it arrives with the first frame), the
    /// before-scene hooks run, and the after-scene hooks run once that scene
    /// has loaded.
    static void Boot(std::string_view firstScene);

    /// The scene given to Boot, until it has loaded (empty otherwise): the
    /// scene that counts as active while the before-scene hooks run.
    static const std::string& StartingScene();

    /// Forgets every hook and the starting scene (test isolation).
    static void Reset();
};

}  // namespace Engine
