/*
 * Drives a world object's animator and listens to the state behaviours that animator holds.
 * Initialize subscribes once, OnEnable subscribes afresh, and CleanUp undoes it all so that
 * Initialize can run again. Values and triggers pass through AnimatorWithParameter, which stops
 * names the animator lacks. With no animator set, the calls that drive it do nothing.
 */
#include "game/stadium/sandbox/animation/AnimationController.h"

#include <algorithm>

#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "game/framework/animation/AnimationStateBehaviour.h"

namespace KOVA::WorldObjects {

namespace {

constexpr std::string_view kAnimationControllerLogTag = "AnimationController";
constexpr std::string_view kAnimationControllerMissingParameter =
    "[AnimationController] The animator of {0} has no parameter \"{1}\"; it is skipped.";

}  // namespace

bool AnimationController::KeepAnimatorControllerStateOnDisable() const {
    const Engine::Animator* animator = m_Animator.get();
    return animator != nullptr && animator->keepAnimatorStateOnDisable();
}

void AnimationController::SetKeepAnimatorControllerStateOnDisable(bool keep) {
    if (Engine::Animator* animator = m_Animator.get()) animator->setKeepAnimatorStateOnDisable(keep);
}

void AnimationController::Initialize(WorldObject* worldObject) {
    // A repeated Initialize is ignored until CleanUp clears the flag; otherwise the handlers would
    // be added a second time.
    if (m_HasInitialized) return;
    m_HasInitialized = true;
    WorldObjectBaseController::Initialize(worldObject);
    Subscribe();
}

void AnimationController::CleanUp() {
    WorldObjectBaseController::CleanUp();
    m_OnAnimationEntered.Clear();
    m_OnAnimationExited.Clear();
    m_OnAnimationProgressionReached.Clear();
    Unsubscribe();
    m_HasInitialized = false;
}

void AnimationController::OnEnable() {
    // An enable that comes before Initialize is left alone, since Initialize does the first
    // subscribing.
    if (!m_HasInitialized || m_Animator.get() == nullptr) return;
    // The behaviours may have changed since the last subscription, so the list is fetched again.
    // Removing first keeps a behaviour that is still held from calling each handler twice.
    Unsubscribe();
    Subscribe();
}

void AnimationController::Subscribe() {
    m_AnimationBehaviours.clear();
    const Engine::Animator* animator = m_Animator.get();
    if (animator == nullptr) return;
    m_AnimationBehaviours = animator->GetBehaviours<Animation::AnimationStateBehaviour>();
    for (Animation::AnimationStateBehaviour* behaviour : m_AnimationBehaviours) {
        behaviour->OnStateEntered.Add({this, &AnimationController::OnEntered});
        behaviour->OnStateExited.Add({this, &AnimationController::OnExited});
        behaviour->OnProgressionReached.Add({this, &AnimationController::OnProgression});
    }
}

void AnimationController::Unsubscribe() {
    // The animator owns its state behaviours: only those it still holds are
    // touched (a new controller or a destroyed animator took the others).
    const Engine::Animator* animator = m_Animator.get();
    if (animator != nullptr) {
        const auto held = animator->behaviours();
        for (Animation::AnimationStateBehaviour* behaviour : m_AnimationBehaviours) {
            // The search compares addresses only, so a pointer to a behaviour that is gone is
            // skipped without being dereferenced.
            if (std::find(held.begin(), held.end(), behaviour) == held.end()) continue;
            behaviour->OnStateEntered.Remove({this, &AnimationController::OnEntered});
            behaviour->OnStateExited.Remove({this, &AnimationController::OnExited});
            behaviour->OnProgressionReached.Remove({this, &AnimationController::OnProgression});
        }
    }
    // Also reached without an animator: the old pointers are then dropped untouched.
    m_AnimationBehaviours.clear();
}

Engine::Animator* AnimationController::AnimatorWithParameter(const std::string& name) {
    Engine::Animator* animator = m_Animator.get();
    if (animator == nullptr) return nullptr;
    // Without a controller the animator reports the call itself.
    if (!animator->isInitialized() || animator->HasParameter(Engine::Animator::StringToHash(name))) return animator;
    // The insert succeeds only for a name not seen before, so a missing parameter set every frame
    // is logged once. CleanUp keeps the set, so a new Initialize does not bring the warning back.
    if (m_ReportedMissing.insert(name).second)
        Tamsel::Debugging::Detamsel::LogWarningFormat(kAnimationControllerLogTag, this,
                                                      kAnimationControllerMissingParameter, gameObject()->name(), name);
    return nullptr;
}

void AnimationController::SetTrigger(const std::string& triggerName, bool resetPrevious) {
    Engine::Animator* animator = m_Animator.get();
    if (animator == nullptr) return;
    // The reset comes before the check of the new name. If "Open" was the last trigger and the
    // next name is missing, "Open" is still reset and stays recorded as the previous one.
    if (resetPrevious && !m_PreviousTrigger.empty()) animator->ResetTrigger(m_PreviousTrigger);
    if (AnimatorWithParameter(triggerName) == nullptr) return;
    animator->SetTrigger(triggerName);
    // Recorded even when resetPrevious is false, so a later call that asks for the reset clears
    // the latest trigger, not an older one.
    m_PreviousTrigger = triggerName;
}

void AnimationController::SetFloat(const std::string& id, float value) {
    if (Engine::Animator* animator = AnimatorWithParameter(id)) animator->SetFloat(id, value);
}

void AnimationController::SetInt(const std::string& id, int value) {
    if (Engine::Animator* animator = AnimatorWithParameter(id)) animator->SetInteger(id, value);
}

void AnimationController::SetBool(const std::string& id, bool value) {
    if (Engine::Animator* animator = AnimatorWithParameter(id)) animator->SetBool(id, value);
}

void AnimationController::SetLayerWeight(int layerIndex, float weight) {
    if (Engine::Animator* animator = m_Animator.get()) animator->SetLayerWeight(layerIndex, weight);
}

void AnimationController::SetAnimatorEnabled(bool enabled) {
    if (Engine::Animator* animator = m_Animator.get()) animator->setEnabled(enabled);
}

void AnimationController::PlayState(const std::string& stateName) {
    Engine::Animator* animator = m_Animator.get();
    if (animator == nullptr) return;
    // A trigger left set could start a transition straight out of the state about to be played, so
    // the triggers are cleared first.
    ResetAllTriggers();
    animator->Play(stateName, -1, 0.0f);
}

void AnimationController::ResetAllTriggers() {
    Engine::Animator* animator = m_Animator.get();
    if (animator == nullptr) return;
    // Covers the animator's full list of trigger parameters, including ones set by other code,
    // whereas SetTrigger resets just the last one it set itself.
    for (const Engine::AnimatorControllerParameter& parameter :
         animator->GetParameters(Engine::AnimatorControllerParameterType::Trigger))
        animator->ResetTrigger(parameter.nameHash);
}

void AnimationController::DescribeFields(Engine::FieldTable<AnimationController>& fields) {
    fields.Field("m_Animator", &AnimationController::m_Animator);
}

}  // namespace KOVA::WorldObjects
