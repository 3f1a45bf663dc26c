// The coordinate planes that 3D points are projected onto: Xy keeps (x, y),
// Yz keeps (y, z), Xz keeps (x, z). Named so scene documents can say "Xz".
#pragma once

#include <utility>

#include "engine/content/EnumNames.h"

namespace Tamsel::Mathematics {

#define Tamsel_PlaneType_LIST(X) X(Xy, 0) X(Yz, 1) X(Xz, 2)
ENGINE_ENUM(PlaneType, int, Tamsel_PlaneType_LIST)

}  // namespace Tamsel::Mathematics
