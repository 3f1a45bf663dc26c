#include "framework/tracks/navigation/AutoPilotZone.h"

#include <algorithm>

#include "engine/Transform.h"

namespace Tamsel::Gameplay::Tracks::Navigation::AutoPilot {

void AutoPilotZone::OnSlowGateEnter(AutoPilotGateName gate, Vehicle::Player* player, Engine::Vector3 gateForward) {
    if (player == nullptr) return;
    m_Player = player;
    if (CheckDirection && Engine::Vector3::Dot(player->transform()->forward(), gateForward) < 0.0f) return;
    m_GateEntered = gate;
    InitializePlayerSpeed(player);
    if (OnPlayerHitSlowGate) OnPlayerHitSlowGate();
}

void AutoPilotZone::InitializePlayerSpeed(Vehicle::Player* player) {
    CurrentTime = 0.0f;
    SlowDownTrain = true;
    const float v = player->CurrentVelocity;
    float reference = player->MaxForwardVelocity;
    if (!CheckDirection) {
        IsGoingBackward = v < 0.0f;
        if (IsGoingBackward) reference = player->MaxBackwardVelocity;
    }
    // A car with no top speed has no ratio to start from: it starts at rest.
    StartVelocityRatio = reference != 0.0f ? v / reference : 0.0f;
}

void AutoPilotZone::FixedStep(float fixedDeltaTime) {
    if (!SlowDownTrain) return;
    CurrentTime += fixedDeltaTime;
    const float t = CurrentTime / TimeToSlow;
    const float ratio = StartVelocityRatio + (SlowVelocityRatio - StartVelocityRatio) * std::clamp(t, 0.0f, 1.0f);
    m_CurrentVelocityRatio = ratio;
    if (t < 1.0f) {
        if (Vehicle::Player* player = m_Player.get()) {
            player->IsAutoPilotOn = true;
            player->SetTargetVelocityRatio(IsGoingBackward ? -ratio : ratio);
        }
        return;
    }
    m_Player = nullptr;
    SlowDownTrain = false;
}

void AutoPilotZone::StopPlayer(Vehicle::Player* player) {
    SlowDownTrain = false;
    StartVelocityRatio = 1.0f;
    if (player == nullptr) return;
    player->SetTargetVelocityRatio(0.0f);
    player->CurrentVelocity = 0.0f;
    player->IsAutoPilotOn = false;
    if (OnPlayerArrived) OnPlayerArrived(player);
}

void AutoPilotZone::StopAutomaticMouvement(Vehicle::Player* player) {
    SlowDownTrain = false;
    if (player != nullptr) player->IsAutoPilotOn = false;
    StartVelocityRatio = 1.0f;
}

}  // namespace Tamsel::Gameplay::Tracks::Navigation::AutoPilot
