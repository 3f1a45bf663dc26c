/*
 * Moves a camera towards a position target and turns its view towards a look-at target, one step
 * per UpdateCamera call. SetCameraPositionTarget records the start of a move, and the later steps
 * measure their progress against that distance. The current state of the camera context selects
 * special handling for piggybacking and for moves without a blended view. CheckDestination
 * compares the camera with the target and fires OnTargetReached once it is near enough.
 */
#include "framework/tracks/camera3d/Camera3DManager.h"

#include <algorithm>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "framework/tracks/camera3d/CameraStates.h"

namespace Tamsel::Gameplay::Tracks::Camera3D {

void CameraTarget::DescribeFields(Engine::FieldTable<CameraTarget>& f) {
    f.Field("TargetPosition", &CameraTarget::TargetPosition);
    f.Field("TargetLookAt", &CameraTarget::TargetLookAt);
}

void Camera3DManager::DescribeFields(Engine::FieldTable<Camera3DManager>& f) {
    f.Field("Camera", &Camera3DManager::m_Camera);
    f.Field("CameraContext", &Camera3DManager::m_CameraContext);
    f.Field("MinVelocity", &Camera3DManager::m_MinVelocity);
    f.Field("MaxVelocity", &Camera3DManager::m_MaxVelocity);
}

Engine::Camera* Camera3DManager::Camera() const { return m_Camera.get(); }
void Camera3DManager::SetCamera(Engine::Camera* camera) { m_Camera = camera; }

Context::CameraContext* Camera3DManager::CameraContext() const { return m_CameraContext.get(); }
void Camera3DManager::SetCameraContext(Context::CameraContext* context) { m_CameraContext = context; }

// Without a camera the manager moves its own transform, so the methods here still have something
// to work on.
Engine::Transform* Camera3DManager::CameraTransform() const { return m_Camera ? m_Camera->transform() : transform(); }

void Camera3DManager::Awake() { s_Instance = this; }

// Clears the instance only if it is this one, since a manager that awoke later has already taken
// its place.
void Camera3DManager::OnDestroy() {
    if (s_Instance == this) s_Instance = nullptr;
    OnTargetReached.Clear();
}

// Distance and view are taken now as the zero point of the move. If the camera already stands on
// the target the distance is 0, and UpdateCamera then only turns the view.
void Camera3DManager::SetCameraPositionTarget(Engine::Vector3 target) {
    m_CameraPositionTarget = target;
    InitialDistanceFromTargetPosition = Engine::Vector3::Distance(CameraTransform()->position(), target);
    InitialLookAtPosition = m_CurrentLookAtPosition;
}

// The handlers are cleared after firing, so a listener has to subscribe again for the next move.
void Camera3DManager::CheckDestination() {
    if (Engine::Vector3::Distance(CameraTransform()->position(), m_CameraPositionTarget) > m_MinDistance) return;
    OnTargetReached.Invoke();
    OnTargetReached.Clear();
}

void Camera3DManager::UpdateCamera() { UpdateCamera(Engine::Time::deltaTime()); }

// The branches are in order of priority: snapping beats piggybacking, which beats a move.
// Piggybacking without both of its objects falls through to the ordinary cases.
void Camera3DManager::UpdateCamera(float deltaTime) {
    Engine::Transform* camera = CameraTransform();
    Patterns::States::State* state = m_CameraContext ? m_CameraContext->CurrentState() : nullptr;
    const float d0 = InitialDistanceFromTargetPosition;
    if (m_SnapToPosition) {
        camera->setPosition(m_CameraPositionTarget);
        m_CurrentLookAtPosition = m_CameraLookAtTarget;
    } else if (dynamic_cast<Context::PiggyBackState*>(state) != nullptr && m_LookAtObject && m_PiggyBackObject) {
        // Checked before the camera jumps to the object, so the distance is that of its position
        // before this step.
        CheckDestination();
        camera->setPosition(m_PiggyBackObject->transform()->position());
        m_CurrentLookAtPosition = m_LookAtObject->transform()->position();
    } else if (d0 > 0.0f) {
        // t runs from 1 at the start of the move to 0 on arrival; a target that
        // moved away counts as the start, so the speed stays in its range.
        const float t =
            std::clamp(Engine::Vector3::Distance(camera->position(), m_CameraPositionTarget) / d0, 0.0f, 1.0f);
        // Slowest at both ends and fastest halfway: with 5 of 10 units left, t is 0.5, the sine is
        // 1 and the speed is m_MaxVelocity.
        Velocity = m_MinVelocity + (m_MaxVelocity - m_MinVelocity) * std::sin(Engine::Mathf::PI * t);
        float smoothTime = MinSmoothTime;
        // Guards the division. For 10 units at speed 5 and t = 0.5, start is 2, u is 0.25 and the
        // smooth time about 1.71; near arrival it falls towards 0 and the minimum takes over.
        if (Velocity > 0.0f) {
            const float start = d0 / Velocity;
            const float u = (1.0f - t) * (1.0f - t);
            smoothTime = start * (1.0f + std::cos(Engine::Mathf::PI * u)) / 2.0f;
        }
        smoothTime = std::max(smoothTime, MinSmoothTime);
        // m_VelocityVector carries the damping's speed from one step to the next.
        camera->setPosition(Engine::Vector3::SmoothDamp(camera->position(), m_CameraPositionTarget, m_VelocityVector,
                                                        smoothTime, std::numeric_limits<float>::infinity(), deltaTime));
        CheckDestination();
        if (dynamic_cast<Context::MoveToNoLerpState*>(state) != nullptr && m_LookAtObject) {
            m_CurrentLookAtPosition = m_LookAtObject->transform()->position();
        } else {
            // The view turns in step with the distance covered: with 2.5 of 10 units left, k is
            // 0.75.
            const float k = Engine::Mathf::Clamp01(
                1.0f - Engine::Vector3::Distance(camera->position(), m_CameraPositionTarget) / d0);
            m_CurrentLookAtPosition = InitialLookAtPosition + (m_CameraLookAtTarget - InitialLookAtPosition) * k;
        }
    } else {
        // No move: only the view turns, at the last move's speed (the slowest before any move).
        const float speed = Velocity > 0.0f ? Velocity : m_MinVelocity;
        m_CurrentLookAtPosition =
            Engine::Vector3::MoveTowards(m_CurrentLookAtPosition, m_CameraLookAtTarget, speed * deltaTime);
        CheckDestination();
    }
    // A look-at point on the camera itself gives no direction, so the rotation is left alone.
    if ((m_CurrentLookAtPosition - camera->position()).sqrMagnitude() > 1e-12f)
        camera->LookAt(m_CurrentLookAtPosition, Engine::Vector3::up);
}

Engine::Vector3 Camera3DManager::GetWorldPositionFromScreen(Engine::Vector3 screenPosition, float groundHeight) {
    GroundPlane = Engine::Plane(Engine::Vector3::up, Engine::Vector3{0.0f, groundHeight, 0.0f});
    const Engine::Ray ray = m_Camera ? m_Camera->ScreenPointToRay(screenPosition)
                                     : Engine::Ray(CameraTransform()->position(), CameraTransform()->forward());
    const float denominator = Engine::Vector3::Dot(GroundPlane.normal, ray.direction);
    // A ray almost parallel to the ground has no usable crossing, so its origin is returned.
    // Otherwise, from height 10 over ground 0 with a downward part of -0.5, the distance is -10 /
    // -0.5 = 20.
    if (std::fabs(denominator) < 1e-6f) return ray.origin;
    const float distance = (-Engine::Vector3::Dot(GroundPlane.normal, ray.origin) - GroundPlane.distance) / denominator;
    return ray.GetPoint(distance);
}

}  // namespace Tamsel::Gameplay::Tracks::Camera3D
