/*
 * Links animator callbacks and clip events to game code. State entry and exit go straight to
 * argument-free events, while clip events arrive by message name through Engine::MessageTable,
 * which a component joins in Awake and leaves in OnDestroy. The handler passes the clip's record
 * on to its subscribers; the particle trigger drops it and just plays its system. The length
 * lookup and the random start stand apart from that path.
 */
#include "game/framework/animation/AnimationEventUtilities.h"

#include "engine/Random.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/MessageTable.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/ParticleSystem.h"

namespace Tamsel::Racing {

void AnimatorStateMachineBehavior::OnStateEnter(Engine::Animator& /*animator*/,
                                                const Engine::AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    OnStateEnterAction.Invoke();
}

void AnimatorStateMachineBehavior::OnStateExit(Engine::Animator& /*animator*/,
                                               const Engine::AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    OnStateExitAction.Invoke();
}

void AnimationEventHandler::Awake() {
    Engine::MessageTable::Register(this, kMessageName,
                                   [this](const Engine::AnimationEvent& event) { AnimationEventTriggered(event); });
}

void AnimationEventHandler::OnDestroy() {
    // The registered lambda holds a raw `this`, so the entry has to go before the component does.
    // Unregistering first also means no message arrives while the subscribers are being dropped.
    Engine::MessageTable::UnregisterAll(this);
    CleanUp();
}

void AnimationEventHandler::AnimationEventTriggered(const Engine::AnimationEvent& animationEvent) {
    OnAnimationEvenTriggered.Invoke(animationEvent);
}

float AnimationUtility::GetAnimationLength(const Engine::Animator* animator, std::string_view animation) {
    // A missing controller gives the same 0 as an unknown name, so callers cannot tell the two
    // apart.
    if (!Engine::IsAlive(animator) || !animator->runtimeAnimatorController()) return 0.0f;
    for (const auto& clip : animator->runtimeAnimatorController()->animationClips())
        if (clip && clip->name() == animation) return clip->length();
    return 0.0f;
}

}  // namespace Tamsel::Racing

namespace RXN {

void RandomAnimationStart::Start() {
    // The last argument is a fraction of the state's length: a draw of 0.25 starts the animation a
    // quarter of the way in.
    if (Engine::Animator* animator = _animator.get())
        animator->Play(_randomAnimationStateName, -1, Engine::Random::Range(0.0f, 1.0f));
}

void RandomAnimationStart::DescribeFields(Engine::FieldTable<RandomAnimationStart>& f) {
    f.Field("_animator", &RandomAnimationStart::_animator);
    f.Field("_randomAnimationStateName", &RandomAnimationStart::_randomAnimationStateName);
}

}  // namespace RXN

namespace Tamsel {

void ParticleTriggerAnimationEvent::Awake() {
    Engine::MessageTable::Register(this, kMessageName, [this] { TriggerParticleSystem(); });
}

void ParticleTriggerAnimationEvent::OnDestroy() { Engine::MessageTable::UnregisterAll(this); }

void ParticleTriggerAnimationEvent::TriggerParticleSystem() {
    // With no system assigned the event does nothing.
    if (Engine::ParticleSystem* system = _particleSystem.get()) system->Play();
}

void ParticleTriggerAnimationEvent::SetParticleSystem(Engine::ParticleSystem* system) { _particleSystem = system; }

void ParticleTriggerAnimationEvent::DescribeFields(Engine::FieldTable<ParticleTriggerAnimationEvent>& f) {
    f.Field("_particleSystem", &ParticleTriggerAnimationEvent::_particleSystem);
}

}  // namespace Tamsel
