/*
 * Stateless helpers for 2-component float vectors; only the random one touches shared state, the
 * engine's random source, and the text one formats through NumberText.
 */
#include "framework/core/extensions/Vector2Extensions.h"

#include <cmath>

#include "engine/Random.h"
#include "framework/core/json/NumberText.h"

namespace Tamsel::Extensions {

Engine::Vector2 Vector2Extensions::Abs(Engine::Vector2 self) { return {std::fabs(self.x), std::fabs(self.y)}; }

// A comparison with NaN is false, so a NaN in either vector selects other's component: a NaN in
// self is dropped, one in other is kept.
Engine::Vector2 Vector2Extensions::Max(Engine::Vector2 self, Engine::Vector2 other) {
    return {self.x > other.x ? self.x : other.x, self.y > other.y ? self.y : other.y};
}

Engine::Vector2 Vector2Extensions::Min(Engine::Vector2 self, Engine::Vector2 other) {
    return {self.x < other.x ? self.x : other.x, self.y < other.y ? self.y : other.y};
}

bool Vector2Extensions::IsNaN(Engine::Vector2 self) { return std::isnan(self.x) || std::isnan(self.y); }

bool Vector2Extensions::IsInfinity(Engine::Vector2 self) { return std::isinf(self.x) || std::isinf(self.y); }

bool Vector2Extensions::IsSameDirection(Engine::Vector2 self, Engine::Vector2 other) {
    // (1, 0) and (0, 1) have a dot product of 0 and pass; (1, 0) and (-1, 0) give -1 and fail.
    return Engine::Vector2::Dot(self.normalized(), other.normalized()) >= 0.0f;
}

Engine::Vector2 Vector2Extensions::GetRandom01() {
    const float x = Engine::Random::value();
    const float y = Engine::Random::value();
    return {x, y};
}

std::vector<Engine::Vector2> Vector2Extensions::GetCartesianProduct(const std::vector<float>& optionsX,
                                                                    const std::vector<float>& optionsY) {
    std::vector<Engine::Vector2> out;
    out.reserve(optionsX.size() * optionsY.size());
    // {1, 2} and {3, 4} give (1, 3), (1, 4), (2, 3), (2, 4); an empty list on either side gives an
    // empty result.
    for (float x : optionsX)
        for (float y : optionsY) out.emplace_back(x, y);
    return out;
}

std::string Vector2Extensions::ToStringInvariant(Engine::Vector2 self) {
    std::string text = "(";
    text += NumberText::FormatGeneral(self.x, 7);
    text += ", ";
    text += NumberText::FormatGeneral(self.y, 7);
    text += ')';
    return text;
}

}  // namespace Tamsel::Extensions
