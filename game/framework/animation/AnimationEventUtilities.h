// Small animation helpers of the game's scenes: a state behaviour that
// reports entry and exit, a listener for the events animation clips raise,
// a clip-length lookup, a random start phase for idle animations, and a
// particle system that clip events play.
#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/animation/AnimationEvent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/content/FieldTable.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Tamsel::Racing {

/// Raises OnStateEnterAction at state entry and OnStateExitAction at exit.
class AnimatorStateMachineBehavior : public Engine::StateMachineBehaviour {
public:
    Tamsel::Event<> OnStateEnterAction;
    Tamsel::Event<> OnStateExitAction;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;

    static void DescribeFields(Engine::FieldTable<AnimatorStateMachineBehavior>& /*f*/) {}
};

/// Clips call AnimationEventTriggered through their events; it raises
/// OnAnimationEvenTriggered with the clip's event record.
class AnimationEventHandler : public Engine::Behaviour {
public:
    /// The message name clip events use.
    static constexpr std::string_view kMessageName = "AnimationEventTriggered";

    Tamsel::Event<const Engine::AnimationEvent&> OnAnimationEvenTriggered;

    void Awake() override;
    void OnDestroy() override;
    void AnimationEventTriggered(const Engine::AnimationEvent& animationEvent);
    /// Drops every subscriber.
    void CleanUp() { OnAnimationEvenTriggered.Clear(); }

    static void DescribeFields(Engine::FieldTable<AnimationEventHandler>& /*f*/) {}
};

class AnimationUtility {
public:
    AnimationUtility() = delete;
    /// Seconds of the first clip of the animator's controller named
    /// `animation`; 0 when none is.
    static float GetAnimationLength(const Engine::Animator* animator, std::string_view animation);
};

}  // namespace Tamsel::Racing

namespace RXN {

/// Plays its state at a random normalised time when it starts, so copies of
/// one idle animation run out of step.
class RandomAnimationStart : public Engine::Behaviour {
public:
    void Start() override;
    static void DescribeFields(Engine::FieldTable<RandomAnimationStart>& f);

private:
    Engine::Ref<Engine::Animator> _animator;
    std::string _randomAnimationStateName;
};

}  // namespace RXN

namespace Tamsel {

/// Plays its particle system when a clip event calls TriggerParticleSystem.
class ParticleTriggerAnimationEvent : public Engine::Behaviour {
public:
    static constexpr std::string_view kMessageName = "TriggerParticleSystem";

    void Awake() override;
    void OnDestroy() override;
    void TriggerParticleSystem();
    void SetParticleSystem(Engine::ParticleSystem* system);

    static void DescribeFields(Engine::FieldTable<ParticleTriggerAnimationEvent>& f);

private:
    Engine::Ref<Engine::ParticleSystem> _particleSystem;
};

}  // namespace Tamsel
