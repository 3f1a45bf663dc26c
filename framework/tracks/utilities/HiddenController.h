// The scene-wide controllers of the track package (the track register, the
// track events): the one live instance is an enabled component of its type in
// the scene, or a hidden, never-saved object made on first use.
#pragma once

#include <string_view>

#include "engine/GameObject.h"
#include "engine/Object.h"

namespace Tamsel::Gameplay::Tracks::Utilities {

/// The controller `instance` remembers, else an enabled one found in the scene, else a new hidden
/// object named `name` (kept across scene loads when `keepAcrossSceneLoads`).
template <typename T>
T* FindOrCreateHiddenController(Engine::Ref<T>& instance, std::string_view name, bool keepAcrossSceneLoads) {
    if (instance) return instance.get();
    T* found = nullptr;
    for (T* candidate : Engine::FindObjectsOfType<T>())
        if (candidate->isActiveAndEnabled()) {
            found = candidate;
            break;
        }
    if (found == nullptr) {
        Engine::GameObject* go = Engine::GameObject::Create(std::string(name));
        go->setHideFlags(Engine::HideFlags::HideAndDontSave);
        if (keepAcrossSceneLoads) Engine::Object::DontDestroyOnLoad(go);
        found = go->AddComponent<T>();
    }
    instance = found;
    return found;
}

}  // namespace Tamsel::Gameplay::Tracks::Utilities
