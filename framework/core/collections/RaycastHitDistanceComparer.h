// Orders ray-cast hits by their distance along the ray, nearer first. Works
// with any hit type that has a float `distance`.
#pragma once

#include "framework/core/collections/Comparer.h"

namespace Tamsel::Collections {

class RaycastHitDistanceComparer {
public:
    template <typename Hit>
    int Compare(const Hit& x, const Hit& y) const {
        return Comparer::CompareFloats(x.distance, y.distance);
    }
    template <typename Hit>
    bool operator()(const Hit& x, const Hit& y) const {
        return Compare(x, y) < 0;
    }
};

}  // namespace Tamsel::Collections
