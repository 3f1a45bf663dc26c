// The showroom camera's orbit around the car on show: a drag turns the yaw
// transform and tilts the pitch transform between -7 and 35 degrees (the
// rig slides along its depth and the garage roof rises with the tilt), the
// turn goes on with decaying momentum after the finger lifts, one second
// without touches brings the camera back to its origin in one second and
// then turns it once around the car every minute, and the STATS state moves
// it to a fixed close-up. Drags turn the camera only in the IDLE state.
#pragma once

#include <functional>
#include <memory>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/motion/Tween.h"
#include "framework/core/utilities/Timer.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Tamsel::Input {
class TouchableComponent;
}

namespace Tamsel::Racing {

class CarShowroomContext;
class CarShowroomState;

class CarShowroomCarRotationController : public Engine::Behaviour, public Input::ITouchable {
public:
    static constexpr float MIN_PITCH_VALUE = -7.0f;
    static constexpr float MAX_PITCH_VALUE = 35.0f;
    static constexpr float MIN_PITCH_Z_POSITION = 0.0f;
    static constexpr float MAX_PITCH_Z_POSITION = 1.6f;
    static constexpr float MIN_GARAGE_ROOF_HEIGHT = 0.725f;
    static constexpr float MAX_GARAGE_ROOF_HEIGHT = 3.0f;
    static constexpr float TOUCH_ROTATION_MULTIPLIER = 8.5f;
    static constexpr float DECELERATION_X = 15.0f;
    static constexpr float DECELERATION_Y = 5.0f;
    static constexpr float MAX_FLICK_VELOCITY_X = 9.0f;
    static constexpr float MAX_FLICK_VELOCITY_Y = 1.75f;
    static constexpr float INACTIVITY_DURATION = 1.0f;
    static constexpr float AUTO_ROTATION_DURATION = 60.0f;
    static constexpr float AUTO_ROTATION_360_DEGREES = 360.0f;
    static constexpr float TOUCH_CLICK_DISTANCE_THRESHOLD = 20.0f;
    /// How long the reset and the close-up moves last.
    static constexpr float CAMERA_MOVE_DURATION = 1.0f;
    static constexpr Engine::Vector3 CAMERA_ORIGIN_POSITION{0.0f, -3.65f, -2.0f};
    static constexpr Engine::Vector3 CAMERA_ORIGIN_ORIENTATION{15.0f, 0.0f, 0.0f};
    static constexpr Engine::Vector3 SPECIFIC_STATS_STATE_CAMERA_POSITION{0.2f, -3.715f, -1.56f};
    static constexpr Engine::Vector3 SPECIFIC_STATS_STATE_CAMERA_ORIENTATION{15.0f, 0.0f, 355.0f};
    static constexpr Engine::Vector3 SPECIFIC_STATS_STATE_CAMERA_YAW{0.0f, 285.0f, 0.0f};
    static constexpr Engine::Vector3 SPECIFIC_STATS_STATE_CAMERA_PITCH{359.99f, 0.0f, 0.0f};

    CarShowroomCarRotationController();
    ~CarShowroomCarRotationController() override;

    // Set in the scene.
    Engine::Ref<Engine::Camera> m_PerspectiveCamera;  // the showroom camera
    Engine::Ref<Engine::Transform> m_CameraYaw;       // turns about the vertical axis
    Engine::Ref<Engine::Transform> m_CameraPitch;     // tilts about its X axis; its local Z follows the tilt
    Engine::Ref<Engine::Transform> m_GarageRoof;      // its local Y follows the tilt
    bool m_IsHandlingTouch = true;                    // the controller listens to drags
    float m_TouchMultiplier = TOUCH_ROTATION_MULTIPLIER;
    float m_DecelerationX = DECELERATION_X;  // degrees per frame lost per second
    float m_DecelerationY = DECELERATION_Y;
    float m_MaxFlickVelocityX = MAX_FLICK_VELOCITY_X;  // degrees per frame
    float m_MaxFlickVelocityY = MAX_FLICK_VELOCITY_Y;

    /// Keeps the context and registers the controller's own touch component.
    void Initialize(CarShowroomContext* context);
    /// Drops the touch component, the context and the state, kills the
    /// camera moves and stops the auto-rotation.
    void CleanUp();
    /// IDLE and the camera-mode state: momentum off, inactivity timer on.
    void SetupCameraModeStateCameraController(CarShowroomState* currentState);
    /// STATS: momentum off and the camera to its close-up (the transform is not used).
    void SetupStatsStateCameraController(CarShowroomState* currentState, Engine::Transform* vehicleTransform);
    /// Moves camera, pitch, yaw and roof back to their origin in one second, then runs `callback`.
    void ResetPerspectiveCameraPosition(std::function<void()> callback);
    void GoToSpecificCameraLocation(Engine::Vector3 destinationPosition, Engine::Vector3 destinationOrientation,
                                    Engine::Vector3 cameraYaw, Engine::Vector3 cameraPitch);
    /// Momentum off; in IDLE the inactivity timer restarts, elsewhere it stops.
    void StopMomentum();
    /// The inactivity timer stopped and the auto-rotation tween killed.
    void StopAutoRotation();
    /// Only unregisters and drops the touch component.
    void TouchHandlerCleanUp();

    /// ((value mod 360) + 360) mod 360.
    static float Modulo360(float value);
    /// The tilt's share of [min, max]: ((tilt + 7) mod 360) * max / 42, clamped.
    static float GetPositionValue(float newPitchValue, float minValue, float maxValue);

    bool OnTouchBegan(const Input::TouchEvent& touchEvent) override;
    void OnTouchMoved(const Input::TouchEvent& touchEvent) override;
    void OnTouchEnded(const Input::TouchEvent& touchEvent) override;

    Engine::Vector2 CurrentVelocity() const { return m_CurrentVelocity; }
    bool IsScrollingMomentum() const { return m_IsScrollingMomentum; }
    bool IsAutoRotating() const { return m_AutoRotateTweener.IsActive(); }
    const Utilities::Timer& InactivityTimer() const { return m_InactivityTimer; }
    Input::TouchableComponent* TouchComponent() const { return m_TouchComponent.get(); }
    CarShowroomState* CurrentState() const;

    static void DescribeFields(Engine::FieldTable<CarShowroomCarRotationController>& f);

protected:
    void Update() override;
    void OnDestroy() override { CleanUp(); }

private:
    bool IsIdleState() const;
    /// The finger's screen position in the GUI camera's world space (z 0).
    Engine::Vector3 ToGuiWorld(const Input::TouchEvent& touchEvent) const;
    void RotationStep(const Input::TouchEvent& touchEvent);
    void RotateCamera();
    void UpdateMomentum(float deltaTime);
    void CheckBackButtonCallToAction();
    void ResetCameraForAutoRotation();
    void TriggerAutoRotation();

    std::unique_ptr<Input::TouchableComponent> m_TouchComponent;
    Engine::Vector3 m_LastTouchPosition;           // GUI world space
    Engine::Vector3 m_CurrentTouchPosition;        // GUI world space
    Engine::Vector3 m_DeltaPosition;               // last minus current
    Engine::Ref<CarShowroomState> m_CurrentState;  // the state that last set the controller up
    Engine::Vector2 m_CurrentVelocity;             // degrees per frame: x turns the yaw, y the pitch
    bool m_IsScrollingMomentum = false;
    Engine::Tweening::Sequence m_SpecificCameraLocationSequence;
    Engine::Tweening::Sequence m_OriginalLocationSequence;
    Engine::Tweening::Tween m_AutoRotateTweener;
    Utilities::Timer m_InactivityTimer{INACTIVITY_DURATION};
    Engine::Ref<CarShowroomContext> m_CarShowroomContext;
    float m_TouchMovedDistance = 0.0f;  // screen pixels of the current touch
};

}  // namespace Tamsel::Racing
