// The settings one atlas build runs with: shader, bilinear-filtering fix,
// scale, packing rules, padding, dicing, vertex reduction, identical-texture
// detection, compression and the platforms' texture formats, the discard
// colour and the file handling of the build. A plain record of the build
// step; nothing in the running game reads it.
#pragma once

#include <memory>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color32.h"
#include "engine/render/RenderEnums.h"
#include "engine/render/Shader.h"
#include "framework/flow_ui/sprites/builder/TamselSpriteBuildEnums.h"

namespace Tamsel::Sprites {

class TamselSpriteAtlasBuildSettings {
public:
    static constexpr int DefaultMaxVerticesCount = 2;

    AtlasBuilder::TamselSpriteShaderType ShaderType = AtlasBuilder::TamselSpriteShaderType::BlendAlpha;
    std::shared_ptr<Engine::Shader> CustomShader;  // used with ShaderType Custom; stored by shader name
    bool FixBilinearFiltering = true;
    int BilinearFilteringPassCount = 1;
    float ScaleFactor = 1.0f;
    AtlasBuilder::TamselSpritePackingAlgorithm PackAlgorithms =
        AtlasBuilder::TamselSpritePackingAlgorithm::BottomLeftRule;
    bool DiscardPaddedTransparency = true;
    bool UseExtraPadding = false;
    int ExtraPadding = 2;
    bool UseDicing = false;
    bool NormalizeVertices = false;
    int MaxVerticesCount = DefaultMaxVerticesCount;
    bool DetectIdentical = false;
    float ColorTolerance = 0.02f;
    float AlphaTolerance = 0.05f;
    bool CanCreateMultipleAtlases = true;
    AtlasBuilder::TamselSpriteTextureCompression AtlasCompression =
        AtlasBuilder::TamselSpriteTextureCompression::Uncompressed;
    Engine::TextureFormat iPhoneTextureFormat = Engine::TextureFormat::ETC2_RGBA8;
    Engine::TextureFormat AndroidTextureFormat = Engine::TextureFormat::ETC2_RGBA8;
    bool UseDithering = false;
    Engine::Color32 DiscardColor{255, 0, 255, 255};
    Engine::Color32 DiscardColorTolerance{0, 0, 0, 0};
    bool AutoSyncFiles = true;
    bool UseDiscardColor = false;
    bool UseResolutionInName = true;
    bool DeleteSourceTextures = false;
    bool UseSpriteGroups = false;

    /// A new settings object read back from this one's stored form.
    std::shared_ptr<TamselSpriteAtlasBuildSettings> Copy() const;
    /// Overwrites this one from `other`'s stored form (nothing when `other` is missing).
    void CopyFrom(const TamselSpriteAtlasBuildSettings* other);

    static void DescribeFields(Engine::FieldTable<TamselSpriteAtlasBuildSettings>& f);
};

}  // namespace Tamsel::Sprites
