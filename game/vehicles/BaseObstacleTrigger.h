// An obstacle on the endless runner's road (a tile object of its pattern
// generator, a door of the police-station piece). Once initialised it tests
// every car of the scene each frame and fires once, on the first frame in
// which a car in a compatible state has its visual inside the trigger box;
// several cars may register in that frame. The boost pad speeds the car up,
// the static obstacle crashes it or makes it wobble when grazed from the
// side.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"
#include "game/framework/enums/GameEnums.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

class StatsModifiers;
class VehicleManager;

class BaseObstacleTrigger : public Engine::Behaviour {
public:
    using eObstacleCollisionDirection = GameEnums::eObstacleCollisionDirection;

    static constexpr std::array COMPATIBLE_VEHICLE_STATES{
        eVehicleStateID::ENDLESS_NORMAL_RACING, eVehicleStateID::NORMAL_RACING,   eVehicleStateID::TRICK_BOOST,
        eVehicleStateID::END_DRIFT_BOOST,       eVehicleStateID::BOOST_COLLISION, eVehicleStateID::QUAKE_COLLISION,
        eVehicleStateID::ZIPPER_BOOST,          eVehicleStateID::COLLISION_WOBBLE};
    /// Within this squared distance of the box the side of a hit is measured.
    static constexpr float SIDE_MEASURE_DISTANCE_SQUARED = 0.01f;
    /// Within this squared distance the car's visual counts as inside the box.
    static constexpr float INSIDE_DISTANCE_SQUARED = 1e-10f;

    virtual std::span<const eVehicleStateID> CompatibleCollisionVehicleStates() const {
        return COMPATIBLE_VEHICLE_STATES;
    }
    /// Takes the scene's cars, the obstacle's centre, and arms the trigger.
    virtual void Initialize();
    /// Tests the cars, once armed and until it has fired.
    virtual void UpdateTrigger();
    virtual void OnCollisionRegistered(VehicleComponent* /*vehicle*/, eObstacleCollisionDirection /*sideHit*/) {}
    /// The car's visual is inside the box; `side` is where it hit (FRONT unless grazed).
    bool IsVehicleColliding(const VehicleComponent* vehicle, eObstacleCollisionDirection& side) const;

    void Update() override;

    bool IsInitialized() const { return m_Initialized; }
    bool HasCollided() const { return m_HasCollided; }
    Engine::Vector3 Position() const { return m_CurrentPosition; }
    const std::shared_ptr<StatsModifiers>& StatsModifier() const { return m_StatsModifier; }
    void SetStatsModifier(std::shared_ptr<StatsModifiers> modifier) { m_StatsModifier = std::move(modifier); }
    void SetBoxCollider(Engine::BoxCollider* collider) { m_BoxCollider = collider; }
    float SideHitSensitivity() const { return m_SideHitSensitivity; }
    void SetSendCollisionEvent(bool value) { m_SendCollisionEvent = value; }

    static void DescribeFields(Engine::FieldTable<BaseObstacleTrigger>& fields);

protected:
    /// Where the car's visual stands (the car's own position without a visual).
    static Engine::Vector3 VisualPosition(const VehicleComponent& car);

    std::shared_ptr<StatsModifiers> m_StatsModifier;
    float m_SideHitSensitivity = 0.8f;
    Engine::Ref<Engine::BoxCollider> m_BoxCollider;
    bool m_SendCollisionEvent = true;
    Engine::Vector3 m_CurrentPosition;
    bool m_HasCollided = false;
    VehicleManager* m_VehicleManager = nullptr;
    bool m_Initialized = false;
    std::vector<Engine::Ref<VehicleComponent>> m_VehicleSnapshot;  // the cars as they were at the test's start
};

/// A pad that boosts the car that runs over it.
class BoostPadObstacleTrigger : public BaseObstacleTrigger {
public:
    void OnCollisionRegistered(VehicleComponent* vehicle, eObstacleCollisionDirection sideHit) override;
};

/// A block that crashes a car running into it head-on and makes a grazing one wobble.
class StaticObstacleTrigger : public BaseObstacleTrigger {
public:
    void OnCollisionRegistered(VehicleComponent* vehicle, eObstacleCollisionDirection sideHit) override;
};

}  // namespace Tamsel::Racing
