// The camera of a car bouncing off the road: placed ahead of the car when the
// bounce starts, then kept behind it at the height fixed at the start while
// it circles.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/rendering/CinematicCameraState.h"

namespace Tamsel::Racing {

class BounceRacingCameraState : public CinematicCameraState {
public:
    /// Distance along the car's heading.
    float m_DeltaDistanceZ = 0.0f;
    /// Height above the car at the start.
    float m_DeltaDistanceY = 0.0f;

    void StartState() override;
    void UpdateState(float deltaTime) override;
    float Height() const { return m_Height; }

    static void DescribeFields(Engine::FieldTable<BounceRacingCameraState>& fields);

private:
    float m_Height = 0.0f;  // the camera's height, fixed at start
};

}  // namespace Tamsel::Racing
