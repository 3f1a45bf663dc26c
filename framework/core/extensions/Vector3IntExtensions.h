// Scaling of 3-component integer vectors into float vectors.
#pragma once

#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"

namespace Tamsel::Extensions {

class Vector3IntExtensions {
public:
    Vector3IntExtensions() = delete;

    /// Each component times the scalar, as a float vector.
    static Engine::Vector3 Multiply(Engine::Vector3Int self, float scalar) {
        return {static_cast<float>(self.x) * scalar, static_cast<float>(self.y) * scalar,
                static_cast<float>(self.z) * scalar};
    }
};

}  // namespace Tamsel::Extensions
