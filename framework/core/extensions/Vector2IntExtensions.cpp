#include "framework/core/extensions/Vector2IntExtensions.h"

#include <string>
#include <vector>

#include "engine/Debug.h"
#include "framework/core/extensions/AnyNumberText.h"
#include "framework/core/extensions/VectorText.h"

namespace Tamsel::Extensions {

Engine::Vector2Int Vector2IntExtensions::Parse(Engine::Vector2Int /*self*/, std::string_view text) {
    const std::string stripped = VectorText::WithoutParentheses(text);
    const std::vector<std::string_view> parts = VectorText::Split(stripped);
    int values[2] = {};
    bool ok = parts.size() == 2;
    // Every text is read in the invariant culture, which is also the current one.
    for (std::size_t i = 0; ok && i < 2; ++i) ok = AnyNumberText::TryParseInt(parts[i], values[i]);
    if (ok) return {values[0], values[1]};
    Engine::Debug::LogWarning("Cannot parse text: " + stripped);
    return Engine::Vector2Int::zero;
}

}  // namespace Tamsel::Extensions
