// The stop barrier (and the octopus's blocking tentacles): a car that drives
// into it is stopped for a while, or stopped longer if it already was; a car
// that is being crushed is left alone.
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
