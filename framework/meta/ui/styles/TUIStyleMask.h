// Which parts of a style a control takes: its background colours, its sound
// effects, its text colours. A control keeps one mask per platform (a
// PlatformStyleMaskDictionary) and a default for the others.
#pragma once

#include "engine/content/EnumNames.h"

namespace Tamsel::UI {

#define TAMSEL_TUI_STYLE_MASK(X) X(Background, 1) X(SoundEffects, 2) X(Text, 4) X(Default, 2147483647)
ENGINE_ENUM(TUIStyleMask, int, TAMSEL_TUI_STYLE_MASK)

constexpr TUIStyleMask operator|(TUIStyleMask a, TUIStyleMask b) {
    return static_cast<TUIStyleMask>(static_cast<int>(a) | static_cast<int>(b));
}
/// True when every bit of `bits` is set in `mask`.
constexpr bool HasStyleBits(TUIStyleMask mask, TUIStyleMask bits) {
    return (static_cast<int>(mask) & static_cast<int>(bits)) == static_cast<int>(bits);
}

#define TAMSEL_TUI_BUTTON_STYLE(X) X(Default, 0) X(Alternate, 1)
ENGINE_ENUM(TUIButtonStyle, int, TAMSEL_TUI_BUTTON_STYLE)

}  // namespace Tamsel::UI
