// The follow points of a car that the racing cameras use: the point the
// cameras follow, look at and take their up from, and the one a backwards
// jump camera follows instead.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

class VehicleCameraAnchors : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Transform> m_FollowParent;
    Engine::Ref<Engine::Transform> m_JumpBackwardsFollow;

    Engine::Transform* FollowParent() const { return m_FollowParent.get(); }
    Engine::Transform* JumpBackwardsFollow() const { return m_JumpBackwardsFollow.get(); }

    static void DescribeFields(Engine::FieldTable<VehicleCameraAnchors>& fields) {
        fields.Field("m_FollowParent", &VehicleCameraAnchors::m_FollowParent);
        fields.Field("m_JumpBackwardsFollow", &VehicleCameraAnchors::m_JumpBackwardsFollow);
    }
};

}  // namespace Tamsel::Racing
