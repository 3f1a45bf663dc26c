/*
 * Binds the clip message named by kMessageName to TriggerParticleSystem for the life of the
 * component. The registered handler holds a bare pointer to the component, so OnDestroy has to
 * drop the registrations made in Awake.
 */
#include "game/framework/animation/ParticleTriggerAnimationEvent.h"

#include "engine/animation/MessageTable.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/ParticleSystem.h"

namespace Tamsel {

void ParticleTriggerAnimationEvent::Awake() {
    Engine::MessageTable::Register(this, kMessageName, [this] { TriggerParticleSystem(); });
}

void ParticleTriggerAnimationEvent::OnDestroy() { Engine::MessageTable::UnregisterAll(this); }

void ParticleTriggerAnimationEvent::TriggerParticleSystem() {
    // An unset reference gives null here, and the message then passes without effect.
    if (Engine::ParticleSystem* system = _particleSystem.get()) system->Play();
}

void ParticleTriggerAnimationEvent::SetParticleSystem(Engine::ParticleSystem* system) { _particleSystem = system; }

void ParticleTriggerAnimationEvent::DescribeFields(Engine::FieldTable<ParticleTriggerAnimationEvent>& f) {
    f.Field("_particleSystem", &ParticleTriggerAnimationEvent::_particleSystem);
}

}  // namespace Tamsel
