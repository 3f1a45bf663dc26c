// Projection of a 3D point onto one of the coordinate planes.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/geometry/PlaneType.h"

namespace Tamsel::Mathematics {

class Plane {
public:
    Plane() = delete;

    /// Xy gives (x, y), Yz (y, z), Xz (x, z); any other value (0, 0).
    static Engine::Vector2 ToVector2(Engine::Vector3 vertice, PlaneType planeType) {
        switch (planeType) {
            case PlaneType::Xy:
                return {vertice.x, vertice.y};
            case PlaneType::Yz:
                return {vertice.y, vertice.z};
            case PlaneType::Xz:
                return {vertice.x, vertice.z};
        }
        return {0.0f, 0.0f};
    }
};

}  // namespace Tamsel::Mathematics
