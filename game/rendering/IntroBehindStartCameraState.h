// The race intro's last shot, through the countdown: the camera sits 3 units
// behind the car, between the start piece's zero-boost and full-boost
// anchors, and chases the launch lever's ratio with a half-second lag,
// rising, turning and widening from 50 to 90 degrees as the player pumps.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/motion/Tween.h"
#include "game/rendering/RacingCameraState.h"

namespace Tamsel::Racing {

class IntroBehindStartCameraState : public RacingCameraState {
public:
    static constexpr float DIST_FROM_CAR = 3.0f;
    static constexpr float MIN_FOV = 50.0f;
    static constexpr float MAX_FOV = 90.0f;
    static constexpr float RATIO_TWEEN_DURATION = 0.5f;

    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CleanUp() override;
    void UpdateFOV() override {}

    /// Places the camera for a lever ratio.
    void TweenUpdateCamera(float ratio);
    float CurrentRatio() const { return m_CurrentRatio; }

    static void DescribeFields(Engine::FieldTable<IntroBehindStartCameraState>& /*fields*/) {}

private:
    Engine::Ref<Engine::Transform> m_ZeroBoostCameraAnchor;  // from the start piece
    Engine::Ref<Engine::Transform> m_FullBoostCameraAnchor;  // from the start piece
    bool m_HasCountdownState = false;                        // the car has a countdown state
    Engine::Tweening::Tween m_Tween;                         // the chase of the lever's ratio
    float m_CurrentRatio = 0.0f;                             // the ratio last applied
};

}  // namespace Tamsel::Racing
