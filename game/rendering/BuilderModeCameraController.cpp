/*
 * Turns selections, drags and framing requests into commands for the dynamic camera handler: a
 * target position, a dead zone, damping and a zoom, where a smaller zoom shows more. The grid has
 * to be set before Initialize, which creates the outline; ActivateCamera then registers this
 * object with the touch system and the grid, and CleanUp withdraws it again. Footprints and touch
 * bounds read from the grid are turned into zoom values. The grid, handler and shake source are
 * raw or optional references, so methods test them before use.
 */
#include "game/rendering/BuilderModeCameraController.h"

#include <algorithm>
#include <cmath>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/rig/CameraBrain.h"
#include "engine/rig/ImpulseSource.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/services/RacingServices.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "game/rendering/Highlight.h"
#include "game/rendering/PostProcessCamera.h"
#include "game/rendering/TRCameraOffsetExtension.h"
#include "game/rendering/VFXHandler.h"

namespace Tamsel::Racing {

namespace {

// Means "no value" in two places: a piece that asks for no minimum zoom, and a shake without a
// velocity of its own.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

}  // namespace

BuilderModeCameraController::BuilderModeCameraController() = default;
BuilderModeCameraController::~BuilderModeCameraController() = default;

DynamicCameraHandler* BuilderModeCameraController::GetDynamicCameraHandler() const {
    return m_DynamicCameraHandler.get();
}

void BuilderModeCameraController::SetDynamicCameraHandler(Racing::DynamicCameraHandler* handler) {
    m_DynamicCameraHandler = handler;
}

void BuilderModeCameraController::SetDefaultDynamicCameraData(std::shared_ptr<DeviceDynamicCameraData> data) {
    m_DefaultDynamicCameraData = std::move(data);
}

void BuilderModeCameraController::SetShakeSource(Engine::Rig::ImpulseSource* source) { m_ShakeSource = source; }

void BuilderModeCameraController::SetAboveHighlightCamera(Engine::Camera* camera) { m_AboveHighlightCamera = camera; }

// The raw pointer alone can't tell that its object is gone, so it is handed out only while the
// component reference taken in FollowGridObject still resolves.
GridObject* BuilderModeCameraController::GridObjectToFollow() const {
    return m_FollowedComponent.get() != nullptr ? m_GridObjectToFollow : nullptr;
}

void BuilderModeCameraController::HighlightRenderers(const std::vector<Engine::Renderer*>* meshRenderers,
                                                     const std::vector<Engine::Renderer*>* skinnedMeshRenderers) {
    // The outline exists only between Initialize and CleanUp; outside that span the request is
    // dropped.
    if (m_Highlight) m_Highlight->SetTargets(meshRenderers, skinnedMeshRenderers);
}

void BuilderModeCameraController::Initialize(const ParameterDictionary& initParameters) {
    BaseCameraController::Initialize(initParameters);
    Engine::Rig::CameraBrain* brain = ViewRig();
    // A rig brain set explicitly wins; otherwise the one on the main camera's own object is used,
    // and null is passed on if there is neither.
    if (brain == nullptr && MainCamera() != nullptr) brain = MainCamera()->GetComponent<Engine::Rig::CameraBrain>();
    if (Racing::DynamicCameraHandler* handler = m_DynamicCameraHandler.get()) {
        // The handler gets its grid and brain before the framing record is applied to it through
        // SetDynamicCameraData.
        handler->Initialize(m_SceneGrid, brain);
        SetDynamicCameraData(nullptr);
    }
    m_Highlight = std::make_unique<Rendering::Highlights::Highlight>(GameConstants::LayerInfo::LayerNames::HIGHLIGHT);
    m_IsInitialized = true;
}

// Picks the record in the order argument, device default, then the handler's current one. The
// handler is given a clone, so later changes it makes do not reach the shared device asset.
void BuilderModeCameraController::SetDynamicCameraData(const Racing::DynamicCameraData* data) {
    Racing::DynamicCameraHandler* handler = m_DynamicCameraHandler.get();
    if (handler == nullptr) return;
    if (data == nullptr && m_DefaultDynamicCameraData) data = &m_DefaultDynamicCameraData->GetDynamicCameraData();
    // Without a device asset the record set in the scene serves.
    handler->SetupCamera(data != nullptr ? data->Clone() : handler->CurrentCameraData().Clone());
}

// The flag records what was last asked for, even when there is no grid to register with.
void BuilderModeCameraController::ListenToSelection(bool listen) {
    if (m_SceneGrid != nullptr) m_SceneGrid->ListenToSelection(this, listen);
    m_IsListeningToSelection = listen;
}

void BuilderModeCameraController::ActivateCamera() {
    BaseCameraController::ActivateCamera();
    // The touch manager may not exist, and asking for its instance is avoided in that case.
    if (Engine::Camera* camera = MainCamera(); camera != nullptr && !Input::TouchManager::IsInstanceNull()) {
        Input::TouchManager* touches = Input::TouchManager::Instance();
        // Activating twice must not enter the same camera twice.
        if (!touches->HasCamera(camera)) touches->AddCamera(camera);
    }
    ListenToSelection(true);
    if (m_SceneGrid != nullptr) {
        m_SceneGrid->RegisterDeselectBehaviour(this, true);
        m_SceneGrid->AssignTouchCameraHandler(m_DynamicCameraHandler.get());
    }
    m_IsRegisteredAsDeselectBehaviour = true;
}

// Mirrors ActivateCamera step by step; whatever is registered there has to be withdrawn here, or
// the grid would keep calling an inactive controller.
void BuilderModeCameraController::DeactivateCamera() {
    BaseCameraController::DeactivateCamera();
    if (Engine::Camera* camera = MainCamera(); camera != nullptr && !Input::TouchManager::IsInstanceNull())
        Input::TouchManager::Instance()->RemoveCamera(camera);
    ListenToSelection(false);
    if (m_SceneGrid != nullptr) {
        m_SceneGrid->RegisterDeselectBehaviour(this, false);
        m_SceneGrid->AssignTouchCameraHandler(nullptr);
    }
    m_IsRegisteredAsDeselectBehaviour = false;
}

void BuilderModeCameraController::CleanUp() {
    // Comes first so that the grid lets go of the camera handler before that handler is cleaned
    // up.
    DeactivateCamera();
    if (Racing::DynamicCameraHandler* handler = m_DynamicCameraHandler.get()) handler->CleanUp();
    if (Rendering::PostProcess::PostProcessCamera* postProcess = PostProcessCamera()) postProcess->CleanUp();
    m_GridObjectToFollow = nullptr;
    m_FollowedComponent = nullptr;
    // Must precede the reset below: once the outline object is gone, HighlightRenderers does
    // nothing and the renderers would stay outlined.
    HighlightRenderers(nullptr);
    m_Highlight.reset();
    m_IsInitialized = false;
    BaseCameraController::CleanUp();
}

void BuilderModeCameraController::UpdateCamera(float deltaTime) {
    BaseCameraController::UpdateCamera(deltaTime);
    if (Racing::DynamicCameraHandler* handler = m_DynamicCameraHandler.get()) handler->UpdateCamera(deltaTime);
    // The highlight camera copies the main camera's field of view after the handler's update, so
    // both draw with the same angle.
    if (Engine::Camera* above = m_AboveHighlightCamera.get(); above != nullptr && MainCamera() != nullptr)
        above->fieldOfView = MainCamera()->fieldOfView;
    // Following goes through the same path as dragging, so switching off
    // m_UpdateCameraPositionOnGridObjectDrag also stops the camera from following.
    if (GridObject* followed = GridObjectToFollow()) MoveCameraTowardGridObject(followed);
}

// --- Selection, drag and drop

void BuilderModeCameraController::HighlightGridObject(GridObject* gridObject) {
    if (!m_Highlight || gridObject == nullptr || m_SceneGrid == nullptr) return;
    std::vector<Engine::Renderer*> meshes;
    std::vector<Engine::Renderer*> skinned;
    m_SceneGrid->HighlightRenderers(*gridObject, meshes, skinned);
    HighlightRenderers(&meshes, &skinned);
}

void BuilderModeCameraController::OnGridObjectSelected(GridObject* gridObject) {
    if (!m_Highlight || gridObject == nullptr) return;
    HighlightGridObject(gridObject);
    if (Racing::DynamicCameraHandler* handler = m_DynamicCameraHandler.get()) {
        // Damping and the wide dead zone are in place before the drag begins, so the first drag
        // moves already use them.
        handler->SetDampingEnabled(true);
        handler->SetDeadZoneEnabled(true, DRAGGED_DEADZONE_WIDTH, DRAGGED_DEADZONE_HEIGHT, -1.0f);
    }
    // Only zooms out if the piece is large enough to ask for it; small pieces leave the zoom as it
    // is.
    SetMinimumZoom(gridObject);
    if (VFXHandler* effects = RacingServices::Get<VFXHandler>(); effects != nullptr && m_SceneGrid != nullptr)
        effects->SetHighlightDefaultColour(VFXHandler::eHighlightRequestType::NONE,
                                           m_SceneGrid->AsComponent(*gridObject));
}

void BuilderModeCameraController::OnGridObjectDragMoved(GridObject* gridObject) {
    // The renderers are collected anew on each move, so the outline matches what the grid reports
    // for the piece at that time.
    HighlightGridObject(gridObject);
    MoveCameraTowardGridObject(gridObject);
}

void BuilderModeCameraController::MoveCameraTowardGridObject(GridObject* gridObject) {
    if (!m_UpdateCameraPositionOnGridObjectDrag || gridObject == nullptr || m_SceneGrid == nullptr) return;
    if (Racing::DynamicCameraHandler* handler = m_DynamicCameraHandler.get())
        handler->SetCameraTargetPosition(m_SceneGrid->Position(*gridObject), false);
}

bool BuilderModeCameraController::OnGridObjectDeselected(GridObject* /*gridObject*/) {
    HighlightRenderers(nullptr);
    return false;
}

void BuilderModeCameraController::OnPostProcessGridObjectDeselected(GridObject* gridObject) {
    if (!m_UpdateCameraPositionOnGridObjectDrag) return;
    // The narrower dead zone is set before the target, so a dropped piece that was tolerated near
    // the edge during the drag can now pull the view toward itself.
    if (Racing::DynamicCameraHandler* handler = m_DynamicCameraHandler.get())
        handler->SetDeadZoneEnabled(true, DESELECTED_DEADZONE_WIDTH, DESELECTED_DEADZONE_HEIGHT, -1.0f);
    MoveCameraTowardGridObject(gridObject);
}

// --- Zoom for large pieces

float BuilderModeCameraController::MinimumZoomForSpans(float spanX, float spanZ) {
    // Tested with a tolerance because the spans come from divided float positions. This case must
    // come first only in meaning, not in effect: a span of 3 never passes the 3.75 test below.
    if (Engine::Mathf::Approximately(spanX, 3.0f) && Engine::Mathf::Approximately(spanZ, 3.0f)) return 0.75f;
    // One long side is enough: a 1 x 4 piece gets 0.5, while 2 x 3 falls through to NaN and keeps
    // the current zoom.
    if (spanX > 3.75f || spanZ > 3.75f) return 0.5f;
    return kNaN;
}

float BuilderModeCameraController::GetMinimumZoom(GridObject* gridObject) const {
    if (gridObject == nullptr || m_SceneGrid == nullptr) return kNaN;
    const std::vector<Engine::Vector3> positions = m_SceneGrid->OccupiedGridPositions(*gridObject);
    const std::optional<IBuilderCameraGrid::GridFrame> frame = m_SceneGrid->Frame();
    // The tile width is the divisor below, so a missing frame or a width of zero or less ends
    // here.
    if (positions.empty() || !frame || frame->tileSize.x <= 0.0f) return kNaN;
    Engine::Vector3 low = positions.front();
    Engine::Vector3 high = positions.front();
    for (const Engine::Vector3& position : positions) {
        low = Engine::Vector3::Min(low, position);
        high = Engine::Vector3::Max(high, position);
    }
    const float tile = frame->tileSize.x;
    // Positions mark tiles, not their edges, hence the added 1. With tiles 2 wide and positions
    // from x 4 to x 8, the span is (8 - 4) / 2 + 1 = 3 tiles. The z span is divided by the same
    // tile width.
    return MinimumZoomForSpans((high.x - low.x) / tile + 1.0f, (high.z - low.z) / tile + 1.0f);
}

void BuilderModeCameraController::SetMinimumZoom(GridObject* gridObject) {
    const float minimum = GetMinimumZoom(gridObject);
    Racing::DynamicCameraHandler* handler = m_DynamicCameraHandler.get();
    if (std::isnan(minimum) || handler == nullptr) return;
    // Compares with the zoom being headed for, not the one on screen. A minimum of 0.75 lowers a
    // target of 0.9 but leaves one of 0.6 untouched.
    if (minimum < handler->CurrentZoomTarget()) handler->SetCameraZoom(minimum, true);
}

// --- Framing pieces

Engine::Bounds BuilderModeCameraController::GetGridObjectBounds(GridObject* first,
                                                                const GridObjectPredicate& predicate) const {
    if (m_SceneGrid == nullptr) return {};
    if (first == nullptr) first = m_SceneGrid->StartPiece();
    if (first == nullptr) return {};
    const std::optional<Engine::Bounds> firstBounds = m_SceneGrid->TouchBounds(*first);
    Engine::Bounds bounds;
    // The box starts as a point at the first piece and grows from there, so that point stays
    // inside it even if the predicate rejects the piece.
    bounds.center = firstBounds ? firstBounds->center : m_SceneGrid->Position(*first);
    int enclosed = 0;
    m_SceneGrid->ForEachFramedPiece([&](GridObject& gridObject) {
        // An empty predicate accepts every piece; calling it unchecked would throw.
        if (predicate && !predicate(gridObject)) return;
        if (const std::optional<Engine::Bounds> touchBounds = m_SceneGrid->TouchBounds(gridObject)) {
            bounds.Encapsulate(*touchBounds);
            // Pieces without touch bounds neither enlarge the box nor count.
            ++enclosed;
        }
    });
    // With at most one piece enclosed the size is dropped and only the centre kept, so
    // SetGridDynamicZoom computes a fraction of 0 and zooms fully in.
    if (enclosed <= 1) bounds.extents = Engine::Vector3::zero;
    return bounds;
}

Engine::Vector3 BuilderModeCameraController::RecalculateTargetPositionAroundGridObject(
    Engine::Vector3 /*targetPosition*/, GridObject* gridObject) const {
    // Without a piece to centre on, the middle of the whole framed track is the answer.
    if (gridObject == nullptr || m_SceneGrid == nullptr) return GetGridObjectBounds(nullptr, {}).center;
    const Racing::DynamicCameraHandler* handler = m_DynamicCameraHandler.get();
    const float halfWidth = handler != nullptr ? handler->CurrentCameraData().m_CameraWidthAtMinimumZoom / 2.0f : 0.0f;
    const float x = m_SceneGrid->Position(*gridObject).x;
    // Keeps only pieces within half a camera width on either side in x, whatever their z. For a
    // piece at x 5 and a width of 20, those from x -5 to x 15 count, both ends included.
    return GetGridObjectBounds(gridObject,
                               [this, x, halfWidth](const GridObject& other) {
                                   const float otherX = m_SceneGrid->Position(other).x;
                                   return otherX >= x - halfWidth && otherX <= x + halfWidth;
                               })
        .center;
}

void BuilderModeCameraController::TriggerDynamicZoom(GridObject* gridObject) {
    SetGridDynamicZoom(gridObject, DYNAMIC_ZOOM_DAMPING);
}

void BuilderModeCameraController::TriggerDynamicZoom(GridObject* gridObject, const Engine::Bounds& bounds) {
    SetGridDynamicZoom(gridObject, DYNAMIC_ZOOM_DAMPING, bounds);
}

void BuilderModeCameraController::SetGridDynamicZoom(GridObject* target, float damping) {
    SetGridDynamicZoom(target, damping, GetGridObjectBounds(nullptr, {}));
}

void BuilderModeCameraController::SetGridDynamicZoom(GridObject* target, float damping, const Engine::Bounds& bounds) {
    Racing::DynamicCameraHandler* handler = m_DynamicCameraHandler.get();
    if (handler == nullptr) return;
    const std::optional<IBuilderCameraGrid::GridFrame> frame =
        m_SceneGrid != nullptr ? m_SceneGrid->Frame() : std::nullopt;
    // The share of the view the box needs, as the larger of its x and z shares. Without a frame it
    // stays 0, which gives a zoom of 1.
    float fraction = 0.0f;
    if (frame) {
        // The width is capped at what the camera can show at minimum zoom. With 30 tiles of 2
        // units and a cap of 40, a box with an x extent of 10 needs 2 * 10 / 40 = 0.5.
        const float width = std::min(frame->tileSize.x * static_cast<float>(frame->width),
                                     handler->CurrentCameraData().m_CameraWidthAtMinimumZoom);
        const float depth = frame->tileSize.z * static_cast<float>(frame->depth);
        // A grid without width or depth has nothing to fit against.
        if (width > 0.0f) fraction = std::max(fraction, 2.0f * bounds.extents.x / width);
        if (depth > 0.0f) fraction = std::max(fraction, 2.0f * bounds.extents.z / depth);
    }
    handler->SetDeadZoneEnabled(false);
    handler->SetDampingEnabled(true, damping, damping, damping);
    // A given piece moves only the aim; the zoom still comes from the bounds.
    const Engine::Vector3 aim =
        target != nullptr && m_SceneGrid != nullptr ? m_SceneGrid->Position(*target) : bounds.center;
    handler->SetCameraTargetPosition(aim, false);
    handler->SetDeadZoneEnabled(false);
    // Turns the share into a zoom: 0.75 becomes 0.25, and a box larger than the measured area is
    // held at 0 instead of going negative.
    handler->SetCameraZoom(std::clamp(1.0f - fraction, 0.0f, 1.0f), true);
}

// Zero damping on all three axes is what sets this apart from TriggerDynamicZoom, and without a
// target the aim is the centre of the framed pieces.
void BuilderModeCameraController::SnapToFull() { SetGridDynamicZoom(nullptr, 0.0f); }

// --- Following

void BuilderModeCameraController::FollowGridObject(GridObject* objectToFollow) {
    m_GridObjectToFollow = objectToFollow;
    // Without a grid there is no component to watch, so GridObjectToFollow reports null and
    // nothing is followed.
    m_FollowedComponent =
        objectToFollow != nullptr && m_SceneGrid != nullptr ? m_SceneGrid->AsComponent(*objectToFollow) : nullptr;
    // Selection callbacks are off while following, since a selected or dragged piece would set its
    // own target and compete with the followed one.
    if (objectToFollow != nullptr) ListenToSelection(false);
}

void BuilderModeCameraController::StopFollowingGridObject() {
    m_GridObjectToFollow = nullptr;
    m_FollowedComponent = nullptr;
    // The selection callbacks exist only while the camera is active.
    if (IsActivated()) {
        // Withdrawn before it is added, because this may be called when nothing was followed and
        // the listener is still registered.
        ListenToSelection(false);
        ListenToSelection(true);
    }
}

// --- Shakes

void BuilderModeCameraController::TriggerCameraShake(Engine::Vector3 velocity, float duration) {
    Engine::Rig::ImpulseSource* source = m_ShakeSource.get();
    if (source == nullptr) return;
    // Written into the source's own definition, so the duration stays there until the next shake
    // replaces it.
    source->m_ImpulseDefinition.m_TimeEnvelope.m_SustainTime = duration;
    // A single NaN part is enough to fall back to the default impulse, as a partly valid velocity
    // can't be used.
    if (std::isnan(velocity.x) || std::isnan(velocity.y) || std::isnan(velocity.z))
        source->GenerateImpulse();
    else
        source->GenerateImpulse(velocity);
}

void BuilderModeCameraController::TriggerCameraShake(float duration) {
    TriggerCameraShake(Engine::Vector3(kNaN, kNaN, kNaN), duration);
}

// --- The post-update notice

void BuilderModeCameraController::AddOnCameraPostUpdate(const PostUpdateHandler& handler) {
    // Prefers the handler's offset extension; the own list, run from LateUpdate, is used only if
    // there is none at this moment.
    const Racing::DynamicCameraHandler* camera = m_DynamicCameraHandler.get();
    if (Cameras::TRCameraOffsetExtension* extension = camera != nullptr ? camera->CameraOffsetExtension() : nullptr) {
        extension->AddOnPostUpdate(handler);  // removes the same handler first
        return;
    }
    // Erasing first keeps a handler single and moves a repeated one to the end of the calling
    // order.
    std::erase(m_OwnPostUpdate, handler);
    m_OwnPostUpdate.push_back(handler);
}

void BuilderModeCameraController::RemoveOnCameraPostUpdate(const PostUpdateHandler& handler) {
    const Racing::DynamicCameraHandler* camera = m_DynamicCameraHandler.get();
    if (Cameras::TRCameraOffsetExtension* extension = camera != nullptr ? camera->CameraOffsetExtension() : nullptr)
        extension->RemoveOnPostUpdate(handler);
    // Both places are searched, since the extension may have appeared after the handler was put on
    // the own list.
    std::erase(m_OwnPostUpdate, handler);
}

void BuilderModeCameraController::LateUpdate() {
    // Iterating over a copy keeps the loop valid when a callback changes the list. A handler
    // removed during the round is still called in it, and one added waits for the next; the
    // returned bool is ignored.
    const std::vector<PostUpdateHandler> handlers = m_OwnPostUpdate;  // a handler may remove itself
    for (const PostUpdateHandler& handler : handlers) (void)handler();
}

void BuilderModeCameraController::DescribeFields(Engine::FieldTable<BuilderModeCameraController>& fields) {
    fields.Field("m_DynamicCameraHandler", &BuilderModeCameraController::m_DynamicCameraHandler);
    fields.Field("m_ShakeSource", &BuilderModeCameraController::m_ShakeSource);
    fields.Field("m_DefaultDynamicCameraData", &BuilderModeCameraController::m_DefaultDynamicCameraData);
    fields.Field("m_AboveHighlightCamera", &BuilderModeCameraController::m_AboveHighlightCamera);
    fields.Field("m_UpdateCameraPositionOnGridObjectDrag",
                 &BuilderModeCameraController::m_UpdateCameraPositionOnGridObjectDrag);
    fields.Field("m_IsDynamicZoomEnabled", &BuilderModeCameraController::m_IsDynamicZoomEnabled);
}

// Makes this controller reachable through the services from the moment it wakes.
void BuilderModeCameraController::Awake() { RacingServices::Set(this); }

void BuilderModeCameraController::OnDestroy() {
    // Clears the entry only if it still points here, so a newer controller that has registered
    // itself stays in place.
    RacingServices::RemoveIfHolds(typeid(BuilderModeCameraController), this);
    m_OwnPostUpdate.clear();
}

}  // namespace Tamsel::Racing
