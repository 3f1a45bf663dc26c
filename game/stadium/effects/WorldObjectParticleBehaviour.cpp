/*
 * Answers a trigger in one of four ways, tested in a fixed order: play a pooled effect, stop the
 * own systems, play one of them at random, or play them all. The pooled way needs the handler that
 * Initialize looks up, and PlayParticleEffect works out the position before it asks the provider
 * for an effect. Deactivation can stop the own systems but leaves pooled effects alone.
 */
#include "game/stadium/effects/WorldObjectParticleBehaviour.h"

#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/rendering/ParticleEffect.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterService.h"
#include "game/stadium/sandbox/services/Locator.h"

namespace KOVA::WorldObjects {

void WorldObjectParticleBehaviour::DescribeFields(Engine::FieldTable<WorldObjectParticleBehaviour>& fields) {
    using B = WorldObjectParticleBehaviour;
    fields.Field("_usePooledParticles", &B::_usePooledParticles);
    fields.Field("_particleName", &B::_particleName);
    fields.Field("_particleLayer", &B::_particleLayer);
    fields.Field("_anchor", &B::_anchor);
    fields.Field("_collider", &B::_collider);
    fields.Field("_particleSystems", &B::_particleSystems);
    fields.Field("_playRandomParticle", &B::_playRandomParticle);
    fields.Field("_stopParticleOnDeactivate", &B::_stopParticleOnDeactivate);
    fields.Field("_stopOnTrigger", &B::_stopOnTrigger);
}

void WorldObjectParticleBehaviour::Initialize(WorldObjectContext* context) {
    WorldObjectBehavior::Initialize(context);
    // The handler is looked up only here, so switching to pooled particles after Initialize leaves
    // it empty and a trigger plays nothing.
    if (_usePooledParticles) _vfxHandler = Services::Locator::Get<Services::SandboxVFXHandler>();
}

void WorldObjectParticleBehaviour::CleanUp() {
    WorldObjectBehavior::CleanUp();
    _vfxHandler.reset();
}

void WorldObjectParticleBehaviour::StopOwnSystems() {
    for (const auto& entry : _particleSystems)
        if (Engine::ParticleSystem* system = entry.get()) system->Stop();
}

void WorldObjectParticleBehaviour::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    if (_usePooledParticles) {
        PlayParticleEffect();
        return;
    }
    // Stopping wins over the random choice when both flags are set.
    if (_stopOnTrigger) {
        StopOwnSystems();
        return;
    }
    if (_playRandomParticle) {
        if (_particleSystems.empty()) return;
        // The upper bound must be exclusive: with three systems only 0, 1 and 2 are valid indexes.
        // An empty entry that is picked plays nothing.
        const int pick = Engine::Random::Range(0, static_cast<int>(_particleSystems.size()));
        if (Engine::ParticleSystem* system = _particleSystems[static_cast<std::size_t>(pick)].get()) system->Play();
        return;
    }
    for (const auto& entry : _particleSystems)
        if (Engine::ParticleSystem* system = entry.get()) system->Play();
}

void WorldObjectParticleBehaviour::DeactivateBehavior() {
    if (_stopParticleOnDeactivate && !_usePooledParticles) StopOwnSystems();
}

void WorldObjectParticleBehaviour::PlayParticleEffect() {
    Services::SandboxVFXHandler* handler = _vfxHandler.get();
    const Engine::Transform* anchor = _anchor.get();
    if (handler == nullptr || anchor == nullptr) return;
    Engine::Vector3 position = anchor->position();
    // The collider replaces only the position; rotation and scale still come from the anchor,
    // which is why the anchor is required in both cases.
    if (const Engine::Collider* collider = _collider.get()) {
        const auto* service = Services::Locator::Get<Characters::CharacterService>();
        const Characters::Character* character = service != nullptr ? service->CurrentCharacter() : nullptr;
        if (character == nullptr) return;
        // A truck without a look-at anchor is measured from its own transform.
        const Engine::Transform* lookAt = character->LookAtAnchor();
        position =
            collider->ClosestPointOnBounds(lookAt != nullptr ? lookAt->position() : character->transform()->position());
    }
    Tamsel::Racing::ParticleEffect* effect =
        handler->ParticleProvider()->GetParticleSystem(_particleName, _particleLayer);
    if (effect == nullptr) return;
    effect->Play(true, position, anchor->rotation(), anchor->localScale());
}

}  // namespace KOVA::WorldObjects
