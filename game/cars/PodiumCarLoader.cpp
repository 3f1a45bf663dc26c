#include "game/cars/PodiumCarLoader.h"

#include <utility>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/grid/GridObject.h"
#include "game/rendering/AssetLoader.h"
#include "game/vehicles/VehicleVisual.h"

namespace Tamsel::Racing {

PodiumCarLoader::PodiumCarLoader(Engine::Behaviour* owner, std::string logTag)
    : m_Owner(owner), m_LogTag(std::move(logTag)) {}

GridObject* PodiumCarLoader::LoadedCar() const { return m_Loaded.get(); }
void PodiumCarLoader::SetLoadedCar(GridObject* car) { m_Loaded = car; }
VehicleVisual* PodiumCarLoader::LoadedVisual() const { return m_LoadedVisual.get(); }

void PodiumCarLoader::DestroyLoadedCar() {
    if (GridObject* car = m_Loaded.get()) {
        car->CleanUp();
        Engine::Object::Destroy(car->gameObject());
    }
    m_Loaded.reset();
    m_LoadedVisual.reset();
}

void PodiumCarLoader::AbandonPendingLoad() {
    if (!m_Pending) return;
    m_Pending->Loaded.Remove({this, &PodiumCarLoader::OnAssetLoaded});
    AssetLoaderExtension::Unload(m_Owner, m_Pending);
    m_Pending.reset();
    m_OnPlaced = nullptr;
}

void PodiumCarLoader::Forget() {
    m_Loaded.reset();
    m_LoadedVisual.reset();
}

bool PodiumCarLoader::Load(std::string_view key, Engine::Transform* anchor, PlacedCallback onPlaced) {
    DestroyLoadedCar();
    AbandonPendingLoad();
    AssetHandlePtr handle = AssetLoaderExtension::Load(m_Owner, key);
    if (!handle) return false;
    m_Pending = handle;
    m_Anchor = anchor;
    m_OnPlaced = std::move(onPlaced);
    if (handle->IsLoaded())
        OnAssetLoaded(*handle);
    else
        handle->Loaded.Add({this, &PodiumCarLoader::OnAssetLoaded});
    return true;
}

void PodiumCarLoader::OnAssetLoaded(Tamsel::Assets::IAssetHandle<Engine::GameObject>& loaded) {
    loaded.Loaded.Remove({this, &PodiumCarLoader::OnAssetLoaded});
    if (m_Pending.get() != &loaded) {
        // A superseded load: released, never instantiated.
        AssetHandlePtr stale =
            std::dynamic_pointer_cast<Tamsel::Assets::IAssetHandle<Engine::GameObject>>(loaded.shared_from_this());
        if (stale) AssetLoaderExtension::Unload(m_Owner, stale);
        return;
    }
    const Engine::Ref<Engine::Behaviour> owner(m_Owner);  // tells the instantiation that the owner is gone
    AssetLoaderExtension::InstantiateAssetAsync(m_Owner, m_Pending,
                                                [this, owner](Engine::GameObject* node, const AssetHandlePtr& handle) {
                                                    // The loader lives in its owner: gone with it.
                                                    if (owner.get() != nullptr)
                                                        OnAssetInstantiated(node, handle);
                                                    else if (node != nullptr)
                                                        Engine::Object::Destroy(node);
                                                });
}

void PodiumCarLoader::OnAssetInstantiated(Engine::GameObject* instance, const AssetHandlePtr& handle) {
    if (!handle || handle != m_Pending) {
        // A newer pick replaced this load meanwhile: its instance and handle go.
        if (instance != nullptr) Engine::Object::Destroy(instance);
        AssetHandlePtr stale = handle;
        if (stale) AssetLoaderExtension::Unload(m_Owner, stale);
        return;
    }
    GridObject* gridObject = instance != nullptr ? instance->GetComponent<GridObject>() : nullptr;
    if (gridObject == nullptr) {
        Engine::Debug::LogWarning(
            std::string("[")
                .append(m_LogTag)
                .append("] The car ")
                .append(handle->Key())
                .append(instance ? " has no grid object; it is not placed." : " did not instantiate."));
        if (instance != nullptr) Engine::Object::Destroy(instance);
        AbandonPendingLoad();
        return;
    }
    m_Loaded = gridObject;
    // The car owns its asset from now on.
    Tamsel::Assets::AssetHandlePtr owned = m_Pending;
    gridObject->TransferAssetHandlerReference(owned);
    m_Pending.reset();
    gridObject->transform()->SetParent(m_Anchor.get(), false);
    auto* visual = dynamic_cast<VehicleVisual*>(gridObject->Visual());
    m_LoadedVisual = visual;
    if (visual != nullptr) visual->Initialize(VehicleVisual::TrackDefinition::High);
    PlacedCallback onPlaced = std::move(m_OnPlaced);
    m_OnPlaced = nullptr;
    if (onPlaced) onPlaced(*gridObject);
}

}  // namespace Tamsel::Racing
