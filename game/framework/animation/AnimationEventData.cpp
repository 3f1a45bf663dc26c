/*
 * Fires animator triggers and runs one-shot callbacks when an animator state exits or reaches a
 * named progression point. SetAnimators comes first, since a slot without an animator neither
 * fires nor waits; TriggerEvent then arms the waiting slots and fires the triggers. A waiting slot
 * holds its callback and a handler on the matching AnimationStateBehaviour, and both go when the
 * awaited event arrives or the slot is cleared. Copying a slot takes its settings and animator but
 * not its pending wait.
 */
#include "game/framework/animation/AnimationEventData.h"

#include <utility>
#include "engine/content/FieldTable.h"

#include "engine/Debug.h"
#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Mathf.h"

namespace KOVA::Animation {

namespace {

void ApplyAnimationEventLayerWeights(Engine::Animator& animator,
                                     const std::vector<AnimationEventData::AnimationLayerWeightData>& weights) {
    for (const auto& weight : weights) animator.SetLayerWeight(weight.Index(), weight.Weight());
}

/// The animator for a slot: getAnimator(id) when the slot has none or
/// forceSet, a getter is given and the slot's keys are set.
void BindAnimationEventAnimator(Engine::Ref<Engine::Animator>& animator, int animatorId,
                                const AnimationEventData::AnimatorGetter& getAnimator, bool forceSet, bool keysSet) {
    // With forceSet the getter's answer replaces the present animator even when it is null, which
    // unbinds the slot.
    if ((!animator || forceSet) && getAnimator && keysSet) animator = getAnimator(animatorId);
}

/// The first state behaviour of the animator with that state id (and, when
/// given, that progression point).
AnimationStateBehaviour* FindAnimationStateBehaviour(const Engine::Animator& animator, const std::string& stateID,
                                                     const std::string* callbackID) {
    for (AnimationStateBehaviour* behaviour : animator.GetBehaviours<AnimationStateBehaviour>()) {
        if (behaviour == nullptr || behaviour->StateID() != stateID) continue;
        // Several behaviours may share a state id, so the search goes on past one that lacks the
        // wanted point.
        if (callbackID == nullptr || behaviour->HasCallback(*callbackID)) return behaviour;
    }
    return nullptr;
}

}  // namespace

// ---- triggers ----------------------------------------------------------------------------------------------

void AnimationEventData::AnimationTrigger::Trigger() {
    Engine::Animator* animator = m_Animator.get();
    if (animator == nullptr) return;
    ApplyAnimationEventLayerWeights(*animator, m_LayerWeights);
    // An empty name skips only the trigger; the layer weights above are still applied.
    if (!m_TriggerName.empty()) animator->SetTrigger(m_TriggerName);
}

// Takes back the trigger only; layer weights set by Trigger stay as they are.
void AnimationEventData::AnimationTrigger::ResetTrigger() {
    if (Engine::Animator* animator = m_Animator.get(); animator != nullptr && !m_TriggerName.empty())
        animator->ResetTrigger(m_TriggerName);
}

void AnimationEventData::AnimationTrigger::SetAnimator(const AnimatorGetter& getAnimator, bool forceSet) {
    BindAnimationEventAnimator(m_Animator, m_AnimatorId, getAnimator, forceSet, !m_TriggerName.empty());
}

// ---- end of a state ----------------------------------------------------------------------------------------

AnimationEventData::AnimationEndedCallback::AnimationEndedCallback(const AnimationEndedCallback& other)
    : m_CallbackStateID(other.m_CallbackStateID),
      m_Animator(other.m_Animator),
      m_AnimatorId(other.m_AnimatorId),
      m_LayerWeights(other.m_LayerWeights) {}

AnimationEventData::AnimationEndedCallback& AnimationEventData::AnimationEndedCallback::operator=(
    const AnimationEndedCallback& other) {
    // Without this check, assigning a slot to itself would cancel its pending callback.
    if (this == &other) return *this;
    // The old wait is dropped before the settings change, because it was made for the old state
    // id. The source's own wait stays with the source.
    ClearCallback();
    m_CallbackStateID = other.m_CallbackStateID;
    m_Animator = other.m_Animator;
    m_AnimatorId = other.m_AnimatorId;
    m_LayerWeights = other.m_LayerWeights;
    return *this;
}

// The behaviour's handler holds this slot's address, so it has to be removed before the slot's
// memory goes.
AnimationEventData::AnimationEndedCallback::~AnimationEndedCallback() { Forget(); }

void AnimationEventData::AnimationEndedCallback::SetCallback(Callback callback) {
    Engine::Animator* animator = m_Animator.get();
    // Firing the record again before the state has exited keeps the first callback and drops the
    // new one; it is not queued.
    if (!callback || animator == nullptr || m_CallbackStateID.empty() || m_Callback) return;
    AnimationStateBehaviour* behaviour = FindAnimationStateBehaviour(*animator, m_CallbackStateID, nullptr);
    if (behaviour == nullptr) {
        Engine::Debug::LogWarningFormat("Callback {0} not found", m_CallbackStateID);
        return;
    }
    // Nothing below can refuse, so behaviour, handler and callback are set together. A failed
    // lookup above leaves the slot idle and free for a later call.
    m_CallbackBehaviour = behaviour;
    behaviour->OnStateExited.Add({this, &AnimationEndedCallback::OnStateExited});
    m_Callback = std::move(callback);
}

void AnimationEventData::AnimationEndedCallback::OnStateExited(const std::string& /*stateID*/) {
    // Unsubscribing comes first, so that a new wait armed from inside the callback does not lose
    // its handler afterwards.
    Forget();
    // The exit weights go in before the callback runs, so weights set by an event the callback
    // fires have the last word.
    if (Engine::Animator* animator = m_Animator.get(); animator != nullptr && !m_LayerWeights.empty())
        ApplyAnimationEventLayerWeights(*animator, m_LayerWeights);
    // The exchange empties m_Callback before the call, so SetCallback accepts a new wait from
    // inside the callback; otherwise its pending check would refuse it.
    if (m_Callback) std::exchange(m_Callback, nullptr)();
}

// Cancels the wait without running the callback.
void AnimationEventData::AnimationEndedCallback::ClearCallback() {
    m_Callback = nullptr;
    Forget();
}

// Leaves m_Callback alone, because OnStateExited still has to run it after unsubscribing. On an
// idle slot this changes nothing.
void AnimationEventData::AnimationEndedCallback::Forget() {
    if (AnimationStateBehaviour* behaviour = m_CallbackBehaviour.get())
        behaviour->OnStateExited.Remove({this, &AnimationEndedCallback::OnStateExited});
    m_CallbackBehaviour = nullptr;
}

void AnimationEventData::AnimationEndedCallback::SetAnimator(const AnimatorGetter& getAnimator, bool forceSet) {
    BindAnimationEventAnimator(m_Animator, m_AnimatorId, getAnimator, forceSet, !m_CallbackStateID.empty());
}

// ---- progression points ------------------------------------------------------------------------------------

AnimationEventData::AnimationProgressCallback::AnimationProgressCallback(const AnimationProgressCallback& other)
    : m_CallbackID(other.m_CallbackID),
      m_Animator(other.m_Animator),
      m_AnimatorId(other.m_AnimatorId),
      m_StateID(other.m_StateID) {}

AnimationEventData::AnimationProgressCallback& AnimationEventData::AnimationProgressCallback::operator=(
    const AnimationProgressCallback& other) {
    if (this == &other) return *this;
    ClearCallback();
    m_CallbackID = other.m_CallbackID;
    m_Animator = other.m_Animator;
    m_AnimatorId = other.m_AnimatorId;
    m_StateID = other.m_StateID;
    return *this;
}

// Removes the handler that points at this slot. When m_ProgressionCallbacks grows, its slots may
// be copied and the old ones destroyed, which ends their waits, so change the list only while
// nothing is pending.
AnimationEventData::AnimationProgressCallback::~AnimationProgressCallback() { Forget(); }

bool AnimationEventData::AnimationProgressCallback::SetCallback(const NamedCallback& callback) {
    Engine::Animator* animator = m_Animator.get();
    // The name check routes callbacks: one named "Hit" is refused by a slot for "Land", and the
    // false result lets TriggerEvent offer it to the next slot.
    if (!callback || animator == nullptr || m_StateID.empty() || m_CallbackID.empty() || m_Callback ||
        callback.Name != m_CallbackID)
        return false;
    AnimationStateBehaviour* behaviour = FindAnimationStateBehaviour(*animator, m_StateID, &m_CallbackID);
    if (behaviour == nullptr) {
        Engine::Debug::LogWarningFormat("Progression callback {0} not found", m_CallbackID);
        return false;
    }
    m_CallbackBehaviour = behaviour;
    behaviour->OnProgressionReached.Add({this, &AnimationProgressCallback::OnProgressionReached});
    // Copied, because the callback belongs to the caller's list, which is only read here.
    m_Callback = callback.Run;
    return true;
}

void AnimationEventData::AnimationProgressCallback::OnProgressionReached(const std::string& /*stateID*/,
                                                                         const std::string& callbackID,
                                                                         float /*progressRatio*/) {
    // A state can carry more than one point; reaching another one must leave this wait standing.
    if (callbackID != m_CallbackID) return;
    // One wait serves one passing of the point. If the state loops, later passes find no handler
    // until the slot is armed again.
    Forget();
    if (m_Callback) std::exchange(m_Callback, nullptr)();
}

void AnimationEventData::AnimationProgressCallback::ClearCallback() {
    m_Callback = nullptr;
    Forget();
}

void AnimationEventData::AnimationProgressCallback::Forget() {
    if (AnimationStateBehaviour* behaviour = m_CallbackBehaviour.get())
        behaviour->OnProgressionReached.Remove({this, &AnimationProgressCallback::OnProgressionReached});
    m_CallbackBehaviour = nullptr;
}

// Finding a point takes both the state id and the point's id, so a slot missing either keeps the
// animator it has.
void AnimationEventData::AnimationProgressCallback::SetAnimator(const AnimatorGetter& getAnimator, bool forceSet) {
    BindAnimationEventAnimator(m_Animator, m_AnimatorId, getAnimator, forceSet,
                               !m_CallbackID.empty() && !m_StateID.empty());
}

// ---- the record --------------------------------------------------------------------------------------------

void AnimationEventData::SetAnimators(const AnimatorGetter& getAnimator, bool forceSet) {
    for (AnimationTrigger& trigger : m_AnimationTriggers) trigger.SetAnimator(getAnimator, forceSet);
    m_AnimationEndedCallback.SetAnimator(getAnimator, forceSet);
    for (AnimationProgressCallback& slot : m_ProgressionCallbacks) slot.SetAnimator(getAnimator, forceSet);
}

void AnimationEventData::TriggerEvent(Callback stateEndedCallback,
                                      const std::vector<NamedCallback>* progressionCallbacks) {
    // The slots are armed before the triggers fire, so that an exit or a point the triggers bring
    // about finds its handler in place.
    m_AnimationEndedCallback.SetCallback(std::move(stateEndedCallback));
    if (progressionCallbacks != nullptr) {
        // With two idle, bound slots for "Hit" and two callbacks of that name, the first callback
        // takes the first slot; that slot is then pending and refuses, so the second callback
        // takes the second. A callback that no slot accepts is dropped.
        for (const NamedCallback& callback : *progressionCallbacks)
            for (AnimationProgressCallback& slot : m_ProgressionCallbacks)
                if (slot.SetCallback(callback)) break;
    }
    for (AnimationTrigger& trigger : m_AnimationTriggers) trigger.Trigger();
}

// Cancels waits only; triggers already set on the animators are taken back by ResetTrigger.
void AnimationEventData::ClearCallbacks() {
    m_AnimationEndedCallback.ClearCallback();
    for (AnimationProgressCallback& slot : m_ProgressionCallbacks) slot.ClearCallback();
}

void AnimationEventData::ResetTrigger() {
    for (AnimationTrigger& trigger : m_AnimationTriggers) trigger.ResetTrigger();
}

float AnimationEventData::sSmoothDampParameter::GetSmoothDampedValue(float target) {
    // SmoothDamp updates m_CurrentVelocity, which carries the motion from one call to the next.
    // Call this once a frame: a second call would advance the value by the same delta time again.
    // The infinite limit leaves the speed uncapped.
    m_CurrentValue = Engine::Mathf::SmoothDamp(m_CurrentValue, target, m_CurrentVelocity, m_SmoothDampTime,
                                               Engine::Mathf::Infinity, Engine::Time::deltaTime());
    return m_CurrentValue;
}

// ---- fields ------------------------------------------------------------------------------------------------

void AnimationEventData::AnimationLayerWeightData::DescribeFields(Engine::FieldTable<AnimationLayerWeightData>& f) {
    f.Field("m_LayerIndex", &AnimationLayerWeightData::m_LayerIndex);
    f.Field("m_LayerWeight", &AnimationLayerWeightData::m_LayerWeight);
}

// m_Animator has no entry, because content gives only the animator id and SetAnimators turns it
// into a reference at run time.
void AnimationEventData::AnimationTrigger::DescribeFields(Engine::FieldTable<AnimationTrigger>& f) {
    f.Field("m_TriggerName", &AnimationTrigger::m_TriggerName);
    f.Field("m_AnimatorId", &AnimationTrigger::m_AnimatorId);
    f.Field("m_LayerWeights", &AnimationTrigger::m_LayerWeights);
}

void AnimationEventData::AnimationEndedCallback::DescribeFields(Engine::FieldTable<AnimationEndedCallback>& f) {
    f.Field("m_CallbackStateID", &AnimationEndedCallback::m_CallbackStateID);
    f.Field("m_AnimatorId", &AnimationEndedCallback::m_AnimatorId);
    f.Field("m_LayerWeights", &AnimationEndedCallback::m_LayerWeights);
}

void AnimationEventData::AnimationProgressCallback::DescribeFields(Engine::FieldTable<AnimationProgressCallback>& f) {
    f.Field("m_CallbackID", &AnimationProgressCallback::m_CallbackID);
    f.Field("m_AnimatorId", &AnimationProgressCallback::m_AnimatorId);
    f.Field("m_StateID", &AnimationProgressCallback::m_StateID);
}

// The current value and velocity are run-time state and are not described; both start at 0.
void AnimationEventData::sSmoothDampParameter::DescribeFields(Engine::FieldTable<sSmoothDampParameter>& f) {
    f.Field("ParameterName", &sSmoothDampParameter::ParameterName);
    f.Field("m_SmoothDampTime", &sSmoothDampParameter::m_SmoothDampTime);
}

void AnimationEventData::DescribeFields(Engine::FieldTable<AnimationEventData>& f) {
    f.Field("m_Name", &AnimationEventData::m_Name);
    f.Field("m_AnimationTriggers", &AnimationEventData::m_AnimationTriggers);
    f.Field("m_AnimationEndedCallback", &AnimationEventData::m_AnimationEndedCallback);
    f.Field("m_ProgressionCallbacks", &AnimationEventData::m_ProgressionCallbacks);
}

}  // namespace KOVA::Animation
