// The half of a directional button that a finger is on.
#pragma once

#include <utility>  // EnumNames.h uses std::in_range

#include "engine/content/EnumNames.h"

namespace Tamsel::UI {

#define TAMSEL_UI_BUTTON_DIRECTIONS(X) X(None, 0) X(Left, 1) X(Right, 2)
ENGINE_ENUM(UIButtonDirection, int, TAMSEL_UI_BUTTON_DIRECTIONS)

}  // namespace Tamsel::UI
