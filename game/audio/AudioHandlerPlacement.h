// Where the 3D sound handlers go: under a parent at its origin (the world
// position not kept), with scale one and no rotation, or at a world position.
#pragma once

#include "engine/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Racing {

inline void PlaceAudioHandlerAtOrigin(Engine::Transform* handler, Engine::Transform* parent) {
    handler->SetParent(parent, false);
    handler->setLocalPosition(Engine::Vector3::zero);
    handler->setLocalScale(Engine::Vector3::one);
    handler->setLocalRotation(Engine::Quaternion());
}

/// At `position` when one is given (the parent unchanged), else under `parent` at its origin.
inline void PlaceAudioHandler(Engine::Transform* handler, const Engine::Vector3* position, Engine::Transform* parent) {
    if (position != nullptr)
        handler->setPosition(*position);
    else
        PlaceAudioHandlerAtOrigin(handler, parent);
}

}  // namespace Tamsel::Racing
