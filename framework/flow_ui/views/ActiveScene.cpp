/*
 * Goes through the loaded scenes and activates the first with a matching name; the active scene is
 * read before the loop, so the caller can restore it later.
 */
#include "framework/flow_ui/views/ActiveScene.h"

namespace Tamsel::Flow {

Engine::Scene ActivateSceneByName(std::string_view sceneName) {
    const Engine::Scene previous = Engine::SceneManager::GetActiveScene();
    for (int i = 0; i < Engine::SceneManager::sceneCount(); ++i) {
        const Engine::Scene scene = Engine::SceneManager::GetSceneAt(i);
        if (scene.name() != sceneName) continue;
        Engine::SceneManager::SetActiveScene(scene);
        break;
    }
    return previous;
}

}  // namespace Tamsel::Flow
