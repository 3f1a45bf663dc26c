#include "framework/flow_ui/sprites/builder/AtlasBuilderResolution.h"

#include <cmath>

namespace Tamsel::Sprites::AtlasBuilder {

float AtlasBuilderResolution::Reuse() const { return std::isnan(_reuse) ? 0.0f : _reuse; }

}  // namespace Tamsel::Sprites::AtlasBuilder
