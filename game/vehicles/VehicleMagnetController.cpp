/*
 * Runs the magnet as a timed effect: starting it raises the active flag, plays the particles and
 * sounds and starts a timer, whose end calls StopEffect. The timer moves only through
 * UpdateController, so the effect does not run out unless that is called.
 */
#include "game/vehicles/VehicleMagnetController.h"

#include "engine/physics/BoxCollider.h"
#include "framework/core/naming/ContentNames.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/VOController.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

// The literal is repeated in kMagnetVoiceOver below; the two must be changed together.
RALLUX_CONTENT_NAMES(Voiceover, "RX_VO_TRUNDAX_POWERUP_MAGNET_RANDOM");

namespace {
constexpr std::string_view kMagnetVoiceOver = "RX_VO_TRUNDAX_POWERUP_MAGNET_RANDOM";
}  // namespace

void VehicleMagnetController::Initialize(VehicleComponent* vehicleComponent) {
    PickupPowerUpController::Initialize(vehicleComponent);
    m_MagnetDurationTimer.SetIsHandlingPauseManager(true);
    m_MagnetDurationTimer.OnDone = [this] { StopEffect(); };
}

void VehicleMagnetController::StartEffect(float duration) {
    VehicleComponent* car = m_VehicleComponent.get();
    m_IsEffectActive = true;
    if (car != nullptr) {
        car->GetVehicleParticleSystemHandler().PlayParticles(GameEnums::eVFXType::MAGNET_ACTIVE, {1, 1, 1, 1},
                                                             std::nullopt);
        Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::MAGNET_ON, car);
    }
    VOController::PlayVoiceOver(kMagnetVoiceOver, {}, VOICE_OVER_DELAY);
    m_MagnetDurationTimer.Start(duration);
}

void VehicleMagnetController::StopEffect() {
    // StopEffect can be called directly as well as by the timer, so the flag keeps a second call
    // from sending MAGNET_OFF again.
    if (!m_IsEffectActive) return;
    m_IsEffectActive = false;
    if (VehicleComponent* car = m_VehicleComponent.get()) {
        car->GetVehicleParticleSystemHandler().StopParticles(GameEnums::eVFXType::MAGNET_ACTIVE, false);
        Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::MAGNET_OFF, car);
    }
}

void VehicleMagnetController::UpdateController(float deltaTime) { m_MagnetDurationTimer.UpdateTimer(deltaTime); }

void VehicleMagnetController::CleanUp() {
    PickupPowerUpController::CleanUp();
    // The callback holds this controller's pointer, so it is dropped before the timer is stopped
    // and cannot call back during clean-up.
    m_MagnetDurationTimer.OnDone = nullptr;
    m_MagnetDurationTimer.Stop();
}

}  // namespace Tamsel::Racing
