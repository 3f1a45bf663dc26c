// The car a podium shows as a grid object under an anchor: at most one car
// placed and at most one load pending. A new load destroys the placed car
// and abandons the pending one; the loading itself (superseded loads let go,
// unknown keys reported) is the podium loader's.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "game/cars/CarPodiumLoader.h"

namespace Engine {
class Behaviour;
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class GridObject;
class VehicleVisual;

class PodiumCarLoader {
public:
    using AssetHandlePtr = CarPodiumLoader::AssetHandlePtr;
    /// Runs once the car is parented under the anchor and its visual set up.
    using PlacedCallback = std::function<void(GridObject& car)>;

    /// `owner` is the scene component the loads are made for (the asset
    /// loader's caller); `logTag` leads its log lines.
    PodiumCarLoader(Engine::Behaviour* owner, std::string logTag);
    PodiumCarLoader(const PodiumCarLoader&) = delete;
    PodiumCarLoader& operator=(const PodiumCarLoader&) = delete;

    /// Loads the asset `key` for the podium. The instance, when it carries a
    /// grid object, takes over the asset handle, is parented under `anchor`
    /// with its local pose kept, has its vehicle visual initialised for the
    /// High tier, and is handed to `onPlaced`; otherwise it is destroyed and
    /// its handle unloaded (and logged, as is a key that cannot be loaded).
    /// False when the load failed at once.
    bool Load(std::string_view key, Engine::Transform* anchor, PlacedCallback onPlaced);
    /// The placed car cleaned up and destroyed, its references cleared.
    void DestroyLoadedCar();
    /// The pending load abandoned: its callback removed, the handle released.
    void AbandonPendingLoad();
    /// The references dropped without destroying anything (the car now
    /// belongs to whoever took it).
    void Forget();

    GridObject* LoadedCar() const;
    /// Stands another car (or none) in the placed car's place.
    void SetLoadedCar(GridObject* car);
    VehicleVisual* LoadedVisual() const;
    const AssetHandlePtr& PendingAsset() const { return m_Loader.PendingHandle(); }

private:
    /// Places the new instance; false when it cannot be placed (the loader then destroys it).
    bool Place(const std::string& key, Engine::GameObject* instance, AssetHandlePtr& handle);

    Engine::Behaviour* m_Owner;  // the component this loader belongs to
    std::string m_LogTag;
    CarPodiumLoader m_Loader;                 // the pending load
    Engine::Ref<Engine::Transform> m_Anchor;  // where the pending car goes
    PlacedCallback m_OnPlaced;                // what the owner does with the pending car
    Engine::Ref<GridObject> m_Loaded;         // the placed car
    Engine::Ref<VehicleVisual> m_LoadedVisual;
    bool m_InLoad = false;        // inside Load: a failure now is reported by its result
    bool m_FailedAtOnce = false;  // the last Load failed before it returned
};

}  // namespace Tamsel::Racing
