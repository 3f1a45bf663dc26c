/*
 * Requests the initialization scene before the first scene loads, controlled by a stored
 * preference, and skips the request when that scene is already active or starting.
 */
#include "framework/core/initialization/InitializationSceneLoader.h"

#include "engine/PlayerPrefs.h"
#include "engine/RuntimeInitialize.h"
#include "framework/core/naming/ContentNames.h"

namespace Tamsel::Initialization {

RALLUX_CONTENT_NAMES(Scene, InitializationSceneLoader::SceneName);

// An unset preference reads as 1 and so counts as on; any value other than 1 is off.
bool InitializationSceneLoader::IsEnabled() { return Engine::PlayerPrefs::GetInt(IsEnabledKey, 1) == 1; }

void InitializationSceneLoader::SetIsEnabled(bool value) { Engine::PlayerPrefs::SetInt(IsEnabledKey, value ? 1 : 0); }

void InitializationSceneLoader::LoadScene(int buildIndex, Engine::LoadSceneMode mode) {
    const auto& scenes = Engine::SceneManager::BuildScenes();
    // An index outside the build list skips the duplicate check and goes to the scene manager as
    // it is.
    if (buildIndex >= 0 && buildIndex < static_cast<int>(scenes.size())) {
        const std::string& name = scenes[static_cast<std::size_t>(buildIndex)];
        // While the first scene is on its way it counts as the active one.
        const std::string& starting = Engine::RuntimeInitialize::StartingScene();
        if (!starting.empty()) {
            // Starting in build scene 0 while the hook asks for index 0 gives equal names, so no
            // second copy is added.
            if (starting == name) return;
        } else if (Engine::SceneManager::sceneCount() > 0 &&
                   Engine::SceneManager::GetActiveScene().buildIndex() == buildIndex) {
            return;
        }
    }
    Engine::SceneManager::LoadScene(buildIndex, mode);
}

void InitializationSceneLoader::OnBeforeSceneLoad() {
    if (IsEnabled()) LoadScene(0, Engine::LoadSceneMode::Additive);
}

}  // namespace Tamsel::Initialization
