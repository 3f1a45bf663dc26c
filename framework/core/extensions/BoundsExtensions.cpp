/*
 * Picks a point in a box by drawing one value per axis between its corners.
 */
#include "framework/core/extensions/BoundsExtensions.h"

#include "engine/Random.h"

namespace Tamsel::Extensions {

Engine::Vector3 BoundsExtensions::GetRandomPoint(const Engine::Bounds& self) {
    const Engine::Vector3 min = self.min();
    const Engine::Vector3 max = self.max();
    // Separate statements keep the draw order fixed, which a repeatable random sequence depends
    // on.
    const float x = Engine::Random::Range(min.x, max.x);
    const float y = Engine::Random::Range(min.y, max.y);
    const float z = Engine::Random::Range(min.z, max.z);
    return {x, y, z};
}

}  // namespace Tamsel::Extensions
