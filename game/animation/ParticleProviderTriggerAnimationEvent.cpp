/*
 * Plays a particle effect at an anchor when the object is enabled or when an animation message
 * asks for it. Both ways end in TriggerParticleSystem, which looks up the effects service and the
 * effect anew on each call and does nothing if a link in that chain is absent.
 */
#include "game/animation/ParticleProviderTriggerAnimationEvent.h"

#include "engine/Transform.h"
#include "engine/animation/MessageTable.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/rendering/ParticleEffect.h"
#include "game/rendering/VFXHandler.h"

namespace Tamsel {

void ParticleProviderTriggerAnimationEvent::Awake() {
    // The callback captures this, so OnDestroy has to unregister it before the object goes away.
    Engine::MessageTable::Register(this, kMessageName, [this] { TriggerParticleSystem(); });
}

void ParticleProviderTriggerAnimationEvent::OnDestroy() { Engine::MessageTable::UnregisterAll(this); }

void ParticleProviderTriggerAnimationEvent::TriggerParticleSystem() {
    using Racing::RacingServices;
    if (_playOnlyInRace) {
        // Puzzle builders count as builders too.
        const Racing::GameSceneContext* scene = Racing::GameSceneContextWrapperService::SceneContext();
        // Without a scene context the effect still plays; only a known builder scene stops it.
        if (scene != nullptr && scene->IsBuilderMode()) return;
    }
    auto* effects = RacingServices::Get<Racing::VFXHandler>();
    Racing::ParticleProvider* provider = effects != nullptr ? effects->GetParticleProvider() : nullptr;
    if (provider == nullptr || _particleSystemKey.empty()) return;
    Racing::ParticleEffect* effect = provider->GetParticleSystem(_particleSystemKey, -1);
    if (effect == nullptr) return;
    // The fallback to the object's own transform is stored in the field, so later calls use it
    // too.
    if (!_particleAnchor) _particleAnchor = transform();
    const Engine::Transform* anchor = _particleAnchor.get();
    // The scale is the anchor's local one, so scaling of its parents is not included, while
    // position and rotation are read without the local prefix.
    effect->Play(true, anchor->position(), anchor->rotation(), anchor->localScale());
}

void ParticleProviderTriggerAnimationEvent::DescribeFields(
    Engine::FieldTable<ParticleProviderTriggerAnimationEvent>& f) {
    f.Field("_particleSystemKey", &ParticleProviderTriggerAnimationEvent::_particleSystemKey);
    f.Field("_particleAnchor", &ParticleProviderTriggerAnimationEvent::_particleAnchor);
    f.Field("_playOnlyInRace", &ParticleProviderTriggerAnimationEvent::_playOnlyInRace);
}

}  // namespace Tamsel
