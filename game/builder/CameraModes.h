// The touch control of the builder's camera states: a small state machine
// that turns one-finger drags into an orbit (swipe) and two-finger gestures
// into a zoom (pinch) on a rotation anchor and a target anchor that the
// state's virtual camera follows. CameraModeTouchHandler is the touch target
// that feeds it; the camera state switches it on and off. The car camera uses
// the generic idle, pinch and swipe states with the car swipe; the track
// camera adds the dolly that drives a cart along the closed track path, an
// idle wait that starts it, and a tap that leaves the track camera.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/core/types/TypeSafeEnum.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "game/framework/states/MachineContext.h"
#include "game/framework/states/MachineState.h"
#include "game/framework/states/ManualUpdateTimer.h"

namespace Engine {
class BoxCollider;
class Transform;
namespace Rig {
class DollyCart;
class SmoothPath;
}  // namespace Rig
}  // namespace Engine

namespace Tamsel::Input {
class TouchableComponent;
}

namespace Tamsel::Racing {

class eCameraModeStateID final : public Types::TypeSafeEnumOf<eCameraModeStateID> {
public:
    TAMSEL_ENUM_VALUE(INACTIVE);
    TAMSEL_ENUM_VALUE(IDLE);
    TAMSEL_ENUM_VALUE(PINCH_ZOOM);
    TAMSEL_ENUM_VALUE(SWIPE);
    TAMSEL_ENUM_VALUE(DOLLY);

private:
    TAMSEL_ENUM_CLASS(eCameraModeStateID);
};

class CameraModeState;

class CameraModeContext : public MachineContext {
public:
    /// Each keeps the touch as the most recent one and, once the context is
    /// initialised, hands it to the current state.
    void OnTouchBegan(const Input::TouchEvent& touch);
    void OnTouchMoved(const Input::TouchEvent& touch);
    void OnTouchEnded(const Input::TouchEvent& touch);

    Engine::Transform* RotationAnchor() const { return m_RotationAnchor.get(); }
    Engine::Transform* TargetAnchor() const { return m_TargetAnchor.get(); }
    const Input::TouchEvent& MostRecentTouchEvent() const { return m_MostRecentTouchEvent; }
    CameraModeState* CurrentCameraModeState() const;
    /// The builder context whose camera state this controls (the track camera leaves through it).
    MachineContext* OwnerContext() const { return m_OwnerContext; }
    void SetOwnerContext(MachineContext* owner) { m_OwnerContext = owner; }
    /// The owner returns to its previous state.
    void LeaveCameraMode() const;

    Engine::Ref<Engine::Transform> m_RotationAnchor;  // what the camera orbits with
    Engine::Ref<Engine::Transform> m_TargetAnchor;    // its local x is the zoom distance

    static void DescribeFields(Engine::FieldTable<CameraModeContext>& fields);

private:
    Input::TouchEvent m_MostRecentTouchEvent;
    MachineContext* m_OwnerContext = nullptr;
};

class TrackCameraModeContext : public CameraModeContext {
public:
    Engine::Rig::SmoothPath* SmoothPath() const { return m_SmoothPath.get(); }
    Engine::Rig::DollyCart* DollyCart() const { return m_DollyCart.get(); }

    Engine::Ref<Engine::Rig::SmoothPath> m_SmoothPath;  // the closed path the track camera rebuilds
    Engine::Ref<Engine::Rig::DollyCart> m_DollyCart;    // the camera's cart on it

    static void DescribeFields(Engine::FieldTable<TrackCameraModeContext>& fields);
};

class CameraModeState : public MachineState {
public:
    /// Binds the context; the state's id becomes m_CameraModeStateID
    /// (an eCameraModeStateID text; InvalidCastException otherwise).
    void Initialize(MachineContext* context) override;
    virtual void OnTouchBegan(const Input::TouchEvent& /*touch*/) {}
    virtual void OnTouchMoved(const Input::TouchEvent& /*touch*/) {}
    virtual void OnTouchEnded(const Input::TouchEvent& /*touch*/) {}
    CameraModeContext* CurrentCameraModeContext() const;
    void SetCameraModeStateID(const eCameraModeStateID& id) { m_CameraModeStateID = id.Value(); }

    static void DescribeFields(Engine::FieldTable<CameraModeState>& fields);

protected:
    std::string m_CameraModeStateID;
};

class CameraModeInactiveState : public CameraModeState {};

class CameraModeIdleState : public CameraModeState {
public:
    void StartState() override;
    /// Another finger starts the pinch with both touches.
    void OnTouchBegan(const Input::TouchEvent& touch) override;
    /// A drag starts the swipe.
    void OnTouchMoved(const Input::TouchEvent& touch) override;

protected:
    /// PINCH_ZOOM, fed the first finger and then the new one.
    void StartPinch(const Input::TouchEvent& touch);
    Input::TouchEvent m_InitialTouchEvent;
};

class CameraModeSwipeState : public CameraModeState {
public:
    void StartState() override;
    void OnTouchBegan(const Input::TouchEvent& touch) override;
    void OnTouchMoved(const Input::TouchEvent& touch) override { ProcessSwipeInput(touch); }
    void OnTouchEnded(const Input::TouchEvent& touch) override;
    virtual void ProcessSwipeInput(const Input::TouchEvent& /*touch*/) {}

protected:
    Input::TouchEvent m_InitialTouchEvent;
};

/// The car camera's orbit: a full turn per screen width, the vertical angle held in its range.
class CameraModeCarSwipeState : public CameraModeSwipeState {
public:
    void ProcessSwipeInput(const Input::TouchEvent& touch) override;

    float m_MinTopDownAngle = 285.0f;
    float m_MaxTopDownAngle = 315.0f;
    float m_FullMotionHorizontal = 360.0f;
    float m_FullMotionVertical = 60.0f;

    static void DescribeFields(Engine::FieldTable<CameraModeCarSwipeState>& fields);
};

class CameraModePinchState : public CameraModeState {
public:
    static constexpr float ZOOM_START_PERCENT_THRESHOLD = 0.02f;

    void OnTouchBegan(const Input::TouchEvent& touch) override { Record(touch); }
    void OnTouchMoved(const Input::TouchEvent& touch) override;
    void OnTouchEnded(const Input::TouchEvent& touch) override;
    void CancelState() override;
    void CleanUp() override;

    const std::vector<int>& FingerIds() const { return m_FingerIds; }

    float m_MaxZoomDistance = 20.0f;  // the target anchor's local x at the nearest zoom
    float m_MinZoomDistance = 40.0f;  // and at the farthest

    static void DescribeFields(Engine::FieldTable<CameraModePinchState>& fields);

private:
    void Record(const Input::TouchEvent& touch);

    std::map<int, Input::TouchEvent> m_ActiveTouchEventDictionary;
    std::vector<int> m_FingerIds;  // in order of arrival
    float m_ThresholdPercentage = 0.0f;
};

/// The track camera's idle: the dolly starts at once when the camera was
/// just switched on, else after the wait; a tap leaves the track camera.
class TrackCameraModeIdleState : public CameraModeIdleState {
public:
    static constexpr float IDLE_DURATION = 10.0f;

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void OnTouchEnded(const Input::TouchEvent& touch) override;
    void EndState() override;
    void CancelState() override;
    void CleanUp() override;

private:
    ManualUpdateTimer m_Timer{IDLE_DURATION};
};

class TrackCameraModeDollyState : public CameraModeIdleState {
public:
    void StartState() override;
    /// Any finger lifted leaves the track camera.
    void OnTouchEnded(const Input::TouchEvent& touch) override;
    void EndState() override;
    void CancelState() override;

    float m_IdleSpeed = 10.0f;  // path distance a second

    static void DescribeFields(Engine::FieldTable<TrackCameraModeDollyState>& fields);

private:
    void StopCart() const;
};

/// The track camera's swipe: across moves the cart (a screen width is half
/// the path), up and down moves the rotation anchor between its two ends.
class TrackCameraModeSwipeState : public CameraModeSwipeState {
public:
    static constexpr float HEIGHT_MOTION_MULTIPLIER = 2.0f;
    static constexpr float WIDTH_MOTION_MULTIPLIER = 0.5f;

    void ProcessSwipeInput(const Input::TouchEvent& touch) override;

    Engine::Vector3 m_MinTopDownAngle;  // the rotation anchor's local position at one end
    Engine::Vector3 m_MaxTopDownAngle;  // and at the other

    static void DescribeFields(Engine::FieldTable<TrackCameraModeSwipeState>& fields);
};

class CameraModeTouchHandler : public Engine::Behaviour, public Input::ITouchable {
public:
    CameraModeTouchHandler();
    ~CameraModeTouchHandler() override;

    /// Initialises the context, registers the touch component once
    /// (swallowing, several fingers, priority High) and turns the touch area off.
    void Initialize();
    void CleanUp();
    /// IDLE when enabled, INACTIVE when not; the touch area follows.
    void SetEnabled(bool enabled);
    void UpdateHandler(float deltaTime);
    void RegisterTouchComponent();
    void UnregisterTouchComponent();
    bool IsEnabled() const { return m_IsEnabled; }
    CameraModeContext* Context() const { return m_CameraModeContext.get(); }

    /// A disabled handler claims nothing.
    bool OnTouchBegan(const Input::TouchEvent& touchEvent) override;
    void OnTouchEnded(const Input::TouchEvent& touchEvent) override;
    void OnTouchMoved(const Input::TouchEvent& touchEvent) override;

    Engine::Ref<CameraModeContext> m_CameraModeContext;
    Engine::Ref<Engine::BoxCollider> m_BoxCollider;  // the touch area

    static void DescribeFields(Engine::FieldTable<CameraModeTouchHandler>& fields);

private:
    std::unique_ptr<Input::TouchableComponent> m_TouchComponent;
    bool m_IsEnabled = false;
};

}  // namespace Tamsel::Racing
