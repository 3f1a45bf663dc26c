// Finding a component on the root objects of a scene (the roots themselves,
// in root order; not their children).
#pragma once

#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Tamsel::Extensions {

class SceneExtensions {
public:
    SceneExtensions() = delete;

    /// True and the first component of type T on a root object; false and
    /// null otherwise.
    template <typename T>
    static bool TryGetRootComponent(const Engine::Scene& self, T*& result) {
        result = nullptr;
        if (!self.IsValid()) return false;
        for (Engine::GameObject* root : self.GetRootGameObjects()) {
            if (!Engine::IsAlive(root)) continue;
            if (T* found = root->GetComponent<T>()) {
                result = found;
                return true;
            }
        }
        return false;
    }

    /// The component TryGetRootComponent finds, or null.
    template <typename T>
    static T* FindRootComponent(const Engine::Scene& self) {
        T* result = nullptr;
        TryGetRootComponent(self, result);
        return result;
    }
};

}  // namespace Tamsel::Extensions
