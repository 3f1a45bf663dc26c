// The oil-slick power-up: for its spill time the car leaves a chain of oil
// puddles, each a puddle size from the last, that spin out the other cars.
// The spill pauses while the car is in a state that cannot spill and ends at
// the finish line; puddles outlive the spill and come back to the pool.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/vehicles/OilSlickTrigger.h"
#include "game/vehicles/PickupPowerUpController.h"

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {

class VehicleCrossingFinishLineGameEvent;

class VehicleOilSlickController : public PickupPowerUpController {
public:
    /// The states in which the car spills: the same as those in which a puddle catches a car.
    static constexpr const auto& COMPATIBLE_VEHICLE_STATES = OilSlickTrigger::COMPATIBLE_VEHICLE_STATES;

    void Initialize(VehicleComponent* vehicleComponent) override;
    void UpdateController(float deltaTime) override;
    void CleanUp() override;
    bool CanActivate() const override;
    /// Spills for the properties' spill time (the argument is not used); a puddle size of 0 or
    /// less is refused.
    void StartEffect(float duration) override;
    void StopEffect() override;
    void OnVehicleContextStateChanged(VehicleContextChangeStateEvent& gameEvent) override;

    /// A puddle whose life ended: parked and pooled.
    void ReturnOilSlickTrigger(OilSlickTrigger* trigger);

    OilSlickTrigger* LastSpawnedTrigger() const;
    bool HasEffectStarted() const { return m_DurationTimer.IsStarted(); }
    bool IsEffectActive() const { return m_DurationTimer.IsStarted() && !m_DurationTimer.IsPaused(); }
    /// The anchor set, else (kept once found) the current screen's generic pool anchor.
    Engine::Transform* PoolAnchor();
    void SetPoolAnchor(Engine::Transform* anchor) { m_PoolAnchor = anchor; }
    void SetOilSlickTriggerAsset(Engine::GameObject* asset) { m_OilSlickTriggerAsset = asset; }
    const std::vector<Engine::Ref<OilSlickTrigger>>& ActiveOilSlickTriggers() const { return m_ActiveOilSlickTriggers; }
    const std::vector<Engine::Ref<OilSlickTrigger>>& OilSlickTriggersPool() const { return m_OilSlickTriggersPool; }

    static void DescribeFields(Engine::FieldTable<VehicleOilSlickController>& fields);

private:
    void SpawnPuddles();
    OilSlickTrigger* TakePuddle();
    void OnCrossingFinishLine(VehicleCrossingFinishLineGameEvent& gameEvent);

    Engine::Ref<Engine::GameObject> m_OilSlickTriggerAsset;
    std::vector<Engine::Ref<OilSlickTrigger>> m_OilSlickTriggersPool;
    std::vector<Engine::Ref<OilSlickTrigger>> m_ActiveOilSlickTriggers;
    ManualUpdateTimer m_DurationTimer;
    Engine::Ref<Engine::Transform> m_PoolAnchor;
};

}  // namespace Tamsel::Racing
