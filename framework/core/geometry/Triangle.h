// Tests and random points on 2D triangles.
#pragma once

#include "engine/math/Vector2.h"

namespace Tamsel::Mathematics {

class Triangle {
public:
    Triangle() = delete;

    /// True when p lies inside or on the border of the counter-clockwise
    /// triangle a, b, c (a clockwise triangle contains only degenerate
    /// border cases).
    static bool IsInside(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c, Engine::Vector2 p) {
        const float acrossB = (c.x - b.x) * (p.y - b.y) - (c.y - b.y) * (p.x - b.x);
        const float acrossA = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        const float acrossC = (a.x - c.x) * (p.y - c.y) - (a.y - c.y) * (p.x - c.x);
        return acrossB >= 0.0f && acrossA >= 0.0f && acrossC >= 0.0f;
    }

    /// A point uniformly distributed over the triangle, drawn from the
    /// engine's global random source.
    static Engine::Vector2 GetRandomPoint(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c);
};

}  // namespace Tamsel::Mathematics
