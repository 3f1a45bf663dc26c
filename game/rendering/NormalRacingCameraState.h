// The race seen from behind the car: the virtual camera follows the car's
// track follower and looks at a group of two points, one near the car and
// one further along the track path moved back onto the car, so the view
// turns into bends before the car does. Its field of view is the scene's
// times the context's multiplier, it rolls with the car's drift tilt (up to
// 11 degrees), cuts to a reset camera after a respawn or a portal warp until
// the car moves, and works out, from the ground planes the context records,
// the offset that would keep the camera above the road.
#pragma once

#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "game/rendering/RacingCameraState.h"

namespace Engine {
class GameObject;
class Transform;
namespace Rig {
class FramingTransposer;
class GroupComposer;
class TargetGroup;
class VirtualCamera;
}  // namespace Rig
}  // namespace Engine

namespace Tamsel::Racing {

class NormalRacingCameraState : public RacingCameraState {
public:
    static constexpr float MINIMUM_DISTANCE_PLANE_CENTER_SQR = 0.25f;
    static constexpr float CORRECTION_LOOK_AHEAD_MULTIPLIER = 8.0f;
    static constexpr float MAX_CAMERA_TILT_ABS = 11.0f;
    static constexpr float SP_MONSTER_TRUCK_CAMERA_DISTANCE = 1.5f;
    static constexpr float MP_CAMERA_SCREEN_Y = 0.6f;
    static constexpr float MP_CAMERA_DISTANCE = 2.0f;

    /// The look-ahead before the multiplier (at least 2 is used).
    float m_LookAheadTime = 0.0f;
    /// Seconds over which the clipping offset is smoothed.
    float m_ClippingCorrectionSmoothTime = 0.1f;
    /// Height above a ground plane below which the camera is corrected.
    float m_PlaneDetectionMargin = 0.2f;
    /// The clearance the correction aims for.
    float m_CorrectionAmount = 0.2f;
    /// Shown right after a reset, until the car moves; optional.
    Engine::Ref<Engine::Rig::VirtualCamera> m_ResetCamera;
    float m_ResetDuration = 0.0f;
    Engine::Ref<Engine::Rig::TargetGroup> m_LookAtTargetGroup;
    Engine::Ref<Engine::Transform> m_VehicleLookAt;
    Engine::Ref<Engine::Transform> m_TrackPathLookAt;
    /// Track distance of the point along the path.
    float m_TrackPathLookAtAheadDistance = 5.0f;
    /// Offset of the look-at points: y along the car's up, z along its forward.
    Engine::Vector3 m_LookAtOffset;
    /// The framing of a two-player race, whose views are each half the screen: where the car stands on its
    /// view (a share of its height from the top) and how far behind it the camera follows. The scene sets
    /// them for its own framing (so that a car in a half shows at the size it has on a whole screen).
    float m_MultiplayerCameraScreenY = MP_CAMERA_SCREEN_Y;
    float m_MultiplayerCameraDistance = MP_CAMERA_DISTANCE;

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void EndState() override;
    void CancelState() override;
    void CleanUp() override;

    float LookAheadDistance() const override;
    void ResetRacingCamera() override;
    void SetCameraTransform(const Engine::Transform* reference) override;
    void SetVirtualCameraLayer(int layer, int shakeLayer) override;
    void UpdateLookAtPosition(float deltaTime) override;
    void SetViewportRotationValue(float value) override;
    void SetAdjustments(Engine::Vector3 lookAtDelta, float lerpTime) override;
    /// The point near the car; moves both look-at points. All NaN without the car's follower and grid object.
    Engine::Vector3 GetLookAtPosition() const override;
    void UpdateFOV() override;
    void InitializeCameraFollow() override;
    void InitializeCameraLookAt() override;
    bool ProcessCameraOffsetExtensionOnUpdate() override { return AvoidClipping(); }

    void UpdateResetCamera(float deltaTime);
    void TurnOffResetCamera(bool turnOnVirtualCamera);
    /// At most once a frame; true when it ran.
    bool AvoidClipping();
    void TryInitializingFramingTransposer();
    void KillTweens() { m_LookAtTween.Kill(); }
    /// Debug markers under the two look-at points (a block under the car point, one under the
    /// track-path point, at one fifth scale); nothing in the game places them.
    void CreateLookAtGizmos();
    /// Shows or hides the markers there are; the state shows them while it runs.
    void SetLookAtGizmosActive(bool active);
    /// Debug markers; empty unless made.
    std::vector<Engine::Ref<Engine::GameObject>> m_LookAtGizmos;

    Engine::Vector3 PreviousLookAtDirection() const { return m_PreviousLookAtDirection; }
    float PlaneDetectionMargin() const { return m_PlaneDetectionMargin; }
    int FoundPlaneIndex() const { return m_FoundPlaneIndex; }
    float BaseFOV() const { return m_BaseFOV; }
    Engine::Vector3 LookAtOffset() const { return m_LookAtOffset; }
    /// The virtual camera's group composer, or none.
    Engine::Rig::GroupComposer* CameraGroupComposer() const { return m_GroupComposer.get(); }

    static void DescribeFields(Engine::FieldTable<NormalRacingCameraState>& fields);

protected:
    void SetFoundPlaneIndex(int index) { m_FoundPlaneIndex = index; }
    /// Moves the look-at on in its last horizontal direction at the car's speed.
    void GlideLookAt(float deltaTime);
    /// Moves the look-at there, taking the horizontal direction of the move as its last one.
    void MoveLookAtTo(Engine::Vector3 position);

private:
    bool m_HasCorrected = true;                  // the clipping correction ran this frame
    Engine::Vector3 m_CorrectionSmoothVelocity;  // state of the offset's smoothing
    int m_FoundPlaneIndex = -1;                  // the ground plane last used
    float m_CurrentResetTime = 0.0f;             // set on reset
    Engine::Ref<Engine::Rig::GroupComposer> m_GroupComposer;
    Engine::Ref<Engine::Rig::GroupComposer> m_ResetGroupComposer;
    float m_BaseFOV = 45.0f;  // field of view before the multiplier
    Engine::Ref<Engine::Rig::FramingTransposer> m_FramingTransposer;
    Engine::Vector3 m_BaseLookAtOffset;     // the scene's look-at offset
    Engine::Tweening::Tween m_LookAtTween;  // a running adjustment of the look-at offset
};

}  // namespace Tamsel::Racing
