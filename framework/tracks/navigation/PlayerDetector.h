// Trigger volumes of the navigation kit: a detector that reports the player
// whose car enters or leaves it, and a stop line that halts the car that
// enters it.
#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/tracks/vehicle/Player.h"
#include "framework/tracks/vehicle/VehicleBase.h"

namespace Engine {
class Collider;
}

namespace Tamsel::Gameplay::Tracks::Navigation {

class PlayerDetector : public Engine::Behaviour {
public:
    std::function<void(Vehicle::Player*)> OnPlayerEnter;
    std::function<void(Vehicle::Player*)> OnPlayerExit;
    /// Any car's collider counts for the scene's first player.
    bool CanDetectOtherVehicles = false;

    Vehicle::VehicleBase* TargetVehicle() const { return m_TargetVehicle.get(); }
    /// With a target, only that car's entry is reported (as the first player).
    void SetTargetVehicle(Vehicle::VehicleBase* vehicle) { m_TargetVehicle = vehicle; }

    /// The player an entering collider stands for, or none.
    Vehicle::Player* PlayerEntering(Engine::Collider* other) const;
    /// The player a leaving collider stands for, or none (the target plays no part).
    Vehicle::Player* PlayerLeaving(Engine::Collider* other) const;

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnTriggerExit(Engine::Collider* other) override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<PlayerDetector>& f);

private:
    Engine::Ref<Vehicle::VehicleBase> m_TargetVehicle;
};

}  // namespace Tamsel::Gameplay::Tracks::Navigation

namespace Tamsel::Gameplay::Tracks::Navigation::AutoPilot {

class AutoPilotStop : public Engine::Behaviour {
public:
    std::function<void(Vehicle::Player*)> OnPlayerStop;

    void OnTriggerEnter(Engine::Collider* other) override;
    void OnDestroy() override { OnPlayerStop = nullptr; }
};

}  // namespace Tamsel::Gameplay::Tracks::Navigation::AutoPilot
