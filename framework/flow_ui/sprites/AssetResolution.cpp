#include "framework/flow_ui/sprites/AssetResolution.h"

#include "framework/flow_ui/sprites/AtlasDataResolution.h"

namespace Tamsel::Sprites {

std::string AssetResolution::ToString() const { return AtlasDataResolution::ResolutionText(_scale); }

int AssetResolution::CompareTo(const AssetResolution& other) const {
    if (_scale > other._scale) return -1;
    if (_scale < other._scale) return 1;
    return 0;
}

}  // namespace Tamsel::Sprites
