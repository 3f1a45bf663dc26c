/*
 * Ties the trackers' lives to the service's: initialising builds and starts them, each frame
 * updates them, and cleaning up stops them and empties the list. The passes over the list keep its
 * order and skip null references. User properties queued during a frame leave in LateUpdate, with
 * extra sends on pause and quit because no later frame may come.
 */
#include "game/telemetry/RacingTelemetryService.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "framework/core/saving/SaveManager.h"
#include "game/telemetry/ChallengeTelemetryTracker.h"
#include "game/telemetry/FtuxTelemetryTracker.h"
#include "game/telemetry/GarageTelemetryTracker.h"
#include "game/telemetry/RaceTelemetryTracker.h"
#include "game/telemetry/RewardTelemetryTracker.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"

namespace Tamsel::Racing {

void RacingTelemetryService::Initialize() {
    SerializedRacingService::Initialize();
    // The trackers must be in the list before InitializeTrackers walks it; the other way round, a
    // first run would start none.
    CreateTelemetryTrackers();
    InitializeTrackers();
    m_IsInitialized = true;
}

void RacingTelemetryService::CleanUp() {
    SerializedRacingService::CleanUp();
    CleanUpTrackers();
    m_IsInitialized = false;
}

void RacingTelemetryService::CreateTelemetryTrackers() {
    m_TelemetryTrackers.clear();
    Engine::GameObject* node = gameObject();
    m_TelemetryTrackers.emplace_back(node->AddComponent<FtuxTelemetryTracker>());
    m_TelemetryTrackers.emplace_back(node->AddComponent<GarageTelemetryTracker>());
    m_TelemetryTrackers.emplace_back(node->AddComponent<RewardTelemetryTracker>());
    m_TelemetryTrackers.emplace_back(node->AddComponent<ChallengeTelemetryTracker>());
    m_TelemetryTrackers.emplace_back(node->AddComponent<RaceTelemetryTracker>());
}

void RacingTelemetryService::InitializeTrackers() {
    for (const auto& tracker : m_TelemetryTrackers)
        if (tracker) tracker->Initialize();
}

void RacingTelemetryService::CleanUpTrackers() {
    for (const auto& tracker : m_TelemetryTrackers)
        if (tracker) tracker->CleanUp();
    // Emptying the list lets OnDestroy follow CleanUp: the second pass finds nothing, so no
    // tracker is cleaned up twice.
    m_TelemetryTrackers.clear();
}

void RacingTelemetryService::UpdateTrackers(float deltaTime) {
    for (const auto& tracker : m_TelemetryTrackers)
        if (tracker) tracker->UpdateTracker(deltaTime);
}

// Builds a new vector of plain pointers on each call and leaves out null references, so it can be
// shorter than the list and does not follow later changes to it.
std::vector<TelemetryTracker*> RacingTelemetryService::TelemetryTrackers() const {
    std::vector<TelemetryTracker*> trackers;
    for (const auto& tracker : m_TelemetryTrackers)
        if (tracker) trackers.push_back(tracker.get());
    return trackers;
}

std::string RacingTelemetryService::GetCurrentControl(eRaceControlsPlayerMode playerMode) {
    const bool finger = Saving::SaveManager::Instance()->Load(
        RaceControlSaveKeys::GetSaveKeyForPlayerMode(RaceControlSaveKeys::USE_FINGER_CONTROL_SCHEME, playerMode), true);
    return std::string(finger ? TelemetryCustomUserPropertiesHandler::FINGER_STEERING_VALUE
                              : TelemetryCustomUserPropertiesHandler::EDGE_TAP_VALUE);
}

void RacingTelemetryService::Update() { UpdateTrackers(Engine::Time::deltaTime()); }

void RacingTelemetryService::LateUpdate() { TelemetryCustomUserPropertiesHandler::SendPendingProperties(); }

void RacingTelemetryService::OnApplicationPause(bool paused) {
    // The same callback reports resuming with false, and then nothing is sent.
    if (paused) TelemetryCustomUserPropertiesHandler::SendPendingProperties();
}

void RacingTelemetryService::OnApplicationQuit() { TelemetryCustomUserPropertiesHandler::SendPendingProperties(); }

void RacingTelemetryService::OnDestroy() { CleanUpTrackers(); }

}  // namespace Tamsel::Racing
