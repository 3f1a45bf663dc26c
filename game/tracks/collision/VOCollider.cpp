/*
 * Asks VOController for the wall's line on a hit; the car that hit it plays no part in the choice.
 */
#include "game/tracks/collision/VOCollider.h"

#include "engine/content/FieldCodecs.h"
#include "game/audio/VOController.h"
#include "game/vehicles/VehicleComponent.h"

namespace Tamsel {

void VOCollider::Play(Racing::VehicleComponent& /*car*/) {
    // Without a key nothing is requested; otherwise the line is asked for with a delay of 0.5.
    if (!_voOnCollision.empty()) Racing::VOController::PlayVoiceOver(_voOnCollision, {}, VO_TIMER_DELAY);
}

void VOCollider::DescribeFields(Engine::FieldTable<VOCollider>& f) {
    f.Field("_voOnCollision", &VOCollider::_voOnCollision);
}

}  // namespace Tamsel
