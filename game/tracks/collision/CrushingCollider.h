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
