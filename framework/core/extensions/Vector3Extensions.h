// Component-wise arithmetic, validity tests, random values, invariant text,
// parsing and cube corners for 3-component float vectors.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Tamsel::Extensions {

class Vector3Extensions {
public:
    Vector3Extensions() = delete;

    static Engine::Vector3 Abs(Engine::Vector3 self);
    static Engine::Vector3 Mul(Engine::Vector3 self, Engine::Vector3 other) {
        return {self.x * other.x, self.y * other.y, self.z * other.z};
    }
    /// Unguarded: a zero component of `other` gives an infinity or NaN.
    static Engine::Vector3 Div(Engine::Vector3 self, Engine::Vector3 other) {
        return {self.x / other.x, self.y / other.y, self.z / other.z};
    }
    static Engine::Vector3 InverseScale(Engine::Vector3 self, Engine::Vector3 other) { return Div(self, other); }
    /// For each component, self's when it is greater, else other's.
    static Engine::Vector3 Max(Engine::Vector3 self, Engine::Vector3 other);
    /// For each component, self's when it is smaller, else other's.
    static Engine::Vector3 Min(Engine::Vector3 self, Engine::Vector3 other);
    /// max(x, max(y, z)), each comparison taking the first when greater.
    static float MaxComponent(Engine::Vector3 self);
    static bool IsNaN(Engine::Vector3 self);
    static bool IsAnyComponentNaN(Engine::Vector3 self) { return IsNaN(self); }
    static bool IsInfinity(Engine::Vector3 self);
    static bool IsAnyComponentInfinity(Engine::Vector3 self) { return IsInfinity(self); }
    /// True when the normalised vectors' dot product is at least 0.
    static bool IsSameDirection(Engine::Vector3 self, Engine::Vector3 other);
    /// Components drawn x first, each in [0, 1], from the engine's global source.
    static Engine::Vector3 GetRandom01();
    /// Every combination, x varying slowest and z fastest.
    static std::vector<Engine::Vector3> GetCartesianProduct(const std::vector<float>& optionsX,
                                                            const std::vector<float>& optionsY,
                                                            const std::vector<float>& optionsZ);
    /// The 8 corners of the cube of edge `scale` centred on the origin, from
    /// (-s/2, -s/2, -s/2) to (s/2, s/2, s/2), z varying fastest.
    static std::vector<Engine::Vector3> GetCubeVertices(float scale);
    /// "(x, y, z)" in the invariant general format (up to 7 significant digits).
    static std::string ToStringInvariant(Engine::Vector3 self);
    static std::string ToInvariantString(Engine::Vector3 self) { return ToStringInvariant(self); }
    static Engine::Vector4 ToVector4(Engine::Vector3 self, float w) { return {self.x, self.y, self.z, w}; }
    /// Reads "(x, y, z)" (parentheses optional, any number style, invariant
    /// culture); anything else is logged and gives the zero vector. The
    /// vector extended is not used.
    static Engine::Vector3 Parse(Engine::Vector3 self, std::string_view text);
};

}  // namespace Tamsel::Extensions
