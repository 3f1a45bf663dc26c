/*
 * Turns a received collision cast into one break of the controller's pieces, and passes set-up,
 * ticking, restoring and clean-up on to that controller. The broken flag lives in the controller,
 * so further hits are ignored until RestoreBroken or a new Initialize clears it. Without a
 * controller the forwarding calls do only their base part, if they have one.
 */
#include "game/tracks/hazards/BreakablePiecesCollider.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void BreakablePiecesCollider::Initialize(GridObject* associatedGridObject) {
    CollisionCastReceiver::Initialize(associatedGridObject);
    if (m_BreakablePiecesController) m_BreakablePiecesController->Initialize();
}

void BreakablePiecesCollider::CleanUp() {
    CollisionCastReceiver::CleanUp();
    if (m_BreakablePiecesController) m_BreakablePiecesController->CleanUp();
}

void BreakablePiecesCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    VehicleComponent* car = GetCastVehicleComponent(casterData);
    TRVehicleBase* follower = car != nullptr ? car->VehicleBase() : nullptr;
    // The null test comes first because the other two use the follower. A car on no path leaves
    // the wall whole.
    if (follower == nullptr || follower->CurrentTrackPath() == nullptr || !CanTrigger(follower)) return;
    BreakablePiecesController* controller = m_BreakablePiecesController.get();
    // StartAnimation does not check the flag itself, so this test keeps a second hit from
    // relaunching fragments already in flight.
    if (controller == nullptr || controller->IsBroken()) return;
    const Engine::Transform* body = follower->transform();
    controller->StartAnimation(body->position(), body->forward(), 1.0f);
}

void BreakablePiecesCollider::UpdateCollisionCastReceiver(float deltaTime) {
    if (m_BreakablePiecesController) m_BreakablePiecesController->ManualUpdate(deltaTime);
}

void BreakablePiecesCollider::RestoreBroken() {
    if (m_BreakablePiecesController) m_BreakablePiecesController->ResetAnimation();
}

void BreakablePiecesCollider::DescribeFields(Engine::FieldTable<BreakablePiecesCollider>& f) {
    f.Field("m_BreakablePiecesController", &BreakablePiecesCollider::m_BreakablePiecesController);
}

}  // namespace Tamsel::Racing
