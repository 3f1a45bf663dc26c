/*
 * Connects a component's handlers to the events of one invoker on an animator. Enabling, disabling
 * and changing the animator go through Register, which looks the invoker up by id and adds or
 * removes a delegate for each selected flag. The invoker found is not stored, so a removal repeats
 * the lookup and undoes an earlier subscription only if animator, id and flags still lead to the
 * same events.
 */
#include "framework/flow_ui/animations/behaviours/AnimatorStateEventHandler.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/animations/behaviours/AnimatorStateEventInvoker.h"

namespace Tamsel::Animations::Behaviours {

void AnimatorStateEventHandler::SetAnimator(Engine::Animator* animator) {
    // Must run before _animator is replaced, since the old invoker is reached through the old
    // animator. Setting null ends with this removal.
    if (_animator) Register(_animator.get(), false);
    _animator = animator;
    if (_animator) Register(_animator.get(), true);
}

void AnimatorStateEventHandler::OnEnable() { Register(_animator.get(), true); }

void AnimatorStateEventHandler::OnDisable() { Register(_animator.get(), false); }

// Writes the field directly, so no subscription is added or removed here.
void AnimatorStateEventHandler::Reset() { _animator = GetComponent<Engine::Animator>(); }

void AnimatorStateEventHandler::Register(Engine::Animator* animator, bool subscribe) {
    if (!Engine::IsAlive(animator)) throw ArgumentNullException("animator");
    const std::vector<AnimatorStateEventInvoker*> invokers = animator->GetBehaviours<AnimatorStateEventInvoker>();
    // An animator without invokers, or without one of the wanted id, is accepted silently: nothing
    // is linked.
    if (invokers.empty()) return;
    AnimatorStateEventInvoker* invoker = GetBehaviour(&invokers, _behaviourID);
    if (invoker == nullptr) return;

    using Self = AnimatorStateEventHandler;
    const auto link = [&](Events::AnimatorStateEventList& event, StateBehaviourFlags flag,
                          void (Self::*handler)(IAnimatorBehaviour*, const Events::IAnimatorStateEventArgs*)) {
        if (!HasFlag(_flags, flag)) return;
        // Built afresh for adding and removing alike, so a removal is matched by object and
        // handler.
        const Events::AnimatorStateEvent delegate(this, handler);
        if (subscribe)
            event.Add(delegate);
        else
            event.Remove(delegate);
    };
    // A separate helper because the machine events have their own list, delegate and argument
    // types.
    const auto linkMachine =
        [&](Events::AnimatorStateMachineEventList& event, StateBehaviourFlags flag,
            void (Self::*handler)(IAnimatorBehaviour*, const Events::IAnimatorStateMachineEventArgs*)) {
            if (!HasFlag(_flags, flag)) return;
            const Events::AnimatorStateMachineEvent delegate(this, handler);
            if (subscribe)
                event.Add(delegate);
            else
                event.Remove(delegate);
        };
    // The handlers are pure virtual, so calls through these member pointers reach the derived
    // class's overrides. The transition flags are not linked to anything here.
    link(invoker->StateEntered, StateBehaviourFlags::OnStateEnter, &Self::OnStateEntered);
    link(invoker->StateExited, StateBehaviourFlags::OnStateExit, &Self::OnStateExited);
    link(invoker->StateIK, StateBehaviourFlags::OnStateIK, &Self::OnStateIK);
    link(invoker->StateMoved, StateBehaviourFlags::OnStateMove, &Self::OnStateMoved);
    link(invoker->StateUpdated, StateBehaviourFlags::OnStateUpdate, &Self::OnStateUpdated);
    linkMachine(invoker->StateMachineEntered, StateBehaviourFlags::OnStateMachineEnter, &Self::OnStateMachineEntered);
    linkMachine(invoker->StateMachineExited, StateBehaviourFlags::OnStateMachineExit, &Self::OnStateMachineExited);
}

void AnimatorStateEventHandler::DescribeFields(Engine::FieldTable<AnimatorStateEventHandler>& f) {
    f.Field("_animator", &AnimatorStateEventHandler::_animator);
    f.Field("_behaviourID", &AnimatorStateEventHandler::_behaviourID);
    f.Field("_flags", &AnimatorStateEventHandler::_flags);
}

}  // namespace Tamsel::Animations::Behaviours
