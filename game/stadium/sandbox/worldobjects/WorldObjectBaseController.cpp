/*
 * Ties a controller to its world object and to the new-state event of that object's context, from
 * Initialize until CleanUp.
 */
#include "game/stadium/sandbox/worldobjects/WorldObjectBaseController.h"

#include "game/stadium/sandbox/worldobjects/WorldObject.h"

namespace KOVA::WorldObjects {

void WorldObjectBaseController::Initialize(WorldObject* worldObject) {
    m_WorldObject = worldObject;
    if (worldObject != nullptr)
        if (WorldObjectContext* context = worldObject->Context())
            context->AddOnNewStateBegin({this, &WorldObjectBaseController::OnNewStateBegin});
}

// The context is reached through the stored object, so the listener must be removed before the
// reference is reset.
void WorldObjectBaseController::CleanUp() {
    if (WorldObject* worldObject = m_WorldObject.get())
        if (WorldObjectContext* context = worldObject->Context())
            context->RemoveOnNewStateBegin({this, &WorldObjectBaseController::OnNewStateBegin});
    m_WorldObject.reset();
}

}  // namespace KOVA::WorldObjects
