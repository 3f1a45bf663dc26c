// The easing curves of interpolation animations.
#pragma once

#include <utility>  // EnumNames.h uses std::in_range

#include "engine/content/EnumNames.h"

namespace Tamsel::Animations::Interpolation {

#define TAMSEL_INTERPOLATION_EASE_TYPES(X) X(Linear, 0) X(Quad, 1) X(Expo, 2) X(Cubique, 3) X(QuadEaseOut, 4)
ENGINE_ENUM(InterpolationEaseInOutType, int, TAMSEL_INTERPOLATION_EASE_TYPES)

}  // namespace Tamsel::Animations::Interpolation
