/*
 * Plays named animation events on a character's animators and tells code listeners about them.
 * Initialize binds the event data in both event lists to the animators by index and gathers
 * pointers to them in m_RuntimeAnimationEvents, which the methods that fire, reset or clear events
 * by name then search. Listeners are kept apart, in a map keyed by the event object. The updaters
 * run each frame while m_UpdateAnimationRunners is set. Whoever changes the event lists has to
 * call CreateRuntimeAnimationEvents again, and ReplaceAnimator rebinds everything once the
 * character is initialised.
 */
#include "game/stadium/sandbox/characters/CharacterAnimationController.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/animation/AnimatorControllerParameter.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/framework/animation/ParameterSelectors.h"
#include "game/stadium/sandbox/characters/Character.h"
#include "game/stadium/sandbox/characters/CharacterDefinition.h"

namespace KOVA::Characters {

using Animation::eAnimationEvent;

void CharacterAnimationController::CharacterAnimationData::DescribeFields(
    Engine::FieldTable<CharacterAnimationData>& f) {
    // Adds the rows of the base class, so the entry carries the base event data as well as its
    // name.
    f.Inherit<KOVA::Animation::AnimationEventData>();
    f.Field("m_AnimationEvent", &CharacterAnimationData::m_AnimationEvent);
}

void CharacterAnimationController::Initialize(Character* character) {
    // The base call has to come first: AssignAnimators reads m_Character, which this class does
    // not set itself.
    BaseCharacterController::Initialize(character);
    CheckAnimationEventNames();
    AssignAnimators(false);
    for (const auto& entry : m_AnimationUpdaters)
        if (CharacterAnimationUpdater* updater = entry.get()) updater->Initialize(character);
}

// Only reports. An entry with an unknown name stays in its list and still fires under that name,
// because TriggerAnimationEvent compares strings before it looks up the event.
void CharacterAnimationController::CheckAnimationEventNames() const {
    for (const auto* events : {&m_AnimationEvents, &m_AdditionalAnimationEvents})
        for (const CharacterAnimationData& data : *events)
            if (eAnimationEvent::Find(data.m_AnimationEvent) == nullptr)
                Engine::Debug::LogError(Tamsel::Format("The animation event \"{0}\" of {1} names no animation event.",
                                                       data.m_AnimationEvent, gameObject()->name()),
                                        this);
}

// The runtime list is emptied before the data it points to is cleaned, so a later
// TriggerAnimationEvent finds no event data to fire. The entries themselves stay in their two
// lists.
void CharacterAnimationController::CleanUp() {
    BaseCharacterController::CleanUp();
    m_DynamicAnimationEventListeners.clear();
    m_RuntimeAnimationEvents.clear();
    for (auto* events : {&m_AnimationEvents, &m_AdditionalAnimationEvents})
        for (CharacterAnimationData& data : *events) data.CleanUp();
    for (const auto& entry : m_AnimationUpdaters)
        if (CharacterAnimationUpdater* updater = entry.get()) updater->CleanUp();
}

void CharacterAnimationController::UpdateController(float deltaTime) {
    if (!m_UpdateAnimationRunners) return;
    for (const auto& entry : m_AnimationUpdaters)
        if (CharacterAnimationUpdater* updater = entry.get()) updater->UpdateAnimation(deltaTime);
}

// The reset runs on each call with false, even if the updaters were already off. Switching on
// resets nothing; the updaters continue with the next UpdateController.
void CharacterAnimationController::SetUpdateAnimationRunners(bool value) {
    if (!value)
        for (const auto& entry : m_AnimationUpdaters)
            if (CharacterAnimationUpdater* updater = entry.get()) updater->Reset();
    m_UpdateAnimationRunners = value;
}

KOVA::Animation::AnimationEventData::AnimatorGetter CharacterAnimationController::AnimatorGetter() const {
    // The returned function captures this controller by pointer, so it must not be called after
    // the controller is gone.
    return [this](int id) { return GetAnimator(id); };
}

// Binds first and then gives the character's name, as an integer, to each ParameterSelector on the
// animators. Without a character or a definition the events are still bound and only the selectors
// are left as they were.
void CharacterAnimationController::AssignAnimators(bool forceSetAnimator) {
    SetAnimators(forceSetAnimator);
    CreateRuntimeAnimationEvents();
    const Character* character = m_Character.get();
    const CharacterDefinition* definition = character != nullptr ? character->GetCharacterDefinition() : nullptr;
    if (definition == nullptr) return;
    for (const auto& entry : m_Animators)
        if (const Engine::Animator* animator = entry.get())
            for (auto* selector : animator->GetBehaviours<KOVA::Animation::ParameterSelector>())
                selector->SetCharacterName(static_cast<int>(definition->CharacterName()));
}

void CharacterAnimationController::SetAnimators(bool forceSet) {
    const auto getter = AnimatorGetter();
    for (auto* events : {&m_AnimationEvents, &m_AdditionalAnimationEvents})
        for (CharacterAnimationData& data : *events) data.SetAnimators(getter, forceSet);
}

// The list holds addresses of elements inside the two vectors. Adding or removing entries there
// can move the elements and leave these pointers dangling, so the list must be rebuilt after such
// a change. Entries of m_AnimationEvents come first and therefore fire first.
void CharacterAnimationController::CreateRuntimeAnimationEvents() {
    m_RuntimeAnimationEvents.clear();
    for (auto* events : {&m_AnimationEvents, &m_AdditionalAnimationEvents})
        for (CharacterAnimationData& data : *events) m_RuntimeAnimationEvents.push_back(&data);
}

Engine::Animator* CharacterAnimationController::GetAnimator(int id) const {
    // Needed before the clamp: with no animators, last would be -1, and std::clamp requires the
    // lower bound not to exceed the upper one.
    if (m_Animators.empty()) return nullptr;
    const int last = static_cast<int>(m_Animators.size()) - 1;
    // With three animators, 7 gives slot 2 and -1 gives slot 0. The chosen slot may itself be
    // empty, so callers still have to expect null.
    return m_Animators[static_cast<std::size_t>(std::clamp(id, 0, last))].get();
}

void CharacterAnimationController::TriggerAnimationEvent(std::string_view animationEvent, Callback stateEndedCallback,
                                                         const ProgressionCallbacks* progressionCallbacks) {
    // A copy: a fired event's callbacks may change the list.
    const std::vector<CharacterAnimationData*> runtime = m_RuntimeAnimationEvents;
    // Several entries may share a name and each of them fires, so stateEndedCallback is passed as
    // a copy here and moved only in the last use below. The copied list still points into the
    // event vectors, which must not be resized by a callback.
    for (CharacterAnimationData* data : runtime)
        if (data->m_AnimationEvent == animationEvent) data->TriggerEvent(stateEndedCallback, progressionCallbacks);
    const eAnimationEvent* value = eAnimationEvent::Find(animationEvent);
    if (value == nullptr) {
        Engine::Debug::LogError(
            Tamsel::Format("TriggerAnimationEvent: \"{0}\" is no animation event; its listeners are skipped.",
                           animationEvent),
            this);
        return;
    }
    const auto it = m_DynamicAnimationEventListeners.find(value);
    if (it != m_DynamicAnimationEventListeners.end())
        it->second->Invoke(*value, std::move(stateEndedCallback), progressionCallbacks);
}

void CharacterAnimationController::RegisterAnimationEventListener(const eAnimationEvent& animationEvent,
                                                                  const ListenerHandler& eventListener) {
    // The key is the address of the event, not its name. Listeners must be registered with the
    // same object that eAnimationEvent::Find returns; a copy would make a separate entry that
    // TriggerAnimationEvent does not reach.
    auto& listener = m_DynamicAnimationEventListeners[&animationEvent];
    if (!listener) listener = std::make_unique<AnimationEventListener>();
    listener->Add(eventListener);  // removes an equal handler first
}

void CharacterAnimationController::UnregisterAnimationEventListener(const eAnimationEvent& animationEvent,
                                                                    const ListenerHandler& eventListener) {
    const auto it = m_DynamicAnimationEventListeners.find(&animationEvent);
    // The entry stays in the map even when its last listener goes, so HasListenerEntry remains
    // true while ListenerCount gives 0.
    if (it != m_DynamicAnimationEventListeners.end()) it->second->Remove(eventListener);
}

std::size_t CharacterAnimationController::ListenerCount(const eAnimationEvent& animationEvent) const {
    const auto it = m_DynamicAnimationEventListeners.find(&animationEvent);
    return it != m_DynamicAnimationEventListeners.end() ? it->second->Count() : 0;
}

void CharacterAnimationController::ClearAnimationEventCallbacks(std::string_view animationEvent) {
    for (CharacterAnimationData* data : m_RuntimeAnimationEvents)
        if (data->m_AnimationEvent == animationEvent) data->ClearCallbacks();
}

// Works on the event data of that name, whereas ResetAllTriggers goes straight to the animators
// and clears their trigger parameters, whichever event set them.
void CharacterAnimationController::ResetAnimationEvent(std::string_view animationEvent) {
    for (CharacterAnimationData* data : m_RuntimeAnimationEvents)
        if (data->m_AnimationEvent == animationEvent) data->ResetTrigger();
}

void CharacterAnimationController::ResetAllTriggers() {
    for (const auto& entry : m_Animators) {
        Engine::Animator* animator = entry.get();
        // Parameters are read only from an initialised animator; the others are passed over.
        if (animator == nullptr || !animator->isInitialized()) continue;
        for (const auto& parameter : animator->GetParameters(Engine::AnimatorControllerParameterType::Trigger))
            animator->ResetTrigger(parameter.name);
    }
}

void CharacterAnimationController::SetAnimatorFloat(std::string_view parameterName, float parameterValue) {
    // Inactive or disabled animators are skipped and the value is not kept for them, so it has to
    // be set again once they are enabled.
    for (const auto& entry : m_Animators)
        if (Engine::Animator* animator = entry.get(); animator != nullptr && animator->isActiveAndEnabled())
            animator->SetFloat(parameterName, parameterValue);
}

void CharacterAnimationController::SetAnimatorInt(std::string_view parameterName, int parameterValue) {
    for (const auto& entry : m_Animators)
        if (Engine::Animator* animator = entry.get(); animator != nullptr && animator->isActiveAndEnabled())
            animator->SetInteger(parameterName, parameterValue);
}

void CharacterAnimationController::Pause() {
    for (const auto& entry : m_Animators)
        if (Engine::Animator* animator = entry.get()) animator->setSpeed(0.0f);
}

// Sets the speed to 1 whatever it was before Pause: an animator that ran at 0.5 continues at 1.
void CharacterAnimationController::Resume() {
    for (const auto& entry : m_Animators)
        if (Engine::Animator* animator = entry.get()) animator->setSpeed(1.0f);
}

void CharacterAnimationController::ReplaceAnimator(Engine::Animator* animator, int index) {
    // With two animators, 0 and 1 are valid and 2 is logged and refused. Unlike GetAnimator, this
    // does not clamp, since that would replace a different animator than the one asked for.
    if (index < 0 || index >= static_cast<int>(m_Animators.size())) {
        Engine::Debug::LogError(Tamsel::Format("ReplaceAnimator: no animator slot {0}.", index), this);
        return;
    }
    // Read before the slot is overwritten, because the updaters are matched by the animator they
    // still hold. Those bound to another animator keep it.
    Engine::Animator* old = m_Animators[static_cast<std::size_t>(index)].get();
    for (const auto& entry : m_AnimationUpdaters)
        if (CharacterAnimationUpdater* updater = entry.get(); updater != nullptr && updater->Animator() == old)
            updater->ReassignAnimator(old, animator);
    for (CharacterAnimationData& data : m_AnimationEvents) data.CleanUp();
    m_Animators[static_cast<std::size_t>(index)] = animator;
    // Before the character is initialised it is enough to fill the slot, as Initialize does the
    // binding later. Afterwards the events are already bound, so true is passed to force the new
    // animator on them.
    if (const Character* character = m_Character.get(); character != nullptr && character->HasInitialized())
        AssignAnimators(true);
}

// m_RuntimeAnimationEvents and the listener map are left out: the first is derived from the two
// event lists, the second is filled by code at run time.
void CharacterAnimationController::DescribeFields(Engine::FieldTable<CharacterAnimationController>& fields) {
    fields.Field("m_Animators", &CharacterAnimationController::m_Animators);
    fields.Field("m_AnimationUpdaters", &CharacterAnimationController::m_AnimationUpdaters);
    fields.Field("m_AnimationEvents", &CharacterAnimationController::m_AnimationEvents);
    fields.Field("m_AdditionalAnimationEvents", &CharacterAnimationController::m_AdditionalAnimationEvents);
    fields.Field("m_UpdateAnimationRunners", &CharacterAnimationController::m_UpdateAnimationRunners);
}

}  // namespace KOVA::Characters
