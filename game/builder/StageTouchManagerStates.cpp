/*
 * Turns touches into object drags, camera pans and pinch zooms. From INACTIVE, a touch on an
 * object leads to DRAG and one on the empty grid to GRID_TOUCH, which becomes SWIPE once the
 * finger moves or PINCH_ZOOM when another finger lands; a drag that has not gone far can become a
 * pinch too. A state that starts picks up the touch from the context, which recorded it before the
 * switch. Screen positions become grid points by casting camera rays onto the grid plane, and NaN
 * marks a point that is not known yet.
 */
#include "game/builder/StageTouchManagerStates.h"

#include <algorithm>
#include <cmath>

#include "engine/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Ray.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/framework/math/Vector3Extensions.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridHandler.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/IDynamicCameraHandler.h"

namespace Tamsel::Racing {

namespace {

/// Where the ray meets the grid's plane ahead of its origin.
bool RaycastGridPlane(const StageTouchManagerContext& context, const Engine::Ray& ray, Engine::Vector3& hit) {
    const GridHandler* grid = context.GetGridHandler();
    if (grid == nullptr) return false;
    float enter = 0.0f;
    // The plane gives the distance along the ray, from which the point is computed. hit is written
    // on success alone, so a caller's preset value survives a miss.
    if (!grid->GridPlane().Raycast(ray, enter)) return false;
    hit = ray.GetPoint(enter);
    return true;
}

/// The grid point the camera handler looks through; NaN when the ray misses.
Engine::Vector3 ViewPortGridPoint(const StageTouchManagerContext& context, const IDynamicCameraHandler& camera) {
    const Engine::Camera* view = camera.Camera();
    Engine::Vector3 hit;
    // A missing camera gives NaN just as a missed ray does. Callers must test with IsNaN, since
    // NaN does not compare equal even to itself.
    if (view == nullptr || !RaycastGridPlane(context, view->ViewportPointToRay(camera.CameraViewPort()), hit))
        return Vector3Extensions::NaN();
    return hit;
}

// At least 1, so that dividing by the screen size cannot divide by zero.
float ScreenWidth() { return static_cast<float>(std::max(1, Engine::Screen::width())); }
float ScreenHeight() { return static_cast<float>(std::max(1, Engine::Screen::height())); }

}  // namespace

// --- INACTIVE

void StageTouchManagerInactiveState::OnObjectTouchBegan(GridObject* gridObject,
                                                        const Input::TouchEvent& /*touchEvent*/) {
    StageTouchManagerContext* context = TouchContext();
    if (context == nullptr) return;
    if (gridObject != nullptr) {
        // The manager hears of the touch before DRAG starts. The object is not passed on to DRAG,
        // which takes it from the context's record.
        if (GridObjectManager* manager = context->GetGridObjectManager()) manager->OnGridObjectTouchBegan(gridObject);
        SetTouchState(eStageTouchManagerStateID::DRAG);
    } else {
        SetTouchState(eStageTouchManagerStateID::GRID_TOUCH);
    }
}

// --- DRAG

void StageTouchManagerDragState::StartState() {
    StageTouchManagerState::StartState();
    StageTouchManagerContext* context = TouchContext();
    if (context == nullptr) return;
    // A share of the screen width, so the distance feels alike on different resolutions: a ratio
    // of 0.05, say, would give 50 pixels on a screen 1000 pixels wide.
    m_CameraDeadZoneUnlockTouchMoveThreshold = CAMERA_DEAD_ZONE_UNLOCK_THRESHOLD_SCREEN_WIDTH_RATIO * ScreenWidth();
    m_InitialTouchEvent = context->MostRecentTouchEvent();
    // An object that is already set is kept; Leave empties the reference, so the next drag takes
    // the newly touched one.
    if (m_DraggedGridObject.get() == nullptr) m_DraggedGridObject = context->MostRecentlyTouchedGridObject();
    IDynamicCameraHandler* camera = context->DynamicCameraHandler();
    if (camera != nullptr) {
        camera->SetDampingEnabled(true);
        camera->SetDeadZoneEnabled(true);
    }
    m_TouchMoveDistance = 0.0f;
    const GridObject* dragged = m_DraggedGridObject.get();
    if (dragged != nullptr && dragged->DragStyle() == GridObject::eDragStyle::FROM_TRAY) {
        // A piece fresh from the tray: the camera stays still until the finger has gone some way.
        if (camera != nullptr) camera->SetDeadZoneEnabled(true, DEAD_ZONE_DISABLING_VALUE, DEAD_ZONE_DISABLING_VALUE);
        // Set even without a camera handler, so that one assigned during the drag still gets its
        // dead zone restored at the threshold.
        m_IsCameraDeadZoneDisabled = true;
    }
}

void StageTouchManagerDragState::CancelState() {
    Leave();
    StageTouchManagerState::CancelState();
}

void StageTouchManagerDragState::Leave() {
    // m_InitialTouchEvent is deliberately not reset with the rest: StartPinch receives it by
    // reference and reads it after the state switch.
    m_DraggedGridObject = nullptr;
    m_IsCameraDeadZoneDisabled = false;
    m_TouchMoveDistance = 0.0f;
}

void StageTouchManagerDragState::OnObjectTouchBegan(GridObject* gridObject, const Input::TouchEvent& touchEvent) {
    StageTouchManagerContext* context = TouchContext();
    if (context == nullptr) return;
    if (touchEvent.FingerId == m_InitialTouchEvent.FingerId) {
        // The dragging finger touches anew: its end never came (the object
        // went away mid-drag), so the drag is over and the touch starts afresh.
        SetTouchState(eStageTouchManagerStateID::INACTIVE);
        // The state is looked up again because the machine has just switched. The touch goes
        // straight to it rather than through the context, whose own call is still running and will
        // raise OnTouchBegan afterwards.
        if (StageTouchManagerState* state = context->CurrentStageTouchManagerState())
            state->OnObjectTouchBegan(gridObject, touchEvent);
        return;
    }
    // Once the drag has gone further than the threshold, a second finger no longer interrupts it.
    // With a threshold of 50, a path of 60 ignores the finger, while one of 50 or less lets the
    // pinch begin.
    if (m_TouchMoveDistance > m_CameraDeadZoneUnlockTouchMoveThreshold) return;
    // The dropped piece must not pull the camera to it: dynamic zoom waits until the pinch has begun.
    BuilderModeCameraController* camera = RacingServices::Get<BuilderModeCameraController>();
    // The setting is remembered so that dynamic zoom which was off before stays off after the
    // pinch has begun.
    const bool dynamicZoom = camera != nullptr && camera->IsDynamicZoomEnabled();
    if (camera != nullptr) camera->SetIsDynamicZoomEnabled(false);
    if (GridObjectManager* manager = context->GetGridObjectManager()) {
        GridObject* dragged = m_DraggedGridObject.get();
        // The drag has to be finished with the manager here: the first finger's end will go to
        // PINCH_ZOOM, which does not tell the manager about it.
        manager->ClearGridObjectTouches(dragged);
        manager->ForceDeselectGridObject(dragged, true, true, false);
        manager->OnGridObjectTouchEnded(dragged);
    }
    StageTouchManagerGridTouchState::StartPinch(*context, m_InitialTouchEvent, gridObject, touchEvent);
    if (camera != nullptr) camera->SetIsDynamicZoomEnabled(dynamicZoom);
}

void StageTouchManagerDragState::OnObjectTouchMoved(GridObject* gridObject, const Input::TouchEvent& touchEvent) {
    StageTouchManagerContext* context = TouchContext();
    // Another finger may have landed on a different object and been ignored, so its moves must not
    // drive this drag. The same test guards the end of a touch.
    if (context == nullptr || gridObject == nullptr || gridObject != m_DraggedGridObject.get()) return;
    if (GridObjectManager* manager = context->GetGridObjectManager()) manager->OnGridObjectTouchMoved(gridObject);
    // Adds up the length of the path, not the distance from the start: 30 to the right and 30 back
    // count as 60.
    m_TouchMoveDistance += touchEvent.DeltaPosition.magnitude();
    if (m_IsCameraDeadZoneDisabled && m_TouchMoveDistance >= m_CameraDeadZoneUnlockTouchMoveThreshold) {
        if (IDynamicCameraHandler* camera = context->DynamicCameraHandler()) camera->SetDeadZoneEnabled(true);
        // Cleared so that the dead zone is restored once per drag and not again on later moves.
        m_IsCameraDeadZoneDisabled = false;
    }
}

void StageTouchManagerDragState::OnObjectTouchEnded(GridObject* gridObject, const Input::TouchEvent& /*touchEvent*/) {
    StageTouchManagerContext* context = TouchContext();
    if (context == nullptr || gridObject == nullptr || gridObject != m_DraggedGridObject.get()) return;
    if (GridObjectManager* manager = context->GetGridObjectManager()) manager->OnGridObjectTouchEnded(gridObject);
    SetTouchState(eStageTouchManagerStateID::INACTIVE);
}

// --- GRID_TOUCH

void StageTouchManagerGridTouchState::StartState() {
    StageTouchManagerState::StartState();
    StageTouchManagerContext* context = TouchContext();
    if (context == nullptr) return;
    // Kept because a second finger needs it to start a pinch with both touches.
    m_InitialTouchEvent = context->MostRecentTouchEvent();
    if (GridObjectManager* manager = context->GetGridObjectManager()) manager->ForceDeselectGridObject();
}

void StageTouchManagerGridTouchState::StartPinch(StageTouchManagerContext& context,
                                                 const Input::TouchEvent& initialTouch, GridObject* newObject,
                                                 const Input::TouchEvent& newTouch) {
    // The switch must come first. Sent earlier, the touches would reach the calling state again,
    // and GRID_TOUCH would call StartPinch without end. Both then pass through the context, so
    // OnTouchBegan is raised for each, and the new touch ends up as the most recent one.
    context.SetState(eStageTouchManagerStateID::PINCH_ZOOM);
    context.OnObjectTouchBegan(nullptr, initialTouch);
    context.OnObjectTouchBegan(newObject, newTouch);
}

void StageTouchManagerGridTouchState::OnObjectTouchBegan(GridObject* gridObject, const Input::TouchEvent& touchEvent) {
    if (StageTouchManagerContext* context = TouchContext())
        StartPinch(*context, m_InitialTouchEvent, gridObject, touchEvent);
}

void StageTouchManagerGridTouchState::OnObjectTouchMoved(GridObject* /*gridObject*/,
                                                         const Input::TouchEvent& touchEvent) {
    // Compares the squared length, so the finger must move about 0.32 in one event: a delta of
    // (0.2, 0.2) gives 0.08 and is ignored, (0.3, 0.2) gives 0.13 and starts the pan. This move is
    // not handed to SWIPE, which pans from the next one on.
    if (touchEvent.DeltaPosition.sqrMagnitude() > 0.1f) SetTouchState(eStageTouchManagerStateID::SWIPE);
}

void StageTouchManagerGridTouchState::OnObjectTouchEnded(GridObject* /*gridObject*/,
                                                         const Input::TouchEvent& /*touchEvent*/) {
    SetTouchState(eStageTouchManagerStateID::INACTIVE);
}

// --- PINCH_ZOOM

StageTouchManagerPinchZoomState::StageTouchManagerPinchZoomState()
    : m_ZoomCenter(Vector3Extensions::NaN()), m_ZoomStartPosition(Vector3Extensions::NaN()) {}

void StageTouchManagerPinchZoomState::CancelState() {
    Leave();
    StageTouchManagerState::CancelState();
}

void StageTouchManagerPinchZoomState::CleanUp() {
    m_ActiveTouchEventDictionary.clear();
    m_FingerIds.clear();
    StageTouchManagerState::CleanUp();
}

void StageTouchManagerPinchZoomState::Leave() {
    m_ActiveTouchEventDictionary.clear();
    m_FingerIds.clear();
    // Back to NaN, so that the next pinch looks for its own centre instead of reusing this one.
    m_ZoomCenter = Vector3Extensions::NaN();
    m_ZoomStartPosition = Vector3Extensions::NaN();
    m_AddedPercentage = 0.0f;
    m_ThresholdPercentage = 0.0f;
    m_ZoomStarted = false;
    // Undoes the switching off in PrepareCamera; it runs even when the pinch never passed the zoom
    // threshold.
    if (const StageTouchManagerContext* context = TouchContext())
        if (IDynamicCameraHandler* camera = context->DynamicCameraHandler()) camera->SetDeadZoneEnabled(true);
}

void StageTouchManagerPinchZoomState::OnObjectTouchBegan(GridObject* /*gridObject*/,
                                                         const Input::TouchEvent& touchEvent) {
    m_ActiveTouchEventDictionary[touchEvent.FingerId] = touchEvent;
    // The ids keep the order in which the fingers landed, and the first two form the pinch. The
    // check keeps a finger that begins twice from filling both places.
    if (std::find(m_FingerIds.begin(), m_FingerIds.end(), touchEvent.FingerId) == m_FingerIds.end())
        m_FingerIds.push_back(touchEvent.FingerId);
}

void StageTouchManagerPinchZoomState::PrepareCamera(IDynamicCameraHandler& camera) const {
    camera.SetDampingEnabled(false);
    camera.SetDeadZoneEnabled(true);
    // TouchContext is not checked here: the caller got its camera from that context, so it exists.
    // Aiming at the grid point already in view, before the dead zone goes off, lets the pinch
    // start from the current view.
    const Engine::Vector3 focus = ViewPortGridPoint(*TouchContext(), camera);
    if (!Vector3Extensions::IsNaN(focus)) camera.SetCameraTargetPosition(focus, false);
    camera.SetCameraZoom(camera.CurrentZoom(), true);
    camera.SetDeadZoneEnabled(false);
}

void StageTouchManagerPinchZoomState::OnObjectTouchMoved(GridObject* /*gridObject*/,
                                                         const Input::TouchEvent& touchEvent) {
    // Updates the finger's event but adds no id, so a finger whose begin was not seen does not
    // count towards the pair.
    m_ActiveTouchEventDictionary[touchEvent.FingerId] = touchEvent;
    if (m_FingerIds.size() < 2) return;
    const auto first = m_ActiveTouchEventDictionary.find(m_FingerIds[0]);
    const auto second = m_ActiveTouchEventDictionary.find(m_FingerIds[1]);
    if (first == m_ActiveTouchEventDictionary.end() || second == m_ActiveTouchEventDictionary.end()) return;
    StageTouchManagerContext* context = TouchContext();
    IDynamicCameraHandler* camera = context != nullptr ? context->DynamicCameraHandler() : nullptr;
    if (camera == nullptr) return;

    const Input::TouchEvent& a = first->second;
    const Input::TouchEvent& b = second->second;
    const float current = Engine::Vector2::Distance(a.Position, b.Position);
    // Taking each delta off its position gives the fingers' distance before the move.
    const float previous = Engine::Vector2::Distance(a.Position - a.DeltaPosition, b.Position - b.DeltaPosition);
    // As a share of the screen height: fingers going from 300 to 360 apart on a screen 600 high
    // give 0.1, which takes a zoom of 0.4 to 0.5. Closing fingers give a negative value.
    const float pinchDelta = (current - previous) / ScreenHeight();
    const float zoom = pinchDelta + camera->CurrentZoom();
    // Returns before the sums below, so a rejected move counts for neither: at a zoom of 0.95 a
    // delta of 0.1 would give 1.05 and changes nothing. The negated form rejects NaN too.
    if (!(zoom > 0.0f && zoom < 1.0f)) return;  // the move would leave the zoom's range
    m_AddedPercentage = Engine::Mathf::Clamp01(m_AddedPercentage + pinchDelta);
    // Sums absolute amounts, so opening and closing both bring the start nearer: 0.01 out and 0.01
    // in make 0.02, while the clamped sum above returns to where it was.
    m_ThresholdPercentage += std::fabs(pinchDelta);
    if (m_ThresholdPercentage <= ZOOM_START_PERCENT_THRESHOLD) return;
    if (!m_ZoomStarted) {
        PrepareCamera(*camera);
        m_ZoomStarted = true;
    }
    // The centre is fixed once per pinch. If the ray misses the grid, it stays NaN and the next
    // move tries again; until then the camera zooms without moving.
    if (Vector3Extensions::IsNaN(m_ZoomCenter)) {
        m_ZoomStartPosition = camera->CurrentCameraPosition();
        const Engine::Vector2 middle = (a.Position + b.Position) * 0.5f;
        Engine::Vector3 hit;
        if (const Engine::Camera* view = camera->Camera();
            view != nullptr && RaycastGridPlane(*context, view->ScreenPointToRay({middle.x, middle.y, 0.0f}), hit))
            m_ZoomCenter = hit;
    }
    if (!Vector3Extensions::IsNaN(m_ZoomCenter)) {
        // How far the camera has gone from its start to the centre: 0.2 added at a zoom of 0.5
        // gives a fifth of the way. Pinching inwards from the start leaves the sum at 0, so the
        // camera does not travel.
        const float t = Engine::Mathf::Clamp01(std::min(m_AddedPercentage, zoom));
        camera->SetCameraTargetPosition(m_ZoomStartPosition + (m_ZoomCenter - m_ZoomStartPosition) * t, false);
    }
    camera->SetCameraZoom(Engine::Mathf::Clamp01(zoom), false);
}

void StageTouchManagerPinchZoomState::OnObjectTouchEnded(GridObject* /*gridObject*/,
                                                         const Input::TouchEvent& touchEvent) {
    m_ActiveTouchEventDictionary.erase(touchEvent.FingerId);
    // Later ids move up, so when one of three fingers lifts, the remaining two carry on the pinch
    // with the same centre.
    std::erase(m_FingerIds, touchEvent.FingerId);
    if (m_FingerIds.size() < 2) SetTouchState(eStageTouchManagerStateID::INACTIVE);
}

// --- SWIPE

StageTouchManagerSwipeState::StageTouchManagerSwipeState() : m_CameraLookAtTarget(Vector3Extensions::NaN()) {}

void StageTouchManagerSwipeState::StartState() {
    StageTouchManagerState::StartState();
    if (const StageTouchManagerContext* context = TouchContext())
        if (GridObjectManager* manager = context->GetGridObjectManager()) manager->ForceDeselectGridObject();
}

void StageTouchManagerSwipeState::CancelState() {
    // Forgotten so that the next pan starts from where the camera looks by then.
    m_CameraLookAtTarget = Vector3Extensions::NaN();
    StageTouchManagerState::CancelState();
}

void StageTouchManagerSwipeState::EnsureLookAtTarget(const IDynamicCameraHandler& camera) {
    // Looked up when first needed and then carried along by the moves, so the pan builds on its
    // own target and not on how far a damped camera has followed. Callers must already have a
    // context.
    if (Vector3Extensions::IsNaN(m_CameraLookAtTarget))
        m_CameraLookAtTarget = ViewPortGridPoint(*TouchContext(), camera);
}

void StageTouchManagerSwipeState::OnObjectTouchBegan(GridObject* /*gridObject*/,
                                                     const Input::TouchEvent& /*touchEvent*/) {
    SetTouchState(eStageTouchManagerStateID::INACTIVE);  // a second finger ends the pan
}

void StageTouchManagerSwipeState::OnObjectTouchMoved(GridObject* /*gridObject*/, const Input::TouchEvent& touchEvent) {
    const StageTouchManagerContext* context = TouchContext();
    IDynamicCameraHandler* camera = context != nullptr ? context->DynamicCameraHandler() : nullptr;
    if (camera == nullptr) return;
    EnsureLookAtTarget(*camera);
    const Engine::Camera* view = camera->Camera();
    if (Vector3Extensions::IsNaN(m_CameraLookAtTarget) || view == nullptr) return;
    const float depth = view->nearClipPlane;
    const Engine::Vector2 from = touchEvent.Position - touchEvent.DeltaPosition;
    Engine::Vector3 previous = m_CameraLookAtTarget;
    Engine::Vector3 current = m_CameraLookAtTarget;
    // When both rays miss the grid, both points equal the target, their difference is zero and the
    // target stays put.
    if (!RaycastGridPlane(*context, view->ScreenPointToRay({from.x, from.y, depth}), previous))
        previous = m_CameraLookAtTarget;
    if (!RaycastGridPlane(*context, view->ScreenPointToRay({touchEvent.Position.x, touchEvent.Position.y, depth}),
                          current))
        current = m_CameraLookAtTarget;
    // The grid point under the finger stays under it.
    m_CameraLookAtTarget.x -= (current.x - previous.x) * SWIPE_SENSITIVITY;
    // The target moves against the finger: if the grid point under it goes from z 2 to z 3, the
    // target's z drops by 1 times the sensitivity. Its y is left alone, since the pan runs along x
    // and z.
    m_CameraLookAtTarget.z -= (current.z - previous.z) * SWIPE_SENSITIVITY;
    camera->SetDampingEnabled(true, SWIPE_DAMPING, SWIPE_DAMPING, SWIPE_DAMPING);
    camera->SetDeadZoneEnabled(false);
    camera->SetCameraTargetPosition(m_CameraLookAtTarget, false);
}

void StageTouchManagerSwipeState::OnObjectTouchEnded(GridObject* /*gridObject*/, const Input::TouchEvent& touchEvent) {
    const StageTouchManagerContext* context = TouchContext();
    if (IDynamicCameraHandler* camera = context != nullptr ? context->DynamicCameraHandler() : nullptr) {
        EnsureLookAtTarget(*camera);
        const Engine::Vector2 delta = touchEvent.DeltaPosition;
        // The limit is given for a screen of 1024 by 768 and scales with the real size, so a
        // screen 2048 wide needs twice the delta in x. Either axis is enough.
        const bool fling = std::fabs(delta.x) / ScreenWidth() > TOUCH_END_MINIMUM_DELTA / 1024.0f ||
                           std::fabs(delta.y) / ScreenHeight() > TOUCH_END_MINIMUM_DELTA / 768.0f;
        if (fling && !Vector3Extensions::IsNaN(m_CameraLookAtTarget)) {
            const float frameTime = Engine::Time::deltaTime();
            // Pushes the target on in the direction of the pan, scaled by the frame time: a last
            // delta of 60 at 1/60 of a second moves it by 1.
            m_CameraLookAtTarget.x -= delta.x * frameTime;
            m_CameraLookAtTarget.z -= delta.y * frameTime;
            camera->SetCameraTargetPosition(m_CameraLookAtTarget, false);
        }
    }
    // Comes last, because CancelState forgets the target the fling needs, and runs without a
    // camera too, so the machine does not stay in SWIPE.
    SetTouchState(eStageTouchManagerStateID::INACTIVE);
}

}  // namespace Tamsel::Racing
