// Ease values as the text that scene documents store ("InOutSine"), for the
// field tables of the game's tweening components.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/motion/Ease.h"

namespace Tamsel::Racing::EaseField {

inline std::string ToText(Engine::Tweening::Ease ease) { return Engine::Tweening::ToString(ease); }

/// Throws on a text that names no ease.
inline Engine::Tweening::Ease FromText(std::string_view text) {
    Engine::Tweening::Ease ease{};
    if (!Engine::Tweening::TryParseEase(text, ease)) throw std::invalid_argument("unknown ease");
    return ease;
}

}  // namespace Tamsel::Racing::EaseField
