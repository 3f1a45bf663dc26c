/*
 * Runs a shield from start to end with two timers ticked by hand. StartEffect puts the
 * invulnerability modifier on the car and starts the duration timer; a hit, or that timer running
 * out, leads to StopEffect, which ends the visuals and starts the delay timer, whose end takes the
 * modifier off. During that delay m_IsEffectActive is already false although the modifier is still
 * on. Initialize must come first because it connects both timers, and they advance only through
 * UpdateController.
 */
#include "game/vehicles/VehicleShieldController.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/naming/ContentNames.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/VOController.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/rendering/RacingModeCameraController.h"
#include "game/vehicles/PickupProperties.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehiclePickupEdgeVisual.h"
#include "game/vehicles/VehicleStateSets.h"

namespace Tamsel::Racing {

// The same name as SHIELD_VOICE_OVER in the header, which StartEffect plays; the two literals have
// to change together.
RALLUX_CONTENT_NAMES(Voiceover, "RX_VO_TRUNDAX_POWERUP_SHIELD_RANDOM");

void VehicleShieldController::DescribeFields(Engine::FieldTable<VehicleShieldController>& fields) {
    fields.Field("m_ShieldStatsModifier", &VehicleShieldController::m_ShieldStatsModifier);
}

void VehicleShieldController::Initialize(VehicleComponent* vehicleComponent) {
    PickupPowerUpController::Initialize(vehicleComponent);
    m_DeactivateShieldDelayTimer.SetIsHandlingPauseManager(true);
    m_DeactivateShieldDelayTimer.OnDone = [this] { RemoveInvulnerabilityModifier(); };
    m_ShieldDurationTimer.SetIsHandlingPauseManager(true);
    m_ShieldDurationTimer.OnDone = [this] { OnShieldTimerEnded(); };
}

// Without a car the effect still becomes active and its duration runs; just the parts that need
// the car are left out.
void VehicleShieldController::StartEffect(float duration) {
    VehicleComponent* car = m_VehicleComponent.get();
    const GameSceneContext* scene = GameSceneContextWrapperService::SceneContext();
    if (scene != nullptr && scene->IsEndlessRunnerMode())
        VOController::PlayVoiceOver(SHIELD_VOICE_OVER, {}, VOICE_OVER_DELAY);
    m_IsEffectActive = true;
    if (car != nullptr) {
        car->GetVehicleParticleSystemHandler().PlayParticles(GameEnums::eVFXType::SHIELD_PULSE, {1, 1, 1, 1},
                                                             std::nullopt);
        if (VehiclePickupEdgeVisual* edge = VehiclePickupEdgeVisual::Of(car)) edge->ShowVisual();
        // StopEffect doesn't remove this modifier itself; RemoveInvulnerabilityModifier does, once
        // the delay has passed.
        car->GetVehicleStatsHandler().AddModifier(m_ShieldStatsModifier, true);
        car->GetVehicleStatsHandler().OnInvulnerabilityUsed().Add(
            {this, &VehicleShieldController::OnInvulnerabilityUsed});
    }
    // A shield started during the previous one's delay cancels the pending removal, which would
    // otherwise strip the modifier in the middle of the new shield.
    m_DeactivateShieldDelayTimer.Stop();
    // Exactly -1 picks the tuned duration; any other value is passed on as it is, so 8 runs for 8
    // whatever the properties say.
    m_ShieldDurationTimer.Start(duration == -1.0f ? Properties().m_ShieldData.m_ShieldDuration : duration);
    ShakeCamera();
    if (car != nullptr)
        Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::SHIELD_ON, car);
}

void VehicleShieldController::StopEffect() {
    // A hit and the duration timer can both ask for the end; the first one wins and the later call
    // does nothing, so the delay isn't started over.
    if (!m_IsEffectActive) return;
    m_IsEffectActive = false;
    VehicleComponent* car = m_VehicleComponent.get();
    // In these states the pulse and the edge visual are left alone, but the rest of the shield
    // still ends.
    if (car != nullptr && !IsVehicleInState(car, VEHICLE_STATE_WITH_SHIELD_EFFECT)) {
        car->GetVehicleParticleSystemHandler().StopParticles(GameEnums::eVFXType::SHIELD_PULSE, false);
        if (VehiclePickupEdgeVisual* edge = VehiclePickupEdgeVisual::Of(car)) edge->HideVisual();
    }
    // The modifier stays until the delay ends: the car is invulnerable a moment longer.
    m_DeactivateShieldDelayTimer.Start(Properties().m_ShieldData.m_DeactivateShieldDelay);
    if (car != nullptr)
        car->GetVehicleStatsHandler().OnInvulnerabilityUsed().Remove(
            {this, &VehicleShieldController::OnInvulnerabilityUsed});
    // After a hit the duration timer is still running; stopped here, it can't play SHIELD_OFF
    // later for a shield that is already gone.
    m_ShieldDurationTimer.Stop();
    ShakeCamera();
}

void VehicleShieldController::RemoveInvulnerabilityModifier() {
    m_DeactivateShieldDelayTimer.Stop();
    if (VehicleComponent* car = m_VehicleComponent.get())
        car->GetVehicleStatsHandler().RemoveModifier(m_ShieldStatsModifier, true);
}

// A hit and a timeout differ in their sound alone: SHIELD_HIT here, SHIELD_OFF in
// OnShieldTimerEnded. Both then go through StopEffect.
void VehicleShieldController::OnInvulnerabilityUsed() {
    if (VehicleComponent* car = m_VehicleComponent.get())
        Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::SHIELD_HIT, car);
    StopEffect();
}

void VehicleShieldController::OnShieldTimerEnded() {
    if (VehicleComponent* car = m_VehicleComponent.get())
        Audio::RacingAudioEvents::TriggerVehicleEvent(Audio::RacingAudioEvents::eEventType::SHIELD_OFF, car);
    StopEffect();
}

void VehicleShieldController::ShakeCamera() {
    const GameSceneContext* scene = GameSceneContextWrapperService::SceneContext();
    if (scene == nullptr || !scene->IsRacingMode()) return;
    if (RacingModeCameraController* camera = RacingModeCameraController::GetByVehicle(m_VehicleComponent.get()))
        camera->TriggerCameraShake({CAMERA_SHAKE_STRENGTH, CAMERA_SHAKE_STRENGTH, CAMERA_SHAKE_STRENGTH},
                                   CAMERA_SHAKE_DURATION);
}

// Keeps the pulse in step with the car's state while the shield is active. Going from SPEED_BOOST
// to ENDLESS_BOOST stops it, since ENDLESS_BOOST isn't in the underglow list; returning to
// NORMAL_RACING plays it again. The shield's timers and modifier aren't touched.
void VehicleShieldController::OnVehicleContextStateChanged(VehicleContextChangeStateEvent& gameEvent) {
    VehicleComponent* car = m_VehicleComponent.get();
    if (!m_IsEffectActive || car == nullptr || gameEvent.m_VehicleComponent != car) return;
    // A state name that matches no enum value gives an empty result and counts as a state without
    // the pulse.
    const auto state = Engine::EnumFromName<eVehicleStateID>(gameEvent.m_NewStateID);
    const bool underglow = state && std::find(VEHICLE_STATE_PLAY_UNDERGLOW.begin(), VEHICLE_STATE_PLAY_UNDERGLOW.end(),
                                              *state) != VEHICLE_STATE_PLAY_UNDERGLOW.end();
    VehicleParticleSystemHandler& particles = car->GetVehicleParticleSystemHandler();
    const bool playing = particles.IsPlaying(GameEnums::eVFXType::SHIELD_PULSE);
    // The test for playing keeps a change between two underglow states from starting the pulse a
    // second time.
    if (underglow && !playing)
        particles.PlayParticles(GameEnums::eVFXType::SHIELD_PULSE, {1, 1, 1, 1}, std::nullopt);
    else if (!underglow && playing)
        particles.StopParticles(GameEnums::eVFXType::SHIELD_PULSE, false);
}

void VehicleShieldController::UpdateController(float deltaTime) {
    // The delay timer is ticked first. If the duration runs out in this update, StopEffect starts
    // the delay after its tick, so the delay begins to count with the next update.
    m_DeactivateShieldDelayTimer.UpdateTimer(deltaTime);
    m_ShieldDurationTimer.UpdateTimer(deltaTime);
}

void VehicleShieldController::CleanUp() {
    // The listener goes before the base class cleans up, so its removal doesn't depend on what the
    // base leaves in m_VehicleComponent.
    if (VehicleComponent* car = m_VehicleComponent.get())
        car->GetVehicleStatsHandler().OnInvulnerabilityUsed().Remove(
            {this, &VehicleShieldController::OnInvulnerabilityUsed});
    PickupPowerUpController::CleanUp();
    // The callbacks are dropped before the timers stop, so neither can call back into this
    // controller any more.
    m_DeactivateShieldDelayTimer.OnDone = nullptr;
    m_DeactivateShieldDelayTimer.Stop();
    m_ShieldDurationTimer.OnDone = nullptr;
    m_ShieldDurationTimer.Stop();
}

}  // namespace Tamsel::Racing
