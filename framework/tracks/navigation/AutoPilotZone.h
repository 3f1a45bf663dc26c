// Slows a car down between a slow gate and its arrival line: from the car's
// velocity ratio at the gate to `SlowVelocityRatio` over `TimeToSlow`
// seconds of fixed steps (the engine's fixed update), then stops it at the
// arrival line. There is a gate and an arrival line for each direction of
// entry; the gates are player detectors, and so are the lines.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/tracks/navigation/PlayerDetector.h"
#include "framework/tracks/vehicle/Player.h"

namespace Tamsel::Gameplay::Tracks::Navigation::AutoPilot {

enum class AutoPilotGateName { None = 0, Gate1 = 1, Gate2 = 2 };

class AutoPilotZone : public Engine::Behaviour {
public:
    static constexpr float TimeToSlow = 0.8f;

    std::function<void(Vehicle::Player*)> OnPlayerArrived;
    std::function<void()> OnPlayerHitSlowGate;
    float SlowVelocityRatio = 0.2f;
    Engine::Ref<PlayerDetector> SlowDetector1, SlowDetector2;
    Engine::Ref<PlayerDetector> StopDetector1, StopDetector2;
    bool DeactivateOnStart = true;
    bool CheckDirection = false;
    float StartVelocityRatio = 1.0f;
    bool IsGoingBackward = false;
    bool SlowDownTrain = false;
    float CurrentTime = 0.0f;

    AutoPilotGateName EnterFromGate() const { return m_GateEntered; }
    float CurrentVelocityRatio() const { return m_CurrentVelocityRatio; }

    /// Binds the detectors (and turns the gates off with DeactivateOnStart)
    /// and joins the fixed update.
    void Start() override;
    void OnDestroy() override;

    /// Both slow gates on, waiting for a car.
    void ActivateSlowGate();
    void DeactivateSlowGate();
    void DeactivateArrivalZone();
    /// The car both arrival lines watch for.
    void SetTargetVehicle(Vehicle::VehicleBase* vehicle);
    void OnSlowGate1Enter(Vehicle::Player* player);
    void OnSlowGate2Enter(Vehicle::Player* player);

    /// Gate `gate` (1 or 2), facing `gateForward`, was entered by the player.
    /// With `CheckDirection`, a car facing against the gate is ignored.
    void OnSlowGateEnter(AutoPilotGateName gate, Vehicle::Player* player, Engine::Vector3 gateForward);
    virtual void InitializePlayerSpeed(Vehicle::Player* player);
    /// One fixed physics step of the slow-down.
    void FixedStep(float fixedDeltaTime);
    /// An arrival line reported the player: it stops there.
    void StopPlayer(Vehicle::Player* player);
    void StopAutomaticMouvement(Vehicle::Player* player);

    static void DescribeFields(Engine::FieldTable<AutoPilotZone>& f);

private:
    static void SetDetectorActive(PlayerDetector* detector, bool active);

    std::uint64_t m_FixedUpdate = 0;
    AutoPilotGateName m_GateEntered = AutoPilotGateName::None;
    float m_CurrentVelocityRatio = 1.0f;
    Engine::Ref<Vehicle::Player> m_Player;
};

}  // namespace Tamsel::Gameplay::Tracks::Navigation::AutoPilot
