// The choices of the atlas build settings: how textures are packed (single
// bits, so several rules can be tried in one build), which shader the built
// atlases draw with, and how the atlas textures are compressed.
#pragma once

#include "engine/content/EnumNames.h"

namespace Tamsel::Sprites::AtlasBuilder {

#define TamselSpritePackingAlgorithm_LIST(X) \
    X(BestAreaFit, 1)                        \
    X(BestLongSideFit, 2)                    \
    X(BestShortSideFit, 4)                   \
    X(BottomLeftRule, 8)
ENGINE_ENUM(TamselSpritePackingAlgorithm, int, TamselSpritePackingAlgorithm_LIST)

/// The rules set in both.
constexpr TamselSpritePackingAlgorithm operator|(TamselSpritePackingAlgorithm a, TamselSpritePackingAlgorithm b) {
    return static_cast<TamselSpritePackingAlgorithm>(static_cast<int>(a) | static_cast<int>(b));
}
/// True when `set` includes `rule`.
constexpr bool HasPackingAlgorithm(TamselSpritePackingAlgorithm set, TamselSpritePackingAlgorithm rule) {
    return (static_cast<int>(set) & static_cast<int>(rule)) != 0;
}

#define TamselSpriteShaderType_LIST(X) \
    X(PreMultipliedAlpha, 0)           \
    X(BlendAlpha, 1)                   \
    X(Custom, 2)
ENGINE_ENUM(TamselSpriteShaderType, int, TamselSpriteShaderType_LIST)

#define TamselSpriteTextureCompression_LIST(X) \
    X(Uncompressed, 0)                         \
    X(Reduced16Bit, 1)                         \
    X(Compressed, 2)
ENGINE_ENUM(TamselSpriteTextureCompression, int, TamselSpriteTextureCompression_LIST)

}  // namespace Tamsel::Sprites::AtlasBuilder
