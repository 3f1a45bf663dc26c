// Containment of one box in another, random points in a box and its volume.
#pragma once

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace Tamsel::Extensions {

class BoundsExtensions {
public:
    BoundsExtensions() = delete;

    /// Both corners of `bounds` inside the box, borders included.
    static bool Contains(const Engine::Bounds& self, const Engine::Bounds& bounds) {
        return self.Contains(bounds.min()) && self.Contains(bounds.max());
    }
    /// x, y and z drawn in that order, each uniform over its axis.
    static Engine::Vector3 GetRandomPoint(const Engine::Bounds& self);
    static float GetVolume(const Engine::Bounds& self) {
        return (2.0f * self.extents.x) * (2.0f * self.extents.y) * (2.0f * self.extents.z);
    }
};

}  // namespace Tamsel::Extensions
