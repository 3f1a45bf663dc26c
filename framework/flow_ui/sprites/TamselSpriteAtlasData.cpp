/*
 * Looks up a sprite's geometry and material by name, index and resolution. A name becomes an index
 * through the shared name list, and a lookup turns that index back into the name to search one
 * resolution's dictionary, so an index means the same sprite in every resolution. Callers that
 * give no resolution get either the last one or the one chosen from the screen scale.
 */
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/Application.h"
#include "engine/assets/AssetPack.h"
#include "engine/content/FieldCodecs.h"
#include "framework/flow_ui/sprites/TamselSprite.h"

namespace Tamsel::Sprites {

namespace {

bool CanEditVersions() { return Engine::Application::isEditor() && !Engine::Application::isPlaying(); }

}  // namespace

void TamselSpriteAtlasData::SetCreatedVersion(std::string value) {
    // Outside the editor, or in play mode, the new value is dropped silently.
    if (CanEditVersions()) _createdVersion = std::move(value);
}

void TamselSpriteAtlasData::SetGeneratedVersion(std::string value) {
    if (CanEditVersions()) _generatedVersion = std::move(value);
}

Engine::AssetPack* TamselSpriteAtlasData::SourceBundle() const { return _sourceBundle.get(); }

void TamselSpriteAtlasData::SetSourceBundle(Engine::AssetPack* value) { _sourceBundle = value; }

int TamselSpriteAtlasData::IndexOf(std::string_view name) const {
    auto it = std::find(_sprites.begin(), _sprites.end(), name);
    return it == _sprites.end() ? -1 : static_cast<int>(it - _sprites.begin());
}

const SpriteData* TamselSpriteAtlasData::GetSpriteDataByIndex(int index) const {
    return GetSpriteDataByIndex(static_cast<int>(_resolutions.size()) - 1, index);
}

const SpriteData* TamselSpriteAtlasData::GetSpriteDataByIndex(int resolution, int index) const {
    if (resolution < 0 || resolution >= static_cast<int>(_resolutions.size())) return nullptr;
    if (index < 0 || index >= SpriteCount()) return nullptr;
    return _resolutions[static_cast<std::size_t>(resolution)].SpriteDataList().Find(
        _sprites[static_cast<std::size_t>(index)]);
}

const SpriteData* TamselSpriteAtlasData::GetCurrentResolutionSpriteDataByIndex(int index) {
    if (_resolutions.empty()) return nullptr;
    // Kept until the data is deserialized again, so a later change of screen scale does not move
    // it, while GetCurrentResolutionSpriteDatas does follow such a change.
    if (_currentResolutionIndex == InvalidResolutionIndex) _currentResolutionIndex = GetCurrentResolutionIndex();
    return GetSpriteDataByIndex(_currentResolutionIndex, index);
}

std::vector<SpriteData> TamselSpriteAtlasData::GetCurrentResolutionSpriteDatas() const {
    std::vector<SpriteData> out;
    const int current = GetCurrentResolutionIndex();
    if (current < 0) return out;
    for (const auto& [name, data] :
         _resolutions[static_cast<std::size_t>(current)].SpriteDataList().TamselSpriteDictionaryData())
        out.push_back(data);
    return out;
}

int TamselSpriteAtlasData::GetCurrentResolutionIndex() const {
    const int last = static_cast<int>(_resolutions.size()) - 1;
    if (last < 0) return InvalidResolutionIndex;
    if (!Engine::Application::isPlaying()) return last;
    const float screenScale = TamselSprite::ScreenScale();
    int candidate = last;
    // Walks up from the lowest scale and stops at the first one too large, which relies on the
    // highest-first order. With scales 4, 2, 1 and a screen scale of 3 it passes 1 and 2, stops at
    // 4 and returns index 1; at 0.5 it stops at once and returns index 2.
    for (int i = last; i >= 0; --i) {
        if (_resolutions[static_cast<std::size_t>(i)].Scale() > screenScale) return candidate;
        candidate = i;
    }
    // No scale exceeded the screen's, so the highest one fits.
    return 0;
}

void TamselSpriteAtlasData::DescribeFields(Engine::FieldTable<TamselSpriteAtlasData>& f) {
    f.Field("_resolutions", &TamselSpriteAtlasData::_resolutions);
    f.Field("_sprites", &TamselSpriteAtlasData::_sprites);
    f.Field("_atlasName", &TamselSpriteAtlasData::_atlasName);
    f.Field("_createdVersion", &TamselSpriteAtlasData::_createdVersion);
    f.Field("_generatedVersion", &TamselSpriteAtlasData::_generatedVersion);
}

}  // namespace Tamsel::Sprites
