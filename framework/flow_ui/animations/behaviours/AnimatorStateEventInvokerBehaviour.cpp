/*
 * Connects clip events that carry a text key to event channels. Awake registers the message
 * handler, and each message then runs InvokeEvent, which looks up the key's pair, reads the
 * animator's current state once, and hands that same snapshot to the state channel and then the
 * machine channel.
 */
#include "framework/flow_ui/animations/behaviours/AnimatorStateEventInvokerBehaviour.h"

#include "engine/animation/MessageTable.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Animations::Behaviours {

void AnimatorStateEventInvokerBehaviour::Awake() {
    Engine::MessageTable::Register(this, InvokeEventMessage, [this](std::string key) { InvokeEvent(key); });
}

void AnimatorStateEventInvokerBehaviour::InvokeEvent(const std::string& eventKey) {
    if (!_stringEventPairs) return;
    const Events::StringEventPair pair = _stringEventPairs->Find(eventKey);
    Engine::Animator* animator = _animator.get();
    // Without an animator a default state info stands in, so the channels are still raised, with a
    // null animator in their records.
    const Engine::AnimatorStateInfo current =
        animator ? animator->GetCurrentAnimatorStateInfo(_layerIndex) : Engine::AnimatorStateInfo{};
    if (pair.AnimatorStateEvent && !pair.AnimatorStateEvent->IsDestroyed()) {
        // The record is a local, so a listener must not keep the pointer after Invoke returns.
        const Events::AnimatorStateEventArgs arguments(animator, _layerIndex, current);
        pair.AnimatorStateEvent->Invoke(&arguments);
    }
    if (pair.AnimatorStateMachineEvent && !pair.AnimatorStateMachineEvent->IsDestroyed()) {
        const Events::AnimatorStateMachineEventArgs arguments(animator, current.fullPathHash);
        pair.AnimatorStateMachineEvent->Invoke(&arguments);
    }
}

void AnimatorStateEventInvokerBehaviour::DescribeFields(Engine::FieldTable<AnimatorStateEventInvokerBehaviour>& f) {
    f.Field("_animator", &AnimatorStateEventInvokerBehaviour::_animator);
    f.Field("_layerIndex", &AnimatorStateEventInvokerBehaviour::_layerIndex);
    f.Field("_stringEventPairs", &AnimatorStateEventInvokerBehaviour::_stringEventPairs);
}

}  // namespace Tamsel::Animations::Behaviours
