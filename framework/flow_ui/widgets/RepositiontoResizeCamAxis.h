// Which screen axes a layout or touch widget follows: both, x only or y only
// (the resize repositioning's axis choice, which the game's touch pad uses
// for the finger motion it counts).
#pragma once

#include <utility>  // EnumNames.h uses std::in_range

#include "engine/content/EnumNames.h"

namespace Tamsel::UI {

#define TAMSEL_REPOSITION_AXES(X) X(XAndY, 0) X(XOnly, 1) X(YOnly, 2)
ENGINE_ENUM(RepositiontoResizeCamAxis, int, TAMSEL_REPOSITION_AXES)

}  // namespace Tamsel::UI
