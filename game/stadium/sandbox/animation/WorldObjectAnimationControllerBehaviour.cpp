/*
 * Passes a state's settings to an animation controller and turns the controller's callbacks into
 * actions on the world object. ActivateBehavior subscribes three handlers and DeactivateBehavior
 * removes them; TriggerBehavior, called by either when so set or from outside, sends the trigger
 * name, float and int. The handlers compare the ids they receive with the configured ones and, on
 * a match, end the current state or trigger other behaviours.
 */
#include "game/stadium/sandbox/animation/WorldObjectAnimationControllerBehaviour.h"

#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/animation/AnimationController.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"

namespace KOVA::WorldObjects {

using AnimControllerBehaviour = WorldObjectAnimationControllerBehaviour;

// Used where the work cannot go on without a controller. Initialize and CleanUp read the reference
// directly instead, so a missing controller is passed over there without this error.
AnimationController* AnimControllerBehaviour::RequireController() const {
    AnimationController* controller = m_AnimationController.get();
    if (controller == nullptr) Engine::Debug::LogError(NO_CONTROLLER_ERROR, this);
    return controller;
}

void AnimControllerBehaviour::EndCurrentState() const {
    if (WorldObject* worldObject = CurrentWorldObject()) worldObject->ForceEndCurrentState();
}

void AnimControllerBehaviour::Initialize(WorldObjectContext* context) {
    WorldObjectBehavior::Initialize(context);
    // The same flag gates CleanUp. Turn it off when something else sets the controller up, for
    // instance when two behaviours share one controller, or both would initialise it.
    if (!m_InitializeAndCleanupController) return;
    if (AnimationController* controller = m_AnimationController.get()) controller->Initialize(CurrentWorldObject());
}

void AnimControllerBehaviour::CleanUp() {
    WorldObjectBehavior::CleanUp();
    if (!m_InitializeAndCleanupController) return;
    if (AnimationController* controller = m_AnimationController.get()) controller->CleanUp();
}

void AnimControllerBehaviour::ActivateBehavior() {
    AnimationController* controller = RequireController();
    if (controller == nullptr) return;
    controller->AddOnAnimationEntered({this, &AnimControllerBehaviour::OnAnimationStateEntered});
    controller->AddOnAnimationExited({this, &AnimControllerBehaviour::OnAnimationStateExited});
    controller->AddOnAnimationProgressionReached({this, &AnimControllerBehaviour::OnProgressionReached});
    // Subscribing comes first so that a callback raised during the trigger itself already reaches
    // the handlers.
    if (m_TriggerOnActivate) TriggerBehavior();
}

void AnimControllerBehaviour::DeactivateBehavior() {
    AnimationController* controller = RequireController();
    if (controller == nullptr) return;
    // Triggers while the handlers are still attached, mirroring the order in ActivateBehavior.
    // Without a controller the return above skips this trigger too.
    if (m_TriggerOnDeactivate) TriggerBehavior();
    // The removals name the same object and method pairs as the additions; a handler added in
    // ActivateBehavior needs its counterpart here.
    controller->RemoveOnAnimationEntered({this, &AnimControllerBehaviour::OnAnimationStateEntered});
    controller->RemoveOnAnimationExited({this, &AnimControllerBehaviour::OnAnimationStateExited});
    controller->RemoveOnAnimationProgressionReached({this, &AnimControllerBehaviour::OnProgressionReached});
}

void AnimControllerBehaviour::TriggerBehavior() {
    // Looked up again because this can be called on its own, for example from another behaviour's
    // progression entry. The base trigger runs only when a controller is found.
    AnimationController* controller = RequireController();
    if (controller == nullptr) return;
    WorldObjectBehavior::TriggerBehavior();
    if (!m_TriggerName.empty()) controller->SetTrigger(m_TriggerName, true);
    // A random value is drawn anew on each trigger from the x and y of the range, and m_FloatValue
    // then goes unused.
    if (m_SetFloat) {
        const float value =
            m_SetFloatRandomly ? Engine::Random::Range(m_RandomFloatRange.x, m_RandomFloatRange.y) : m_FloatValue;
        controller->SetFloat(m_FloatName, value);
    }
    if (m_SetInt) controller->SetInt(m_IntName, m_IntValue);
}

void AnimControllerBehaviour::OnAnimationStateEntered(const std::string& id) {
    if (m_TriggerEndOnStateEntered && id == m_StateEnteredTriggerEndStateID) EndCurrentState();
}

void AnimControllerBehaviour::OnAnimationStateExited(const std::string& id) {
    if (m_TriggerEndOnStateExited && id == m_StateExitedTriggerEndStateID) EndCurrentState();
}

void AnimControllerBehaviour::OnProgressionReached(const std::string& /*stateID*/, const std::string& callbackID,
                                                   float /*currentProgress*/) {
    // The loop does not stop at the first match: with two entries for the same callback id, both
    // behaviours are triggered, in list order. It walks the member vector itself, so a triggered
    // behaviour must not add entries to this list.
    for (const sProgressionReachedToTriggerBehaviour& entry : m_CustomProgressionReachedTriggers) {
        if (entry.CallbackID != callbackID) continue;
        if (WorldObjectBehavior* behaviour = entry.Behaviour.get()) behaviour->TriggerBehavior();
    }
    // Ending comes last, so the matching entries have been triggered before the state is left.
    if (m_TriggerEndOnProgressionReached && callbackID == m_ProgressionReachedTriggerEndCallbackID) EndCurrentState();
}

void AnimControllerBehaviour::sProgressionReachedToTriggerBehaviour::DescribeFields(
    Engine::FieldTable<sProgressionReachedToTriggerBehaviour>& fields) {
    fields.Field("CallbackID", &sProgressionReachedToTriggerBehaviour::CallbackID);
    fields.Field("Behaviour", &sProgressionReachedToTriggerBehaviour::Behaviour);
}

// Switches and values are separate fields here, whereas a setter such as SetFloatParameter writes
// both; a name and value filled in without m_SetFloat are ignored.
void AnimControllerBehaviour::DescribeFields(Engine::FieldTable<AnimControllerBehaviour>& fields) {
    fields.Field("m_AnimationController", &AnimControllerBehaviour::m_AnimationController);
    fields.Field("m_InitializeAndCleanupController", &AnimControllerBehaviour::m_InitializeAndCleanupController);
    fields.Field("m_TriggerOnActivate", &AnimControllerBehaviour::m_TriggerOnActivate);
    fields.Field("m_TriggerOnDeactivate", &AnimControllerBehaviour::m_TriggerOnDeactivate);
    fields.Field("m_TriggerName", &AnimControllerBehaviour::m_TriggerName);
    fields.Field("m_TriggerEndOnStateEntered", &AnimControllerBehaviour::m_TriggerEndOnStateEntered);
    fields.Field("m_StateEnteredTriggerEndStateID", &AnimControllerBehaviour::m_StateEnteredTriggerEndStateID);
    fields.Field("m_TriggerEndOnStateExited", &AnimControllerBehaviour::m_TriggerEndOnStateExited);
    fields.Field("m_StateExitedTriggerEndStateID", &AnimControllerBehaviour::m_StateExitedTriggerEndStateID);
    fields.Field("m_TriggerEndOnProgressionReached", &AnimControllerBehaviour::m_TriggerEndOnProgressionReached);
    fields.Field("m_ProgressionReachedTriggerEndCallbackID",
                 &AnimControllerBehaviour::m_ProgressionReachedTriggerEndCallbackID);
    fields.Field("m_CustomProgressionReachedTriggers", &AnimControllerBehaviour::m_CustomProgressionReachedTriggers);
    fields.Field("m_SetFloat", &AnimControllerBehaviour::m_SetFloat);
    fields.Field("m_FloatName", &AnimControllerBehaviour::m_FloatName);
    fields.Field("m_FloatValue", &AnimControllerBehaviour::m_FloatValue);
    fields.Field("m_SetFloatRandomly", &AnimControllerBehaviour::m_SetFloatRandomly);
    fields.Field("m_RandomFloatRange", &AnimControllerBehaviour::m_RandomFloatRange);
    fields.Field("m_SetInt", &AnimControllerBehaviour::m_SetInt);
    fields.Field("m_IntName", &AnimControllerBehaviour::m_IntName);
    fields.Field("m_IntValue", &AnimControllerBehaviour::m_IntValue);
}

}  // namespace KOVA::WorldObjects
