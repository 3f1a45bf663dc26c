// The material half of TamselSprite: where a sprite's material comes from
// (a linked asset pack, the built-in resources, the asset catalog), how its
// catalog loads are tracked and released, and what the renderer is given.
#include <algorithm>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/assets/AssetPack.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "framework/flow_ui/sprites/TamselSprite.h"

namespace Tamsel::Sprites {

namespace {

using MaterialPtr = std::shared_ptr<Engine::Material>;
using MaterialHandle = Engine::AssetCatalog::AsyncOperationHandle<Engine::Material>;

// The identities under which the sprite's handlers are added (with the
// sprite's or the record's address as target).
constexpr std::uintptr_t kSpriteMaterialLoadedKey = 1;    // MaterialLoaded, in _onMaterialLoaded
constexpr std::uintptr_t kSpriteOriginalCheckKey = 2;     // the own-material check, in _onMaterialLoaded
constexpr std::uintptr_t kSpriteCompletionKey = 3;        // the sprite on a record's LoadComplete
constexpr std::uintptr_t kSpriteDeferredReleaseKey = 4;   // a release waiting on a record's LoadComplete
constexpr std::uintptr_t kSpriteRecordCompletionKey = 5;  // a record on its load operation
constexpr std::uintptr_t kSpriteReleaseRepeatKey = 6;     // a release waiting on its load operation

struct SpriteNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// What all sprites share: the shaders found by name, and the built-in
// materials found by path (so that an image switch looks nothing up on disk).
struct SpriteMaterialState {
    std::unordered_map<std::string, std::shared_ptr<Engine::Shader>, SpriteNameHash, std::equal_to<>> shaderMap;
    std::unordered_map<std::string, std::weak_ptr<Engine::Material>, SpriteNameHash, std::equal_to<>> builtIn;
};

SpriteMaterialState& SpriteMaterialStatics() {
    static SpriteMaterialState s_State;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("TamselSprite.Materials", [] {
            SpriteMaterialStatics().shaderMap.clear();
            SpriteMaterialStatics().builtIn.clear();
        });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

// The built-in material at a path (null when there is none), remembered.
MaterialPtr SpriteBuiltInMaterial(std::string_view path) {
    if (path.empty()) return nullptr;
    auto& known = SpriteMaterialStatics().builtIn;
    if (auto it = known.find(path); it != known.end())
        if (auto material = it->second.lock(); material && !material->IsDestroyed()) return material;
    if (!Engine::Resources::Exists(path)) return nullptr;
    auto material = Engine::RenderAssets::LoadMaterial(path);
    if (material) known.insert_or_assign(std::string(path), material);
    return material;
}

// A material path's file name without folders and extension: how a pack names it.
std::string_view SpriteMaterialFileName(std::string_view path) {
    const auto slash = path.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const auto dot = name.find_last_of('.');
    return dot == std::string_view::npos || dot == 0 ? name : name.substr(0, dot);
}

MaterialPtr SpriteBundleMaterial(Engine::AssetPack& bundle, std::string_view path) {
    if (path.empty()) return nullptr;
    return bundle.LoadAsset<Engine::Material>(SpriteMaterialFileName(path));
}

// A delegate that only carries an identity, to remove the handler added under it.
TamselSprite::MaterialDelegate SpriteHandlerKey(const void* target, std::uintptr_t key) {
    return TamselSprite::MaterialDelegate(
        target, [](const MaterialPtr&) {}, key);
}

}  // namespace

// --- Pack link ---

Engine::AssetPack* TamselSprite::SourceBundle() const { return _sourceBundle.get(); }

void TamselSprite::SetSourceBundle(Engine::AssetPack* value) { _sourceBundle = value; }

Engine::AssetPack* TamselSprite::LinkedBundle() const {
    if (Engine::AssetPack* own = _sourceBundle.get()) return own;
    return _atlasData ? _atlasData->SourceBundle() : nullptr;
}

// --- Shaders ---

std::shared_ptr<Engine::Shader> TamselSprite::FindShader(std::string_view name) {
    auto& shaders = SpriteMaterialStatics().shaderMap;
    if (auto it = shaders.find(name); it != shaders.end()) return it->second;
    auto shader = Engine::Shader::Find(name);
    if (shader) shaders.emplace(std::string(name), shader);
    return shader;
}

std::size_t TamselSprite::ShaderMapCount() { return SpriteMaterialStatics().shaderMap.size(); }

// --- Requests ---

const SpriteData* TamselSprite::SpriteDataIn(int resolution) const {
    if (_atlasData == nullptr || resolution < 0 || resolution >= static_cast<int>(_atlasData->Resolutions().size()))
        return nullptr;
    return _atlasData->Resolutions()[static_cast<std::size_t>(resolution)].SpriteDataList().Find(_currentSprite);
}

std::string TamselSprite::MaterialPathIn(int resolution) const {
    const SpriteData* data = SpriteDataIn(resolution);
    return data ? data->Material : std::string{};
}

void TamselSprite::UpdateMaterial(bool synchronousLoad) {
    if (!_currentSpriteData) return;
    LoadMaterialAsync(
        _currentSpriteData->Material,
        MaterialDelegate(
            this, [this](const MaterialPtr& material) { MaterialLoaded(material); }, kSpriteMaterialLoadedKey),
        Resolution(), synchronousLoad);
}

void TamselSprite::MaterialLoaded(const std::shared_ptr<Engine::Material>& loadedMaterial) {
    BuildMesh(CurrentSpriteData());
    UpdateMeshRenderer(loadedMaterial);
}

void TamselSprite::LoadMaterialAsync(const std::string& path, const MaterialDelegate& materialLoaded, int resolution,
                                     bool synchronousLoad) {
    const bool changed = path != _currentMaterialPath;
    if (changed || _currentLoadedMaterial == nullptr) {
        // A sprite without a pack of its own takes its atlas's, and keeps it.
        if (!_sourceBundle && _atlasData != nullptr && _atlasData->SourceBundle() != nullptr)
            _sourceBundle = _atlasData->SourceBundle();
        if (Engine::AssetPack* bundle = _sourceBundle.get()) {
            if (changed) {
                _currentMaterialPath = path;
                if (auto material = SpriteBundleMaterial(*bundle, path)) {
                    // A shader the engine lacks leaves the material on its own.
                    if (material->shader() != nullptr)
                        if (auto shader = FindShader(material->shader()->name())) material->setShader(shader);
                    _currentLoadedMaterial = std::move(material);
                }
            }
        } else if (changed) {
            _currentMaterialPath = path;
            if (auto material = SpriteBuiltInMaterial(path)) {
                _currentLoadedMaterial = std::move(material);
            } else if (!path.empty() &&
                       (!_currentSpriteData || _currentSpriteData->MaterialAssetReferenceGuid.empty())) {
                Engine::Debug::LogWarning(
                    Tamsel::Format("The material {0} of the sprite {1} is not among the resources.", path,
                                   gameObject() ? gameObject()->name() : std::string()));
            }
        }
    }
    // A catalog load of this sprite still under way is joined too, so the
    // callback also receives the catalog material when it arrives.
    const bool catalogLoading = _currentMaterialAssetReference != nullptr &&
                                _currentMaterialAssetReference->Status() == TamselSpriteCatalogStatus::Loading;
    if ((changed || _currentLoadedMaterial == nullptr || catalogLoading) && Engine::Application::isPlaying())
        LoadCatalogMaterialAsync(materialLoaded, resolution, synchronousLoad);
    // The material at hand now; a catalog material follows when it arrives.
    if (materialLoaded && _currentLoadedMaterial != nullptr) materialLoaded(_currentLoadedMaterial);
}

void TamselSprite::LoadCatalogMaterialAsync(const MaterialDelegate& materialLoaded, int resolution,
                                            bool synchronousLoad) {
    if (resolution < 0) resolution = Resolution();
    const SpriteData* data = SpriteDataIn(resolution);
    std::shared_ptr<Engine::AssetCatalog::AssetReference> reference;
    if (data != nullptr && !data->MaterialAssetReferenceGuid.empty())
        reference = _atlasData->Resolutions()[static_cast<std::size_t>(resolution)].GetMaterialAssetReference(
            data->MaterialAssetReferenceGuid);
    if (reference == nullptr) {
        // Nothing in the catalog: the mesh is rebuilt and the renderer keeps its material.
        if (materialLoaded) materialLoaded(nullptr);
        return;
    }
    CatalogRecord record;
    try {
        // A key the catalog does not know cannot start: the sprite stays as it was.
        if (!reference->RuntimeKeyIsValid())
            throw std::invalid_argument(Tamsel::Format("the asset catalog has no material {0}", reference->ToString()));
        if (materialLoaded) AddCatalogMaterialLoaded(materialLoaded);
        if (_currentMaterialAssetReference != nullptr) {
            // The same reference: the callback waits for this sprite's load.
            if (_currentMaterialAssetReference->AssetReference() == reference) return;
            Unload(true, _currentMaterialAssetReference, false);
        }
        record = std::make_shared<TamselSpriteCatalogMaterialData>(reference);
        _currentMaterialAssetReference = record;
        const Engine::Ref<TamselSprite> self(this);
        record->LoadComplete.Add(MaterialDelegate(
            this,
            [self](const MaterialPtr& material) {
                if (TamselSprite* sprite = self.get()) sprite->MaterialLoadCompleted(material);
            },
            kSpriteCompletionKey));
        _materialReferences.push_back(record);

        // The record holds itself alive on the load until the load is done.
        const Engine::AssetCatalog::CompletedEvent<MaterialHandle>::Handler onLoaded(
            record.get(), [record](MaterialHandle handle) { record->MaterialLoadComplete(handle); },
            kSpriteRecordCompletionKey);
        if (reference->IsValid()) {
            // Joined: started by this or another sprite using the same reference object.
            const MaterialHandle handle(reference->Handle().Operation());
            if (reference->IsDone()) {
                record->MaterialLoadComplete(handle);
            } else {
                handle.Completed() -= onLoaded;
                handle.Completed() += onLoaded;
            }
        } else {
            const MaterialHandle handle = reference->LoadAssetAsync<Engine::Material>();
            handle.Completed() += onLoaded;
            if (synchronousLoad && Engine::Application::isEditor()) handle.WaitForCompletion();
        }
    } catch (const std::exception& e) {
        if (materialLoaded) RemoveCatalogMaterialLoaded(materialLoaded);
        if (record != nullptr) {
            std::erase(_materialReferences, record);
            if (_currentMaterialAssetReference == record) _currentMaterialAssetReference.reset();
        }
        Engine::Debug::LogWarning("Could not load material on SceneNode " +
                                      (gameObject() ? gameObject()->name() : std::string()) + " error: " + e.what(),
                                  gameObject());
    }
}

void TamselSprite::MaterialLoadCompleted(const std::shared_ptr<Engine::Material>& material) {
    if (_isDestroyed || gameObject() == nullptr) return;
    _currentLoadedMaterial = material;
    if (_onMaterialLoaded.empty()) return;
    // One-shot: the list is emptied before the callbacks run, so they may ask again.
    std::vector<MaterialDelegate> callbacks;
    callbacks.swap(_onMaterialLoaded);
    for (const auto& callback : callbacks) callback(material);
}

void TamselSprite::AddCatalogMaterialLoaded(MaterialDelegate handler) {
    if (!handler) return;
    std::erase(_onMaterialLoaded, handler);
    _onMaterialLoaded.push_back(std::move(handler));
}

void TamselSprite::RemoveCatalogMaterialLoaded(const MaterialDelegate& handler) {
    std::erase(_onMaterialLoaded, handler);
}

// --- The renderer ---

void TamselSprite::UpdateMeshRenderer(const std::shared_ptr<Engine::Material>& material) {
    Engine::MeshRenderer* renderer = MeshRenderer();
    if (renderer == nullptr || material == nullptr) return;
    const std::shared_ptr<Engine::Material> shown = renderer->sharedMaterial();
    if (shown == material) return;
    if (shown == nullptr || UsingOriginalMaterial) {
        GiveRenderer(*renderer, material);
        return;
    }
    // Someone else's material (a colour ramp): it keeps its shader and
    // settings and only takes the new texture, where the atlas draws with
    // one built-in material; a catalog material replaces it.
    const auto texture = material->mainTexture();
    if (texture == nullptr || shown->mainTexture() == texture) return;
    const int resolution = _resolution >= 0 ? _resolution : GetResolution(false);
    const bool singleMaterial =
        resolution >= 0 && _atlasData->Resolutions()[static_cast<std::size_t>(resolution)].GetMaterialCount() < 2;
    if (_currentMaterialAssetReference == nullptr && singleMaterial)
        shown->setMainTexture(texture);
    else
        GiveRenderer(*renderer, material);
}

void TamselSprite::GiveRenderer(Engine::MeshRenderer& renderer, const std::shared_ptr<Engine::Material>& material) {
    renderer.setSharedMaterial(material);
    _lastGivenMaterial = material;
}

bool TamselSprite::ShowsOwnMaterial(const std::shared_ptr<Engine::Material>& delivered) {
    Engine::MeshRenderer* renderer = MeshRenderer();
    const auto shown = renderer ? renderer->sharedMaterial() : nullptr;
    // The sprite's own: none yet, the material in question, or the one the
    // sprite itself put there (a built-in material before its catalog one).
    return shown == nullptr || shown == delivered || shown == _lastGivenMaterial.lock();
}

// --- Own-material check ---

bool TamselSprite::IsUsingOriginalMaterial() {
    CheckForOriginalMaterial(false);
    return UsingOriginalMaterial;
}

void TamselSprite::CheckForOriginalMaterial(bool synchronousLoad) {
    if (_currentLoadedMaterial != nullptr) {
        UsingOriginalMaterial = ShowsOwnMaterial(_currentLoadedMaterial);
        return;
    }
    IsCurrentMaterialOriginal([this](bool original) { UsingOriginalMaterial = original; }, synchronousLoad);
}

void TamselSprite::IsCurrentMaterialOriginal(const std::function<void(bool)>& isCurrentMaterialOriginal,
                                             bool synchronousLoad) {
    if (_atlasData == nullptr) {
        isCurrentMaterialOriginal(true);
        return;
    }
    const int defaultResolution = GetResolution(true);
    if (defaultResolution < 0) {
        isCurrentMaterialOriginal(false);
        return;
    }
    PreBuild();
    LoadMaterialAsync(MaterialPathIn(defaultResolution),
                      MaterialDelegate(
                          this,
                          [this, isCurrentMaterialOriginal](const MaterialPtr& delivered) {
                              isCurrentMaterialOriginal(ShowsOwnMaterial(delivered));
                          },
                          kSpriteOriginalCheckKey),
                      defaultResolution, synchronousLoad);
}

bool TamselSprite::DoesMaterialExistForResolution(int resolution) const {
    const SpriteData* data = SpriteDataIn(resolution);
    if (data == nullptr) return false;
    if (Engine::AssetPack* bundle = LinkedBundle()) return SpriteBundleMaterial(*bundle, data->Material) != nullptr;
    if (SpriteBuiltInMaterial(data->Material) != nullptr) return true;
    return !data->MaterialAssetReferenceGuid.empty() &&
           _atlasData->Resolutions()[static_cast<std::size_t>(resolution)].GetMaterialAssetReference(
               data->MaterialAssetReferenceGuid) != nullptr;
}

// --- Release ---

void TamselSprite::Unload(bool resourceUnload, const CatalogRecord& materialDataToUnload, bool clearFields) {
    if (resourceUnload) {
        const CatalogRecord record = materialDataToUnload ? materialDataToUnload : _currentMaterialAssetReference;
        if (record != nullptr)
            ReleaseRecord(this, Engine::Ref<TamselSprite>(this), record);
        else if (_currentLoadedMaterial != nullptr)
            UnloadBuiltInMaterial();
    }
    if (clearFields) {
        _currentLoadedMaterial.reset();
        _currentMaterialAssetReference.reset();
        _resolution = -1;
        SetAtlasData(nullptr);
        _currentSpriteData.reset();
        _currentMaterialPath.clear();
    }
}

void TamselSprite::ReleaseRecord(const void* ownerKey, const Engine::Ref<TamselSprite>& owner,
                                 const CatalogRecord& record) {
    // The record's handlers are keyed by the record, so this works after the sprite is gone.
    switch (record->Status()) {
        case TamselSpriteCatalogStatus::Loading: {
            // The sprite never takes this material; the release waits for the load.
            record->LoadComplete.Remove(SpriteHandlerKey(ownerKey, kSpriteCompletionKey));
            if (record->UnloadRequested()) break;
            record->SetUnloadRequested(true);
            const std::weak_ptr<TamselSpriteCatalogMaterialData> weak = record;
            record->LoadComplete.Add(MaterialDelegate(
                record.get(),
                [ownerKey, owner, weak](const MaterialPtr&) {
                    const CatalogRecord loaded = weak.lock();
                    if (loaded == nullptr) return;
                    loaded->LoadComplete.Remove(SpriteHandlerKey(loaded.get(), kSpriteDeferredReleaseKey));
                    loaded->SetUnloadRequested(false);
                    ReleaseRecord(ownerKey, owner, loaded);
                },
                kSpriteDeferredReleaseKey));
            break;
        }
        case TamselSpriteCatalogStatus::Loaded:
            // A failed load is given back too, so that no operation is left held.
            record->SetStatus(TamselSpriteCatalogStatus::Unloading);
            ReleaseAssetAsync(record, [owner, record] {
                if (TamselSprite* sprite = owner.get()) std::erase(sprite->_materialReferences, record);
            });
            break;
        case TamselSpriteCatalogStatus::Unknown:
        case TamselSpriteCatalogStatus::Unloading:
            break;
    }
}

void TamselSprite::ReleaseAssetAsync(const CatalogRecord& record, std::function<void()> releaseComplete) {
    if (record == nullptr || record->AssetReference() == nullptr) {
        if (releaseComplete) releaseComplete();
        return;
    }
    const auto& reference = record->AssetReference();
    if (reference->IsValid() && !reference->IsDone()) {
        const MaterialHandle handle(reference->Handle().Operation());
        handle.Completed() += Engine::AssetCatalog::CompletedEvent<MaterialHandle>::Handler(
            record.get(),
            [record, releaseComplete = std::move(releaseComplete)](MaterialHandle) {
                ReleaseAssetAsync(record, releaseComplete);
            },
            kSpriteReleaseRepeatKey);
        return;
    }
    if (reference->IsValid()) reference->ReleaseAsset();
    if (releaseComplete) releaseComplete();
}

void TamselSprite::UnloadBuiltInMaterial() {
    const MaterialPtr material = _currentLoadedMaterial;
    // Only a built-in resource, and only when no other sprite draws with it
    // or with its texture: unloading destroys the asset for every holder.
    if (!Engine::RenderAssets::PathOf(material.get())) return;
    const auto texture = material->mainTexture();
    bool textureInUse = false;
    for (TamselSprite* other : Engine::FindObjectsOfType<TamselSprite>(true)) {
        if (other == this) continue;
        const Engine::MeshRenderer* renderer = other->_meshRenderer.get();
        const MaterialPtr shown = renderer ? renderer->sharedMaterial() : nullptr;
        if (other->_currentLoadedMaterial == material || shown == material) return;
        if (texture != nullptr && shown != nullptr && shown->mainTexture() == texture) textureInUse = true;
    }
    if (Engine::MeshRenderer* renderer = MeshRenderer(); renderer && renderer->sharedMaterial() == material)
        renderer->setSharedMaterial(nullptr);
    _currentLoadedMaterial.reset();
    _currentMaterialPath.clear();
    if (texture != nullptr && !textureInUse && Engine::RenderAssets::PathOf(texture.get()))
        Engine::Resources::UnloadAsset(texture.get());
    Engine::Resources::UnloadAsset(material.get());
}

}  // namespace Tamsel::Sprites
