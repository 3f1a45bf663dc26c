/*
 * Ranks two live components by squared distance from Origin, rejecting dead ones before their
 * transforms are read.
 */
#include "framework/core/collections/ComponentDistanceComparer.h"

#include "engine/Transform.h"
#include "framework/core/Exceptions.h"
#include "framework/core/collections/Comparer.h"

namespace Tamsel::Collections {

int ComponentDistanceComparer::Compare(const Engine::Component* x, const Engine::Component* y) const {
    if (!Engine::IsAlive(x)) {
        throw ArgumentNullException("x");
    }
    if (!Engine::IsAlive(y)) {
        throw ArgumentNullException("y");
    }
    // A NaN coordinate gives a NaN distance, which CompareFloats puts first, so sorting still sees
    // a consistent order.
    return Comparer::CompareFloats(GetSqrMagnitude(Origin, x->transform()->position()),
                                   GetSqrMagnitude(Origin, y->transform()->position()));
}

float ComponentDistanceComparer::GetSqrMagnitude(const Engine::Vector3& p0, const Engine::Vector3& p1) noexcept {
    const float dx = p1.x - p0.x;
    const float dy = p1.y - p0.y;
    const float dz = p1.z - p0.z;
    // No square root is needed to rank: offsets (1, 2, 2) give 9, below 16 just as 3 is below 4.
    return dx * dx + dy * dy + dz * dz;
}

}  // namespace Tamsel::Collections
