/*
 * Helpers for 3-component float vectors that keep no state of their own. The cube corners come
 * from the Cartesian product, so they inherit its order. Parsing goes through VectorText for the
 * splitting and AnyNumberText for the numbers, and ends in a logged warning and the zero vector
 * when either step does not fit.
 */
#include "framework/core/extensions/Vector3Extensions.h"

#include <cmath>

#include "engine/Debug.h"
#include "engine/Random.h"
#include "framework/core/extensions/AnyNumberText.h"
#include "framework/core/extensions/VectorText.h"
#include "framework/core/json/NumberText.h"

namespace Tamsel::Extensions {

Engine::Vector3 Vector3Extensions::Abs(Engine::Vector3 self) {
    return {std::fabs(self.x), std::fabs(self.y), std::fabs(self.z)};
}

Engine::Vector3 Vector3Extensions::Max(Engine::Vector3 self, Engine::Vector3 other) {
    return {self.x > other.x ? self.x : other.x, self.y > other.y ? self.y : other.y,
            self.z > other.z ? self.z : other.z};
}

Engine::Vector3 Vector3Extensions::Min(Engine::Vector3 self, Engine::Vector3 other) {
    return {self.x < other.x ? self.x : other.x, self.y < other.y ? self.y : other.y,
            self.z < other.z ? self.z : other.z};
}

float Vector3Extensions::MaxComponent(Engine::Vector3 self) {
    // NaN is treated unevenly because a false comparison takes the second operand: a NaN in x or y
    // alone is passed over, while a NaN in z reaches the result.
    const float yz = self.y > self.z ? self.y : self.z;
    return self.x > yz ? self.x : yz;
}

bool Vector3Extensions::IsNaN(Engine::Vector3 self) {
    return std::isnan(self.x) || std::isnan(self.y) || std::isnan(self.z);
}

bool Vector3Extensions::IsInfinity(Engine::Vector3 self) {
    return std::isinf(self.x) || std::isinf(self.y) || std::isinf(self.z);
}

bool Vector3Extensions::IsSameDirection(Engine::Vector3 self, Engine::Vector3 other) {
    return Engine::Vector3::Dot(self.normalized(), other.normalized()) >= 0.0f;
}

Engine::Vector3 Vector3Extensions::GetRandom01() {
    const float x = Engine::Random::value();
    const float y = Engine::Random::value();
    const float z = Engine::Random::value();
    return {x, y, z};
}

std::vector<Engine::Vector3> Vector3Extensions::GetCartesianProduct(const std::vector<float>& optionsX,
                                                                    const std::vector<float>& optionsY,
                                                                    const std::vector<float>& optionsZ) {
    std::vector<Engine::Vector3> out;
    out.reserve(optionsX.size() * optionsY.size() * optionsZ.size());
    // The combination of indices i, j and k lands at (i * sizeY + j) * sizeZ + k; callers that
    // index the result depend on this nesting.
    for (float x : optionsX)
        for (float y : optionsY)
            for (float z : optionsZ) out.emplace_back(x, y, z);
    return out;
}

std::vector<Engine::Vector3> Vector3Extensions::GetCubeVertices(float scale) {
    // A scale of 2 gives the options -1 and 1, so the list starts (-1, -1, -1), (-1, -1, 1). A
    // negative scale reverses the order of the corners.
    const std::vector<float> options{-scale / 2.0f, scale / 2.0f};
    return GetCartesianProduct(options, options, options);
}

std::string Vector3Extensions::ToStringInvariant(Engine::Vector3 self) {
    std::string text = "(";
    text += NumberText::FormatGeneral(self.x, 7);
    text += ", ";
    text += NumberText::FormatGeneral(self.y, 7);
    text += ", ";
    text += NumberText::FormatGeneral(self.z, 7);
    text += ')';
    return text;
}

Engine::Vector3 Vector3Extensions::Parse(Engine::Vector3 /*self*/, std::string_view text) {
    const std::string stripped = VectorText::WithoutParentheses(text);
    // The parts are views into stripped, which must outlive them. "(1, 2, 3)" splits into "1", "
    // 2" and " 3", spaces included; a decimal comma as in "1,5, 2, 3" makes four parts and fails.
    const std::vector<std::string_view> parts = VectorText::Split(stripped);
    float values[3] = {};
    bool ok = parts.size() == 3;
    // Testing ok first keeps parts[i] in bounds when the count is wrong, and stops at the first
    // number that does not read.
    for (std::size_t i = 0; ok && i < 3; ++i) ok = AnyNumberText::TryParseFloat(parts[i], values[i]);
    if (ok) return {values[0], values[1], values[2]};
    Engine::Debug::LogWarning("Cannot parse text: " + stripped);
    return Engine::Vector3::zero;
}

}  // namespace Tamsel::Extensions
