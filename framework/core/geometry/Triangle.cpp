#include "framework/core/geometry/Triangle.h"

#include "engine/Random.h"

namespace Tamsel::Mathematics {

Engine::Vector2 Triangle::GetRandomPoint(Engine::Vector2 a, Engine::Vector2 b, Engine::Vector2 c) {
    float r1 = Engine::Random::value();
    float r2 = Engine::Random::value();
    // Folding the far half of the parallelogram back keeps the point inside.
    if (r1 + r2 >= 1.0f) {
        r1 = 1.0f - r1;
        r2 = 1.0f - r2;
    }
    return a + (b - a) * r1 + (c - a) * r2;
}

}  // namespace Tamsel::Mathematics
