/*
 * Runs the base trigger, then forces the current state to end; without a world object nothing more
 * happens.
 */
#include "game/stadium/sandbox/behaviours/EndStateBehaviour.h"

#include "engine/Transform.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"

namespace KOVA::WorldObjects {

void EndStateBehaviour::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    if (WorldObject* worldObject = CurrentWorldObject()) worldObject->ForceEndCurrentState();
}

}  // namespace KOVA::WorldObjects
