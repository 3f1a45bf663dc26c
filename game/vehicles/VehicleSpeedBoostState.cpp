/*
 * Runs a boost as normal racing with one more modifier on the car's stats. Initialize gives the
 * state a private copy of the modifier; starting the state adds the copy, starts the inherited
 * timeout from the stats' boost duration, and then feeds the raised acceleration to the
 * simulation. The push is repeated on each update, because the stats' value moves as timed
 * modifiers run down. Leaving takes off a modifier without a duration, while CleanUp asks for the
 * removal of either kind and drops the copy.
 */
#include "game/vehicles/VehicleSpeedBoostState.h"

#include "engine/content/Instantiate.h"
#include "engine/math/Color.h"
#include "game/vehicles/StatsModifiers.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleContext.h"
#include "game/vehicles/VehicleParticleSystemHandler.h"
#include "game/vehicles/VehiclePickupEdgeVisual.h"
#include "game/vehicles/VehicleShieldController.h"
#include "game/vehicles/VehicleSimulationController.h"
#include "game/vehicles/VehicleStatsHandler.h"

namespace Tamsel::Racing {

void VehicleSpeedBoostState::Initialize(MachineContext* context) {
    VehicleNormalRacingState::Initialize(context);
    // The stats find a modifier by its pointer and SetBoostDuration writes into it, so a modifier
    // shared between cars would carry one car's change over to another.
    if (m_BoostModifier) m_BoostModifier = Engine::Instantiate(*m_BoostModifier);
}

void VehicleSpeedBoostState::AddModifiers() {
    const VehicleContext* context = CurrentVehicleContext();
    VehicleStatsHandler* stats = context != nullptr ? context->GetVehicleStatsHandler() : nullptr;
    if (stats == nullptr) return;
    // Must come before the duration is read: adding a self-timed modifier creates the record that
    // GetBoostDuration looks at.
    if (m_BoostModifier) stats->AddModifier(m_BoostModifier, false);
    // The longest time left among the running boosts, not just this one: with 1.5 s left here and
    // 3 s on another boost, the timeout starts at 3 s.
    m_ModifierTimeout.Start(stats->GetBoostDuration());
    if (const std::optional<AudioEventType> sound = AudioEvent())
        Audio::RacingAudioEvents::TriggerVehicleEvent(*sound, context->Vehicle());
}

std::optional<VehicleSpeedBoostState::AudioEventType> VehicleSpeedBoostState::AudioEvent() const {
    if (m_VehicleStateID == eVehicleStateID::SPEED_BOOST) return AudioEventType::CAR_BOOST;
    if (m_VehicleStateID == eVehicleStateID::ZIPPER_BOOST) return AudioEventType::CAR_ZIPPER_BOOST;
    return std::nullopt;
}

void VehicleSpeedBoostState::UpdateSimulationController() {
    VehicleNormalRacingState::UpdateSimulationController();
    PushBoostedAcceleration();
}

void VehicleSpeedBoostState::UpdateState(float deltaTime) {
    VehicleNormalRacingState::UpdateState(deltaTime);
    // Pushed after the base update, so that the boosted value is the last one set in this call.
    PushBoostedAcceleration();
}

void VehicleSpeedBoostState::PushBoostedAcceleration() {
    const VehicleContext* context = CurrentVehicleContext();
    VehicleSimulationController* simulation = context != nullptr ? context->GetVehicleSimulationController() : nullptr;
    const VehicleStatsHandler* stats = context != nullptr ? context->GetVehicleStatsHandler() : nullptr;
    if (simulation != nullptr && stats != nullptr) simulation->SetEngineAcceleration(stats->GetMaxAcceleration(), true);
}

void VehicleSpeedBoostState::RemoveModifiers() {
    VehicleNormalRacingState::RemoveModifiers();
    const VehicleContext* context = CurrentVehicleContext();
    VehicleStatsHandler* stats = context != nullptr ? context->GetVehicleStatsHandler() : nullptr;
    if (stats == nullptr || !m_BoostModifier) return;
    // A modifier that times itself out stays until the stats end it.
    if (!m_BoostModifier->m_AutoHandleDuration && m_BoostModifier->BoostDuration() <= 0.0f)
        stats->RemoveModifier(m_BoostModifier, true);
}

void VehicleSpeedBoostState::CleanUp() {
    VehicleNormalRacingState::CleanUp();
    const VehicleContext* context = CurrentVehicleContext();
    if (VehicleStatsHandler* stats = context != nullptr ? context->GetVehicleStatsHandler() : nullptr;
        stats != nullptr && m_BoostModifier)
        stats->RemoveModifier(m_BoostModifier, false);
    // Dropped last, since RemoveModifier needs the pointer to find its entry.
    m_BoostModifier.reset();
}

void VehicleSpeedBoostState::StartInvulnerabilityEffect() {
    const VehicleContext* context = CurrentVehicleContext();
    if (context == nullptr || !m_BoostModifier || !m_BoostModifier->m_Invulnerable) return;
    if (VehicleParticleSystemHandler* particles = context->GetVehicleParticleSystemHandler())
        particles->PlayParticles(GameEnums::eVFXType::SHIELD_PULSE, Engine::Color::white, std::nullopt);
    if (VehiclePickupEdgeVisual* edge = VehiclePickupEdgeVisual::Of(context->Vehicle())) edge->ShowVisual();
}

void VehicleSpeedBoostState::StopInvulnerabilityEffect() {
    const VehicleContext* context = CurrentVehicleContext();
    // Needs the modifier to decide, so the effect has to be stopped before CleanUp resets it.
    if (context == nullptr || !m_BoostModifier || !m_BoostModifier->m_Invulnerable) return;
    const VehicleComponent* vehicle = context->Vehicle();
    const VehicleShieldController* shield = vehicle != nullptr ? vehicle->ShieldController() : nullptr;
    // The shield uses the same pulse, so stopping it here would end the visuals of a shield that
    // is still up.
    if (shield != nullptr && shield->IsEffectActive()) return;
    if (VehicleParticleSystemHandler* particles = context->GetVehicleParticleSystemHandler())
        particles->StopParticles(GameEnums::eVFXType::SHIELD_PULSE, true);
    if (VehiclePickupEdgeVisual* edge = VehiclePickupEdgeVisual::Of(vehicle)) edge->HideVisual();
}

}  // namespace Tamsel::Racing
