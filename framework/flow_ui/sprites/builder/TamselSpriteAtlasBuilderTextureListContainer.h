// A list of source textures of an atlas build, with the list operations the
// builder's editor uses and a natural sort by sprite name ("frame2" before
// "frame10").
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/sprites/builder/TamselSpriteAtlasBuilderTextureInfo.h"

namespace Tamsel::Sprites::AtlasBuilder {

class TamselSpriteAtlasBuilderTextureListContainer {
public:
    using Match = std::function<bool(const TamselSpriteAtlasBuilderTextureInfo&)>;

    /// The pattern names are split by: a run of digits or a run of non-digits.
    static constexpr std::string_view s_regex = "\\d+|\\D+";

    std::vector<TamselSpriteAtlasBuilderTextureInfo> TextureInfos;

    /// The entry at `index`; ArgumentOutOfRangeException ("index") outside the list.
    TamselSpriteAtlasBuilderTextureInfo& operator[](int index);
    const TamselSpriteAtlasBuilderTextureInfo& operator[](int index) const;
    int Count() const { return static_cast<int>(TextureInfos.size()); }
    void Clear() { TextureInfos.clear(); }
    /// ArgumentOutOfRangeException ("index") outside the list.
    void RemoveAt(int index);
    /// ArgumentOutOfRangeException ("index" or "count") when the range leaves the list.
    void RemoveRange(int index, int count);
    /// The first entry `match` accepts, or -1.
    int FindIndex(const Match& match) const;

    /// An entry's path equals `path` (ordinal).
    bool Contains(std::string_view path) const;
    /// Appends a new entry for the path.
    void Add(std::string path);
    void AddTextureInfo(TamselSpriteAtlasBuilderTextureInfo texture);
    /// Removes the first entry `match` accepts (nothing when none does).
    void Remove(const Match& match);
    void SetOverlapForAll(bool overlap);
    /// Orders the entries with CompareTextureName; entries that compare equal keep their order.
    void SortByName();

    /// Missing or unnamed entries first (equal among themselves), then by
    /// NaturalSort of the names. Negative, 0 or positive.
    static int CompareTextureName(const TamselSpriteAtlasBuilderTextureInfo* texture1,
                                  const TamselSpriteAtlasBuilderTextureInfo* texture2);
    /// Compares names with their digit runs as numbers: each run that fits a
    /// 32-bit integer is zero-padded to the longest run of either name, then
    /// the texts are compared letter case last. Negative, 0 or positive.
    static int NaturalSort(std::string_view string1, std::string_view string2);

    static void DescribeFields(Engine::FieldTable<TamselSpriteAtlasBuilderTextureListContainer>& f);
};

}  // namespace Tamsel::Sprites::AtlasBuilder
