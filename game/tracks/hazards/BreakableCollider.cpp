/*
 * Turns a car's collision cast into the breaking of an object. The receiver base handles the cast
 * first, then ProcessCollsionCastReceived decides whether the hit counts and hands the car's pose
 * to the controller, which moves the fragments as UpdateCollisionCastReceiver passes time on.
 * Initialize has to come before the first hit, since it gives the fragments their data.
 */
#include "game/tracks/hazards/BreakableCollider.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/vehicles/TRVehicleBase.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel::Racing {

void BreakableCollider::Initialize(GridObject* associatedGridObject) {
    CollisionCastReceiver::Initialize(associatedGridObject);
    if (m_BreakablePiecesController) m_BreakablePiecesController->Initialize();
}

void BreakableCollider::CleanUp() {
    CollisionCastReceiver::CleanUp();
    if (m_BreakablePiecesController) m_BreakablePiecesController->CleanUp();
}

void BreakableCollider::ProcessCollsionCastReceived(CollisionCasterData* casterData) {
    CollisionCastReceiver::ProcessCollsionCastReceived(casterData);
    VehicleComponent* car = GetCastVehicleComponent(casterData);
    TRVehicleBase* follower = car != nullptr ? car->VehicleBase() : nullptr;
    // A hit counts only from a car whose follower is on a track path and passes CanTrigger.
    if (follower == nullptr || follower->CurrentTrackPath() == nullptr || !CanTrigger(follower)) return;
    BreakablePiecesController* controller = m_BreakablePiecesController.get();
    // Once broken, further hits are ignored until RestoreBroken or a new Initialize clears the
    // flag.
    if (controller == nullptr || controller->IsBroken()) return;
    const Engine::Transform* body = follower->transform();
    // The ratio of 1 applies the full impact force, whatever the car's speed.
    controller->StartAnimation(body->position(), body->forward(), 1.0f);
}

void BreakableCollider::UpdateCollisionCastReceiver(float deltaTime) {
    if (m_BreakablePiecesController) m_BreakablePiecesController->ManualUpdate(deltaTime);
}

void BreakableCollider::RestoreBroken() {
    if (m_BreakablePiecesController) m_BreakablePiecesController->ResetAnimation();
}

void BreakableCollider::DescribeFields(Engine::FieldTable<BreakableCollider>& f) {
    f.Field("m_BreakablePiecesController", &BreakableCollider::m_BreakablePiecesController);
}

}  // namespace Tamsel::Racing
