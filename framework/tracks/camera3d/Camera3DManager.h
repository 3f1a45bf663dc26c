// The track package's 3D camera: a manager that moves one scene camera toward
// a position target with a speed profile (slow at both ends of a move,
// fastest half way) and turns it toward a look-at point, and a state machine
// (follow a car, zoomed-out view, move to a target, ride an object, drag,
// pinch and fling by touch) that chooses the targets.
#pragma once

#include <limits>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Plane.h"
#include "engine/math/Vector3.h"

namespace Engine {
class Camera;
class Transform;
}  // namespace Engine

namespace Tamsel::Gameplay::Tracks::Camera3D::Context {
class CameraContext;
}

namespace Tamsel::Gameplay::Tracks::Camera3D {

/// Where the camera should be and what it should look at.
struct CameraTarget {
    Engine::Ref<Engine::GameObject> TargetPosition;
    Engine::Ref<Engine::GameObject> TargetLookAt;

    static void DescribeFields(Engine::FieldTable<CameraTarget>& f);
};

class Camera3DManager : public Engine::Behaviour {
public:
    /// The shortest smoothing time a move uses: the profile reaches 0 on
    /// arrival, and the smoothing step divides by it.
    static constexpr float MinSmoothTime = 1e-4f;

    /// Raised once when the camera arrives at its position target, then emptied.
    Tamsel::Event<> OnTargetReached;

    static Camera3DManager* Instance() { return s_Instance; }
    static bool IsInstanceNull() { return s_Instance == nullptr; }

    Engine::Camera* Camera() const;
    void SetCamera(Engine::Camera* camera);
    Context::CameraContext* CameraContext() const;
    void SetCameraContext(Context::CameraContext* context);

    float MinVelocity() const { return m_MinVelocity; }
    void SetMinVelocity(float value) { m_MinVelocity = value; }
    float MaxVelocity() const { return m_MaxVelocity; }
    void SetMaxVelocity(float value) { m_MaxVelocity = value; }
    Engine::GameObject* LookAtObject() const { return m_LookAtObject.get(); }
    void SetLookAtObject(Engine::GameObject* object) { m_LookAtObject = object; }
    Engine::GameObject* PiggyBackObject() const { return m_PiggyBackObject.get(); }
    void SetPiggyBackObject(Engine::GameObject* object) { m_PiggyBackObject = object; }
    bool SnapToPosition() const { return m_SnapToPosition; }
    void SetSnapToPosition(bool snap) { m_SnapToPosition = snap; }

    Engine::Vector3 CameraLookAtTarget() const { return m_CameraLookAtTarget; }
    void SetCameraLookAtTarget(Engine::Vector3 target) { m_CameraLookAtTarget = target; }
    Engine::Vector3 CameraPositionTarget() const { return m_CameraPositionTarget; }
    /// Stores the target and starts a move: the distance to it becomes the
    /// move's length and the current look-at point its starting view.
    void SetCameraPositionTarget(Engine::Vector3 target);
    Engine::Vector3 CurrentLookAtPosition() const { return m_CurrentLookAtPosition; }
    void SetCurrentLookAtPosition(Engine::Vector3 position) { m_CurrentLookAtPosition = position; }

    /// The length of the current move (0 when the target was set where the camera stood).
    float InitialDistance() const { return InitialDistanceFromTargetPosition; }
    float CurrentVelocity() const { return Velocity; }
    /// The transform moved: the camera's, or this object's without a camera.
    Engine::Transform* CameraTransform() const;

    void Awake() override;
    void OnDestroy() override;
    /// One camera step of the frame's time.
    virtual void UpdateCamera();
    void UpdateCamera(float deltaTime);
    /// Where the ray through the screen point meets the level plane at `groundHeight`.
    Engine::Vector3 GetWorldPositionFromScreen(Engine::Vector3 screenPosition, float groundHeight);

    static void DescribeFields(Engine::FieldTable<Camera3DManager>& f);

protected:
    void CheckDestination();

    Engine::Plane GroundPlane;
    Engine::Vector3 InitialLookAtPosition = Engine::Vector3::zero;
    float InitialDistanceFromTargetPosition = 0.0f;
    float Velocity = 0.0f;

private:
    static inline Camera3DManager* s_Instance = nullptr;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<Context::CameraContext> m_CameraContext;
    float m_MinVelocity = 50.0f;
    float m_MaxVelocity = 100.0f;
    Engine::Ref<Engine::GameObject> m_LookAtObject;
    Engine::Ref<Engine::GameObject> m_PiggyBackObject;
    Engine::Vector3 m_CameraLookAtTarget = Engine::Vector3::zero;
    Engine::Vector3 m_CameraPositionTarget = Engine::Vector3::zero;
    Engine::Vector3 m_CurrentLookAtPosition = Engine::Vector3::zero;
    bool m_SnapToPosition = false;
    float m_MinDistance = 1e-4f;
    Engine::Vector3 m_VelocityVector = Engine::Vector3::zero;
};

}  // namespace Tamsel::Gameplay::Tracks::Camera3D
