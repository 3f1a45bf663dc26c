/*
 * Takes a crushed car through two timers in turn: a wait that covers the flattening and the flat
 * time, then the state's own duration timer, which runs during the restore. Crush starts the first
 * and holds the second, and OnWaitToRestoreTimerDone hands over between them. The follower is
 * locked in Crush and released in ProcessStateEnded. A car with invulnerability skips all of this
 * and ends the state from within its start.
 */
#include "game/vehicles/VehicleCrushedState.h"

#include "engine/math/Color.h"
#include "game/audio/GameAudioEvents.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleParticleSystemHandler.h"
#include "game/vehicles/VehicleStatsHandler.h"
#include "game/vehicles/VehicleTransformAnimator.h"

namespace Tamsel::Racing {

namespace {

void SetFollowerLocked(const VehicleContext* context, bool locked) {
    const VehicleComponent* vehicle = context != nullptr ? context->Vehicle() : nullptr;
    if (TRVehicleBase* follower = vehicle != nullptr ? vehicle->VehicleBase() : nullptr)
        follower->SetMovementLocked(locked);
}

}  // namespace

void VehicleCrushedState::Initialize(MachineContext* context) {
    VehicleSpecialStatusState::Initialize(context);
    m_WaitToRestoreTimer.SetIsHandlingPauseManager(true);
    m_WaitToRestoreTimer.OnDone = [this] { OnWaitToRestoreTimerDone(); };
}

bool VehicleCrushedState::IsVehicleInvulnerable() const {
    const VehicleContext* context = CurrentVehicleContext();
    const VehicleStatsHandler* stats = context != nullptr ? context->GetVehicleStatsHandler() : nullptr;
    return stats != nullptr && stats->IsInvulnerable();
}

void VehicleCrushedState::SpareInvulnerableVehicle() {
    const VehicleContext* context = CurrentVehicleContext();
    if (VehicleStatsHandler* stats = context != nullptr ? context->GetVehicleStatsHandler() : nullptr)
        stats->UseInvulnerability();
    EndState();
}

void VehicleCrushedState::StartState() {
    VehicleSpecialStatusState::StartState();
    if (IsVehicleInvulnerable()) {
        SpareInvulnerableVehicle();
        // EndState has already run at this point, so going on to Crush would lock and flatten a
        // car whose state is over.
        return;
    }
    Crush();
}

void VehicleCrushedState::Crush() {
    VehicleContext* context = CurrentVehicleContext();
    VehicleComponent* vehicle = context != nullptr ? context->Vehicle() : nullptr;
    if (vehicle == nullptr) return;
    Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::CAR_CRUSHED, vehicle);
    vehicle->GetVehicleTransformAnimator().PlayCrushedAnimation(m_CrushedAnimationDuration, true);
    // With the defaults the wait is 1.0 + 1.0 = 2 s: one second of flattening, then one second
    // flat.
    m_WaitToRestoreTimer.Start(m_CrushedAnimationDuration + m_PostCrushedWaitDuration);
    if (VehicleParticleSystemHandler* particles = context->GetVehicleParticleSystemHandler()) {
        particles->PlayParticles(GameEnums::eVFXType::CRUSHED, Engine::Color::white, std::nullopt);
        particles->PlayParticles(GameEnums::eVFXType::CRUSHED_ADDITIONAL_VFX, Engine::Color::white, std::nullopt);
    }
    if (RacingModeCameraController* camera = CameraController())
        camera->TriggerWhiteFlash(WhiteFlashVignettesHandler::eWhiteFlashType::NEGATIVE);
    // The duration timer must not run while the car is flat, or the state could end before the
    // restore. It gets its length here (by default 1.0 * 0.5 = 0.5 s, half the restore animation)
    // and starts only when the wait is done.
    m_StateDurationTimer.Stop();
    m_StateDuration = m_RestoredAnimationDuration * m_RestoreDurationRatioAsStateDuration;
    m_StateDurationTimer.SetStartTime(m_StateDuration);
    SetFollowerLocked(context, true);
}

void VehicleCrushedState::UpdateState(float deltaTime) {
    // Ticked before the base update, so the restore has begun by the time the base runs on the
    // frame the wait ends.
    m_WaitToRestoreTimer.UpdateTimer(deltaTime);
    VehicleSpecialStatusState::UpdateState(deltaTime);
}

void VehicleCrushedState::OnWaitToRestoreTimerDone() {
    VehicleContext* context = CurrentVehicleContext();
    VehicleComponent* vehicle = context != nullptr ? context->Vehicle() : nullptr;
    if (vehicle == nullptr) return;
    vehicle->GetVehicleTransformAnimator().PlayCrushRestoredAnimation(m_RestoredAnimationDuration);
    if (VehicleParticleSystemHandler* particles = context->GetVehicleParticleSystemHandler()) {
        particles->StopParticles(GameEnums::eVFXType::CRUSHED, false);
        particles->StopParticles(GameEnums::eVFXType::CRUSHED_ADDITIONAL_VFX, false);
    }
    m_StateDurationTimer.Start();
}

void VehicleCrushedState::ExtendState() {
    // With the defaults, a hit 1.4 s into the wait finds 0.6 s left and sets it back to 1.0 s. A
    // hit at 0.5 s finds 1.5 s left, more than the flat time, and changes nothing.
    if (!IsRestoreTimerRunning()) {
        m_StateDurationTimer.Restart();
    } else if (m_WaitToRestoreTimer.TimeLeft() <= m_PostCrushedWaitDuration) {
        m_WaitToRestoreTimer.Start(m_PostCrushedWaitDuration);
    }
}

void VehicleCrushedState::ProcessStateEnded() {
    VehicleSpecialStatusState::ProcessStateEnded();
    // Asked before the Stop below, because the answer depends on the timer still running. A car
    // that leaves while flat gets its restore animation here, and its crush particles are stopped.
    if (IsRestoreTimerRunning()) OnWaitToRestoreTimerDone();
    m_WaitToRestoreTimer.Stop();
    SetFollowerLocked(CurrentVehicleContext(), false);
}

RacingModeCameraController* VehicleCrushedState::CameraController() {
    // Only a successful lookup is remembered; while the camera controller is missing, each call
    // asks the base class again.
    if (!m_HasLookedUpCamera) {
        m_RacingCameraControllerSetOnly = VehicleSpecialStatusState::CameraController();
        m_HasLookedUpCamera = m_RacingCameraControllerSetOnly != nullptr;
    }
    return m_RacingCameraControllerSetOnly;
}

void VehicleCrushedState::CleanUp() {
    VehicleSpecialStatusState::CleanUp();
    m_WaitToRestoreTimer.OnDone = nullptr;
    m_WaitToRestoreTimer.Stop();
    m_RacingCameraControllerSetOnly = nullptr;
    m_HasLookedUpCamera = false;
}

}  // namespace Tamsel::Racing
