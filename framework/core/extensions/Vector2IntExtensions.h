// Parsing of 2-component integer vectors.
#pragma once

#include <string_view>

#include "engine/math/Vector2Int.h"

namespace Tamsel::Extensions {

class Vector2IntExtensions {
public:
    Vector2IntExtensions() = delete;

    /// Reads "(x, y)" (parentheses optional, any number style; a number with
    /// a fractional part does not read); anything else is logged and gives
    /// the zero vector. The vector extended is not used.
    static Engine::Vector2Int Parse(Engine::Vector2Int self, std::string_view text);
};

}  // namespace Tamsel::Extensions
