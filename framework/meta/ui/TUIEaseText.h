// How the styled controls' ease fields read and write: by the ease's name
// ("InQuad"); a name that names no ease is refused.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/motion/Ease.h"

namespace Tamsel::UI {

inline std::string EaseToText(Engine::Tweening::Ease ease) { return Engine::Tweening::ToString(ease); }

inline Engine::Tweening::Ease EaseFromText(std::string_view text) {
    Engine::Tweening::Ease ease{};
    if (!Engine::Tweening::TryParseEase(text, ease)) throw std::invalid_argument("unknown ease");
    return ease;
}

}  // namespace Tamsel::UI
