/*
 * Turns the animator's state and state machine calls into calls of Apply, which a derived class
 * supplies. Each override passes its own flag to ApplyIf, which tests it against the stored flags.
 * Enter and update run the base class's version first; the other overrides go straight to the flag
 * test.
 */
#include "framework/flow_ui/animations/behaviours/AnimatorModifier.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Animations::Behaviours {

void AnimatorModifier::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                    int layerIndex) {
    // Runs whether or not the flag is set, and is finished before Apply changes the animator.
    AnimatorBehaviour::OnStateEnter(animator, stateInfo, layerIndex);
    ApplyIf(StateBehaviourFlags::OnStateEnter, animator);
}

void AnimatorModifier::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                     int layerIndex) {
    AnimatorBehaviour::OnStateUpdate(animator, stateInfo, layerIndex);
    ApplyIf(StateBehaviourFlags::OnStateUpdate, animator);
}

// State info and layer are dropped here: Apply receives only the animator, so its argument does
// not tell which call led to it.
void AnimatorModifier::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    ApplyIf(StateBehaviourFlags::OnStateExit, animator);
}

void AnimatorModifier::OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    ApplyIf(StateBehaviourFlags::OnStateMove, animator);
}

void AnimatorModifier::OnStateIK(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int) {
    ApplyIf(StateBehaviourFlags::OnStateIK, animator);
}

void AnimatorModifier::OnStateMachineEnter(Engine::Animator& animator, int) {
    ApplyIf(StateBehaviourFlags::OnStateMachineEnter, animator);
}

void AnimatorModifier::OnStateMachineExit(Engine::Animator& animator, int) {
    ApplyIf(StateBehaviourFlags::OnStateMachineExit, animator);
}

void AnimatorModifier::DescribeFields(Engine::FieldTable<AnimatorModifier>& f) {
    f.Field("_flags", &AnimatorModifier::_flags);
}

}  // namespace Tamsel::Animations::Behaviours
