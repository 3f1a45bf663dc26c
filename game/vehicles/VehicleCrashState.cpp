/*
 * Runs a car's crash from explosion to respawn request. Initialize reads the game mode once, and
 * the stored flags pick the respawn delay and the effects StartState plays. The timer's callback
 * then asks the vehicle context for the respawn state, while cancelling or ending the state goes
 * through StopCrash, which stops both the timer and the crash particles.
 */
#include "game/vehicles/VehicleCrashState.h"

#include "game/audio/GameAudioEvents.h"
#include "game/framework/events/GameEventDispatcher.h"
#include "game/framework/events/VehicleCrashEvent.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleParticleSystemHandler.h"
#include "game/vehicles/VehicleSimulationController.h"
#include "game/vehicles/VehicleStatsHandler.h"

namespace Tamsel::Racing {

void VehicleCrashState::Initialize(MachineContext* context) {
    VehicleState::Initialize(context);
    // Without a scene context both flags keep their false defaults, so the car crashes by the
    // builder's rules, with the 2.2 s delay.
    if (const GameSceneContext* scene = GameSceneContextWrapperService::SceneContext()) {
        m_IsRacingMode = scene->IsRacingMode();
        m_IsEndlessRunnerMode = scene->IsEndlessRunnerMode();
    }
    m_RespawnTimer.SetStartTime(m_IsRacingMode ? RACE_MODE_RESPAWN_TIME : BUILDER_MODE_RESPAWN_TIME);
    m_RespawnTimer.SetIsHandlingPauseManager(true);
    // The context is looked up when the timer fires rather than captured here, so a context that
    // is gone by then is skipped.
    m_RespawnTimer.OnDone = [this] {
        if (VehicleContext* owner = CurrentVehicleContext()) owner->SetState(eVehicleStateID::RESPAWN);
    };
}

void VehicleCrashState::UpdateSimulationController() {
    const VehicleContext* context = CurrentVehicleContext();
    if (VehicleSimulationController* simulation =
            context != nullptr ? context->GetVehicleSimulationController() : nullptr)
        simulation->ChangeSimulationMode(eSimulationMode::CRASH);
}

void VehicleCrashState::StartState() {
    VehicleState::StartState();
    const VehicleContext* context = CurrentVehicleContext();
    VehicleComponent* vehicle = context != nullptr ? context->Vehicle() : nullptr;
    if (vehicle == nullptr) return;
    if (m_IsRacingMode || m_IsEndlessRunnerMode) {
        Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::CAR_EXPLOSION, vehicle);
    } else {
        // The builder's sound takes no vehicle, unlike the race sound above; particles and camera
        // shake are started here only in this branch.
        Audio::BuilderModeAudioEvents::TriggerEvent(Audio::BuilderModeAudioEvents::eEventType::CAR_EXPLOSION, nullptr,
                                                    eTerrainType::ASPHALT);
        if (VehicleParticleSystemHandler* particles = context->GetVehicleParticleSystemHandler())
            particles->PlayParticles(GameEnums::eVFXType::CRASH, Engine::Color::white, std::nullopt);
        if (BuilderModeCameraController* camera = RacingServices::Get<BuilderModeCameraController>())
            camera->TriggerCameraShake(BUILDER_CAMERA_SHAKE_DURATION);
    }
    if (VehicleStatsHandler* stats = context->GetVehicleStatsHandler()) stats->ClearOnCrashStats();
    // In the endless runner the timer is never started, so the delay chosen in Initialize has no
    // effect there.
    if (!m_IsEndlessRunnerMode) m_RespawnTimer.Restart();
    VehicleCrashEvent crashed(vehicle->PlayerID());
    Utilities::GameEventDispatcher::DispatchEvent(crashed);
}

void VehicleCrashState::CancelState() {
    VehicleState::CancelState();
    StopCrash();
}

void VehicleCrashState::EndState() {
    // StopCrash is handed to the base helper instead of being called here, so the helper decides
    // when it runs relative to leaving the state.
    EndStateLeavingFirst([this] { StopCrash(); });
}

void VehicleCrashState::StopCrash() {
    // Stopped first, so a countdown still running cannot ask for a respawn once the state was
    // left.
    m_RespawnTimer.Stop();
    const VehicleContext* context = CurrentVehicleContext();
    if (VehicleParticleSystemHandler* particles =
            context != nullptr ? context->GetVehicleParticleSystemHandler() : nullptr)
        particles->StopParticles(GameEnums::eVFXType::CRASH, true);
}

void VehicleCrashState::CleanUp() {
    VehicleState::CleanUp();
    // The callback captures this, so it is dropped on clean-up.
    m_RespawnTimer.OnDone = nullptr;
    m_RespawnTimer.Stop();
}

}  // namespace Tamsel::Racing
