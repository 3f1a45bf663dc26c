/*
 * Passes a touch on a world object on to the behaviours wired to it; each link is optional, and an
 * unset one is skipped.
 */
#include "game/stadium/sandbox/worldobjects/WorldObjectTouchableBehavior.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/stadium/sandbox/worldobjects/WorldObject.h"

namespace KOVA::WorldObjects {

void WorldObjectTouchableBehavior::DescribeFields(Engine::FieldTable<WorldObjectTouchableBehavior>& fields) {
    fields.Field("m_ForceEndOfStateOnTap", &WorldObjectTouchableBehavior::m_ForceEndOfStateOnTap);
    fields.Field("m_BehaviourToTriggerOnTouchBegan", &WorldObjectTouchableBehavior::m_BehaviourToTriggerOnTouchBegan);
    fields.Field("m_BehaviourToTriggerOnTap", &WorldObjectTouchableBehavior::m_BehaviourToTriggerOnTap);
}

void WorldObjectTouchableBehavior::OnTouchBegan() {
    if (WorldObjectBehavior* behaviour = m_BehaviourToTriggerOnTouchBegan.get()) behaviour->TriggerBehavior();
}

// The linked behaviour is triggered before this method ends the state, so it is called ahead of
// whatever ending the state sets off. Ending needs both the flag and a current world object; the
// trigger depends on neither.
void WorldObjectTouchableBehavior::OnTouchTapped() {
    if (WorldObjectBehavior* behaviour = m_BehaviourToTriggerOnTap.get()) behaviour->TriggerBehavior();
    if (m_ForceEndOfStateOnTap)
        if (WorldObject* worldObject = CurrentWorldObject()) worldObject->ForceEndCurrentState();
}

}  // namespace KOVA::WorldObjects
