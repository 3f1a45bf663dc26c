// What a world object hears of a character's collision sweep: one record per
// hit that reached one of the object's cast receivers, handed over in one
// batch per object and sweep. The batch belongs to the object's collision
// handler and is cleared as soon as the context returns: behaviours read it
// during the call and keep nothing of it.
#pragma once

#include <vector>

#include "engine/physics/RaycastHit.h"

namespace KOVA::Characters {
class Character;
}  // namespace KOVA::Characters

namespace KOVA::WorldObjects {

class WorldObjectCastReceiver;

struct sWorldObjectCollisionData {
    WorldObjectCastReceiver* CastReceiver = nullptr;  // the receiver on the collider hit
    Characters::Character* Character = nullptr;       // the sweeping character
    Engine::RaycastHit HitInfo;                       // point, normal, distance and collider
};

using CollisionDatas = std::vector<sWorldObjectCollisionData>;

}  // namespace KOVA::WorldObjects
