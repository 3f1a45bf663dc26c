/*
 * Picks one image from the atlas and turns it into a mesh, vertex colours and a material request.
 * Changes of atlas, name or screen scale lead to Build, where PreBuild corrects the name, caches
 * the resolution index and copies the image data before the material is requested. BuildMesh fills
 * the mesh from that copy. The cached _resolution must go back to -1 whenever the atlas, name or
 * scale changes, and Build does nothing while _spriteId holds a legacy index.
 */
#include "framework/flow_ui/sprites/TamselSprite.h"

#include <algorithm>
#include <cctype>
#include "engine/content/FieldTable.h"

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/SystemInfo.h"
#include "engine/assets/AssetPack.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"

namespace Tamsel::Sprites {

float TamselSprite::s_customScreenScale = -1.0f;

namespace {

// Compared with a squared distance, so the limit is about 0.00001 in a single channel. One 8-bit
// step, 1/255, squares to about 0.000015 and counts as a change.
constexpr float kColorChangeThreshold = 1e-10f;

float SquaredDistance(const Engine::Color& a, const Engine::Color& b) {
    const float r = a.r - b.r;
    const float g = a.g - b.g;
    const float bl = a.b - b.b;
    const float al = a.a - b.a;
    return r * r + g * g + bl * bl + al * al;
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    // The casts to unsigned char are needed because std::tolower is undefined for negative char
    // values.
    auto it = std::search(text.begin(), text.end(), part.begin(), part.end(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
    return it != text.end();
}

bool InEditorOutsidePlay() { return Engine::Application::isEditor() && !Engine::Application::isPlaying(); }

}  // namespace

// --- Atlas and image ---

void TamselSprite::SetAtlasData(std::shared_ptr<TamselSpriteAtlasData> value) {
    if (value == _atlasData) return;
    _atlasData = std::move(value);
    // PreBuild indexes the atlas's resolutions with the cached value as it is, so an index chosen
    // for the old atlas must not survive.
    _resolution = -1;
    if (InEditorOutsidePlay() && _atlasData != nullptr) Clean();
    // With a null atlas Build returns early, leaving the mesh and the image data as they were.
    Build(true, false);
}

void TamselSprite::SetCurrentSprite(std::string value) {
    if (value == _currentSprite) return;
    // The name is stored unchecked; PreBuild swaps one the atlas lacks for the atlas's first.
    _currentSprite = std::move(value);
    Refresh(false, false);
}

int TamselSprite::SpriteId() const {
    if (_atlasData == nullptr) return -1;
    // A missing name gives a negative index, raised to 0. An atlas without sprites also yields 0,
    // so 0 does not prove that an image exists.
    const int index = std::max(_atlasData->IndexOf(_currentSprite), 0);
    return std::min(index, std::max(_atlasData->SpriteCount() - 1, 0));
}

void TamselSprite::SetSpriteId(int value) {
    if (_atlasData == nullptr) return;
    if (value < 0 || value >= _atlasData->SpriteCount()) return;
    const std::string& name = _atlasData->Sprites()[static_cast<std::size_t>(value)];
    // SwitchCollection empties the name when the atlas changes, so the image chosen next differs
    // from it and gets built.
    if (name != _currentSprite) SetCurrentSprite(name);
}

void TamselSprite::SwitchSprite(std::string_view name) { SetSpriteId(GetSpriteIdFromName(name)); }

int TamselSprite::GetSpriteIdFromName(std::string_view name) const {
    if (_atlasData == nullptr) {
        if (Engine::Application::isEditor())
            Engine::Debug::LogWarning(Tamsel::Format("Sprite named {0} does not have an atlas assigned!",
                                                     gameObject() ? gameObject()->name() : std::string(name)));
        return 0;
    }
    return std::max(_atlasData->IndexOf(name), 0);
}

void TamselSprite::SwitchCollection(std::shared_ptr<TamselSpriteAtlasData> newAtlas) {
    if (newAtlas == nullptr) return;
    // The sprite takes the new atlas's pack link (or none) in every case.
    _sourceBundle = newAtlas->SourceBundle();
    if (newAtlas != _atlasData) {
        _atlasData = std::move(newAtlas);
        _currentSprite.clear();
        _resolution = -1;
        // A leftover legacy index would make Build return at once, and the image chosen next would
        // never appear.
        _spriteId = -1;
    }
}

void TamselSprite::SwitchCollectionAndSprite(std::shared_ptr<TamselSpriteAtlasData> newAtlas, int newSpriteId) {
    SwitchCollection(std::move(newAtlas));
    SetSpriteId(newSpriteId);
}

void TamselSprite::SwitchCollectionAndSprite(std::shared_ptr<TamselSpriteAtlasData> newAtlas,
                                             std::string_view newSpriteName) {
    SwitchCollection(std::move(newAtlas));
    SetSpriteId(GetSpriteIdFromName(newSpriteName));
}

std::vector<SpriteData> TamselSprite::SpriteDataList() const {
    return _atlasData ? _atlasData->SpriteDataList() : std::vector<SpriteData>{};
}

// --- Building ---

void TamselSprite::Refresh(bool checkForOriginalMaterial, bool synchronousLoad) {
    // The choice depends on the screen scale and on which resolutions hold the current name, so a
    // cached index may no longer fit.
    _resolution = -1;
    Build(checkForOriginalMaterial, synchronousLoad);
}

void TamselSprite::Rebuild() {
    Clean();
    Build(true, false);
    // Set after Build, so the flag ends up true whatever the check in there left in it.
    UsingOriginalMaterial = true;
}

void TamselSprite::Clean() {
    // Detaches the filter only while it still holds this sprite's mesh; one put there by other
    // code stays. The comparison needs _mesh, so it precedes the reset.
    if (auto* filter = GetComponent<Engine::MeshFilter>();
        filter != nullptr && _mesh != nullptr && filter->sharedMesh() == _mesh)
        filter->setMesh(nullptr);
    _mesh.reset();
    _meshColors.clear();
    if (Engine::MeshRenderer* renderer = MeshRenderer()) renderer->setSharedMaterial(nullptr);
    _resolution = -1;
}

void TamselSprite::Build(bool checkForOriginalMaterial, bool synchronousLoad) {
    if (_spriteId != -1) return;  // legacy data not converted yet
    PreBuild();
    if (_atlasData == nullptr) return;
    if (_currentSpriteData && !_currentSpriteData->Vertices.empty()) {
        // Checked first, because it judges the renderer by the material loaded so far, which the
        // request below may replace.
        if (checkForOriginalMaterial) CheckForOriginalMaterial(synchronousLoad);
        UpdateMaterial(synchronousLoad);
    }
}

void TamselSprite::CorrectCurrentName() {
    // Callers must make sure there is an atlas. If that atlas has no sprites, the name stays as it
    // is.
    if (_atlasData->IndexOf(_currentSprite) < 0 && !_atlasData->Sprites().empty())
        _currentSprite = _atlasData->Sprites().front();
}

void TamselSprite::PreBuild() {
    if (_atlasData == nullptr) return;
    // The name has to be right before the resolution is chosen, since AtlasDataExists looks it up.
    CorrectCurrentName();
    const int resolution = Resolution();
    const SpriteData* data =
        resolution >= 0
            ? _atlasData->Resolutions()[static_cast<std::size_t>(resolution)].SpriteDataList().Find(_currentSprite)
            : nullptr;
    if (data != nullptr)
        _currentSpriteData = *data;
    else
        _currentSpriteData.reset();
}

int TamselSprite::Resolution() {
    if (_resolution < 0) _resolution = GetResolution(false);
    return _resolution;
}

int TamselSprite::GetResolution(bool getDefaultResolution) const {
    if (_atlasData == nullptr) return -1;
    const int last = static_cast<int>(_atlasData->Resolutions().size()) - 1;
    if (last < 0 || !Engine::Application::isPlaying() || getDefaultResolution) return last;
    const float screenScale = ScreenScale();
    int taken = -1;
    // Walks from the last entry to the first and stops at the first scale above the screen's, so
    // the list must run from high to low. With scales 4, 2, 1 and a screen scale of 2.5, it takes
    // index 2, then index 1, and stops at index 0. A screen scale of 0.5 takes none and falls back
    // to the last.
    for (int i = last; i >= 0; --i) {
        if (!AtlasDataExists(i)) continue;
        if (screenScale < _atlasData->Resolutions()[static_cast<std::size_t>(i)].Scale()) break;
        taken = i;
    }
    return taken >= 0 ? taken : last;
}

bool TamselSprite::AtlasDataExists(int resolution) const {
    if (_atlasData == nullptr || resolution < 0 || resolution >= static_cast<int>(_atlasData->Resolutions().size()))
        return false;
    const SpriteData* data =
        _atlasData->Resolutions()[static_cast<std::size_t>(resolution)].SpriteDataList().Find(_currentSprite);
    // An entry without a material path counts as missing even if it has a catalog GUID.
    return data != nullptr && !data->Material.empty() && DoesMaterialExistForResolution(resolution);
}

void TamselSprite::BuildMesh(const SpriteData* spriteData) {
    if (spriteData == nullptr) spriteData = CurrentSpriteData();
    // OnDestroy resets _mesh, so without the destroyed check a late call would create a new mesh
    // and add components again.
    if (spriteData == nullptr || _isDestroyed) return;
    if (_mesh == nullptr) {
        _mesh = std::make_shared<Engine::Mesh>();
        _mesh->setName(gameObject()->name() + " Sprite");
        gameObject()->GetOrAddComponent<Engine::MeshFilter>()->setMesh(_mesh);
        gameObject()->GetOrAddComponent<Engine::MeshRenderer>();
    }
    // When the vertex count shrinks, old triangles could point past the end: a quad's index 3 has
    // no vertex in a three-vertex image.
    if (static_cast<std::size_t>(_mesh->vertexCount()) != spriteData->Vertices.size()) _mesh->Clear();
    // Copied into the mesh's own storage, which a rebuild reuses.
    _mesh->CopyVertices(spriteData->Vertices);
    _mesh->CopyUv(spriteData->Uvs);
    _mesh->CopyTriangles(spriteData->Indices);
    const auto vertexCount = static_cast<std::size_t>(_mesh->vertexCount());
    // An empty _meshColors means vertex colours are off, and UpdateColors then writes nothing.
    if (_meshColors.size() != vertexCount) {
        if (_useVertexColor)
            _meshColors.assign(vertexCount, _color);
        else
            _meshColors.clear();
    }
    UpdateColors();
    _mesh->RecalculateBounds();
}

// --- Colour ---

void TamselSprite::SetColor(const Engine::Color& value) {
    // During play SetAlpha changes _color too, so after SetAlpha(0.5) the earlier opaque tint
    // counts as new and restores alpha 1.
    if (SquaredDistance(value, _color) < kColorChangeThreshold) return;
    _color = value;
    _alpha = value.a;
    ApplyAlpha(_alpha);
    // Outside play in the editor ApplyAlpha returns early, so this call is what writes the tint
    // there.
    UpdateColors();
}

void TamselSprite::SetAlpha(float value) {
    _alpha = value;
    ApplyAlpha(value);
}

void TamselSprite::SetUseVertexColor(bool value) {
    if (value == _useVertexColor) return;
    _useVertexColor = value;
    if (_atlasData != nullptr) {
        // Clean drops the mesh and its colour buffer, so BuildMesh sets up both again under the
        // flag stored above.
        Clean();
        Build(true, false);
        return;
    }
    // Without an atlas there is nothing to rebuild from: keep the mesh and
    // only drop or restore its colours.
    if (_mesh == nullptr) return;
    if (value) {
        _meshColors.assign(static_cast<std::size_t>(_mesh->vertexCount()), _color);
        UpdateColors();
    } else {
        // The empty buffer stops later UpdateColors calls; the mesh still needs its existing
        // colours removed.
        _meshColors.clear();
        _mesh->setColors({});
    }
}

void TamselSprite::ApplyAlpha(float alpha) {
    if (InEditorOutsidePlay()) return;
    _color.a = alpha;
    UpdateColors();
}

void TamselSprite::UpdateColors() {
    if (_mesh == nullptr || _meshColors.empty()) return;
    std::fill(_meshColors.begin(), _meshColors.end(), _color);
    _mesh->CopyColors(_meshColors);
}

// --- Screen scale ---

float TamselSprite::ScreenScale() {
    if (s_customScreenScale > 0.0f) return s_customScreenScale;
    if (ContainsIgnoreCase(Engine::SystemInfo::deviceModel(), "iPhone4")) return DefaultScreenScale;
    if (Engine::Application::isEditor())
        return Engine::PlayerPrefs::GetFloat(PlayerPrefKeys::ScreenScale, DefaultScreenScale);
    // 264 dpi gives 2, and 326 dpi about 2.47, which still selects a scale 2 resolution over a
    // scale 4 one.
    return Engine::Screen::dpi() / DefaultDpi;
}

void TamselSprite::SetScreenScale(float value) {
    if (value <= 0.0f || value == s_customScreenScale) return;
    // An engine reset puts the scale back to unset.
    Engine::Application::AddResetHook("TamselSprite.ScreenScale", [] { s_customScreenScale = -1.0f; });
    // Stored before the loop, because each Refresh reads it again through GetResolution.
    s_customScreenScale = value;
    for (TamselSprite* sprite : Engine::FindObjectsOfType<TamselSprite>(true)) sprite->Refresh(true, false);
}

// --- Engine parts ---

Engine::Mesh* TamselSprite::SpriteMesh() {
    // Building waits for the material, so the result can still be null.
    if (_mesh == nullptr || !_mesh->HasUVs(0)) Build(true, false);
    return _mesh.get();
}

Engine::MeshRenderer* TamselSprite::MeshRenderer() {
    if (_isDestroyed) return _meshRenderer.get();
    if (!_meshRenderer) _meshRenderer = GetComponent<Engine::MeshRenderer>();
    return _meshRenderer.get();
}

void TamselSprite::AdoptFilterMesh() {
    if (_mesh != nullptr) return;
    auto* filter = GetComponent<Engine::MeshFilter>();
    if (filter == nullptr || filter->sharedMesh() == nullptr) return;
    // Takes mesh() instead of sharedMesh(), since tinting a shared mesh would recolour other
    // objects that draw it.
    _mesh = filter->mesh();
    if (_useVertexColor) _meshColors.assign(static_cast<std::size_t>(_mesh->vertexCount()), _color);
    UpdateColors();
}

void TamselSprite::Awake() {
    AdoptFilterMesh();
    if (_mesh == nullptr || !_mesh->HasUVs(0)) {
        // Gives the sprite geometry from the default resolution right away; the Build below picks
        // the fitting resolution and requests the material.
        const int defaultResolution = GetResolution(true);
        if (_atlasData != nullptr && defaultResolution >= 0) {
            CorrectCurrentName();
            BuildMesh(_atlasData->Resolutions()[static_cast<std::size_t>(defaultResolution)].SpriteDataList().Find(
                _currentSprite));
        }
    }
    Build(true, false);
}

void TamselSprite::OnDestroy() {
    // Set first, so that nothing called below can build a mesh or look up the renderer again.
    _isDestroyed = true;
    if (_currentMaterialAssetReference) Unload(true, nullptr, true);
    _resolution = -1;
    // Returns at once if Unload has already forgotten the atlas.
    SetAtlasData(nullptr);
    _currentMaterialPath.clear();
    _mesh.reset();
    _meshColors.clear();
}

void TamselSprite::OnBeforeSerialize() {
    if (_spriteId < 0 || _atlasData == nullptr || _atlasData->CreatedVersion().empty()) return;
    // If the index has no data it is kept, and the conversion is tried again next time.
    if (const SpriteData* data = _atlasData->GetSpriteDataByIndex(_spriteId)) {
        _currentSprite = data->Name;
        _spriteId = -1;
    }
}

void TamselSprite::DescribeFields(Engine::FieldTable<TamselSprite>& fields) {
    // Mesh, resolution and the vertex colour switch are not stored, so a loaded sprite starts with
    // their defaults.
    fields.Field("_atlasData", &TamselSprite::_atlasData);
    fields.Field("_color", &TamselSprite::_color);
    fields.Field("_alpha", &TamselSprite::_alpha);
    fields.Field("_currentSprite", &TamselSprite::_currentSprite);
    fields.Field("UsingOriginalMaterial", &TamselSprite::UsingOriginalMaterial);
    fields.Field("_spriteId", &TamselSprite::_spriteId);
}

}  // namespace Tamsel::Sprites
