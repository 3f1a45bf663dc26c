// The camera while the car is airborne: it looks ahead of the car along its
// heading, keeping the look point's horizontal lead while damping its rise
// or fall.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/rendering/RacingCameraState.h"

namespace Tamsel::Racing {

class AirbornRacingCameraState : public RacingCameraState {
public:
    /// The share of the heading's vertical lead kept (0 keeps the car's height; above 1 acts as 1).
    float m_VerticalDampening = 1.0f;

    Engine::Vector3 GetLookAtPosition() const override;

    static void DescribeFields(Engine::FieldTable<AirbornRacingCameraState>& fields);
};

}  // namespace Tamsel::Racing
