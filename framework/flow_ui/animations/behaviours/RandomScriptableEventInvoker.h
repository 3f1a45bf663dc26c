// A state behaviour that raises one channel of a list at the selected calls,
// drawn without repeating any before all have been drawn: each draw moves
// the channel to a discard list, and once the list is used up the discards
// are put back in shuffled order.
#pragma once

#include <memory>
#include <vector>

#include "engine/Random.h"
#include "framework/core/events/ScriptableEvent.h"
#include "framework/flow_ui/animations/AnimatorBehaviour.h"
#include "framework/flow_ui/animations/StateBehaviourFlags.h"

namespace Tamsel::Animations::Behaviours {

class RandomScriptableEventInvoker final : public AnimatorBehaviour {
public:
    using Channel = std::shared_ptr<Tamsel::Events::ScriptableEvent<>>;

    RandomScriptableEventInvoker();

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateIK(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMachineEnter(Engine::Animator& animator, int stateMachinePathHash) override;
    void OnStateMachineExit(Engine::Animator& animator, int stateMachinePathHash) override;

    /// Draws one option (the engine's random index), moves it to the
    /// discards, refills and shuffles the options with `random` once they are
    /// used up, and raises the drawn channel when it is set.
    /// ArgumentNullException ("random", "options", "discards") for a missing argument.
    static void InvokeRandom(Engine::RandomGenerator* random, std::vector<Channel>* options,
                             std::vector<Channel>* discards);

    static void DescribeFields(Engine::FieldTable<RandomScriptableEventInvoker>& f);

private:
    void InvokeIf(StateBehaviourFlags flag) {
        if (HasFlag(_flags, flag)) InvokeRandom(&_random, &_events, &_discarded);
    }

    std::vector<Channel> _events;                            // the channels still to draw
    StateBehaviourFlags _flags = StateBehaviourFlags::None;  // the calls that draw
    std::vector<Channel> _discarded;                         // the channels drawn in this round
    Engine::RandomGenerator _random;                         // shuffles the refilled list
};

}  // namespace Tamsel::Animations::Behaviours
