// The 3D track camera's state machine and its states: follow a car from a set
// angle and distance, a zoomed-out view, moving to a camera target (smoothly
// or with the view locked on the target), riding an object, and dragging,
// pinching and flinging the view by touch.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector3.h"
#include "framework/core/patterns/states/Context.h"
#include "framework/core/patterns/states/State.h"
#include "framework/core/types/TypeSafeEnum.h"
#include "framework/flow_ui/input/TouchComponentInterfaces.h"
#include "framework/flow_ui/input/TouchableComponent.h"
#include "framework/tracks/camera3d/Camera3DManager.h"

namespace Engine {
class BoxCollider;
}

namespace Tamsel::Gameplay::Tracks::Camera3D::Context {

class StateId final : public Types::TypeSafeEnumOf<StateId> {
public:
    TAMSEL_ENUM_VALUE(FollowState);
    TAMSEL_ENUM_VALUE(ZoomOutState);
    TAMSEL_ENUM_VALUE(MoveToState);
    TAMSEL_ENUM_VALUE(MoveToNoLerpState);
    TAMSEL_ENUM_VALUE(PiggyBackState);
    TAMSEL_ENUM_VALUE(DragState);

private:
    TAMSEL_ENUM_CLASS(StateId);
};

/// The camera's state machine: after its states' late step, the camera step.
class CameraContext : public Patterns::States::Context {
public:
    void LateUpdate() override;

    static void DescribeFields(Engine::FieldTable<CameraContext>& f);
};

class CameraState : public Patterns::States::State {
public:
    std::string CameraStateId;

    void Awake() override;
    void Start() override;
    void OnBegin() override;
    void OnEnd() override;
    void UpdateState() override {}

    static void DescribeFields(Engine::FieldTable<CameraState>& f);

protected:
    static Camera3DManager* Manager() { return Camera3DManager::Instance(); }
    /// The current state's id of the owning context ("" without one).
    std::string CurrentStateIdOfContext() const;

    Engine::Ref<CameraContext> m_CameraContext;
};

class DragState;

class FollowState : public CameraState {
public:
    static constexpr float FollowMinVelocity = 100.0f;
    static constexpr float FollowMaxVelocity = 700.0f;

    Engine::Ref<Engine::GameObject> Target;
    Engine::Vector3 FollowRotation = Engine::Vector3::zero;
    float FollowDistance = 0.0f;
    float FollowDistanceLerpVelocityMultiplier = 3.0f;
    Engine::Ref<Engine::GameObject> RotationTarget;
    float TargetDistance = 0.0f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnBegin() override;
    void OnEnd() override;
    void UpdateState() override;
    void LateUpdateState() override;
    /// Puts the targets behind the car (the first player's when none is set).
    void UpdateTarget();

    static void DescribeFields(Engine::FieldTable<FollowState>& f);

private:
    void OnTargetReached();
    void OnDragBegin();

    Engine::Ref<DragState> m_DragState;
};

class ZoomOutState : public CameraState {
public:
    Engine::Ref<Engine::GameObject> ZoomOutPosition;
    Engine::Ref<Engine::GameObject> ZoomOutLookAtTarget;

    void OnBegin() override;

    static void DescribeFields(Engine::FieldTable<ZoomOutState>& f);
};

class MoveToState : public CameraState {
public:
    Camera3D::CameraTarget CameraTarget;

    void OnBegin() override;
    std::string GetNextStateId() override { return {}; }

    static void DescribeFields(Engine::FieldTable<MoveToState>& f);
};

class MoveToNoLerpState : public MoveToState {
public:
    void OnBegin() override;
    void OnEnd() override;
};

class PiggyBackState : public CameraState {
public:
    Camera3D::CameraTarget CameraTarget;

    void OnBegin() override;
    void OnEnd() override;

    static void DescribeFields(Engine::FieldTable<PiggyBackState>& f);
};

class DragState : public CameraState, public Input::ITouchable {
public:
    static constexpr float GroundHeight = 10.0f;
    /// A pinch switches views once the fingers' viewport distance changed by more than this.
    static constexpr float PinchThreshold = 0.05f;
    static constexpr float MaxFlingVelocity = 200.0f;
    /// Speed a fling loses per second.
    static constexpr float FlingDeceleration = 200.0f;

    DragState();
    ~DragState() override;

    Tamsel::Event<> OnDragBegin;
    Engine::Ref<Engine::BoxCollider> CameraBoundaries;
    std::unique_ptr<Input::TouchableComponent> TouchableComponent;
    Engine::Vector3 ScreenLastPosition = Engine::Vector3::zero;
    std::map<int, Input::TouchEvent> Fingers;
    float FingerInitialViewportDistance = 0.0f;
    Engine::Vector3 VelocityDirection = Engine::Vector3::zero;
    float VelocityMagnitude = 0.0f;
    float LastTime = 0.0f;
    float CurrentTime = 0.0f;
    bool IsDragging = false;

    void Awake() override;
    void OnDestroy() override;
    void UpdateState() override;

    bool OnTouchBegan(const Input::TouchEvent& evt) override;
    void OnTouchMoved(const Input::TouchEvent& evt) override;
    void OnTouchEnded(const Input::TouchEvent& evt) override;

    /// The delta with its x (or z) part dropped where the position is outside
    /// the boundaries along x (or z).
    Engine::Vector3 ClampDeltaInBoundaries(Engine::Vector3 position, Engine::Vector3 delta) const;

    static void DescribeFields(Engine::FieldTable<DragState>& f);

private:
    /// The viewport distance between fingers 0 and 1; false unless both are down.
    bool PinchDistance(float& distance) const;
    void MoveTargets(Engine::Vector3 delta);
};

}  // namespace Tamsel::Gameplay::Tracks::Camera3D::Context
