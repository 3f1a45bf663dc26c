/*
 * Looks up the follow controller once at initialization and then drives it from the activate,
 * deactivate and trigger calls, each step behind its own flag. A world object without such a
 * controller leaves the reference null, and those calls then leave the follower alone. CleanUp
 * drops the reference, so Initialize has to run again before the behaviour has any effect.
 */
#include "game/stadium/sandbox/behaviours/FollowTransformBehaviour.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"

namespace KOVA::WorldObjects {

void FollowTransformBehaviour::DescribeFields(Engine::FieldTable<FollowTransformBehaviour>& fields) {
    fields.Field("m_SyncControllerOnActivate", &FollowTransformBehaviour::m_SyncControllerOnActivate);
    fields.Field("m_SyncControllerOnDeactivate", &FollowTransformBehaviour::m_SyncControllerOnDeactivate);
    fields.Field("m_EnableControllerOnActivate", &FollowTransformBehaviour::m_EnableControllerOnActivate);
    fields.Field("m_DisableControllerOnDeactivate", &FollowTransformBehaviour::m_DisableControllerOnDeactivate);
    fields.Field("m_SyncControllerOnTrigger", &FollowTransformBehaviour::m_SyncControllerOnTrigger);
    fields.Field("m_ToggleControllerOnTrigger", &FollowTransformBehaviour::m_ToggleControllerOnTrigger);
    fields.Field("m_ControllerEnabled", &FollowTransformBehaviour::m_ControllerEnabled);
}

void FollowTransformBehaviour::Initialize(WorldObjectContext* context) {
    // The base class takes the context first, before the current world object is asked for.
    WorldObjectBehavior::Initialize(context);
    if (const WorldObject* worldObject = CurrentWorldObject())
        m_Controller = worldObject->GetController<FollowTransformController>();
}

void FollowTransformBehaviour::ActivateBehavior() {
    FollowTransformController* controller = m_Controller.get();
    if (controller == nullptr) return;
    // Snapping before switching on lets the follower start at its target instead of gliding there
    // from where it was left.
    if (m_SyncControllerOnActivate) controller->ForceSync();
    if (m_EnableControllerOnActivate) controller->SetIsEnabled(true);
}

void FollowTransformBehaviour::DeactivateBehavior() {
    FollowTransformController* controller = m_Controller.get();
    if (controller == nullptr) return;
    // The last snap leaves the follower exactly on its target, not partway through the smoothing,
    // when following stops.
    if (m_SyncControllerOnDeactivate) controller->ForceSync();
    if (m_DisableControllerOnDeactivate) controller->SetIsEnabled(false);
}

void FollowTransformBehaviour::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    FollowTransformController* controller = m_Controller.get();
    if (controller == nullptr) return;
    // This sets a fixed value and does not flip the current one: triggering twice gives the same
    // result as once.
    if (m_ToggleControllerOnTrigger) controller->SetIsEnabled(m_ControllerEnabled);
    // ForceSync ignores whether the controller is enabled, so a trigger that switches following
    // off can still snap the follower.
    if (m_SyncControllerOnTrigger) controller->ForceSync();
}

void FollowTransformBehaviour::CleanUp() {
    WorldObjectBehavior::CleanUp();
    m_Controller.reset();
}

}  // namespace KOVA::WorldObjects
