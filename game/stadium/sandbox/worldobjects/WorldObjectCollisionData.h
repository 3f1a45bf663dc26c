// What a world object hears of a character's collision sweep.
// It holds one record per hit of the sweep that reached the object.
#pragma once

#include <vector>

#include "engine/physics/RaycastHit.h"

namespace KOVA::WorldObjects {

class WorldObjectCollisionHandler {
public:
    // Seam: batching a sweep's hits per world object (only the hit record is here); the sandbox's collisions and zone detection bring it.
    struct sCollisionData {
        Engine::RaycastHit Hit;
    };
};

using CollisionDatas = std::vector<WorldObjectCollisionHandler::sCollisionData>;

}  // namespace KOVA::WorldObjects
