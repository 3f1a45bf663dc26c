// A state behaviour that turns its state's calls into events, both as
// delegate events for code and as data-asset channels for scene wiring, for
// the calls its flags select. Besides the engine's calls it reports when the
// transition into its state has ended (the layer's current state is this
// one) and when a transition out of it has started. To raise an event is to
// refill the shared record, raise the channel when set, then the delegate
// event when it has subscribers.
#pragma once

#include <memory>

#include "framework/core/types/IDisposable.h"
#include "framework/flow_ui/animations/AnimatorBehaviour.h"
#include "framework/flow_ui/animations/StateBehaviourFlags.h"
#include "framework/flow_ui/animations/events/ScriptableAnimatorEvents.h"

namespace Tamsel::Animations::Behaviours {

class AnimatorStateEventInvoker final : public AnimatorBehaviour, public Tamsel::IDisposable {
public:
    using StateChannel = std::shared_ptr<Events::ScriptableAnimatorStateEvent>;
    using MachineChannel = std::shared_ptr<Events::ScriptableAnimatorStateMachineEvent>;

    Events::AnimatorStateEventList StateEntered;
    Events::AnimatorStateEventList StateExited;
    Events::AnimatorStateEventList StateIK;
    Events::AnimatorStateEventList StateMoved;
    Events::AnimatorStateEventList StateTransitionInEnded;
    Events::AnimatorStateEventList StateTransitionOutStarted;
    Events::AnimatorStateEventList StateUpdated;
    Events::AnimatorStateMachineEventList StateMachineEntered;
    Events::AnimatorStateMachineEventList StateMachineExited;

    void OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateIK(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex) override;
    void OnStateMachineEnter(Engine::Animator& animator, int stateMachinePathHash) override;
    void OnStateMachineExit(Engine::Animator& animator, int stateMachinePathHash) override;

    /// Drops every subscriber of the delegate events.
    void Dispose() override;
    void OnDestroy() override { Dispose(); }

    StateBehaviourFlags Flags() const { return _flags; }

    static void DescribeFields(Engine::FieldTable<AnimatorStateEventInvoker>& f);

private:
    void Raise(const StateChannel& channel, const Events::AnimatorStateEventList& event, Engine::Animator& animator,
               const Engine::AnimatorStateInfo& stateInfo, int layerIndex);
    void Raise(const MachineChannel& channel, const Events::AnimatorStateMachineEventList& event,
               Engine::Animator& animator, int stateMachinePathHash);
    void CheckTransitionIn(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex);
    void CheckTransitionOut(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo, int layerIndex);
    bool Has(StateBehaviourFlags flag) const { return HasFlag(_flags, flag); }

    StateBehaviourFlags _flags = StateBehaviourFlags::None;  // the calls raised
    StateChannel _stateEnteredEvent;
    StateChannel _stateExitedEvent;
    StateChannel _stateIKEvent;
    StateChannel _stateMovedEvent;
    StateChannel _stateTransitionInEndedEvent;
    StateChannel _stateTransitionOutStartedEvent;
    StateChannel _stateUpdatedEvent;
    MachineChannel _stateMachineEnteredEvent;
    MachineChannel _stateMachineExitedEvent;
    bool _hasTransitionedIn = false;                               // transition-in-ended raised since the entry
    bool _isTransitioningOut = false;                              // transition-out-started raised since the entry
    Events::AnimatorStateMachineEventArgs _stateMachineEventArgs;  // refilled for machine calls
};

}  // namespace Tamsel::Animations::Behaviours
