/*
 * Steers the chase view of a race by moving a look-at point with the car and adjusting the virtual
 * cameras that follow it. Initialize captures the base field of view and look-at offset, which
 * later changes are measured from. Two cameras share the work: a reset takes the view to the reset
 * camera, and UpdateState hands it back to the main one once the car moves. When the car gives no
 * usable position, the look-at point glides on along its last heading. AvoidClipping pushes the
 * view away from nearby planes, at most once between two updates.
 */
#include "game/rendering/NormalRacingCameraState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/FramingTransposer.h"
#include "engine/rig/GroupComposer.h"
#include "engine/rig/TargetGroup.h"
#include "engine/rig/VirtualCamera.h"
#include "game/framework/stage/GameSceneContext.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/framework/stage/IRaceModeQueries.h"
#include "game/rendering/BaseCameraController.h"
#include "game/rendering/IRacingCameraTarget.h"
#include "game/rendering/RacingCameraContext.h"
#include "game/rendering/TRCameraOffsetExtension.h"

namespace Tamsel::Racing {

namespace {

using Engine::Vector3;
using Engine::Rig::eStandbyUpdateMode;
constexpr int kIdleCameraPriority = BaseCameraController::VIEWRIG_VIRTUAL_CAMERA_DEFAULT_PRIORITY;
constexpr int kLiveCameraPriority =
    kIdleCameraPriority + BaseCameraController::VIEWRIG_VIRTUAL_CAMERA_PRIORITY_INCREASE;

// One NaN component is enough to reject the vector. NaN compares unequal even to itself, so the
// marker from NoPosition can't be found with ==.
bool IsInvalidPosition(Vector3 v) { return std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z); }

Vector3 NoPosition() {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    return {kNaN, kNaN, kNaN};
}

// True for what the race mode reports as multiplayer; with no scene or no race mode the answer is
// false, which selects the single-player framing.
bool IsTwoPlayerRace() {
    const GameSceneContext* scene = GameSceneContextWrapperService::SceneContext();
    const IRaceModeQueries* race = scene != nullptr ? scene->RaceModeQueries() : nullptr;
    return race != nullptr && race->IsMultiplayer();
}

// Priority and standby mode are set together, so each switch between the two cameras also states
// how often the camera updates while it is not live.
void SetNormalCameraLive(Engine::Rig::VirtualCamera* camera, bool live, eStandbyUpdateMode standby) {
    if (camera == nullptr) return;
    camera->SetPriority(live ? kLiveCameraPriority : kIdleCameraPriority);
    camera->SetStandbyUpdate(standby);
}

/// Fixes the composer's field of view, or the lens's without a composer.
void FixNormalCameraFieldOfView(Engine::Rig::VirtualCamera* camera, Engine::Rig::GroupComposer* composer, float fov) {
    // Equal limits leave the composer no range to zoom in, so the angle stays exactly at fov. The
    // lens is written only when there is no composer to do it.
    if (composer != nullptr) {
        composer->m_MinimumFOV = fov;
        composer->m_MaximumFOV = fov;
    } else if (camera != nullptr) {
        camera->m_Lens.FieldOfView = fov;
    }
}

/// The angle between two vectors in degrees; 0 when either is about zero.
float CorrectionAngle(Vector3 a, Vector3 b) {
    const float lengths = a.sqrMagnitude() * b.sqrMagnitude();
    // Guards the division below: the product of the squared lengths is about zero when either
    // vector is.
    if (lengths < 1e-15f) return 0.0f;
    // Rounding can push the cosine of nearly parallel vectors just past 1, where acos gives NaN,
    // hence the clamp. For (1,0,0) and (1,1,0) the dot product is 1 and the root is 1.414, so the
    // cosine is 0.707 and the result 45 degrees.
    const float cosine = std::clamp(Vector3::Dot(a, b) / std::sqrt(lengths), -1.0f, 1.0f);
    return std::acos(cosine) * Engine::Mathf::Rad2Deg;
}

}  // namespace

float NormalRacingCameraState::LookAheadDistance() const {
    return m_LookAheadMultiplier * std::max(m_LookAheadTime, MIN_LOOK_AHEAD_DISTANCE);
}

// Runs the base set-up, then gathers the camera parts and base values the other methods depend on.
// Each part may be absent: the references stay null and later methods check them.
void NormalRacingCameraState::Initialize(MachineContext* context) {
    RacingCameraState::Initialize(context);
    const IRacingCameraTarget* car = PlayerVehicle();
    const Engine::Transform* ground = car != nullptr ? car->GridObjectTransform() : nullptr;
    if (Engine::Transform* lookAt = m_LookAt.get(); lookAt != nullptr && ground != nullptr)
        lookAt->setPosition(ground->position() + ground->forward() * 2.0f);
    Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get();
    if (Engine::Rig::VirtualCamera* reset = m_ResetCamera.get()) {
        // The reset camera copies the main camera's targets as they stand here, so both frame the
        // same subject. A later change of target on the main camera is not passed on by this code.
        if (camera != nullptr) {
            reset->SetLookAt(camera->LookAt());
            reset->SetFollow(camera->Follow());
        }
        m_ResetGroupComposer = reset->GetRigComponent<Engine::Rig::GroupComposer>();
    }
    m_GroupComposer = camera != nullptr ? camera->GetRigComponent<Engine::Rig::GroupComposer>() : nullptr;
    // The base angle has to be read before UpdateFOV runs, because UpdateFOV overwrites the very
    // composer or lens value it is taken from.
    if (const Engine::Rig::GroupComposer* composer = m_GroupComposer.get())
        m_BaseFOV = composer->m_MaximumFOV;
    else if (camera != nullptr)
        m_BaseFOV = camera->m_Lens.FieldOfView;
    m_FramingTransposer = camera != nullptr ? camera->GetRigComponent<Engine::Rig::FramingTransposer>() : nullptr;
    // Kept apart from m_LookAtOffset, which SetAdjustments animates, so that there is a fixed
    // value to measure from.
    m_BaseLookAtOffset = m_LookAtOffset;
    TryInitializingFramingTransposer();
}

void NormalRacingCameraState::TryInitializingFramingTransposer() {
    Engine::Rig::FramingTransposer* framing = m_FramingTransposer.get();
    if (framing == nullptr) return;
    const IRacingCameraTarget* car = PlayerVehicle();
    // Multiplayer is tested first, so a monster truck in a multiplayer race gets the multiplayer
    // distance and not its own. Any other single-player car keeps the framing set on the
    // component.
    if (IsTwoPlayerRace()) {
        framing->m_ScreenY = m_MultiplayerCameraScreenY;
        framing->m_CameraDistance = m_MultiplayerCameraDistance;
    } else if (car != nullptr && car->IsMonsterTruck()) {
        framing->m_CameraDistance = SP_MONSTER_TRUCK_CAMERA_DISTANCE;
    }
}

void NormalRacingCameraState::InitializeCameraLookAt() {
    // The virtual camera looks at the target group, set in the scene.
    CreateLookAt();
}

void NormalRacingCameraState::InitializeCameraFollow() {
    Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get();
    const IRacingCameraTarget* car = PlayerVehicle();
    if (camera != nullptr && car != nullptr) camera->SetFollow(car->TrackFollowerTransform());
}

// Returns the point the camera should look at, and also moves the two marker transforms, so
// calling it has an effect although it is const. Returns the NaN marker, with neither transform
// moved, when the car, its ground transform or its track follower is absent.
Vector3 NormalRacingCameraState::GetLookAtPosition() const {
    const IRacingCameraTarget* car = PlayerVehicle();
    const Engine::Transform* ground = car != nullptr ? car->GridObjectTransform() : nullptr;
    if (ground == nullptr || car->TrackFollowerTransform() == nullptr) return NoPosition();
    const Vector3 c = ground->position();
    const Vector3 up = ground->up();
    const Vector3 carPoint = c + ground->forward() * m_LookAtOffset.z + up * m_LookAtOffset.y;
    if (Engine::Transform* vehicleLookAt = m_VehicleLookAt.get()) vehicleLookAt->setPosition(carPoint);
    if (Engine::Transform* pathLookAt = m_TrackPathLookAt.get()) {
        const std::optional<Vector3> ahead = car->TrackPathLookAhead(m_TrackPathLookAtAheadDistance);
        // The look-ahead value is added to the car's position, so it is treated as an offset and
        // not as a world point. With no path ahead, both markers fall on the same point in front
        // of the car.
        pathLookAt->setPosition(ahead ? *ahead + c + up * m_LookAtOffset.y : carPoint);
    }
    return carPoint;
}

// Follows the car while the state is active and the position is usable, and otherwise glides. The
// position is computed first in both cases, so the marker transforms are updated even when the
// state is inactive.
void NormalRacingCameraState::UpdateLookAtPosition(float deltaTime) {
    const Vector3 position = GetLookAtPosition();
    if (!IsStateActive() || IsInvalidPosition(position))
        GlideLookAt(deltaTime);
    else
        MoveLookAtTo(position);
}

void NormalRacingCameraState::GlideLookAt(float deltaTime) {
    // Distance is speed times time: at speed 20 with a step of 0.02, the point moves 0.4 units
    // along the stored direction. A step of 0 leaves it in place.
    if (Engine::Transform* lookAt = m_LookAt.get())
        lookAt->setPosition(lookAt->position() + m_PreviousLookAtDirection * (deltaTime * CurrentVehicleVelocity()));
}

void NormalRacingCameraState::MoveLookAtTo(Vector3 position) {
    Engine::Transform* lookAt = m_LookAt.get();
    if (lookAt == nullptr) return;
    const Vector3 previous = lookAt->position();
    // Leaving here keeps the last direction when the car has not moved; going on would replace it
    // with zero and stop a later glide.
    if (position == previous) return;
    Vector3 direction = position - previous;
    // Height is dropped so that a glide stays level. A purely vertical move leaves nothing to
    // normalise and stores a zero direction, from which a glide does not advance.
    direction.y = 0.0f;
    m_PreviousLookAtDirection = direction.magnitude() > 1e-5f ? direction.normalized() : Vector3::zero;
    lookAt->setPosition(position);
}

void NormalRacingCameraState::StartState() {
    const Vector3 position = GetLookAtPosition();
    if (IsInvalidPosition(position)) {
        const IRacingCameraTarget* car = PlayerVehicle();
        // With no position from the car, the end of its current track path supplies both the point
        // to look at and the direction in which GlideLookAt carries on.
        const auto end = car != nullptr ? car->CurrentTrackPathEnd() : std::nullopt;
        if (Engine::Transform* lookAt = m_LookAt.get(); lookAt != nullptr && end.has_value()) {
            lookAt->setPosition(end->first);
            m_PreviousLookAtDirection = end->second;
        }
    } else {
        UpdateLookAtPosition(0.0f);
    }
    // The look-at points have just been moved, so the group is refreshed before the base class
    // starts the state; otherwise it would start from the group's earlier position.
    if (Engine::Rig::TargetGroup* group = m_LookAtTargetGroup.get()) group->DoUpdate();
    RacingCameraState::StartState();
    SetLookAtGizmosActive(true);
}

void NormalRacingCameraState::UpdateState(float deltaTime) {
    RacingCameraState::UpdateState(deltaTime);
    if (RacingCameraContext* context = CurrentRacingCameraContext()) context->AddOnGroundPlane();
    // Allows AvoidClipping one new correction after this update.
    m_HasCorrected = false;
    UpdateResetCamera(deltaTime);
    const IRacingCameraTarget* car = PlayerVehicle();
    const float tilt = car != nullptr ? car->CameraTiltRatio() : 0.0f;
    const float amount = std::min(std::abs(tilt), 1.0f);
    // The sign is inverted and the size capped: a tilt of 0.5 gives half of MAX_CAMERA_TILT_ABS as
    // a negative angle, and a tilt of -3 gives the full positive angle.
    SetViewportRotationValue(tilt > 0.0f ? -MAX_CAMERA_TILT_ABS * amount : MAX_CAMERA_TILT_ABS * amount);
}

void NormalRacingCameraState::UpdateFOV() {
    const RacingCameraContext* context = CurrentRacingCameraContext();
    // Scaled from the base and not from the last result, so repeated calls don't add up: base 60
    // with multiplier 1.1 gives 66 on every call.
    const float fov = m_BaseFOV * (context != nullptr ? context->FOVMultiplier() : 1.0f);
    if (m_ResetCamera.get() != nullptr)
        FixNormalCameraFieldOfView(m_ResetCamera.get(), m_ResetGroupComposer.get(), fov);
    FixNormalCameraFieldOfView(m_VirtualCamera.get(), m_GroupComposer.get(), fov);
}

void NormalRacingCameraState::SetViewportRotationValue(float value) {
    RacingCameraState::SetViewportRotationValue(value);
    if (Engine::Rig::VirtualCamera* reset = m_ResetCamera.get()) reset->m_Lens.Dutch = value;
}

// Hands the view to the reset camera. The priorities are swapped while the view rig is inactive,
// and it is activated again only when both cameras are set. The plane index and the extension's
// values are cleared so that a correction found at the old place does not carry over to the new
// one.
void NormalRacingCameraState::ResetRacingCamera() {
    RacingCameraState::ResetRacingCamera();
    Engine::Rig::VirtualCamera* reset = m_ResetCamera.get();
    if (reset == nullptr) return;
    RacingCameraContext* context = CurrentRacingCameraContext();
    if (context != nullptr) context->SetViewRigActive(false);
    SetNormalCameraLive(reset, true, eStandbyUpdateMode::RoundRobin);
    SetNormalCameraLive(m_VirtualCamera.get(), false, eStandbyUpdateMode::Always);
    m_CurrentResetTime = 0.0f;
    if (context != nullptr) context->SetViewRigActive(true);
    m_FoundPlaneIndex = -1;
    if (Cameras::TRCameraOffsetExtension* extension = m_CameraOffsetExtension.get()) {
        extension->m_Offset = Vector3::zero;
        extension->m_AngleCorrection = Vector3::zero;
    }
}

void NormalRacingCameraState::UpdateResetCamera(float /*deltaTime*/) {
    Engine::Rig::VirtualCamera* reset = m_ResetCamera.get();
    const RacingCameraContext* context = CurrentRacingCameraContext();
    // Nothing changes during a blend, since both cameras are still needed for it. After the
    // hand-over the reset camera therefore keeps its round-robin updates until the blend is over,
    // and only then stops updating.
    if (reset == nullptr || context == nullptr || context->IsBlending()) return;
    if (!context->IsCameraLive(reset))
        reset->SetStandbyUpdate(eStandbyUpdateMode::Never);
    else if (CurrentVehicleVelocity() > 0.0f)
        TurnOffResetCamera(true);
}

void NormalRacingCameraState::TurnOffResetCamera(bool turnOnVirtualCamera) {
    SetNormalCameraLive(m_ResetCamera.get(), false, eStandbyUpdateMode::RoundRobin);
    // EndState and CancelState pass false, so leaving the state lowers the reset camera without
    // raising the main one again.
    if (turnOnVirtualCamera) SetNormalCameraLive(m_VirtualCamera.get(), true, eStandbyUpdateMode::RoundRobin);
}

void NormalRacingCameraState::EndState() {
    RacingCameraState::EndState();
    TurnOffResetCamera(false);
    SetLookAtGizmosActive(false);
}

void NormalRacingCameraState::CancelState() {
    RacingCameraState::CancelState();
    TurnOffResetCamera(false);
    SetLookAtGizmosActive(false);
}

void NormalRacingCameraState::CleanUp() {
    RacingCameraState::CleanUp();
    // The look-at tween writes to this object through a captured pointer, so it must not outlive
    // the clean-up.
    KillTweens();
    m_FramingTransposer = nullptr;
    m_GroupComposer = nullptr;
    m_LookAtGizmos.clear();
}

void NormalRacingCameraState::CreateLookAtGizmos() {
    static constexpr const char* kMarkerMesh = "Meshes/Grid/PieceBlock";
    const std::shared_ptr<Engine::Mesh> mesh = Engine::Resources::Load<Engine::Mesh>(kMarkerMesh);
    // Each marker is a child of its point and so follows it without further code. It also takes
    // the point's layer, and starts visible only if the state is already active.
    for (Engine::Transform* point : {m_VehicleLookAt.get(), m_TrackPathLookAt.get()}) {
        if (point == nullptr) continue;
        Engine::GameObject* marker = Engine::GameObject::Create("LookAtGizmo", point);
        marker->transform()->setLocalScale(Engine::Vector3(0.2f, 0.2f, 0.2f));
        marker->AddComponent<Engine::MeshFilter>()->setSharedMesh(mesh);
        marker->AddComponent<Engine::MeshRenderer>();
        marker->setLayer(point->gameObject()->layer());
        marker->SetActive(IsStateActive());
        m_LookAtGizmos.emplace_back(marker);
    }
}

void NormalRacingCameraState::SetLookAtGizmosActive(bool active) {
    for (const Engine::Ref<Engine::GameObject>& marker : m_LookAtGizmos)
        if (Engine::GameObject* node = marker.get()) node->SetActive(active);
}

void NormalRacingCameraState::SetCameraTransform(const Engine::Transform* reference) {
    RacingCameraState::SetCameraTransform(reference);
    Engine::Rig::VirtualCamera* reset = m_ResetCamera.get();
    // The reset camera gets the same pose as the main one, so a switch between them does not start
    // from an outdated place.
    if (reset == nullptr || reference == nullptr) return;
    reset->transform()->setPosition(reference->position());
    reset->transform()->setRotation(reference->rotation());
}

void NormalRacingCameraState::SetVirtualCameraLayer(int layer, int shakeLayer) {
    RacingCameraState::SetVirtualCameraLayer(layer, shakeLayer);
    if (Engine::Rig::VirtualCamera* reset = m_ResetCamera.get()) reset->gameObject()->setLayer(layer);
}

void NormalRacingCameraState::SetAdjustments(Vector3 lookAtDelta, float lerpTime) {
    KillTweens();
    // The goal is the base offset plus the delta, not the current offset plus the delta. With a
    // base height of 1, a delta of 0.5 leads to 1.5 however often it is asked for, and a zero
    // delta leads back to 1. The old tween is killed first because both would write
    // m_LookAtOffset.
    m_LookAtTween = Engine::Tweening::Tweens::To<Vector3>([this] { return m_LookAtOffset; },
                                                          [this](Vector3 offset) { m_LookAtOffset = offset; },
                                                          m_BaseLookAtOffset + lookAtDelta, lerpTime);
}

// Finds the plane nearest to the camera and eases the offset extension towards a position clear of
// it. Returns false if a correction was already made since the last update or there are no planes
// to test, and true otherwise, even when no push was needed.
bool NormalRacingCameraState::AvoidClipping() {
    RacingCameraContext* context = CurrentRacingCameraContext();
    if (m_HasCorrected || context == nullptr || context->AvoidancePlanes().empty() || context->PlaneCenters().empty())
        return false;
    m_HasCorrected = true;
    const Engine::Rig::CameraBrain* brain = context->ViewRig();
    const Vector3 k = brain != nullptr ? brain->CurrentCameraState().RawPosition : Vector3::zero;

    int index = m_FoundPlaneIndex;
    const auto& centres = context->PlaneCenters();
    // The search is repeated only when the context has moved or no plane was found last time;
    // otherwise the stored index is used again.
    if (context->m_HasMoved || index == -1) {
        index = -1;
        // Starting from the limit instead of infinity ignores centres that are too far away,
        // leaving the index at -1. Distances are compared squared, which gives the same order
        // without a root.
        float nearest = MINIMUM_DISTANCE_PLANE_CENTER_SQR;
        for (std::size_t i = 0; i < centres.size(); ++i) {
            const float distance = (centres[i] - k).sqrMagnitude();
            if (distance < nearest) {
                nearest = distance;
                index = static_cast<int>(i);
            }
        }
    }
    Vector3 target = Vector3::zero;
    const auto& planes = context->AvoidancePlanes();
    // Centres and planes are separate lists, so an index found in one is checked against the size
    // of the other.
    if (index >= 0 && static_cast<std::size_t>(index) < planes.size()) {
        const Engine::Plane& plane = planes[static_cast<std::size_t>(index)];
        // Signed distance from the plane, positive on the side its normal points to, given a
        // normal of unit length.
        const float height = Vector3::Dot(plane.normal, k) + plane.distance;
        // The push makes up what is missing to m_CorrectionAmount: with an amount of 1, a height
        // of 0.25 gives 0.75 along the normal, and a height of -0.5, behind the plane, gives 1.5.
        // At or beyond the margin the target stays zero, so the offset eases back.
        if (!(height >= m_PlaneDetectionMargin)) target = plane.normal * std::max(m_CorrectionAmount - height, 0.0f);
    }
    m_FoundPlaneIndex = index;

    Cameras::TRCameraOffsetExtension* extension = m_CameraOffsetExtension.get();
    if (extension == nullptr) return true;
    // Smoothing starts from the offset already applied and keeps its velocity in
    // m_CorrectionSmoothVelocity between calls, so a new or vanished target does not make the view
    // jump.
    extension->m_Offset =
        Vector3::SmoothDamp(extension->m_Offset, target, m_CorrectionSmoothVelocity, m_ClippingCorrectionSmoothTime,
                            std::numeric_limits<float>::infinity(), Engine::Time::deltaTime());
    const Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get();
    const Engine::Transform* lookTarget = camera != nullptr ? camera->LookAt() : nullptr;
    if (lookTarget != nullptr) {
        const Vector3 l = lookTarget->position();
        const float speedRatio = m_MaxVehicleVelocity > 0.0f ? CurrentVehicleVelocity() / m_MaxVehicleVelocity : 0.0f;
        // Moving the camera changes its line of sight to the target; this is the angle between the
        // lines before and after the offset. The speed factor is at least 1, so the angle is never
        // reduced.
        extension->m_AngleCorrection.x =
            CorrectionAngle(l - k, l - (k + extension->m_Offset)) * std::max(speedRatio, 1.0f);
    }
    return true;
}

// The strings are the keys under which values reach the members, so renaming one cuts it off from
// stored data. m_LookAtOffset has to be filled before Initialize, which copies it as the base
// offset.
void NormalRacingCameraState::DescribeFields(Engine::FieldTable<NormalRacingCameraState>& fields) {
    using S = NormalRacingCameraState;
    fields.Field("m_LookAheadTime", &S::m_LookAheadTime);
    fields.Field("m_ClippingCorrectionSmoothTime", &S::m_ClippingCorrectionSmoothTime);
    fields.Field("m_PlaneDetectionMargin", &S::m_PlaneDetectionMargin);
    fields.Field("m_CorrectionAmount", &S::m_CorrectionAmount);
    fields.Field("m_ResetCamera", &S::m_ResetCamera);
    fields.Field("m_ResetDuration", &S::m_ResetDuration);
    fields.Field("m_LookAtTargetGroup", &S::m_LookAtTargetGroup);
    fields.Field("m_VehicleLookAt", &S::m_VehicleLookAt);
    fields.Field("m_TrackPathLookAt", &S::m_TrackPathLookAt);
    fields.Field("m_TrackPathLookAtAheadDistance", &S::m_TrackPathLookAtAheadDistance);
    fields.Field("m_LookAtOffset", &S::m_LookAtOffset);
    fields.Field("m_MultiplayerCameraScreenY", &S::m_MultiplayerCameraScreenY);
    fields.Field("m_MultiplayerCameraDistance", &S::m_MultiplayerCameraDistance);
}

}  // namespace Tamsel::Racing
