/*
 * Turns an asset key into a car placed on a podium. Load clears the previous car and pending
 * request, then hands the loader a callback that ends in Place, which either adopts the instance
 * or returns false to reject it. The callback can run inside Load or later, and m_InLoad tells the
 * two apart.
 */
#include "game/cars/PodiumCarLoader.h"

#include <utility>

#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "game/grid/GridObject.h"
#include "game/vehicles/VehicleVisual.h"

namespace Tamsel::Racing {

PodiumCarLoader::PodiumCarLoader(Engine::Behaviour* owner, std::string logTag)
    : m_Owner(owner), m_LogTag(std::move(logTag)), m_Loader(owner) {}

GridObject* PodiumCarLoader::LoadedCar() const { return m_Loaded.get(); }
void PodiumCarLoader::SetLoadedCar(GridObject* car) { m_Loaded = car; }
VehicleVisual* PodiumCarLoader::LoadedVisual() const { return m_LoadedVisual.get(); }

// CleanUp runs while the game object still exists; the references are cleared even if the car has
// already gone.
void PodiumCarLoader::DestroyLoadedCar() {
    if (GridObject* car = m_Loaded.get()) {
        car->CleanUp();
        Engine::Object::Destroy(car->gameObject());
    }
    m_Loaded.reset();
    m_LoadedVisual.reset();
}

void PodiumCarLoader::AbandonPendingLoad() {
    m_Loader.AbandonPendingLoad();
    m_OnPlaced = nullptr;
}

void PodiumCarLoader::Forget() {
    m_Loaded.reset();
    m_LoadedVisual.reset();
}

bool PodiumCarLoader::Load(std::string_view key, Engine::Transform* anchor, PlacedCallback onPlaced) {
    DestroyLoadedCar();
    // Must come before m_OnPlaced is assigned, because abandoning a load clears that callback.
    AbandonPendingLoad();
    m_Anchor = anchor;
    m_OnPlaced = std::move(onPlaced);
    m_FailedAtOnce = false;
    m_InLoad = true;
    const Engine::Ref<Engine::Behaviour> owner(m_Owner);  // tells a late instantiation that the owner is gone
    m_Loader.Load(key, [this, owner, name = std::string(key)](Engine::GameObject* instance, AssetHandlePtr& handle) {
        // Checked before any member is touched, since a destroyed owner may have taken this loader
        // with it.
        if (owner.get() == nullptr) return false;
        // Only a null instance counts as an immediate failure. An instance without a grid object
        // is rejected by Place, yet Load still returns true.
        if (instance == nullptr && m_InLoad) m_FailedAtOnce = true;
        return Place(name, instance, handle);
    });
    m_InLoad = false;
    return !m_FailedAtOnce;
}

bool PodiumCarLoader::Place(const std::string& key, Engine::GameObject* instance, AssetHandlePtr& handle) {
    // Taken out before use, so it runs at most once and a new Load started from inside it can
    // store its own.
    PlacedCallback onPlaced = std::exchange(m_OnPlaced, nullptr);
    GridObject* gridObject = instance != nullptr ? instance->GetComponent<GridObject>() : nullptr;
    if (gridObject == nullptr) {
        Engine::Debug::LogWarning(std::string("[")
                                      .append(m_LogTag)
                                      .append("] The car ")
                                      .append(key)
                                      .append(instance != nullptr ? " has no grid object; it is not placed."
                                                                  : " could not be loaded; it is not placed."));
        return false;
    }
    m_Loaded = gridObject;
    // The car owns its asset from now on.
    Tamsel::Assets::AssetHandlePtr owned = std::exchange(handle, nullptr);
    // The handle was emptied just above, leaving the car as the sole holder passed on from here.
    gridObject->TransferAssetHandlerReference(owned);
    gridObject->transform()->SetParent(m_Anchor.get(), false);
    auto* visual = dynamic_cast<VehicleVisual*>(gridObject->Visual());
    // Null when the visual is of another type; the car is still placed and the callback still
    // runs.
    m_LoadedVisual = visual;
    if (visual != nullptr) visual->Initialize(VehicleVisual::TrackDefinition::High);
    if (onPlaced) onPlaced(*gridObject);
    return true;
}

}  // namespace Tamsel::Racing
