// The builder's theme tray.
// Stand-in: the tray itself, which comes with the track builder.
// It holds only what the rest of the game relies on so far: the themes of
// the tray (the last value is the newest theme; NONE and DEFAULT never count
// as a theme a track uses).
#pragma once

#include "engine/content/EnumNames.h"

namespace Tamsel::Racing {

class ThemeTray {
public:
#define THEME_TRAY_THEME_LIST(X) \
    X(NONE, 0) X(DEFAULT, 1) X(DINO, 2) X(ATLANTIS, 3) X(SKYVANE, 4) X(FROSTLINGS, 5) X(QUIVLETS, 6) X(KRAGGEN_DROME, 7)
    ENGINE_NESTED_ENUM(eTrayTheme, int, THEME_TRAY_THEME_LIST)
};

}  // namespace Tamsel::Racing
