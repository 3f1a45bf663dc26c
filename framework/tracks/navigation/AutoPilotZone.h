// Slows a car down between a slow gate and its arrival line: from the car's
// velocity ratio at the gate to `SlowVelocityRatio` over `TimeToSlow`
// seconds of fixed steps, then stops it at the arrival line.
#pragma once

#include <functional>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "framework/tracks/vehicle/Player.h"

namespace Tamsel::Gameplay::Tracks::Navigation::AutoPilot {

enum class AutoPilotGateName { None = 0, Gate1 = 1, Gate2 = 2 };

class AutoPilotZone : public Engine::Behaviour {
public:
    static constexpr float TimeToSlow = 0.8f;

    std::function<void(Vehicle::Player*)> OnPlayerArrived;
    std::function<void()> OnPlayerHitSlowGate;
    float SlowVelocityRatio = 0.2f;
    bool CheckDirection = false;
    float StartVelocityRatio = 1.0f;
    bool IsGoingBackward = false;
    bool SlowDownTrain = false;
    float CurrentTime = 0.0f;

    AutoPilotGateName EnterFromGate() const { return m_GateEntered; }
    float CurrentVelocityRatio() const { return m_CurrentVelocityRatio; }

    /// Gate `gate` (1 or 2), facing `gateForward`, was entered by the player.
    /// With `CheckDirection`, a car facing against the gate is ignored.
    void OnSlowGateEnter(AutoPilotGateName gate, Vehicle::Player* player, Engine::Vector3 gateForward);
    virtual void InitializePlayerSpeed(Vehicle::Player* player);
    /// One fixed physics step of the slow-down.
    void FixedStep(float fixedDeltaTime);
    /// An arrival line reported the player: it stops there.
    void StopPlayer(Vehicle::Player* player);
    void StopAutomaticMouvement(Vehicle::Player* player);

private:
    AutoPilotGateName m_GateEntered = AutoPilotGateName::None;
    float m_CurrentVelocityRatio = 1.0f;
    Engine::Ref<Vehicle::Player> m_Player;
};

}  // namespace Tamsel::Gameplay::Tracks::Navigation::AutoPilot
