// What a world object hears of a character's collision sweep.
// Stand-in: the collision handler that batches a sweep's hits per object, which comes with the collisions and zone detection.
// It holds one record per hit of the sweep that reached the object.
#pragma once

#include <vector>

#include "engine/physics/RaycastHit.h"

namespace KOVA::WorldObjects {

class WorldObjectCollisionHandler {
public:
    struct sCollisionData {
        Engine::RaycastHit Hit;
    };
};

using CollisionDatas = std::vector<WorldObjectCollisionHandler::sCollisionData>;

}  // namespace KOVA::WorldObjects
