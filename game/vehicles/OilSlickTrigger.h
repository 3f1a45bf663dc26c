// One oil puddle of a car's spill: for its lifetime it spins out every other
// car that drives onto it in a compatible state (an invulnerable car spends
// its invulnerability instead), then goes back to its controller's pool.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

class StatsModifiers;
class VehicleManager;
class VehicleOilSlickController;

class OilSlickTrigger : public Engine::Behaviour {
public:
    static constexpr std::array COMPATIBLE_VEHICLE_STATES{
        eVehicleStateID::ENDLESS_NORMAL_RACING, eVehicleStateID::NORMAL_RACING,   eVehicleStateID::TRICK_BOOST,
        eVehicleStateID::END_DRIFT_BOOST,       eVehicleStateID::BOOST_COLLISION, eVehicleStateID::QUAKE_COLLISION,
        eVehicleStateID::ZIPPER_BOOST};
    /// Where a puddle back in the pool waits.
    static constexpr Engine::Vector3 POOLED_POSITION{999.0f, 999.0f, 999.0f};

    void Initialize(VehicleOilSlickController* oilSlickController);
    /// Starts the lifetime and takes the puddle's place and catch radius.
    void ActivateEffect();
    /// Tests the cars while the puddle lives (with the engine's frame time).
    void Update() override;
    /// One step of the puddle's life with an explicit frame time.
    void UpdateTrigger(float deltaTime);
    void CleanUp();
    void OnDestroy() override { CleanUp(); }

    bool IsTriggerActive() const { return m_LifetimeTimer.IsStarted(); }
    Engine::Vector3 CurrentPosition() const { return m_CurrentPosition; }
    float RadiusSquared() const { return m_CurrentPuddleSizeRadiusSquared; }
    const std::shared_ptr<StatsModifiers>& StatsModifier() const { return m_StatsModifier; }
    void SetStatsModifier(std::shared_ptr<StatsModifiers> modifier) { m_StatsModifier = std::move(modifier); }

    static void DescribeFields(Engine::FieldTable<OilSlickTrigger>& fields);

private:
    std::shared_ptr<StatsModifiers> m_StatsModifier;
    Engine::Ref<Engine::Transform> m_DebugVisual;
    Engine::Vector3 m_CurrentPosition;
    float m_CurrentPuddleSizeRadiusSquared = 0.0f;
    Engine::Ref<VehicleOilSlickController> m_OilSlickController;
    ManualUpdateTimer m_LifetimeTimer;
    VehicleManager* m_VehicleManager = nullptr;
    std::vector<Engine::Ref<VehicleComponent>> m_VehicleSnapshot;  // the cars as they were at the test's start
};

}  // namespace Tamsel::Racing
