// A half line in the plane. The direction is made unit length when
// the ray is built; assigning the field directly keeps what is assigned.
#pragma once

#include "engine/math/Vector2.h"

namespace Engine {

struct Ray2D {
    Vector2 origin;
    Vector2 direction = Vector2::right;

    constexpr Ray2D() = default;
    Ray2D(Vector2 origin_, Vector2 direction_) : origin(origin_), direction(direction_.normalized()) {}

    // The point `distance` units along the ray.
    constexpr Vector2 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace Engine
