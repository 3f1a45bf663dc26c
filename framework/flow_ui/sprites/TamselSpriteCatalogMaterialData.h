// One asset-catalog load of one sprite material for one sprite. A record is
// made with its catalog reference and starts as Loading; the sprite's
// completion handler on the reference's load operation marks it Loaded and
// hands the material to LoadComplete. A reference object holds at most one
// load operation, which every sprite using that reference object shares:
// the records of several sprites then wait on, and complete from, one load.
#pragma once

#include <memory>

#include "engine/Event.h"
#include "engine/assets/AssetReference.h"
#include "engine/content/EnumNames.h"

namespace Engine {
class Material;
}  // namespace Engine

namespace Tamsel::Sprites {

#define TAMSEL_SPRITE_CATALOG_STATUS_LIST(X) X(Unknown, 0) X(Loading, 1) X(Loaded, 2) X(Unloading, 3)
ENGINE_ENUM(TamselSpriteCatalogStatus, int, TAMSEL_SPRITE_CATALOG_STATUS_LIST)

class TamselSpriteCatalogMaterialData {
public:
    using MaterialPtr = std::shared_ptr<Engine::Material>;
    using MaterialHandle = Engine::AssetCatalog::AsyncOperationHandle<Engine::Material>;

    /// A record of a load that starts now: its status is Loading.
    explicit TamselSpriteCatalogMaterialData(std::shared_ptr<Engine::AssetCatalog::AssetReference> reference)
        : m_AssetReference(std::move(reference)) {}

    /// The resolution's catalog reference to the material.
    const std::shared_ptr<Engine::AssetCatalog::AssetReference>& AssetReference() const { return m_AssetReference; }

    TamselSpriteCatalogStatus Status() const { return m_Status; }
    void SetStatus(TamselSpriteCatalogStatus value) { m_Status = value; }

    /// A release that waits for the load to finish.
    bool UnloadRequested() const { return m_UnloadRequested; }
    void SetUnloadRequested(bool value) { m_UnloadRequested = value; }

    /// Raised once the load is done, with the material (none when the
    /// result is no material).
    Tamsel::Event<const MaterialPtr&> LoadComplete;

    /// The load is done: the record is Loaded and LoadComplete is raised
    /// with the operation's result.
    void MaterialLoadComplete(const MaterialHandle& handle);

private:
    std::shared_ptr<Engine::AssetCatalog::AssetReference> m_AssetReference;
    TamselSpriteCatalogStatus m_Status = TamselSpriteCatalogStatus::Loading;
    bool m_UnloadRequested = false;
};

}  // namespace Tamsel::Sprites
