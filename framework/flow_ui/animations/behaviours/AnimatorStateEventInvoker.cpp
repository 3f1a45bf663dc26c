/*
 * Turns the animator's callbacks into events: each one whose flag is set fills an argument record,
 * then raises a channel and the matching event list. The end of the transition in and the start of
 * the transition out have no callback of their own; they are worked out by comparing the layer's
 * current and next states with this state. Two marks limit each of these to one raise per visit,
 * and both entry and exit reset them.
 */
#include "framework/flow_ui/animations/behaviours/AnimatorStateEventInvoker.h"

#include "engine/content/FieldCodecs.h"

namespace Tamsel::Animations::Behaviours {

// The channel and the list receive the same record, channel first. A null or destroyed channel is
// skipped and the list is still served; only the list is told the sender.
void AnimatorStateEventInvoker::Raise(const StateChannel& channel, const Events::AnimatorStateEventList& event,
                                      Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                      int layerIndex) {
    // One record serves all state events, so a listener that keeps the pointer will see the values
    // of a later raise.
    _stateEventArgs.Set(&animator, layerIndex, stateInfo);
    if (channel && !channel->IsDestroyed()) channel->Invoke(&_stateEventArgs);
    if (!event.Empty()) event.Invoke(this, &_stateEventArgs);
}

// Machine calls carry a path hash in place of state info and layer, hence their own record.
void AnimatorStateEventInvoker::Raise(const MachineChannel& channel, const Events::AnimatorStateMachineEventList& event,
                                      Engine::Animator& animator, int stateMachinePathHash) {
    _stateMachineEventArgs.Set(&animator, stateMachinePathHash);
    if (channel && !channel->IsDestroyed()) channel->Invoke(&_stateMachineEventArgs);
    if (!event.Empty()) event.Invoke(this, &_stateMachineEventArgs);
}

void AnimatorStateEventInvoker::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                             int layerIndex) {
    AnimatorBehaviour::OnStateEnter(animator, stateInfo, layerIndex);
    // Cleared before the check at the end of this method, which would otherwise be held back by a
    // mark left set.
    _hasTransitionedIn = false;
    _isTransitioningOut = false;
    if (Has(StateBehaviourFlags::OnStateEnter))
        Raise(_stateEnteredEvent, StateEntered, animator, stateInfo, layerIndex);
    // If the animator already reports this state as current, the transition in counts as ended at
    // once, right after StateEntered.
    CheckTransitionIn(animator, stateInfo, layerIndex);
}

void AnimatorStateEventInvoker::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                              int layerIndex) {
    AnimatorBehaviour::OnStateUpdate(animator, stateInfo, layerIndex);
    if (Has(StateBehaviourFlags::OnStateUpdate))
        Raise(_stateUpdatedEvent, StateUpdated, animator, stateInfo, layerIndex);
    // In before out: when one update meets both conditions, listeners hear that the transition in
    // ended before the one out starts.
    CheckTransitionIn(animator, stateInfo, layerIndex);
    CheckTransitionOut(animator, stateInfo, layerIndex);
}

void AnimatorStateEventInvoker::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                            int layerIndex) {
    // Catches a departure that no update has seen, so the transition out is still reported before
    // the exit. If an update has already raised it, the mark stops a second raise.
    CheckTransitionOut(animator, stateInfo, layerIndex);
    if (Has(StateBehaviourFlags::OnStateExit)) Raise(_stateExitedEvent, StateExited, animator, stateInfo, layerIndex);
    // Reset only now, because the check above still reads the mark for the way out.
    _hasTransitionedIn = false;
    _isTransitioningOut = false;
}

void AnimatorStateEventInvoker::OnStateMove(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                            int layerIndex) {
    if (Has(StateBehaviourFlags::OnStateMove)) Raise(_stateMovedEvent, StateMoved, animator, stateInfo, layerIndex);
}

void AnimatorStateEventInvoker::OnStateIK(Engine::Animator& animator, const Engine::AnimatorStateInfo& stateInfo,
                                          int layerIndex) {
    if (Has(StateBehaviourFlags::OnStateIK)) Raise(_stateIKEvent, StateIK, animator, stateInfo, layerIndex);
}

void AnimatorStateEventInvoker::OnStateMachineEnter(Engine::Animator& animator, int stateMachinePathHash) {
    if (Has(StateBehaviourFlags::OnStateMachineEnter))
        Raise(_stateMachineEnteredEvent, StateMachineEntered, animator, stateMachinePathHash);
}

void AnimatorStateEventInvoker::OnStateMachineExit(Engine::Animator& animator, int stateMachinePathHash) {
    if (Has(StateBehaviourFlags::OnStateMachineExit))
        Raise(_stateMachineExitedEvent, StateMachineExited, animator, stateMachinePathHash);
}

void AnimatorStateEventInvoker::CheckTransitionIn(Engine::Animator& animator,
                                                  const Engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    // Without its flag the event costs no animator query and its mark stays false.
    if (_hasTransitionedIn || !Has(StateBehaviourFlags::OnStateTransitionInEnded)) return;
    // During a blend the layer's current state is still the one being left, so the hashes match
    // only once this state has taken over.
    if (animator.GetCurrentAnimatorStateInfo(layerIndex).shortNameHash != stateInfo.shortNameHash) return;
    // Set before raising, so a listener that leads back here cannot cause a second raise.
    _hasTransitionedIn = true;
    Raise(_stateTransitionInEndedEvent, StateTransitionInEnded, animator, stateInfo, layerIndex);
}

void AnimatorStateEventInvoker::CheckTransitionOut(Engine::Animator& animator,
                                                   const Engine::AnimatorStateInfo& stateInfo, int layerIndex) {
    if (_isTransitioningOut || !Has(StateBehaviourFlags::OnStateTransitionOutStarted)) return;
    const int current = animator.GetCurrentAnimatorStateInfo(layerIndex).shortNameHash;
    const int next = animator.GetNextAnimatorStateInfo(layerIndex).shortNameHash;
    const int self = stateInfo.shortNameHash;
    // A next hash of 0 means no transition is under way. With self 7: current 7 and next 9 is
    // leaving, and current 9 with next 0 has already left. Current 3 with next 7 is still blending
    // in, and current 7 with next 0 is simply playing, so neither raises. A transition from 7 to 7
    // does not count as leaving.
    if ((current != self && next == 0) || (next != 0 && next != self)) {
        _isTransitioningOut = true;
        Raise(_stateTransitionOutStartedEvent, StateTransitionOutStarted, animator, stateInfo, layerIndex);
    }
}

// Empties the subscriber lists, the inherited Looped included. The channels are separate objects
// and are left as they are.
void AnimatorStateEventInvoker::Dispose() {
    Looped.Clear();
    StateEntered.Clear();
    StateExited.Clear();
    StateIK.Clear();
    StateMoved.Clear();
    StateTransitionInEnded.Clear();
    StateTransitionOutStarted.Clear();
    StateUpdated.Clear();
    StateMachineEntered.Clear();
    StateMachineExited.Clear();
}

// Flags and channels are described as data; the subscriber lists, transition marks and argument
// records exist only at run time and are left out.
void AnimatorStateEventInvoker::DescribeFields(Engine::FieldTable<AnimatorStateEventInvoker>& f) {
    f.Field("_flags", &AnimatorStateEventInvoker::_flags);
    f.Field("_stateEnteredEvent", &AnimatorStateEventInvoker::_stateEnteredEvent);
    f.Field("_stateExitedEvent", &AnimatorStateEventInvoker::_stateExitedEvent);
    f.Field("_stateIKEvent", &AnimatorStateEventInvoker::_stateIKEvent);
    f.Field("_stateMovedEvent", &AnimatorStateEventInvoker::_stateMovedEvent);
    f.Field("_stateTransitionInEndedEvent", &AnimatorStateEventInvoker::_stateTransitionInEndedEvent);
    f.Field("_stateTransitionOutStartedEvent", &AnimatorStateEventInvoker::_stateTransitionOutStartedEvent);
    f.Field("_stateUpdatedEvent", &AnimatorStateEventInvoker::_stateUpdatedEvent);
    f.Field("_stateMachineEnteredEvent", &AnimatorStateEventInvoker::_stateMachineEnteredEvent);
    f.Field("_stateMachineExitedEvent", &AnimatorStateEventInvoker::_stateMachineExitedEvent);
}

}  // namespace Tamsel::Animations::Behaviours
