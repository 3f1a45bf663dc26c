// Component-wise arithmetic, validity tests, random values and invariant
// text for 2-component float vectors.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Tamsel::Extensions {

class Vector2Extensions {
public:
    Vector2Extensions() = delete;

    static Engine::Vector2 Abs(Engine::Vector2 self);
    static Engine::Vector2 Mul(Engine::Vector2 self, Engine::Vector2 other) {
        return {self.x * other.x, self.y * other.y};
    }
    /// Unguarded: a zero component of `other` gives an infinity or NaN.
    static Engine::Vector2 Div(Engine::Vector2 self, Engine::Vector2 other) {
        return {self.x / other.x, self.y / other.y};
    }
    static Engine::Vector2 InverseScale(Engine::Vector2 self, Engine::Vector2 other) { return Div(self, other); }
    /// For each component, self's when it is greater, else other's.
    static Engine::Vector2 Max(Engine::Vector2 self, Engine::Vector2 other);
    /// For each component, self's when it is smaller, else other's.
    static Engine::Vector2 Min(Engine::Vector2 self, Engine::Vector2 other);
    static float MaxComponent(Engine::Vector2 self) { return self.x > self.y ? self.x : self.y; }
    static bool IsNaN(Engine::Vector2 self);
    static bool IsAnyComponentNaN(Engine::Vector2 self) { return IsNaN(self); }
    static bool IsInfinity(Engine::Vector2 self);
    static bool IsAnyComponentInfinity(Engine::Vector2 self) { return IsInfinity(self); }
    /// True when the normalised vectors' dot product is at least 0 (so
    /// perpendicular vectors and the zero vector count as the same direction).
    static bool IsSameDirection(Engine::Vector2 self, Engine::Vector2 other);
    /// Components drawn x first, each in [0, 1], from the engine's global source.
    static Engine::Vector2 GetRandom01();
    /// Every combination, x varying slowest.
    static std::vector<Engine::Vector2> GetCartesianProduct(const std::vector<float>& optionsX,
                                                            const std::vector<float>& optionsY);
    /// "(x, y)" in the invariant general format (up to 7 significant digits).
    static std::string ToStringInvariant(Engine::Vector2 self);
    static std::string ToInvariantString(Engine::Vector2 self) { return ToStringInvariant(self); }
    static Engine::Vector4 ToVector4(Engine::Vector2 self, float z, float w) { return {self.x, self.y, z, w}; }
    static Engine::Vector3 ToVector3(Engine::Vector2 self, float z) { return {self.x, self.y, z}; }
};

}  // namespace Tamsel::Extensions
