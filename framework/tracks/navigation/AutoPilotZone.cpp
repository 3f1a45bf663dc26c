/*
 * Brings a player's speed down after a slow gate and stops the car at an arrival line. Start wires
 * the detectors and joins the fixed update; a gate entry turns on the matching arrival line and
 * notes the starting ratio, and FixedStep then lowers the player's target ratio while
 * SlowDownTrain is set. StopPlayer ends the run and turns the gates and lines off, so
 * ActivateSlowGate must be called again before the next car.
 */
#include "framework/tracks/navigation/AutoPilotZone.h"

#include <algorithm>
#include "engine/content/FieldTable.h"

#include "engine/FixedUpdate.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"

namespace Tamsel::Gameplay::Tracks::Navigation::AutoPilot {

void AutoPilotZone::DescribeFields(Engine::FieldTable<AutoPilotZone>& f) {
    f.Field("SlowVelocityRatio", &AutoPilotZone::SlowVelocityRatio);
    f.Field("SlowDetector1", &AutoPilotZone::SlowDetector1);
    f.Field("SlowDetector2", &AutoPilotZone::SlowDetector2);
    f.Field("StopDetector1", &AutoPilotZone::StopDetector1);
    f.Field("StopDetector2", &AutoPilotZone::StopDetector2);
    f.Field("DeactivateOnStart", &AutoPilotZone::DeactivateOnStart);
    f.Field("CheckDirection", &AutoPilotZone::CheckDirection);
}

void AutoPilotZone::SetDetectorActive(PlayerDetector* detector, bool active) {
    if (detector != nullptr) detector->gameObject()->SetActive(active);
}

void AutoPilotZone::Start() {
    if (DeactivateOnStart) DeactivateSlowGate();
    DeactivateArrivalZone();
    // The handlers hold a reference and test it before use, so a call that comes after the zone is
    // destroyed does nothing.
    const Engine::Ref<AutoPilotZone> self(this);
    if (PlayerDetector* d = SlowDetector1.get())
        d->OnPlayerEnter = [self](Vehicle::Player* p) {
            if (self) self->OnSlowGate1Enter(p);
        };
    if (PlayerDetector* d = SlowDetector2.get())
        d->OnPlayerEnter = [self](Vehicle::Player* p) {
            if (self) self->OnSlowGate2Enter(p);
        };
    for (PlayerDetector* d : {StopDetector1.get(), StopDetector2.get()})
        if (d != nullptr)
            d->OnPlayerEnter = [self](Vehicle::Player* p) {
                if (self) self->StopPlayer(p);
            };
    m_GateEntered = AutoPilotGateName::None;
    // Zero means not joined, so a repeated Start does not add a second step per tick.
    if (m_FixedUpdate == 0)
        m_FixedUpdate = Engine::FixedUpdate::Add(this, [self](float step) {
            if (self) self->FixedStep(step);
        });
}

void AutoPilotZone::OnDestroy() {
    for (PlayerDetector* d : {SlowDetector1.get(), SlowDetector2.get(), StopDetector1.get(), StopDetector2.get()})
        if (d != nullptr) d->OnPlayerEnter = nullptr;
    Engine::FixedUpdate::Remove(m_FixedUpdate);
    m_FixedUpdate = 0;
}

void AutoPilotZone::ActivateSlowGate() {
    SetDetectorActive(SlowDetector1.get(), true);
    SetDetectorActive(SlowDetector2.get(), true);
    m_GateEntered = AutoPilotGateName::None;
}

void AutoPilotZone::DeactivateSlowGate() {
    SetDetectorActive(SlowDetector1.get(), false);
    SetDetectorActive(SlowDetector2.get(), false);
}

void AutoPilotZone::DeactivateArrivalZone() {
    SetDetectorActive(StopDetector1.get(), false);
    SetDetectorActive(StopDetector2.get(), false);
}

void AutoPilotZone::SetTargetVehicle(Vehicle::VehicleBase* vehicle) {
    for (PlayerDetector* d : {StopDetector1.get(), StopDetector2.get()})
        if (d != nullptr) d->SetTargetVehicle(vehicle);
}

void AutoPilotZone::OnSlowGate1Enter(Vehicle::Player* player) {
    PlayerDetector* gate = SlowDetector1.get();
    OnSlowGateEnter(AutoPilotGateName::Gate1, player,
                    gate != nullptr ? gate->transform()->forward() : Engine::Vector3::forward);
}

void AutoPilotZone::OnSlowGate2Enter(Vehicle::Player* player) {
    PlayerDetector* gate = SlowDetector2.get();
    OnSlowGateEnter(AutoPilotGateName::Gate2, player,
                    gate != nullptr ? gate->transform()->forward() : Engine::Vector3::forward);
}

void AutoPilotZone::OnSlowGateEnter(AutoPilotGateName gate, Vehicle::Player* player, Engine::Vector3 gateForward) {
    if (player == nullptr) return;
    m_Player = player;
    const Engine::Transform* car = player->Vehicle() != nullptr ? player->Vehicle()->transform() : player->transform();
    // A negative dot product means more than 90 degrees apart; a car exactly side-on is still
    // accepted.
    if (CheckDirection && Engine::Vector3::Dot(car->forward(), gateForward) < 0.0f) return;
    m_GateEntered = gate;
    // With both gates off, the car cannot trip the other gate further on and restart the
    // slow-down.
    DeactivateSlowGate();
    SetDetectorActive(StopDetector1.get(), gate == AutoPilotGateName::Gate1);
    SetDetectorActive(StopDetector2.get(), gate == AutoPilotGateName::Gate2);
    InitializePlayerSpeed(player);
    if (OnPlayerHitSlowGate) OnPlayerHitSlowGate();
}

void AutoPilotZone::InitializePlayerSpeed(Vehicle::Player* player) {
    CurrentTime = 0.0f;
    SlowDownTrain = true;
    const float v = player->CurrentVelocity;
    float reference = player->MaxForwardVelocity;
    // Without CheckDirection a car may reverse through the gate. The quotient is then positive
    // only if MaxBackwardVelocity is negative too: -5 / -10 gives 0.5, which FixedStep sends as
    // -0.5.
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
    // Going from 1.0 to 0.2, 0.4 seconds give t = 0.5 and a ratio of 0.6; the clamp keeps the last
    // step from running past 0.2.
    const float ratio = StartVelocityRatio + (SlowVelocityRatio - StartVelocityRatio) * std::clamp(t, 0.0f, 1.0f);
    m_CurrentVelocityRatio = ratio;
    if (t < 1.0f) {
        if (Vehicle::Player* player = m_Player.get()) {
            player->IsAutoPilotOn = true;
            player->SetTargetVelocityRatio(IsGoingBackward ? -ratio : ratio);
        }
        return;
    }
    // The finishing step sends no ratio and leaves IsAutoPilotOn set; StopPlayer or
    // StopAutomaticMouvement clears it.
    m_Player = nullptr;
    SlowDownTrain = false;
}

void AutoPilotZone::StopPlayer(Vehicle::Player* player) {
    // Cleared first: a car may arrive before TimeToSlow is up, and the next FixedStep would
    // otherwise set a moving target again.
    SlowDownTrain = false;
    StartVelocityRatio = 1.0f;
    if (player == nullptr) return;
    player->SetTargetVelocityRatio(0.0f);
    player->CurrentVelocity = 0.0f;
    player->IsAutoPilotOn = false;
    // The handler runs before the detectors are turned off, so gates it activates itself are off
    // again when this method returns.
    if (OnPlayerArrived) OnPlayerArrived(player);
    DeactivateSlowGate();
    DeactivateArrivalZone();
}

// Ends the slow-down without stopping the car: its speed is left alone, and an arrival line that
// is already on can still stop it.
void AutoPilotZone::StopAutomaticMouvement(Vehicle::Player* player) {
    SlowDownTrain = false;
    if (player != nullptr) player->IsAutoPilotOn = false;
    StartVelocityRatio = 1.0f;
}

}  // namespace Tamsel::Gameplay::Tracks::Navigation::AutoPilot
