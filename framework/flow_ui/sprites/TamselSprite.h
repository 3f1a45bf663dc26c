// The sprite of every world-space UI element: one named image of a sprite
// atlas, drawn as the mesh the atlas stores for that image in the
// resolution that suits the screen, on its own object's mesh filter and
// renderer. Images are switched by name, tinted by a colour written into the
// mesh's vertex colours and faded through that colour's alpha.
//
// The resolution is the highest scale not above the screen scale (dots per
// inch / 132) among the atlas's resolutions that hold the current image
// with a material; the default (lowest) resolution otherwise.
//
// The material (TamselSpriteMaterials.cpp) comes from an asset pack linked
// to the sprite or its atlas (by the material path's file name), else from
// the built-in resources by path, and, while the game runs, from the asset
// catalog by the image's material GUID whenever the path changed or nothing
// was loaded. Catalog loads are tracked as TamselSpriteCatalogMaterialData
// records and released when the sprite moves to another reference or is
// destroyed. A sprite whose renderer got a material from elsewhere (colour
// ramping) keeps it and only hands it the new texture where the atlas allows.
//
// A sprite without an atlas draws whatever mesh its mesh filter was given
// (it takes its own copy of it) and only tints it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Delegate.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"
#include "framework/flow_ui/sprites/SpriteData.h"
#include "framework/flow_ui/sprites/TamselSpriteAtlasData.h"
#include "framework/flow_ui/sprites/TamselSpriteCatalogMaterialData.h"

namespace Engine {
class AssetPack;
class Material;
class Mesh;
class MeshRenderer;
class Shader;
}  // namespace Engine

namespace Tamsel::Sprites {

class TamselSprite : public Engine::Behaviour {
public:
    static constexpr float DefaultDpi = 132.0f;
    static constexpr float DefaultScreenScale = 1.0f;

    /// Keys of the engine's preference store.
    struct PlayerPrefKeys {
        static constexpr std::string_view ScreenScale = "TamselSprite.ScreenScale";  // editor only
    };

    using MaterialCallback = std::function<void(const std::shared_ptr<Engine::Material>&)>;
    /// A callback with an identity, as CatalogMaterialLoaded holds them.
    using MaterialDelegate = Tamsel::Delegate<void(const std::shared_ptr<Engine::Material>&)>;
    using CatalogRecord = std::shared_ptr<TamselSpriteCatalogMaterialData>;

    // --- Atlas and image ---

    const std::shared_ptr<TamselSpriteAtlasData>& AtlasData() const { return _atlasData; }
    /// A different atlas is stored (the chosen resolution is forgotten) and
    /// the sprite builds; the same atlas changes nothing.
    void SetAtlasData(std::shared_ptr<TamselSpriteAtlasData> value);

    /// The name of the image shown.
    const std::string& CurrentSprite() const { return _currentSprite; }
    /// A different name is stored and the sprite refreshes.
    void SetCurrentSprite(std::string value);

    /// The index of the current image in the atlas's names (0 when the
    /// atlas lacks the name); -1 without an atlas.
    int SpriteId() const;
    /// Shows the image at an index of the atlas's names; an index outside
    /// them, or no atlas, changes nothing.
    void SetSpriteId(int value);

    /// Shows the named image (the atlas's first when it lacks the name).
    virtual void SwitchSprite(std::string_view name);
    /// The index of a name in the atlas's names; 0 when absent or without an atlas.
    int GetSpriteIdFromName(std::string_view name) const;

    /// Takes another atlas without building: the current name is forgotten,
    /// so callers follow with an image choice. A null atlas is ignored.
    virtual void SwitchCollection(std::shared_ptr<TamselSpriteAtlasData> newAtlas);
    void SwitchCollectionAndSprite(std::shared_ptr<TamselSpriteAtlasData> newAtlas, int newSpriteId);
    void SwitchCollectionAndSprite(std::shared_ptr<TamselSpriteAtlasData> newAtlas, std::string_view newSpriteName);

    /// The data of the current image in the chosen resolution (none before a build).
    const SpriteData* CurrentSpriteData() const { return _currentSpriteData ? &*_currentSpriteData : nullptr; }
    /// The images of the atlas's current resolution.
    std::vector<SpriteData> SpriteDataList() const;

    // --- Building ---

    /// Forgets the chosen resolution and builds again.
    virtual void Refresh(bool checkForOriginalMaterial, bool synchronousLoad);
    /// Clean, build, and take the sprite's own material again.
    void Rebuild();
    /// Drops the mesh, the vertex colours, the renderer's material and the
    /// chosen resolution.
    virtual void Clean();
    /// Chooses the resolution and image data and requests the material;
    /// the mesh is built when the material is there. Legacy data that still
    /// holds an image index is never built.
    virtual void Build(bool checkForOriginalMaterial, bool synchronousLoad);
    /// Corrects the current name, chooses (and caches) the resolution and
    /// takes the image's data from it.
    virtual void PreBuild();
    /// The index of the resolution to draw from: the default (last) one when
    /// asked, outside play or without a better fit; -1 without any.
    int GetResolution(bool getDefaultResolution) const;
    /// Whether a resolution holds the current image with a material.
    bool AtlasDataExists(int resolution) const;
    /// Puts the image data's geometry into the sprite's mesh (none: the current data).
    void BuildMesh(const SpriteData* spriteData = nullptr);

    // --- Material ---

    /// Requests the current image's material; MaterialLoaded follows.
    virtual void UpdateMaterial(bool synchronousLoad);
    /// Builds the mesh, then gives the renderer the material.
    virtual void MaterialLoaded(const std::shared_ptr<Engine::Material>& loadedMaterial);
    /// Whether the renderer shows the sprite's own material (after checking).
    bool IsUsingOriginalMaterial();
    /// With a loaded material: whether the renderer shows it; without one,
    /// asks IsCurrentMaterialOriginal.
    void CheckForOriginalMaterial(bool synchronousLoad);
    /// Requests the default resolution's material of the current image and
    /// answers whether the renderer shows it (true without a renderer or
    /// without an atlas, false without any resolution).
    virtual void IsCurrentMaterialOriginal(const std::function<void(bool)>& isCurrentMaterialOriginal,
                                           bool synchronousLoad);
    /// Whether the material of the current image in that resolution can be
    /// found: in the linked pack by file name, else in the built-in
    /// resources by path or in the resolution's catalog references.
    bool DoesMaterialExistForResolution(int resolution) const;
    const std::string& CurrentMaterialPath() const { return _currentMaterialPath; }
    const std::shared_ptr<Engine::Material>& CurrentLoadedMaterial() const { return _currentLoadedMaterial; }

    /// Releases a catalog record (the given one, else the current one): a
    /// record still loading is released once its load is done and its
    /// material is never taken; without any record, a built-in material
    /// nothing else uses is unloaded with its texture. With `clearFields` the
    /// material, the record, the resolution, the atlas, the image data and
    /// the material path are forgotten.
    virtual void Unload(bool resourceUnload, const CatalogRecord& materialDataToUnload, bool clearFields);

    /// One-shot handlers run, in the order added, at the next completion of
    /// this sprite's catalog load (an equal handler is replaced).
    void AddCatalogMaterialLoaded(MaterialDelegate handler);
    void RemoveCatalogMaterialLoaded(const MaterialDelegate& handler);

    /// The record of the current catalog load (none when the material came
    /// from elsewhere).
    const CatalogRecord& CurrentMaterialAssetReference() const { return _currentMaterialAssetReference; }
    /// The records loading or loaded and not yet released.
    const std::vector<CatalogRecord>& MaterialReferences() const { return _materialReferences; }

    /// The asset pack materials are taken from (none: the atlas's pack, or
    /// the built-in resources). Content services link downloaded packs this
    /// way and then refresh the sprite.
    Engine::AssetPack* SourceBundle() const;
    void SetSourceBundle(Engine::AssetPack* value);

    /// A shader by name, looked up in the engine once per name for all
    /// sprites; a name the engine lacks is not remembered (null).
    static std::shared_ptr<Engine::Shader> FindShader(std::string_view name);
    /// How many shader names are remembered.
    static std::size_t ShaderMapCount();

    /// Whether the renderer shows the material the sprite loaded itself.
    bool UsingOriginalMaterial = true;

    // --- Colour ---

    /// The tint written to every vertex; its alpha is the alpha drawn.
    const Engine::Color& Color() const { return _color; }
    /// A colour closer than 1e-10 (squared, over the four channels) changes
    /// nothing; another becomes the tint, its alpha the recorded alpha.
    void SetColor(const Engine::Color& value);

    /// The alpha set last through SetAlpha or SetColor.
    float Alpha() const { return _alpha; }
    /// Records the alpha and makes it the tint's alpha.
    void SetAlpha(float value);

    /// Whether the mesh gets vertex colours (true unless changed at run time).
    bool UseVertexColor() const { return _useVertexColor; }
    void SetUseVertexColor(bool value);

    /// Writes the tint into every vertex colour of the sprite's mesh (when
    /// it has one and uses vertex colours).
    virtual void UpdateColors();

    // --- Screen scale ---

    /// A custom scale when one was set; 1 on the oldest small phones;
    /// otherwise the screen's dpi / 132 (0 when the dpi is unknown).
    static float ScreenScale();
    /// A scale above 0 that differs from the custom one becomes it, and
    /// every sprite of the loaded scenes (inactive ones too) refreshes.
    static void SetScreenScale(float value);

    // --- Engine parts ---

    /// The object's renderer (cached; none once the sprite is destroyed).
    Engine::MeshRenderer* MeshRenderer();
    /// The sprite's own mesh (none before the first build).
    Engine::Mesh* Mesh() const { return _mesh.get(); }

    void Awake() override;
    void OnDestroy() override;
    /// Turns a legacy image index into the image's name.
    void OnBeforeSerialize();
    void OnAfterDeserialize() {}

    static void DescribeFields(Engine::FieldTable<TamselSprite>& fields);

protected:
    /// Makes `alpha` the tint's alpha and rewrites the vertex colours (while
    /// the game runs; the tint is left alone in an editor outside play).
    virtual void ApplyAlpha(float alpha);

    /// The cached resolution, chosen when none is.
    int Resolution();
    /// The mesh, built first when there is none or it has no texture coordinates.
    Engine::Mesh* SpriteMesh();
    /// Stores the alpha without applying it (animation channels write it).
    void StoreAlpha(float value) { _alpha = value; }

    /// Requests the material at `path` for `resolution` (-1: the cached
    /// one): from the linked pack or the built-in resources when the path
    /// changed, and from the catalog while the game runs when the path
    /// changed or nothing is loaded. The callback gets the material loaded
    /// now (when there is one), and the catalog's when it arrives.
    void LoadMaterialAsync(const std::string& path, const MaterialDelegate& materialLoaded, int resolution,
                           bool synchronousLoad);
    void LoadMaterialAsync(const std::string& path, const MaterialCallback& materialLoaded) {
        LoadMaterialAsync(path, MaterialDelegate(materialLoaded), -1, false);
    }
    /// Starts (or joins) the catalog load of the current image's material.
    void LoadCatalogMaterialAsync(const MaterialDelegate& materialLoaded, int resolution, bool synchronousLoad);
    /// A catalog load of this sprite is done.
    void MaterialLoadCompleted(const std::shared_ptr<Engine::Material>& material);
    /// Gives the renderer the material, or only its texture when the
    /// renderer shows a material of someone else's.
    void UpdateMeshRenderer(const std::shared_ptr<Engine::Material>& loadedMaterial);
    /// Releases a record's catalog asset (once its load is done), then
    /// calls `releaseComplete`.
    static void ReleaseAssetAsync(const CatalogRecord& record, std::function<void()> releaseComplete);

private:
    /// Takes the mesh filter's own copy of its mesh as the sprite's mesh.
    void AdoptFilterMesh();
    /// The current name, replaced by the atlas's first when the atlas lacks it.
    void CorrectCurrentName();
    /// The current image's data in one resolution (null when none).
    const SpriteData* SpriteDataIn(int resolution) const;
    /// The material path of the current image in one resolution ("" when none).
    std::string MaterialPathIn(int resolution) const;
    /// The linked pack: the sprite's, else its atlas's (none when neither has one).
    Engine::AssetPack* LinkedBundle() const;
    /// Releases one record as Unload does (the deferred part runs without the sprite).
    static void ReleaseRecord(const void* ownerKey, const Engine::Ref<TamselSprite>& owner,
                              const CatalogRecord& record);
    /// Unloads a built-in material and its texture unless another sprite uses them.
    void UnloadBuiltInMaterial();
    /// Puts a material of the sprite's own on the renderer.
    void GiveRenderer(Engine::MeshRenderer& renderer, const std::shared_ptr<Engine::Material>& material);
    /// Whether the renderer shows nothing, `delivered`, or what the sprite gave it last.
    bool ShowsOwnMaterial(const std::shared_ptr<Engine::Material>& delivered);

    std::shared_ptr<TamselSpriteAtlasData> _atlasData;  // the atlas drawn from
    Engine::Color _color{1.0f, 1.0f, 1.0f, 1.0f};       // the tint
    float _alpha = 1.0f;                                // the alpha set last
    std::string _currentSprite;                         // the image shown
    int _spriteId = -1;                                 // legacy image index; -1: none

    std::optional<SpriteData> _currentSpriteData;              // the image in the chosen resolution
    std::string _currentMaterialPath;                          // path requested last
    std::shared_ptr<Engine::Material> _currentLoadedMaterial;  // material loaded last
    std::shared_ptr<Engine::Mesh> _mesh;                       // the sprite's own mesh
    std::vector<Engine::Color> _meshColors;                    // one per vertex, reused between builds
    int _resolution = -1;                                      // cached resolution index; -1: none
    Engine::Ref<Engine::MeshRenderer> _meshRenderer;           // cached renderer
    bool _useVertexColor = true;                               // run time only
    bool _isDestroyed = false;
    Engine::Ref<Engine::AssetPack> _sourceBundle;        // the pack materials come from
    std::weak_ptr<Engine::Material> _lastGivenMaterial;  // what the sprite put on the renderer last

    std::vector<MaterialDelegate> _onMaterialLoaded;  // one-shot, at the next catalog completion
    CatalogRecord _currentMaterialAssetReference;     // the current catalog load
    std::vector<CatalogRecord> _materialReferences;   // loading or loaded, not yet released

    static float s_customScreenScale;  // above 0: overrides the computed scale
};

}  // namespace Tamsel::Sprites
