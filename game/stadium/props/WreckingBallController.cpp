/*
 * Passes a trigger on to the crane as a cab rotation by the set angle and time, after the base
 * class has handled the trigger.
 */
#include "game/stadium/props/WreckingBallController.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace RXN::WorldObjects {

void WreckingBallController::DescribeFields(Engine::FieldTable<WreckingBallController>& fields) {
    fields.Field("_craneRotationController", &WreckingBallController::_craneRotationController);
    fields.Field("_rotationPerHit", &WreckingBallController::_rotationPerHit);
    fields.Field("_rotationTime", &WreckingBallController::_rotationTime);
}

void WreckingBallController::TriggerBehavior() {
    WorldObjectBehavior::TriggerBehavior();
    // Without a crane the hit still runs the base trigger but turns nothing.
    if (CraneRotationController* crane = _craneRotationController.get())
        crane->RotateCab(_rotationPerHit, _rotationTime, false);
}

}  // namespace RXN::WorldObjects
