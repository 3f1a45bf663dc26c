/*
 * Steers the camera through a jump by choosing the follow anchor anew on each update and by
 * deriving the look point from how much of the level distance to the landing is already covered.
 * Starting the state fills two vectors with NaN, meaning that nothing has been measured yet; the
 * first valid look point replaces them. The direction stored then also carries the look point
 * onward once the state is no longer active. The main and double-jump cameras change places
 * through their priorities.
 */
#include "game/rendering/JumpRacingCameraState.h"

#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/rig/VirtualCamera.h"
#include "game/rendering/BaseCameraController.h"
#include "game/rendering/IRacingCameraTarget.h"
#include "game/rendering/RacingCameraContext.h"
#include "game/rendering/TRCameraOffsetExtension.h"

namespace Tamsel::Racing {

namespace {

using Engine::Vector3;

// NaN compares unequal even to itself, so the marker has to be tested with isnan and not with ==.
bool HasNaNComponent(Vector3 v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }

// Marks a value as not measured yet. Zero would not do, because it is a valid stored direction
// when the look point lies straight above or below the follow point.
Vector3 NaNVector() {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    return {kNaN, kNaN, kNaN};
}

/// The vector's horizontal part, normalised (zero when about zero).
Vector3 LevelDirection(Vector3 v) {
    // Normalising before flattening makes the second threshold relative to the whole vector: a
    // nearly vertical (0.0005, -100, 0) keeps a level part of 0.000005 and gives zero, however
    // fast it is.
    const Vector3 n = v.magnitude() > 1e-5f ? v.normalized() : Vector3::zero;
    const Vector3 level(n.x, 0.0f, n.z);
    return level.magnitude() > 1e-5f ? level.normalized() : Vector3::zero;
}

Vector3 Level(Vector3 v) { return {v.x, 0.0f, v.z}; }

// Accepts null, so callers can pass the optional double-jump camera straight in.
void SetJumpPriority(Engine::Rig::VirtualCamera* camera, bool live) {
    if (camera != nullptr)
        camera->SetPriority(BaseCameraController::VIEWRIG_VIRTUAL_CAMERA_DEFAULT_PRIORITY +
                            (live ? BaseCameraController::VIEWRIG_VIRTUAL_CAMERA_PRIORITY_INCREASE : 0));
}

}  // namespace

void JumpRacingCameraState::Initialize(MachineContext* context) {
    RacingCameraState::Initialize(context);
    Engine::Rig::VirtualCamera* doubleJump = m_DoubleJumpCam.get();
    const Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get();
    if (doubleJump != nullptr && camera != nullptr) {
        // Both cameras share one look-at transform, so the double-jump camera sees each move made
        // in UpdateLookAtPosition. Its follow target is taken once here; UpdateFollowAnchor later
        // changes the main camera's alone.
        doubleJump->SetLookAt(m_LookAt.get());
        doubleJump->SetFollow(camera->Follow());
    }
}

void JumpRacingCameraState::StartState() {
    RacingCameraState::StartState();
    SetJumpPriority(m_DoubleJumpCam.get(), false);
    m_PreviousLookAtDirection = NaNVector();
    m_PreviousLookAtPosition = NaNVector();
}

void JumpRacingCameraState::UpdateState(float deltaTime) {
    RacingCameraState::UpdateState(deltaTime);
    UpdateFollowAnchor();
}

void JumpRacingCameraState::UpdateFollowAnchor() {
    const IRacingCameraTarget* car = PlayerVehicle();
    Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get();
    const Engine::Transform* follower = car != nullptr ? car->TrackFollowerTransform() : nullptr;
    if (CurrentRacingCameraContext() == nullptr || camera == nullptr || follower == nullptr) return;
    const Vector3 h = LevelDirection(car->SimulationVelocity());
    const Vector3 g = LevelDirection(Level(follower->forward()));
    // Facing (0, 0, 1) while flying along (0, 0, -1) gives -1 and picks the backwards point. A
    // zero direction, as in a straight fall, gives 0 and keeps the usual one.
    Engine::Transform* anchor = Vector3::Dot(h, g) < 0.0f ? car->JumpBackwardsFollow() : car->FollowParent();
    if (camera->Follow() != anchor) camera->SetFollow(anchor);
}

void JumpRacingCameraState::UpdateLookAtPosition(float deltaTime) {
    Engine::Transform* lookAt = m_LookAt.get();
    if (lookAt == nullptr) return;
    if (!IsStateActive()) {
        // Slides on along the last direction at the car's speed: 20 units a second over 0.05
        // seconds moves it 1 unit. While the marker is still set there is no direction, and using
        // it would turn the position into NaN.
        if (!HasNaNComponent(m_PreviousLookAtDirection))
            lookAt->setPosition(lookAt->position() +
                                m_PreviousLookAtDirection * (deltaTime * CurrentVehicleVelocity()));
        return;
    }
    const Vector3 p = JumpLookPoint();
    if (HasNaNComponent(p)) return;
    const Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get();
    const Engine::Transform* follow = camera != nullptr ? camera->Follow() : nullptr;
    const Vector3 f = follow != nullptr ? follow->position() : Vector3::zero;
    // Measures anew at the first point or once the point has moved by 0.00001 units or more (the
    // limit is squared). Otherwise the old distance stays, as the fixed length against which
    // closing in is judged.
    if (HasNaNComponent(m_PreviousLookAtDirection) || HasNaNComponent(m_PreviousLookAtPosition) ||
        (p - m_PreviousLookAtPosition).sqrMagnitude() >= 1e-10f) {
        m_PreviousLookAtPosition = p;
        const Vector3 d = Level(p - f);
        m_JumpDistance = d.magnitude();
        m_PreviousLookAtDirection = d.magnitude() > 1e-5f ? d.normalized() : Vector3::zero;
    }
    // Avoids 0 / 0, which is NaN, when the follow point is level with the look point in x and z;
    // dividing 0 by the smallest positive float gives 0.
    if (m_JumpDistance == 0.0f) m_JumpDistance = std::numeric_limits<float>::denorm_min();
    const float a = 1.0f - Level(p - f).magnitude() / m_JumpDistance;
    // Measured at 40 with 10 left, a is 1 - 10 / 40 = 0.75 and the view aims 1.5 units beyond p.
    // Right after a measurement a is 0 and the view aims at p itself.
    lookAt->setPosition(p + m_PreviousLookAtDirection * (2.0f * a));
}

void JumpRacingCameraState::OnDoubleJump() {
    Engine::Rig::VirtualCamera* doubleJump = m_DoubleJumpCam.get();
    if (doubleJump == nullptr) return;
    // Raised before the main camera is lowered, so the two are not both at the default priority in
    // between.
    SetJumpPriority(doubleJump, true);
    // Undoes the Never that DisableCameraUpdate may have set on this camera.
    doubleJump->SetStandbyUpdate(Engine::Rig::eStandbyUpdateMode::RoundRobin);
    SetJumpPriority(m_VirtualCamera.get(), false);
}

void JumpRacingCameraState::EndState() {
    RacingCameraState::EndState();
    SetJumpPriority(m_DoubleJumpCam.get(), false);
}

void JumpRacingCameraState::CancelState() {
    RacingCameraState::CancelState();
    SetJumpPriority(m_DoubleJumpCam.get(), false);
}

void JumpRacingCameraState::DisableCameraUpdate() {
    RacingCameraState::DisableCameraUpdate();
    if (Engine::Rig::VirtualCamera* doubleJump = m_DoubleJumpCam.get())
        doubleJump->SetStandbyUpdate(Engine::Rig::eStandbyUpdateMode::Never);
}

void JumpRacingCameraState::SetVirtualCameraLayer(int layer, int shakeLayer) {
    RacingCameraState::SetVirtualCameraLayer(layer, shakeLayer);
    if (Engine::Rig::VirtualCamera* doubleJump = m_DoubleJumpCam.get()) doubleJump->gameObject()->setLayer(layer);
}

bool JumpRacingCameraState::ProcessCameraOffsetExtensionOnUpdate() {
    Cameras::TRCameraOffsetExtension* extension = m_CameraOffsetExtension.get();
    const Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get();
    if (extension == nullptr || camera == nullptr || m_CameraOffsetLocalSpace.sqrMagnitude() < 1e-10f) return false;
    const Engine::Transform* node = camera->transform();
    // Subtracting the node's position leaves only its rotation and scale, so the local offset
    // becomes a world offset that turns with the camera.
    extension->m_Offset = node->TransformPoint(m_CameraOffsetLocalSpace) - node->position();
    return true;
}

void JumpRacingCameraState::DescribeFields(Engine::FieldTable<JumpRacingCameraState>& fields) {
    fields.Field("m_DoubleJumpCam", &JumpRacingCameraState::m_DoubleJumpCam);
}

}  // namespace Tamsel::Racing
