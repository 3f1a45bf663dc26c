/*
 * Aims the camera at a point ahead of the car, with the vertical part of the lead scaled down. It
 * falls back to the base camera's look point when the state is inactive or there is no vehicle to
 * follow.
 */
#include "game/rendering/AirbornRacingCameraState.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/rendering/IRacingCameraTarget.h"

namespace Tamsel::Racing {

Engine::Vector3 AirbornRacingCameraState::GetLookAtPosition() const {
    const IRacingCameraTarget* car = PlayerVehicle();
    const Engine::Transform* vehicle = car != nullptr ? car->TrackFollowerTransform() : nullptr;
    if (!IsStateActive() || vehicle == nullptr) return RacingCameraState::GetLookAtPosition();
    const Engine::Vector3 p = vehicle->position();
    const Engine::Vector3 forward = vehicle->forward();
    // A heading with almost no length gives a zero direction instead of a division by nearly zero,
    // and the camera then looks at the car itself.
    const Engine::Vector3 f = forward.magnitude() > 0.00001f ? forward.normalized() : Engine::Vector3::zero;
    const float d = LookAheadDistance();
    // With a heading of (0.8, 0.6, 0), a distance of 10 and a dampening of 0.5, the point lies 8
    // ahead in x but only 3 up instead of 6.
    const float k = std::clamp(m_VerticalDampening, 0.0f, 1.0f);
    return {p.x + f.x * d, p.y + f.y * d * k, p.z + f.z * d};
}

void AirbornRacingCameraState::DescribeFields(Engine::FieldTable<AirbornRacingCameraState>& fields) {
    fields.Field("m_VerticalDampening", &AirbornRacingCameraState::m_VerticalDampening);
}

}  // namespace Tamsel::Racing
