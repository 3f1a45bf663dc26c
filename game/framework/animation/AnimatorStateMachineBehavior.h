// An animator state behaviour that reports its state's entry and exit.
#pragma once

#include "engine/Event.h"
#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/content/FieldTable.h"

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

}  // namespace Tamsel::Racing
