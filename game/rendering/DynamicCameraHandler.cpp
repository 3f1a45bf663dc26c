/*
 * Turns a zoom between 0 and 1 into a rig camera distance and holds the follow target within
 * limits measured on the grid plane. Initialize supplies the grid, the brain and the framing body;
 * SetupCamera then probes the real camera for the two end distances and builds the clamp box.
 * Later zoom and target changes write to the framing body or the follow target and usually end in
 * the clamp, which reads the camera's present view. Measurements share one ray-to-plane helper,
 * and the grid's frame is asked for anew each time, since it may be absent.
 */
#include "game/rendering/DynamicCameraHandler.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Bounds.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/FramingTransposer.h"
#include "engine/rig/VirtualCamera.h"
#include "game/rendering/TRCameraOffsetExtension.h"

namespace Tamsel::Racing {

namespace {

/// Enabled: each requested value, or its default where it is negative; disabled: 0.
void SetAxes(bool enabled, std::array<float, 3> requested, std::array<float, 3> defaults,
             std::array<float*, 3> targets) {
    // A negative request stands for the default, while 0 is a real request. Enabled with {-1, 0.3,
    // 0} and defaults {0.1, 0.2, 0.4}, the targets become {0.1, 0.3, 0}.
    for (std::size_t i = 0; i < targets.size(); ++i)
        *targets[i] = enabled ? (requested[i] < 0.0f ? defaults[i] : requested[i]) : 0.0f;
}

/// The distance along the ray to the plane; false when the ray runs along it
/// or the plane lies behind.
bool DistanceToPlane(const Engine::Plane& plane, Engine::Vector3 origin, Engine::Vector3 direction, float& distance) {
    const float facing = Engine::Vector3::Dot(direction, plane.normal);
    // A ray parallel to the plane has no single meeting point, and the division below would be by
    // zero.
    if (Engine::Mathf::Approximately(facing, 0.0f)) return false;
    // Solves dot(normal, point) + plane.distance = 0 along the ray. With normal (0, 1, 0), plane
    // distance 0, an origin 10 up and a direction straight down, facing is -1 and the result is
    // -(10 + 0) / -1 = 10. The result counts in lengths of the direction, so it is a world
    // distance only for a unit direction.
    distance = -(Engine::Vector3::Dot(origin, plane.normal) + plane.distance) / facing;
    return distance > 0.0f;
}

}  // namespace

void DynamicCameraData::DescribeFields(Engine::FieldTable<DynamicCameraData>& f) {
    f.Field("m_GridAdditionalWidth", &DynamicCameraData::m_GridAdditionalWidth);
    f.Field("m_GridAdditionalDepth", &DynamicCameraData::m_GridAdditionalDepth);
    f.Field("m_CameraWidthAtMinimumZoom", &DynamicCameraData::m_CameraWidthAtMinimumZoom);
    f.Field("m_ZoomMultiplier", &DynamicCameraData::m_ZoomMultiplier);
    f.Field("m_ScreenOffsetX", &DynamicCameraData::m_ScreenOffsetX);
    f.Field("m_ScreenOffsetY", &DynamicCameraData::m_ScreenOffsetY);
    f.Field("m_DefaultZoom", &DynamicCameraData::m_DefaultZoom);
    f.Field("m_EmptyMapCameraLookAtGridWidthRatio", &DynamicCameraData::m_EmptyMapCameraLookAtGridWidthRatio);
    f.Field("m_EmptyMapCameraLookAtGridDepthRatio", &DynamicCameraData::m_EmptyMapCameraLookAtGridDepthRatio);
}

void DeviceDynamicCameraData::RatioDynamicCameraData::DescribeFields(Engine::FieldTable<RatioDynamicCameraData>& f) {
    f.Field("ScreenRatio", &RatioDynamicCameraData::ScreenRatio);
    f.Field("DynamicCameraData", &RatioDynamicCameraData::m_DynamicCameraData);
}

const DynamicCameraData& DeviceDynamicCameraData::GetDynamicCameraData() const {
    return GetDynamicCameraData(DeviceInfo::ScreenRatio(), DeviceInfo::IsTablet());
}

const DynamicCameraData& DeviceDynamicCameraData::GetDynamicCameraData(DeviceInfo::eScreenRatio ratio,
                                                                       bool isTablet) const {
    // The first matching entry wins, so a later duplicate of a ratio has no effect. The tablet
    // flag matters only when no entry matches. The result refers into this asset; SetupCamera
    // takes its own copy.
    for (const RatioDynamicCameraData& entry : m_RatioSpecificDynamicCameraDatas)
        if (entry.ScreenRatio == ratio) return entry.m_DynamicCameraData;
    return isTablet ? m_IpadCameraData : m_IphoneCameraData;
}

void DeviceDynamicCameraData::DescribeFields(Engine::FieldTable<DeviceDynamicCameraData>& f) {
    f.Field("m_RatioSpecificDynamicCameraDatas", &DeviceDynamicCameraData::m_RatioSpecificDynamicCameraDatas);
    f.Field("m_IpadCameraData", &DeviceDynamicCameraData::m_IpadCameraData);
    f.Field("m_IphoneCameraData", &DeviceDynamicCameraData::m_IphoneCameraData);
}

void DynamicCameraHandler::ScreenShotAnchorData::DescribeFields(Engine::FieldTable<ScreenShotAnchorData>& f) {
    f.Field("m_ScreenRatios", &ScreenShotAnchorData::m_ScreenRatios);
    f.Field("m_CameraAnchorTransform", &ScreenShotAnchorData::m_CameraAnchorTransform);
    f.Field("m_FOV", &ScreenShotAnchorData::m_FOV);
}

// Constructor and destructor are defined here, where the types that the header only
// forward-declares are complete.
DynamicCameraHandler::DynamicCameraHandler() = default;
DynamicCameraHandler::~DynamicCameraHandler() = default;

Engine::Rig::FramingTransposer* DynamicCameraHandler::Framing() const {
    // The body cached by Initialize comes first. Without it, before Initialize or after CleanUp,
    // the virtual camera is asked on each call, so the setters that go through here still reach a
    // body. Callers must handle null.
    if (Engine::Rig::FramingTransposer* framing = m_FramingDisposer.get()) return framing;
    const Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get();
    return camera != nullptr ? camera->GetRigComponent<Engine::Rig::FramingTransposer>() : nullptr;
}

void DynamicCameraHandler::Initialize(IBuilderCameraGrid* grid, Engine::Rig::CameraBrain* brain) {
    // Held as a plain pointer and not owned: the grid must outlive this use, until CleanUp drops
    // it.
    m_GridHandler = grid;
    m_ViewRigBrain = brain;
    Engine::Rig::VirtualCamera* camera = m_VirtualCamera.get();
    m_FramingDisposer = camera != nullptr ? camera->GetRigComponent<Engine::Rig::FramingTransposer>() : nullptr;
    if (camera != nullptr) camera->SetFollow(m_CameraMovementFollowTarget.get());
    if (const Engine::Rig::FramingTransposer* framing = m_FramingDisposer.get()) {
        // These are read from the body as it stands, so this must run before SetupCamera or any
        // dead zone or damping switch. Those overwrite the same fields, and their zeros would then
        // be cached as the defaults.
        m_DefaultDeadzoneWidth = framing->m_DeadZoneWidth;
        m_DefaultDeadzoneHeight = framing->m_DeadZoneHeight;
        m_DefaultDeadzoneDepth = framing->m_DeadZoneDepth;
        m_DefaultDampingX = framing->m_XDamping;
        m_DefaultDampingY = framing->m_YDamping;
        m_DefaultDampingZ = framing->m_ZDamping;
    }
    m_IsInitialized = true;
}

// The order matters. The record is copied first because the probe, the box margins and the offsets
// read it. The near distance derives from the far one: a far distance of 125 and a multiplier of 2
// give 62.5. The box must exist before the zoom is set, because that call clamps the target
// against it.
void DynamicCameraHandler::SetupCamera(const DynamicCameraData& cameraData) {
    m_CurrentCameraData = cameraData.Clone();
    FindInitialZoom();
    m_MaxZoom = m_MinZoom / m_CurrentCameraData.m_ZoomMultiplier;
    SetupClampCollider();
    SetCameraZoom(m_CurrentCameraData.m_DefaultZoom, true);
    SetDeadZoneEnabled(false);
    SetScreenOffsets(NaN, NaN);
}

Engine::Vector3 DynamicCameraHandler::GridPointAtViewport(float x, float y, bool& hit) const {
    // The flag separates a miss from a ray that really meets the plane at the world origin, as
    // both return the zero vector. A missing camera or grid frame counts as a miss too.
    hit = false;
    const Engine::Camera* camera = m_Camera.get();
    const std::optional<IBuilderCameraGrid::GridFrame> frame =
        m_GridHandler != nullptr ? m_GridHandler->Frame() : std::nullopt;
    if (camera == nullptr || !frame) return Engine::Vector3::zero;
    // Viewport coordinates run from (0, 0) at the bottom left to (1, 1) at the top right, unlike
    // the screen offsets, whose y starts at the top.
    const Engine::Ray ray = camera->ViewportPointToRay(Engine::Vector3(x, y, 0.0f));
    float distance = 0.0f;
    if (!DistanceToPlane(frame->plane, ray.origin, ray.direction, distance)) return Engine::Vector3::zero;
    hit = true;
    return ray.origin + ray.direction * distance;
}

void DynamicCameraHandler::FindInitialZoom() {
    Engine::Camera* camera = m_Camera.get();
    const std::optional<IBuilderCameraGrid::GridFrame> frame =
        m_GridHandler != nullptr ? m_GridHandler->Frame() : std::nullopt;
    if (camera == nullptr || !frame) {
        Engine::Debug::LogWarning("DynamicCameraHandler: no camera or grid to measure the zoom; the distances stay",
                                  this);
        return;
    }
    Engine::Transform* cameraTransform = camera->transform();
    // Moves the real camera back along its own view so that the grid centre lies exactly the probe
    // distance ahead. The rotation is kept, so the width measured below belongs to the current
    // viewing angle.
    cameraTransform->setPosition(frame->centre - cameraTransform->forward() * ZOOM_COMPARISON_VALUE);
    bool leftHit = false;
    bool rightHit = false;
    // Opposite corners are used, top left and bottom right, and only their x values count, so the
    // span is a width along the world x axis.
    const float left = GridPointAtViewport(0.0f, 1.0f, leftHit).x;
    const float right = GridPointAtViewport(1.0f, 0.0f, rightHit).x;
    const float span = right - left;
    // Both corners off the plane (or a view with no width) would divide by
    // zero: the earlier distances are the better guess.
    if (!std::isfinite(span) || Engine::Mathf::Approximately(span, 0.0f)) {
        Engine::Debug::LogWarning("DynamicCameraHandler: the zoom probe saw no width of the grid; the distances stay",
                                  this);
        return;
    }
    // Seen width grows in proportion to distance, so one probe is enough. If the probe at 250 sees
    // a width of 300 and the record asks for 150, the distance is 150 / 300 * 250 = 125.
    m_MinZoom = m_CurrentCameraData.m_CameraWidthAtMinimumZoom / span * ZOOM_COMPARISON_VALUE;
}

void DynamicCameraHandler::SetupClampCollider() {
    // The box is added once and then reused, so later setups only resize it.
    if (m_ClampCollider.get() == nullptr) {
        Engine::BoxCollider* box = gameObject()->AddComponent<Engine::BoxCollider>();
        box->setEnabled(false);  // a box only: no query may hit it
        m_ClampCollider = box;
    }
    const std::optional<IBuilderCameraGrid::GridFrame> frame =
        m_GridHandler != nullptr ? m_GridHandler->Frame() : std::nullopt;
    if (!frame) return;
    Engine::BoxCollider* box = m_ClampCollider.get();
    // The margin counts on both sides: 12 tiles of width 10 with a margin of 20 give 12 * 10 + 2 *
    // 20 = 160. The height of 1 plays no part in the clamp, which uses only x and z.
    box->setSize(Engine::Vector3(
        frame->tileSize.x * static_cast<float>(frame->width) + 2.0f * m_CurrentCameraData.m_GridAdditionalWidth, 1.0f,
        frame->tileSize.z * static_cast<float>(frame->depth) + 2.0f * m_CurrentCameraData.m_GridAdditionalDepth));
    const Engine::Vector3 centre = frame->centre + Engine::Vector3(0.0f, 0.5f, -0.5f);
    // A collider's centre is in local space, while the grid's is in world space.
    // ClampCameraInsideLimits converts it back the same way.
    box->setCenter(transform()->InverseTransformPoint(centre));
    // Starts the view from the middle of the grid; the clamp that follows in SetupCamera then
    // begins inside the limits.
    if (Engine::Transform* target = m_CameraMovementFollowTarget.get()) target->setPosition(centre);
}

// Afterwards the grid measurements take their fallbacks: GetCurrentZoom gives 0 and
// GetCurrentDistance the framing body's distance. The clamp box and the current record stay.
void DynamicCameraHandler::CleanUp() {
    m_GridHandler = nullptr;
    m_FramingDisposer = nullptr;
    m_ViewRigBrain = nullptr;
}

void DynamicCameraHandler::SetDeadZoneEnabled(bool enabled, float width, float height, float depth) {
    if (Engine::Rig::FramingTransposer* framing = Framing())
        SetAxes(enabled, {width, height, depth},
                {m_DefaultDeadzoneWidth, m_DefaultDeadzoneHeight, m_DefaultDeadzoneDepth},
                {&framing->m_DeadZoneWidth, &framing->m_DeadZoneHeight, &framing->m_DeadZoneDepth});
}

void DynamicCameraHandler::SetDampingEnabled(bool enabled, float x, float y, float z) {
    if (Engine::Rig::FramingTransposer* framing = Framing())
        SetAxes(enabled, {x, y, z}, {m_DefaultDampingX, m_DefaultDampingY, m_DefaultDampingZ},
                {&framing->m_XDamping, &framing->m_YDamping, &framing->m_ZDamping});
}

void DynamicCameraHandler::SetCameraTargetPosition(Engine::Vector3 point, bool ignoreClampCollider) {
    if (Engine::Transform* target = m_CameraMovementFollowTarget.get()) target->setPosition(point);
    // The clamp runs after the move because it corrects the target's position in place. A caller
    // that skips it can leave the target outside the box until the next clamped call.
    if (!ignoreClampCollider) ClampCameraInsideLimits();
}

void DynamicCameraHandler::SetCameraZoom(float zoom, bool refreshCameraPosition) {
    m_CurrentZoom = std::clamp(zoom, 0.0f, 1.0f);
    // Blends from the near distance at zoom 1 to the far one at zoom 0. With 62.5 and 125, zoom
    // 0.25 gives 62.5 + 0.75 * 62.5 = 109.375. Input outside 0 to 1 lands on the nearer end.
    m_FixedDistanceTarget = m_MaxZoom + std::clamp(1.0f - zoom, 0.0f, 1.0f) * (m_MinZoom - m_MaxZoom);
    if (Engine::Rig::FramingTransposer* framing = Framing()) framing->m_CameraDistance = m_FixedDistanceTarget;
    // Sets the target to where it already is, purely to run the clamp again.
    if (refreshCameraPosition) SetCameraTargetPosition(CurrentCameraPosition(), false);
}

void DynamicCameraHandler::SetScreenOffsets(float screenX, float screenY) {
    // NaN marks an omitted offset because any ordinary number, 0 and negatives included, could be
    // a real one. The test must be isnan, as NaN never compares equal to itself.
    if (std::isnan(screenX)) screenX = m_CurrentCameraData.m_ScreenOffsetX;
    if (std::isnan(screenY)) screenY = m_CurrentCameraData.m_ScreenOffsetY;
    if (Engine::Rig::FramingTransposer* framing = Framing()) {
        framing->m_ScreenX = screenX;
        framing->m_ScreenY = screenY;
    }
    // Screen y counts down from the top and viewport y up from the bottom, so a screen y of 0.25
    // is stored as 0.75. This is kept even when there is no framing body.
    m_CameraViewPort = Engine::Vector3(screenX, 1.0f - screenY, 0.0f);
}

void DynamicCameraHandler::ClampCameraInsideLimits() {
    Engine::Transform* target = m_CameraMovementFollowTarget.get();
    const Engine::BoxCollider* box = m_ClampCollider.get();
    if (target == nullptr || box == nullptr) return;
    bool hit = false;
    const Engine::Vector3 topRight = GridPointAtViewport(1.0f, 1.0f, hit);
    const Engine::Vector3 bottomLeft = GridPointAtViewport(0.0f, 0.0f, hit);
    const float spanX = topRight.x - bottomLeft.x;
    const float spanZ = topRight.z - bottomLeft.z;
    const Engine::Rig::FramingTransposer* framing = Framing();
    const float deadZoneWidth = framing != nullptr ? framing->m_DeadZoneWidth : 0.0f;
    const float deadZoneHeight = framing != nullptr ? framing->m_DeadZoneHeight : 0.0f;
    const Engine::Vector3 size = box->size();
    // The target may move by half of what the box has left beyond the view. A box width of 140, a
    // view of 100 and a dead zone of 0.2 leave 140 - 100 * 0.8 = 60, so 30 to each side. A view
    // wider than the box gives 0 and pins the target to the centre. The zero height also holds the
    // target at the centre's height.
    const Engine::Vector3 halfExtents(std::max(size.x - spanX * (1.0f - deadZoneWidth), 0.0f) / 2.0f, 0.0f,
                                      std::max(size.z - spanZ * (1.0f - deadZoneHeight), 0.0f) / 2.0f);
    Engine::Bounds limits;
    limits.center = transform()->TransformPoint(box->center());
    limits.extents = halfExtents;
    target->setPosition(limits.ClosestPoint(target->position()));
}

// Measures where the camera is now, so it can differ from CurrentZoom, which holds the requested
// value, until the rig has moved the camera there.
float DynamicCameraHandler::GetCurrentZoom() const {
    float distance = 0.0f;
    const Engine::Camera* camera = m_Camera.get();
    const std::optional<IBuilderCameraGrid::GridFrame> frame =
        m_GridHandler != nullptr ? m_GridHandler->Frame() : std::nullopt;
    if (camera == nullptr || !frame) return 0.0f;
    const Engine::Transform* view = camera->transform();
    if (!DistanceToPlane(frame->plane, view->position(), view->forward().normalized(), distance)) return 0.0f;
    // The inverse of the blend in SetCameraZoom: with 62.5 and 125, a distance of 109.375 gives 1
    // - 46.875 / 62.5 = 0.25. A camera farther out than the zoom 0 distance yields a negative
    // value.
    return 1.0f - (distance - m_MaxZoom) / (m_MinZoom - m_MaxZoom);
}

float DynamicCameraHandler::GetCurrentDistance() const {
    float distance = 0.0f;
    const Engine::Camera* camera = m_Camera.get();
    const std::optional<IBuilderCameraGrid::GridFrame> frame =
        m_GridHandler != nullptr ? m_GridHandler->Frame() : std::nullopt;
    if (camera != nullptr && frame) {
        const Engine::Transform* view = camera->transform();
        if (DistanceToPlane(frame->plane, view->position(), view->forward().normalized(), distance)) return distance;
    }
    return GetCameraDistance();
}

void DynamicCameraHandler::SetCameraDistance(float distance) {
    // Bypasses the zoom: CurrentZoom keeps its value, and the next SetCameraZoom replaces this
    // distance.
    if (Engine::Rig::FramingTransposer* framing = Framing()) framing->m_CameraDistance = distance;
}

float DynamicCameraHandler::GetCameraDistance() const {
    const Engine::Rig::FramingTransposer* framing = Framing();
    return framing != nullptr ? framing->m_CameraDistance : 0.0f;
}

void DynamicCameraHandler::TakeScreenShot() {
    // The brain drives this camera, so it has to be off before the camera is placed by hand, or it
    // would move it away again.
    if (Engine::Rig::CameraBrain* brain = m_ViewRigBrain.get()) brain->setEnabled(false);
    Engine::Camera* camera = m_Camera.get();
    if (camera == nullptr) return;
    // Each call saves the present FOV, so ResetFOV belongs between two screenshots; otherwise the
    // screenshot's own FOV would be saved.
    m_BeforeScreenshotFOV = camera->fieldOfView;
    const DeviceInfo::eScreenRatio ratio = DeviceInfo::ScreenRatio();
    const ScreenShotAnchorData* chosen = nullptr;
    for (const ScreenShotAnchorData& anchor : m_ScreenShotAnchorDatas)
        if (std::find(anchor.m_ScreenRatios.begin(), anchor.m_ScreenRatios.end(), ratio) !=
            anchor.m_ScreenRatios.end()) {
            chosen = &anchor;
            break;
        }
    // A matching entry without an anchor transform is replaced as a whole, so its FOV is not used
    // either.
    if (chosen == nullptr || chosen->CameraAnchorTransform() == nullptr) chosen = &m_FallBackScreenShotAnchorData;
    camera->fieldOfView = chosen->FOV();
    Engine::Transform* view = camera->transform();
    // The false keeps the local values instead of the world pose; the resets below then put the
    // camera exactly on the anchor.
    view->SetParent(chosen->CameraAnchorTransform(), false);
    view->setLocalPosition(Engine::Vector3::zero);
    view->setLocalRotation(Engine::Quaternion::identity);
    view->setLocalScale(Engine::Vector3::one);
}

void DynamicCameraHandler::ResetFOV() {
    // Before any screenshot the saved value is the header's initial 60, not the camera's own FOV.
    if (Engine::Camera* camera = m_Camera.get()) camera->fieldOfView = m_BeforeScreenshotFOV;
}

void DynamicCameraHandler::ReenableBrain() {
    if (Engine::Rig::CameraBrain* brain = m_ViewRigBrain.get()) brain->setEnabled(true);
}

Engine::Vector3 DynamicCameraHandler::CurrentCameraPosition() const {
    // The position is the follow target's point on the ground, not the place of the camera itself.
    const Engine::Transform* target = m_CameraMovementFollowTarget.get();
    return target != nullptr ? target->position() : Engine::Vector3();
}

void DynamicCameraHandler::DescribeFields(Engine::FieldTable<DynamicCameraHandler>& f) {
    f.Field("m_Camera", &DynamicCameraHandler::m_Camera);
    f.Field("m_VirtualCamera", &DynamicCameraHandler::m_VirtualCamera);
    f.Field("m_CameraMovementFollowTarget", &DynamicCameraHandler::m_CameraMovementFollowTarget);
    f.Field("m_CameraOffsetExtension", &DynamicCameraHandler::m_CameraOffsetExtension);
    f.Field("m_ScreenShotAnchorDatas", &DynamicCameraHandler::m_ScreenShotAnchorDatas);
    f.Field("m_FallBackScreenShotAnchorData", &DynamicCameraHandler::m_FallBackScreenShotAnchorData);
    f.Field("m_DebugCameraData", &DynamicCameraHandler::m_DebugCameraData);
    f.Field("m_CurrentCameraData", &DynamicCameraHandler::m_CurrentCameraData);
    // The box can thus arrive already set, which is why SetupClampCollider looks for one before
    // adding its own. The probed distances and cached defaults are not listed; they are worked out
    // at run time.
    f.Field("m_ClampCollider", &DynamicCameraHandler::m_ClampCollider);
}

}  // namespace Tamsel::Racing
