// The loaded visual of a grid object: the root of the copied visual template.
// Stand-in: the component map by child name and type, and the ownership of the visual's asset handle.
// It answers what the grid-object components ask of a visual so far: its
// assets of a type, found under its node (inactive ones included).
#pragma once

#include <vector>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"

namespace Tamsel::Racing {

class AssetVisual : public Engine::Behaviour {
public:
    /// Every component of type T on the visual's node and below, in hierarchy order.
    template <typename T>
    std::vector<T*> GetAllAssetsOfType() const {
        return gameObject() != nullptr ? gameObject()->GetComponentsInChildren<T>(true) : std::vector<T*>{};
    }
    /// The same for a base type: every component that is a T.
    template <typename T>
    std::vector<T*> GetAllAssetsOfBaseType() const {
        return GetAllAssetsOfType<T>();
    }
};

}  // namespace Tamsel::Racing
