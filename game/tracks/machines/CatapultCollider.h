// The catapult's arm: while armed, a car that drives onto it is flung off the
// piece along the catapult's forward (turned round on a piece laid backwards)
// at its trajectory angle, landing a set number of tiles away; once it has
// thrown a car, cars flying in no longer bounce off it.
#pragma once

#include "engine/Object.h"
#include "engine/Transform.h"
#include "game/tracks/collision/CollisionCastReceiver.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Tamsel::Racing {
class VehicleComponent;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::Grids::SpecialPieces {

class CatapultCollider : public CollisionCastReceiver {
public:
    /// The base processing, then the throw of a car allowed to trigger it.
    void ProcessCollsionCastReceived(CollisionCasterData* casterData) override;
    /// The base test, while armed, for a car on a path that is not in a timed stop.
    bool CanTrigger(const VehicleBase* vehicle) const override;
    /// Throws the car; from then on the catapult no longer bounces flights off.
    void CatapultVehicle(VehicleComponent* vehicle);

    bool IsCatapultActive() const { return m_IsCatapultActive; }
    void SetIsCatapultActive(bool active) { m_IsCatapultActive = active; }
    int LaunchDistance() const { return m_LaunchDistance; }
    float TrajectoryAngle() const { return m_TrajectoryAngle; }
    void SetCatapultForward(Engine::Transform* forward) { m_CatapultForward = forward; }

    static void DescribeFields(Engine::FieldTable<CatapultCollider>& f);

private:
    int m_LaunchDistance = 1;
    float m_TrajectoryAngle = 45.0f;
    Engine::Ref<Engine::Transform> m_CatapultForward;
    bool m_IsCatapultActive = true;
};

}  // namespace Tamsel::Racing::Grids::SpecialPieces
