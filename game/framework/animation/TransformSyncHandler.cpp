/*
 * Update writes the target's current position straight to the follower, with no offset or
 * smoothing, so any other movement of the follower is overwritten while syncing is on.
 */
#include "game/framework/animation/TransformSyncHandler.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"

namespace Tamsel::Racing {

void TransformSyncHandler::SyncProperties::DescribeFields(Engine::FieldTable<SyncProperties>& f) {
    f.Field("m_Sync", &SyncProperties::m_Sync);
    f.Field("m_SyncLocal", &SyncProperties::m_SyncLocal);
}

void TransformSyncHandler::DescribeFields(Engine::FieldTable<TransformSyncHandler>& f) {
    f.Field("m_Transform", &TransformSyncHandler::m_Transform);
    f.Field("m_TargetTransform", &TransformSyncHandler::m_TargetTransform);
    f.Field("m_SyncPositionProperties", &TransformSyncHandler::m_SyncPositionProperties);
}

void TransformSyncHandler::Update() {
    // m_Sync starts false, so a new component moves nothing until it is set.
    if (!m_SyncPositionProperties.Sync()) return;
    Engine::Transform* follower = m_Transform.get();
    Engine::Transform* target = m_TargetTransform.get();
    if (!follower || !target) return;
    // The local copy takes the bare numbers: local (1, 0, 0) stays (1, 0, 0) under the follower's
    // own parent, wherever that parent is.
    if (m_SyncPositionProperties.SyncLocal())
        follower->setLocalPosition(target->localPosition());
    else
        follower->setPosition(target->position());
}

}  // namespace Tamsel::Racing
