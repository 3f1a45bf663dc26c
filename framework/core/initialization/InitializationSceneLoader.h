// Makes sure the initialization scene (build scene 0) is loaded whatever
// scene the app was started in, so a developer may start from any scene and
// still get the full start-up. Writing 0 to the preference
// "Initialization.SceneLoader.IsEnabled" turns this off.
#pragma once

#include <string_view>

#include "engine/SceneManager.h"

namespace Tamsel::Initialization {

class InitializationSceneLoader {
public:
    static constexpr std::string_view IsEnabledKey = "Initialization.SceneLoader.IsEnabled";
    /// The initialization scene's name; its document is "Scenes/Initialization".
    static constexpr std::string_view SceneName = "Initialization";

    /// The preference read with default 1, equal to 1.
    static bool IsEnabled();
    static void SetIsEnabled(bool value);

    /// Loads the scene of the build index in the mode unless it is already the
    /// active scene (or the scene the app is starting in).
    static void LoadScene(int buildIndex, Engine::LoadSceneMode mode);

    /// The load-time hook before the first scene: build scene 0, additively.
    static void OnBeforeSceneLoad();
};

}  // namespace Tamsel::Initialization
