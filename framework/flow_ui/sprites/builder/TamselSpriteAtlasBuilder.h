// The scene component that carries an atlas's build configuration: the
// source textures (and texture groups), the resolutions to build, the build
// settings, and what the last build produced (atlas size and wastage, the
// atlas data, materials and textures). Data of the offline build step; the
// running game does not read it.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"
#include "framework/flow_ui/sprites/builder/AtlasBuilderResolution.h"
#include "framework/flow_ui/sprites/builder/TamselSpriteAtlasBuildSettings.h"
#include "framework/flow_ui/sprites/builder/TamselSpriteAtlasBuilderTextureListContainer.h"

namespace Tamsel::Sprites::AtlasBuilder {

class TamselSpriteAtlasBuilder : public Engine::Behaviour {
public:
    using TextureListContainer = TamselSpriteAtlasBuilderTextureListContainer;

    /// Materials of the built atlases.
    std::vector<std::shared_ptr<Engine::Material>> AtlasMaterials;
    /// The built atlas textures.
    std::vector<std::shared_ptr<Engine::Texture2D>> AtlasTextures;

    TextureListContainer& TextureInfoContainer() { return _textureInfoContainer; }
    const TextureListContainer& TextureInfoContainer() const { return _textureInfoContainer; }
    void SetTextureInfoContainer(TextureListContainer value) { _textureInfoContainer = std::move(value); }
    std::vector<TextureListContainer>& TextureGroupInfoContainers() { return _textureGroupInfoContainers; }
    const std::vector<TextureListContainer>& TextureGroupInfoContainers() const { return _textureGroupInfoContainers; }
    void SetTextureGroupInfoContainers(std::vector<TextureListContainer> value) {
        _textureGroupInfoContainers = std::move(value);
    }
    std::vector<AtlasBuilderResolution>& Resolutions() { return _resolutions; }
    const std::vector<AtlasBuilderResolution>& Resolutions() const { return _resolutions; }
    void SetResolutions(std::vector<AtlasBuilderResolution> value) { _resolutions = std::move(value); }
    TamselSpriteAtlasBuildSettings& Settings() { return _settings; }
    const TamselSpriteAtlasBuildSettings& Settings() const { return _settings; }
    void SetSettings(TamselSpriteAtlasBuildSettings value) { _settings = std::move(value); }

    int FinalAtlasWidth() const { return _finalAtlasWidth; }
    void SetFinalAtlasWidth(int value) { _finalAtlasWidth = value; }
    int FinalAtlasHeight() const { return _finalAtlasHeight; }
    void SetFinalAtlasHeight(int value) { _finalAtlasHeight = value; }
    float FinalAtlasWastage() const { return _finalAtlasWastage; }
    void SetFinalAtlasWastage(float value) { _finalAtlasWastage = value; }
    const std::shared_ptr<TamselSpriteAtlasData>& AtlasData() const { return _atlasData; }
    void SetAtlasData(std::shared_ptr<TamselSpriteAtlasData> value) { _atlasData = std::move(value); }

    /// The number of built atlas textures.
    int NumberOfAtlases() const { return static_cast<int>(AtlasTextures.size()); }

    /// Adds one resolution with the defaults when there is none.
    void Initialize();

    static void DescribeFields(Engine::FieldTable<TamselSpriteAtlasBuilder>& f);

private:
    TextureListContainer _textureInfoContainer;                                             // the source textures
    std::vector<TextureListContainer> _textureGroupInfoContainers{TextureListContainer{}};  // texture groups
    int _finalAtlasWidth = 0;  // size of the atlas built last
    int _finalAtlasHeight = 0;
    float _finalAtlasWastage = 0;  // wastage of the atlas built last, in percent
    std::vector<AtlasBuilderResolution> _resolutions;
    TamselSpriteAtlasBuildSettings _settings;
    std::shared_ptr<TamselSpriteAtlasData> _atlasData;  // written by the build
};

}  // namespace Tamsel::Sprites::AtlasBuilder
