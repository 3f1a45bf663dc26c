/*
 * Looks keys up by name or number in one table built from ENGINE_KEY_CODES, the list that also
 * makes the enum, so the two stay in step.
 */
#include "engine/input/KeyCode.h"

#include <charconv>

namespace Engine {

namespace {
struct KeyName {
    KeyCode key;
    std::string_view name;
};

constexpr KeyName kKeys[] = {
#define ENGINE_KEY_ROW(name, value) {KeyCode::name, #name},
    ENGINE_KEY_CODES(ENGINE_KEY_ROW)
#undef ENGINE_KEY_ROW
};
}  // namespace

std::string_view ToString(KeyCode key) {
    for (const auto& k : kKeys)
        if (k.key == key) return k.name;
    return {};
}

bool IsKnownKeyCode(int value) {
    for (const auto& k : kKeys)
        if (static_cast<int>(k.key) == value) return true;
    return false;
}

std::optional<KeyCode> ParseKeyCode(std::string_view text) {
    for (const auto& k : kKeys)
        if (k.name == text) return k.key;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text and be in the table: "27" gives Escape, while "27x" and
    // "28" give nothing.
    if (error == std::errc{} && end == text.data() + text.size() && !text.empty() && IsKnownKeyCode(value))
        return static_cast<KeyCode>(value);
    return std::nullopt;
}

}  // namespace Engine
