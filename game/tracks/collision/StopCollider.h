#pragma once

#include "game/tracks/collision/CollisionCastReceiver.h"

namespace Tamsel::Racing {

/// Stops a car on a path that is not crushed, for a while; a stopped car's stop is extended.
class StopCollider : public CollisionCastReceiver {
public:
    StopCollider() { m_IsPhysicsObstacle = true; }
    void ProcessCollsionCastReceived(CollisionCasterData* casterData) override;
    bool CanTrigger(const VehicleBase* vehicle) const override;

    static void DescribeFields(Engine::FieldTable<StopCollider>&) {}
};

}  // namespace Tamsel::Racing
