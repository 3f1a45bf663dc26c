// The crusher's jaws (and the other things on the road that squash a car, such
// as the octopus's tentacles and the stalactites): a car that drives into them
// is put into its crushed state, or kept there longer if already crushed; a car
// held by a stop barrier is left alone.
#pragma once

#include "game/tracks/collision/CollisionCastReceiver.h"

namespace Tamsel::Racing {

/// Crushes a car on a path that is not in a timed stop; a crushed car's state is extended.
class CrushingCollider : public CollisionCastReceiver {
public:
    CrushingCollider() { m_IsPhysicsObstacle = true; }
    void ProcessCollsionCastReceived(CollisionCasterData* casterData) override;
    bool CanTrigger(const VehicleBase* vehicle) const override;

    static void DescribeFields(Engine::FieldTable<CrushingCollider>&) {}
};

}  // namespace Tamsel::Racing
