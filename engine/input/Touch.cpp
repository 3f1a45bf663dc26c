/*
 * Converts touch phases to and from text through one table built from the header's phase list, so
 * both directions agree on the names.
 */
#include "engine/input/Touch.h"

#include <charconv>

namespace Engine {

namespace {
struct PhaseName {
    TouchPhase phase;
    std::string_view name;
};
constexpr PhaseName kPhases[] = {
#define ENGINE_TOUCH_PHASE_ROW(name, value) {TouchPhase::name, #name},
    ENGINE_TOUCH_PHASES(ENGINE_TOUCH_PHASE_ROW)
#undef ENGINE_TOUCH_PHASE_ROW
};
}  // namespace

std::string_view ToString(TouchPhase phase) {
    for (const auto& p : kPhases)
        if (p.phase == phase) return p.name;
    return {};
}

std::optional<TouchPhase> ParseTouchPhase(std::string_view text) {
    for (const auto& p : kPhases)
        if (p.name == text) return p.phase;
    // Anything that is no name must be a whole number from 0 to 4: "3" gives Ended, while "3x" and
    // "7" give nothing.
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc{} && !text.empty() && end == text.data() + text.size() && value >= 0 && value <= 4)
        return static_cast<TouchPhase>(value);
    return std::nullopt;
}

}  // namespace Engine
