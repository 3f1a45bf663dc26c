/*
 * Turns animation moments into effects: enabling a component, or a clip's message, leads to a
 * particle effect or a random 3D sound at an anchor, and a path follower loops by frame time. The
 * particle and sound triggers look up their services at the moment of use and give up quietly when
 * something they need is missing. A skipped effect is not retried until the next trigger.
 */
#include "game/animation/AnimationEventTriggers.h"

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/animation/MessageTable.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/ParticleSystem.h"
#include "framework/core/extensions/IListExtensions.h"
#include "game/audio/RXAudioManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/rendering/ParticleEffect.h"
#include "game/rendering/VFXHandler.h"

namespace Tamsel {

void ParticleProviderTriggerAnimationEvent::Awake() {
    // The callback captures this object, so the registration must not outlive it; OnDestroy
    // removes it.
    Engine::MessageTable::Register(this, kMessageName, [this] { TriggerParticleSystem(); });
}

void ParticleProviderTriggerAnimationEvent::OnDestroy() { Engine::MessageTable::UnregisterAll(this); }

void ParticleProviderTriggerAnimationEvent::TriggerParticleSystem() {
    using Racing::RacingServices;
    if (_playOnlyInRace) {
        // Puzzle builders count as builders too.
        const Racing::GameSceneContext* scene = Racing::GameSceneContextWrapperService::SceneContext();
        // Having no scene context counts as not being in a builder, so the effect still plays.
        if (scene != nullptr && scene->IsBuilderMode()) return;
    }
    auto* effects = RacingServices::Get<Racing::VFXHandler>();
    Racing::ParticleProvider* provider = effects != nullptr ? effects->GetParticleProvider() : nullptr;
    // Covers a missing effects service as well as a missing provider, and keeps an unset key from
    // being looked up.
    if (provider == nullptr || _particleSystemKey.empty()) return;
    Racing::ParticleEffect* effect = provider->GetParticleSystem(_particleSystemKey, -1);
    if (effect == nullptr) return;
    // The fallback to this object's own transform is stored, so later triggers use it too.
    if (!_particleAnchor) _particleAnchor = transform();
    const Engine::Transform* anchor = _particleAnchor.get();
    // Position and rotation are the anchor's world values, but the scale is its local one, so
    // scaling on its parents is not included.
    effect->Play(true, anchor->position(), anchor->rotation(), anchor->localScale());
}

void ParticleProviderTriggerAnimationEvent::DescribeFields(
    Engine::FieldTable<ParticleProviderTriggerAnimationEvent>& f) {
    f.Field("_particleSystemKey", &ParticleProviderTriggerAnimationEvent::_particleSystemKey);
    f.Field("_particleAnchor", &ParticleProviderTriggerAnimationEvent::_particleAnchor);
    f.Field("_playOnlyInRace", &ParticleProviderTriggerAnimationEvent::_playOnlyInRace);
}

void BezierPathObjectLoop::Update() { Step(Engine::Time::deltaTime()); }

void BezierPathObjectLoop::DescribeFields(Engine::FieldTable<BezierPathObjectLoop>& f) {
    // These members are inherited from BezierPathObject; the loop class adds no data of its own.
    f.Field("Velocity", &BezierPathObjectLoop::Velocity);
    f.Field("LookAtDistance", &BezierPathObjectLoop::LookAtDistance);
    f.Field("Path", &BezierPathObjectLoop::Path);
}

}  // namespace Tamsel

namespace Tamsel::Racing {

void Trigger3DAudioAnimationEvent::OnEnable() {
    Engine::GameObject* anchor = _playAnchor.get();
    // Checking for an empty list here means GetRandom below has at least one name to pick from.
    if (anchor == nullptr || _randomSFX.empty()) return;
    RXAudioManager* audio = RXAudioManager::Instance();
    if (audio == nullptr) return;
    audio->Play3DSFXAtPosition(anchor, eSfxType::SFX, anchor->transform()->position(),
                               Extensions::IListExtensions::GetRandom(_randomSFX), _audioSourceData, 0.0f);
}

void Trigger3DAudioAnimationEvent::DescribeFields(Engine::FieldTable<Trigger3DAudioAnimationEvent>& f) {
    f.Field("_randomSFX", &Trigger3DAudioAnimationEvent::_randomSFX);
    f.Field("_playAnchor", &Trigger3DAudioAnimationEvent::_playAnchor);
    // The 3D settings, field by field.
    f.Property(
        "_maxDistance", [](const Trigger3DAudioAnimationEvent& t) { return t._audioSourceData.m_MaxDistance; },
        [](Trigger3DAudioAnimationEvent& t, float value) { t._audioSourceData.m_MaxDistance = value; });
    // A plain member pointer cannot reach inside the nested _audioSourceData, so its settings go
    // through getter and setter pairs.
    f.Property(
        "_minDistance", [](const Trigger3DAudioAnimationEvent& t) { return t._audioSourceData.m_MinDistance; },
        [](Trigger3DAudioAnimationEvent& t, float value) { t._audioSourceData.m_MinDistance = value; });
    f.Property(
        "_volume", [](const Trigger3DAudioAnimationEvent& t) { return t._audioSourceData.m_Volume; },
        [](Trigger3DAudioAnimationEvent& t, float value) { t._audioSourceData.m_Volume = value; });
    f.Property(
        "_spatialBlend", [](const Trigger3DAudioAnimationEvent& t) { return t._audioSourceData.m_SpatialBlend; },
        [](Trigger3DAudioAnimationEvent& t, float value) { t._audioSourceData.m_SpatialBlend = value; });
}

}  // namespace Tamsel::Racing
