/*
 * Forwards the animator's entry and exit callbacks to argument-free events, so subscribers learn
 * that the state changed but not which animator or layer it was on.
 */
#include "game/framework/animation/AnimatorStateMachineBehavior.h"

namespace Tamsel::Racing {

void AnimatorStateMachineBehavior::OnStateEnter(Engine::Animator& /*animator*/,
                                                const Engine::AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    OnStateEnterAction.Invoke();
}

void AnimatorStateMachineBehavior::OnStateExit(Engine::Animator& /*animator*/,
                                               const Engine::AnimatorStateInfo& /*stateInfo*/, int /*layerIndex*/) {
    OnStateExitAction.Invoke();
}

}  // namespace Tamsel::Racing
