// A sprite atlas as the running game reads it: the ordered sprite names (a
// sprite's index is its place in that list) and, per resolution from the
// highest scale to the lowest, each sprite's geometry and material. The last
// resolution is the default and holds every sprite; the others may hold
// fewer. The atlas builder writes this data asset; nothing changes it at run
// time.
//
// Its document ("UI/Atlases/..."):
//     {"type": "Tamsel.Sprites.TamselSpriteAtlasData", "fields": {
//        "_atlasName": "Hud", "_createdVersion": "1.0", "_sprites": ["Star", "Heart"],
//        "_resolutions": [
//          {"_scale": 2, "_spriteDataList": {"_keys": ["Star"], "_values": [{"Name": "Star",
//             "Vertices": [[0, 0, 0], ...], "Uvs": [[0, 1], ...], "Material": "UI/Atlases/Hud@2x"}]}},
//          {"_scale": 1, "_spriteDataList": {...every sprite...}}]}}
#pragma once

#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/sprites/AtlasDataResolution.h"
#include "framework/flow_ui/sprites/SpriteData.h"

namespace Engine {
class AssetPack;
}  // namespace Engine

namespace Tamsel::Sprites {

class TamselSpriteAtlasData : public Engine::DataAsset {
public:
    static constexpr int InvalidResolutionIndex = -1;

    const std::string& AtlasName() const { return _atlasName; }
    void SetAtlasName(std::string value) { _atlasName = std::move(value); }
    /// Highest scale first; the last is the default.
    const std::vector<AtlasDataResolution>& Resolutions() const { return _resolutions; }
    const std::vector<std::string>& Sprites() const { return _sprites; }
    int SpriteCount() const { return static_cast<int>(_sprites.size()); }

    const std::string& CreatedVersion() const { return _createdVersion; }
    /// Only the editor outside play mode may change the versions.
    void SetCreatedVersion(std::string value);
    const std::string& GeneratedVersion() const { return _generatedVersion; }
    void SetGeneratedVersion(std::string value);

    /// The loaded asset pack the atlas came from (not stored): the content
    /// services set it when they link a pack, and sprites of the atlas then
    /// take their materials from it.
    Engine::AssetPack* SourceBundle() const;
    void SetSourceBundle(Engine::AssetPack* value);

    /// The sprites of the current resolution (GetCurrentResolutionSpriteDatas).
    std::vector<SpriteData> SpriteDataList() const { return GetCurrentResolutionSpriteDatas(); }

    /// The index of a sprite name in Sprites, or -1.
    int IndexOf(std::string_view name) const;

    /// The data of sprite `index` in the default (last) resolution.
    const SpriteData* GetSpriteDataByIndex(int index) const;
    /// The data of sprite `index` in resolution number `resolution`; null
    /// when there is no such resolution, index or entry.
    const SpriteData* GetSpriteDataByIndex(int resolution, int index) const;
    /// The data of sprite `index` in the current resolution, which is chosen
    /// at the first call and kept.
    virtual const SpriteData* GetCurrentResolutionSpriteDataByIndex(int index);
    /// Every sprite of the current resolution, chosen afresh.
    virtual std::vector<SpriteData> GetCurrentResolutionSpriteDatas() const;
    /// The resolution the screen scale suits best, regardless of what it
    /// holds: the highest scale not above the screen scale, the lowest when
    /// none fits; the last while the game is not running; -1 without any.
    virtual int GetCurrentResolutionIndex() const;

    void OnAfterDeserialize() override { _currentResolutionIndex = InvalidResolutionIndex; }

    static void DescribeFields(Engine::FieldTable<TamselSpriteAtlasData>& f);

private:
    std::vector<AtlasDataResolution> _resolutions;  // highest scale first
    std::vector<std::string> _sprites;              // sprite names by index
    std::string _atlasName;
    std::string _createdVersion;
    std::string _generatedVersion;
    int _currentResolutionIndex = InvalidResolutionIndex;  // chosen once, not stored
    Engine::Ref<Engine::AssetPack> _sourceBundle;          // the pack it came from, not stored
};

}  // namespace Tamsel::Sprites
