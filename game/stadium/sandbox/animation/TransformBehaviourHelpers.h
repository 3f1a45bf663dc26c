// What the move, rotate and scale behaviours share: which transform they
// act on, and ending their world object's current state on arrival.
#pragma once

#include "engine/Transform.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"
#include "game/stadium/sandbox/worldobjects/WorldObjectBehavior.h"

namespace KOVA::WorldObjects::TransformBehaviourHelpers {

/// The behaviour's world object's own transform when `ofWorldObject`, else `other`.
inline Engine::Transform* ItemOf(const WorldObjectBehavior& behaviour, bool ofWorldObject, Engine::Transform* other) {
    if (!ofWorldObject) return other;
    const WorldObject* worldObject = behaviour.CurrentWorldObject();
    return worldObject != nullptr ? worldObject->transform() : nullptr;
}

/// Ends the current state of the behaviour's world object, when it has one.
inline void EndCurrentState(const WorldObjectBehavior& behaviour) {
    if (WorldObject* worldObject = behaviour.CurrentWorldObject()) worldObject->ForceEndCurrentState();
}

}  // namespace KOVA::WorldObjects::TransformBehaviourHelpers
