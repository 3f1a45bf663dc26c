/*
 * Looks up and counts the materials of one atlas resolution and writes its scale as a label.
 */
#include "framework/flow_ui/sprites/AtlasDataResolution.h"

#include <charconv>
#include <set>
#include "engine/content/FieldTable.h"

#include "engine/assets/AssetReferenceFieldCodec.h"
#include "engine/content/FieldCodecs.h"

namespace Tamsel::Sprites {

std::shared_ptr<Engine::AssetCatalog::AssetReference> AtlasDataResolution::GetMaterialAssetReference(
    std::string_view guid) const {
    if (!_materialAssetReferences) return nullptr;
    for (const auto& reference : *_materialAssetReferences)
        if (reference != nullptr && reference->AssetGUID() == guid) return reference;
    return nullptr;
}

int AtlasDataResolution::GetMaterialCount() const {
    // A present list is counted whole, with null and repeated entries. Without one, the distinct
    // Material texts of the sprites are counted: sprites using a, a and b give 2.
    if (_materialAssetReferences) return static_cast<int>(_materialAssetReferences->size());
    std::set<std::string> paths;
    for (const auto& [name, data] : _spriteDataList.TamselSpriteDictionaryData()) paths.insert(data.Material);
    return static_cast<int>(paths.size());
}

std::string AtlasDataResolution::ResolutionText(float scale) {
    // Written front to back in one buffer: inserting "@" in front of a
    // temporary text shifts its characters, which g++ 12 at -O2 misreads as
    // an overlapping copy.
    char buffer[32];
    buffer[0] = '@';
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // whatever the locale: 1 becomes "@1x" and 0.5 becomes "@0.5x". The end given here keeps one
    // byte free for the "x".
    const auto result = std::to_chars(buffer + 1, buffer + sizeof buffer - 1, scale);
    *result.ptr = 'x';
    return std::string(buffer, result.ptr + 1);
}

std::string AtlasDataResolution::ToString() const { return ResolutionText(_scale); }

void AtlasDataResolution::DescribeFields(Engine::FieldTable<AtlasDataResolution>& f) {
    f.Field("_scale", &AtlasDataResolution::_scale);
    f.Field("_spriteDataList", &AtlasDataResolution::_spriteDataList);
    f.Field("_materialAssetReferences", &AtlasDataResolution::_materialAssetReferences);
}

}  // namespace Tamsel::Sprites
