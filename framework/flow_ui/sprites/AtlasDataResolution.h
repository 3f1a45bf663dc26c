// One resolution of a sprite atlas (scale 1 for the base size, 2 for twice
// as many pixels, ...): every sprite it holds by name, and the asset-catalog
// references of the materials it draws with.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/sprites/TamselSpriteDictionary.h"

namespace Tamsel::Sprites {

class AtlasDataResolution {
public:
    using MaterialReferenceList = std::vector<std::shared_ptr<Engine::AssetCatalog::AssetReference>>;

    AtlasDataResolution() = default;
    explicit AtlasDataResolution(float scale) : _scale(scale) {}

    float Scale() const { return _scale; }
    void SetScale(float value) { _scale = value; }
    DictionaryStringSpriteData& SpriteDataList() { return _spriteDataList; }
    const DictionaryStringSpriteData& SpriteDataList() const { return _spriteDataList; }
    /// None for a resolution built in code; a list (maybe empty) for one read from a file.
    const std::optional<MaterialReferenceList>& MaterialAssetReferences() const { return _materialAssetReferences; }
    void SetMaterialAssetReferences(std::optional<MaterialReferenceList> value) {
        _materialAssetReferences = std::move(value);
    }

    /// The first reference whose asset id is `guid`, or null.
    std::shared_ptr<Engine::AssetCatalog::AssetReference> GetMaterialAssetReference(std::string_view guid) const;
    /// The number of catalog references when there is a list; otherwise the
    /// number of distinct material paths among the sprites.
    int GetMaterialCount() const;
    /// Empties the sprite map (the stored lists stay until the next save).
    void ClearData() { _spriteDataList.Clear(); }
    /// "@" + scale + "x", e.g. "@2x".
    std::string ToString() const;

    static void DescribeFields(Engine::FieldTable<AtlasDataResolution>& f);

    /// "@" + a scale in the default number format + "x" ("@2x", "@1.5x").
    static std::string ResolutionText(float scale);

private:
    float _scale = 1.0f;                                            // pixel scale
    DictionaryStringSpriteData _spriteDataList;                     // sprite name to its data
    std::optional<MaterialReferenceList> _materialAssetReferences;  // catalog materials
};

}  // namespace Tamsel::Sprites
