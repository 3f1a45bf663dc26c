/*
 * Opens packs for the catalog and remembers, for each resource handed out, whether this provider
 * did the opening. That flag travels from Provide to Release and decides whether the pack is
 * unloaded.
 */
#include "engine/assets/AssetPackProvider.h"

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/assets/AssetPack.h"
#include "engine/assets/AssetPackFormat.h"

namespace Engine::AssetCatalog {

namespace {

/// A pack the default provider opened, or adopted when it was open already.
class ProvidedAssetPack final : public IAssetPackResource {
public:
    ProvidedAssetPack(AssetPack* pack, bool openedHere) : m_Pack(pack), m_OpenedHere(openedHere) {}
    AssetPack* GetAssetPack() override { return m_Pack.get(); }
    bool openedHere() const { return m_OpenedHere; }

private:
    Ref<AssetPack> m_Pack;
    bool m_OpenedHere;  // closed on release only when this provider opened it
};

}  // namespace

void AssetPackProvider::Provide(const ResourceLocation& location, ProvideCallback done) {
    // Packs are matched by file stem alone: "packs/ui.pack" looks for an open pack named "ui",
    // whatever folder that one came from.
    const std::string name = AssetPackFormat::FileStem(std::filesystem::path(location.internalId).filename().string());
    if (AssetPack* open = AssetPack::GetLoaded(name)) {
        // Runs the callback before Provide returns, so callers must be ready for it by then.
        done(std::make_shared<ProvidedAssetPack>(open, false), true);
        return;
    }
    auto request = AssetPack::LoadFromFileAsync(location.internalId);
    AssetPackCreateRequest* raw = request.get();
    // The callback is stored in the request itself, so it captures a plain pointer; an owning one
    // would make the request keep itself alive.
    request->completed.Add(Tamsel::Delegate<void(AsyncOperation&)>(raw, [raw, done = std::move(done)](AsyncOperation&) {
        AssetPack* pack = raw->assetPack();
        done(pack ? std::make_shared<ProvidedAssetPack>(pack, true) : nullptr, pack != nullptr);
    }));
}

void AssetPackProvider::Release(const ResourceLocation& location, const std::shared_ptr<IAssetPackResource>& resource) {
    if (!resource) {
        Debug::LogWarning(
            Tamsel::Format("Catalogs: the pack '{0}' is released, but it had failed to open.", location.internalId));
        return;
    }
    auto* provided = dynamic_cast<ProvidedAssetPack*>(resource.get());
    // Adopted packs stay open for whoever opened them, as do resources of another class, for which
    // the cast gives null.
    if (AssetPack* pack = resource->GetAssetPack(); pack && provided && provided->openedHere()) pack->Unload(false);
}

}  // namespace Engine::AssetCatalog
