/*
 * Turns a cast from a car into a launch off the piece. ProcessCollsionCastReceived finds the car
 * and asks CanTrigger, which needs the armed flag; CatapultVehicle then works out the direction
 * and hands the flight to the shared helper.
 */
#include "game/tracks/machines/CatapultCollider.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "game/tracks/machines/SpecialPieceHelpers.h"
#include "game/tracks/road/TrackPieceComponent.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing::Grids::SpecialPieces {

void CatapultCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    VehicleComponent* car = GetCastVehicleComponent(casterData);
    if (car != nullptr && car->VehicleBase() != nullptr && CanTrigger(car->VehicleBase())) CatapultVehicle(car);
}

bool CatapultCollider::CanTrigger(const VehicleBase* vehicle) const {
    return CollisionCastReceiver::CanTrigger(vehicle) && m_IsCatapultActive &&
           SpecialPieceHelpers::IsOnPathAndNotInTimedStop(vehicle);
}

// Tests only for null, not for the armed flag, so a direct caller has to ask CanTrigger itself.
void CatapultCollider::CatapultVehicle(VehicleComponent* vehicle) {
    if (vehicle == nullptr) return;
    // With no forward transform set, the collider's own forward is used.
    Engine::Vector3 forward = m_CatapultForward ? m_CatapultForward->forward() : transform()->forward();
    // On a piece connected backwards a forward of (0, 0, 1) becomes (0, 0, -1); without a trigger
    // piece it stays as it is.
    if (m_TriggerTrackPiece && m_TriggerTrackPiece->IsConnectedBackwards()) forward = -forward;
    SpecialPieceHelpers::LaunchFromPiece(*vehicle, m_TriggerTrackPiece.get(), forward, m_TrajectoryAngle,
                                         m_LaunchDistance);
    // The flight leaves through the catapult: it no longer bounces off it, for good.
    m_IsPhysicsObstacle = false;
}

void CatapultCollider::DescribeFields(Engine::FieldTable<CatapultCollider>& f) {
    f.Field("m_LaunchDistance", &CatapultCollider::m_LaunchDistance);
    f.Field("m_TrajectoryAngle", &CatapultCollider::m_TrajectoryAngle);
    f.Field("m_CatapultForward", &CatapultCollider::m_CatapultForward);
    f.Field("m_IsCatapultActive", &CatapultCollider::m_IsCatapultActive);
}

}  // namespace Tamsel::Racing::Grids::SpecialPieces
