#include "framework/flow_ui/sprites/builder/TamselSpriteAtlasBuilder.h"

namespace Tamsel::Sprites::AtlasBuilder {

void TamselSpriteAtlasBuilder::Initialize() {
    if (_resolutions.empty()) _resolutions.emplace_back();
}

}  // namespace Tamsel::Sprites::AtlasBuilder
