// A state behaviour that changes its animator at selected calls: at each of
// the state's calls (enter, update, exit, move, IK) and its machine's calls
// (enter, exit) whose flag is set, Apply runs. The transition flags do
// nothing here.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/animations/AnimatorBehaviour.h"
#include "framework/flow_ui/animations/StateBehaviourFlags.h"

namespace Tamsel::Animations::Behaviours {

class AnimatorModifier : public AnimatorBehaviour {
public:
    /// Changes the animator; ArgumentNullException ("animator") when missing.
    virtual void Apply(Engine::Animator* animator) = 0;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateIK(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMachineEnter(Engine::Animator& animator, int stateMachinePathHash) override;
    void OnStateMachineExit(Engine::Animator& animator, int stateMachinePathHash) override;

    StateBehaviourFlags Flags() const { return _flags; }

    static void DescribeFields(Engine::FieldTable<AnimatorModifier>& f);

private:
    void ApplyIf(StateBehaviourFlags flag, Engine::Animator& animator) {
        if (HasFlag(_flags, flag)) Apply(&animator);
    }

    StateBehaviourFlags _flags = StateBehaviourFlags::None;  // the calls that apply
};

}  // namespace Tamsel::Animations::Behaviours
