/*
 * Requests for a kind of effect go to each listed mapping of that kind, while the queries answer
 * from the first match alone. Initialize comes first: it fills the mapping list if that is empty
 * and keeps the car whose velocity UpdateHandler passes on. CleanUp lets go of the car but keeps
 * the list, so a later Initialize works on the same mappings without searching again.
 */
#include "game/vehicles/VehicleParticleSystemHandler.h"

#include "engine/GameObject.h"
#include "game/vehicles/PickupProperties.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehiclePickupHandler.h"

namespace Tamsel::Racing {

// Null entries are skipped, so the action can take a reference. A kind without mappings is no
// error: the action just never runs.
template <typename F>
void VehicleParticleSystemHandler::ForEachMapping(eVFXType type, F&& action) const {
    for (const auto& mapping : m_VFXTypeToParticleSystems)
        if (mapping.get() != nullptr && mapping->VFXType() == type) action(*mapping);
}

// A null car is accepted: listed mappings are then initialised with null and the puddle gets the
// default properties.
void VehicleParticleSystemHandler::Initialize(VehicleComponent* vehicleComponent) {
    m_VehicleComponent = vehicleComponent;
    // Mappings listed beforehand win over a search. The empty check also keeps a second Initialize
    // from adding the same mappings twice.
    if (m_VFXTypeToParticleSystems.empty() && vehicleComponent != nullptr)
        for (VFXTypeToParticleSystems* mapping :
             vehicleComponent->GetComponentsInChildren<VFXTypeToParticleSystems>(true))
            m_VFXTypeToParticleSystems.emplace_back(mapping);
    for (const auto& mapping : m_VFXTypeToParticleSystems)
        if (mapping.get() != nullptr) mapping->Initialize(vehicleComponent);
    for (const VehicleParticleEffectGroup& group : m_ParticleEffectGroups)
        group.PerformActionOnEachParticleEffect([](VehicleParticleEffect* effect) { effect->OnAwake(); });

    const VehiclePickupHandler* pickups = vehicleComponent != nullptr ? vehicleComponent->PickupHandler() : nullptr;
    // The defaults stand in when the car, its pickup handler or the handler's properties are
    // missing.
    const PickupProperties& properties =
        pickups != nullptr && pickups->m_PickupProperties ? *pickups->m_PickupProperties : PickupProperties::Defaults();
    // Only the first oil-slick mapping gets the puddle values, and only after its own Initialize
    // has run above.
    if (VFXTypeToParticleSystems* oil = GetVFXTypeToParticleSystem(eVFXType::OIL_SLICK))
        oil->SetParticleProperties(OIL_SLICK_PUDDLE_EFFECT_INDEX, properties.m_OilSlickData.m_PuddleSize,
                                   properties.m_OilSlickData.m_PuddleLife);
}

void VehicleParticleSystemHandler::CleanUp() {
    m_VehicleComponent = nullptr;
    for (const auto& mapping : m_VFXTypeToParticleSystems)
        if (mapping.get() != nullptr) mapping->CleanUp();
}

void VehicleParticleSystemHandler::UpdateHandler(float deltaTime) {
    // Without a car the speed is 0, so the mappings still get their time step after CleanUp.
    const float speed =
        m_VehicleComponent != nullptr ? m_VehicleComponent->GetVehicleSimulationData().m_CurrentVelocity : 0.0f;
    for (const auto& mapping : m_VFXTypeToParticleSystems)
        if (mapping.get() != nullptr) mapping->UpdateSystem(deltaTime, speed);
}

void VehicleParticleSystemHandler::PlayParticles(eVFXType type, Engine::Color particleColour,
                                                 std::optional<float> duration) {
    ForEachMapping(type, [&](VFXTypeToParticleSystems& mapping) { mapping.PlayParticles(particleColour, duration); });
}

void VehicleParticleSystemHandler::StopParticles(eVFXType type, bool clearEmittedParticles) {
    ForEachMapping(type, [&](VFXTypeToParticleSystems& mapping) { mapping.StopParticles(clearEmittedParticles); });
}

void VehicleParticleSystemHandler::ToggleParticles(eVFXType type) {
    ForEachMapping(type, [](VFXTypeToParticleSystems& mapping) { mapping.ToggleParticles(); });
}

void VehicleParticleSystemHandler::SetParticlesIntensity(eVFXType type, float intensity) {
    ForEachMapping(type, [intensity](VFXTypeToParticleSystems& mapping) { mapping.SetParticlesIntensity(intensity); });
}

bool VehicleParticleSystemHandler::IsVFXPlaying(eVFXType type) const {
    // With two mappings of a kind where only the second plays, this returns false.
    const VFXTypeToParticleSystems* mapping = GetVFXTypeToParticleSystem(type);
    return mapping != nullptr && mapping->IsPlaying();
}

VFXTypeToParticleSystems* VehicleParticleSystemHandler::GetVFXTypeToParticleSystem(eVFXType type) const {
    for (const auto& mapping : m_VFXTypeToParticleSystems)
        if (mapping.get() != nullptr && mapping->VFXType() == type) return mapping.get();
    return nullptr;
}

// The result points into m_ParticleEffectGroups, so it must not be kept across a change to that
// vector.
const VehicleParticleEffectGroup* VehicleParticleSystemHandler::GetVehicleParticleEffectGroup(eVFXType type) const {
    for (const VehicleParticleEffectGroup& group : m_ParticleEffectGroups)
        if (group.m_VFXType == type) return &group;
    return nullptr;
}

const std::vector<Engine::Ref<VehicleParticleEffect>>* VehicleParticleSystemHandler::GetParticleEffects(
    eVFXType type) const {
    const VehicleParticleEffectGroup* group = GetVehicleParticleEffectGroup(type);
    // Null means there is no group of this kind; a group without effects gives an empty list
    // instead.
    return group != nullptr ? &group->m_ParticleEffects : nullptr;
}

}  // namespace Tamsel::Racing
