// What the scene manager keeps for each scene: its identity and the root
// objects it owns. Used inside the engine only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace Engine::Internal {

struct SceneData {
    int handle = 0;
    std::string name;
    int buildIndex = -1;
    bool loaded = false;
    bool persistent = false;
    std::vector<std::unique_ptr<GameObject>> roots;
};

/// The scene with this handle, or null when it is not loaded.
SceneData* FindScene(int handle);
/// The active scene, created empty when nothing is loaded yet.
SceneData& ActiveSceneData();
/// Moves ownership of a root object into a scene.
void AdoptRoot(SceneData& scene, std::unique_ptr<GameObject> object, int index = -1);
/// Takes a root object out of its scene (null when it is not a root there).
std::unique_ptr<GameObject> ReleaseRoot(SceneData& scene, GameObject* object);

}  // namespace Engine::Internal
