/*
 * Keeps one catalog load at a time in m_Handle: DoLoad starts it, OnHandleComplete instantiates
 * the template under the anchor's transform and raises the events, and ReleaseAsset destroys the
 * instance and hands the load back. A valid handle marks a load as held, so DoLoad does nothing
 * until ReleaseAsset has reset it. SetKey stores a key without loading it; a DoLoad has to follow.
 */
#include "game/stadium/sandbox/assets/BaseAssetAnchor.h"

#include "engine/assets/Catalogs.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/content/Instantiate.h"

namespace KOVA {

namespace {
using Engine::AssetCatalog::Catalogs;
}  // namespace

void BaseAssetAnchor::DescribeFields(Engine::FieldTable<BaseAssetAnchor>& fields) {
    fields.Field("m_CatalogKey", &BaseAssetAnchor::m_CatalogKey);
    fields.Field("m_NumVisualsDeleted", &BaseAssetAnchor::m_NumVisualsDeleted);
}

void BaseAssetAnchor::Initialize() {
    if (m_IsInitialized) return;
    m_IsInitialized = true;
}

bool BaseAssetAnchor::SetKey(const std::string& key) {
    if (key.empty() || key == m_CatalogKey) return false;
    // Runs while the old key is still stored, so pre-unload listeners read the key of the visual
    // that is going.
    if (m_IsInitialized) DoUnload();
    m_CatalogKey = key;
    return true;
}

void BaseAssetAnchor::DoLoad() {
    if (m_Handle.IsValid()) return;
    m_Handle = Catalogs::LoadAssetAsync<Engine::GameObject>(m_CatalogKey);
    const Tamsel::Delegate<void(Handle)> handler(this, &BaseAssetAnchor::OnHandleComplete);
    // Removing the handler first keeps a single subscription, so one completion makes one
    // instance.
    m_Handle.Completed() -= handler;
    m_Handle.Completed() += handler;
}

void BaseAssetAnchor::DoUnload() {
    PreUnload();
    ReleaseAsset();
}

void BaseAssetAnchor::PreUnload() {
    if (m_AssetVisual) m_OnAssetPreUnload.Invoke(this);
}

void BaseAssetAnchor::ReleaseAsset() {
    if (Engine::GameObject* instance = m_AssetVisual.get()) Engine::Object::Destroy(instance);
    m_AssetVisual.reset();
    if (m_Handle.IsValid()) {
        // Unsubscribes before the release, so a load still under way no longer instantiates under
        // this anchor.
        m_Handle.Completed() -= Tamsel::Delegate<void(Handle)>(this, &BaseAssetAnchor::OnHandleComplete);
        Catalogs::Release(m_Handle);
    }
    m_Handle = Handle();
}

void BaseAssetAnchor::OnHandleComplete(Handle handle) {
    handle.Completed() -= Tamsel::Delegate<void(Handle)>(this, &BaseAssetAnchor::OnHandleComplete);
    Engine::GameObject* visualTemplate = handle.Result();
    if (visualTemplate == nullptr) return;
    m_AssetVisual = Engine::Instantiate(visualTemplate, transform());
    // The subclass hook runs before the events, so listeners find the subclass's references
    // already set.
    ProcessAssetInstantiated();
    m_OnAssetInstantiated.Invoke(this);
    m_OnAssetInitialized.Invoke(this);
}

void BaseAssetAnchor::CleanUp() {
    if (m_HasCleanedUp) return;
    // Must come before the listeners are cleared, as PreUnload still has to reach them.
    DoUnload();
    m_OnAssetInstantiated.Clear();
    m_OnAssetInitialized.Clear();
    m_OnAssetPreUnload.Clear();
    m_HasCleanedUp = true;
}

void BaseAssetAnchor::OnDestroy() {
    if (m_IsInitialized && !m_HasCleanedUp) CleanUp();
}

}  // namespace KOVA
