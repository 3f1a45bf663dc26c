// The touch states of the stage touch manager. INACTIVE waits for a touch: on
// an object it hands the object to the grid-object manager and drags it, on
// the empty grid it waits in GRID_TOUCH, whose first real movement pans the
// camera (SWIPE) and whose second finger pinches (PINCH_ZOOM). A drag that
// has not gone far yet turns into a pinch when a second finger comes down.
// CONFIRMING_TOUCH is declared and never entered. Distances on screen are
// pixels; camera points lie on the grid's plane.
#pragma once

#include <unordered_map>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "game/builder/StageTouchManagerContext.h"

namespace Tamsel::Racing {

class StageTouchManagerInactiveState : public StageTouchManagerState {
public:
    void OnObjectTouchBegan(GridObject* gridObject, const Input::TouchEvent& touchEvent) override;
};

class StageTouchManagerConfirmingTouchState : public StageTouchManagerState {
private:
    Engine::Ref<GridObject> m_GridObjectToConfirm;
};

class StageTouchManagerDragState : public StageTouchManagerState {
public:
    /// Of the screen width, travelled before a second finger no longer pinches
    /// and before the camera follows a piece fresh from the tray.
    static constexpr float CAMERA_DEAD_ZONE_UNLOCK_THRESHOLD_SCREEN_WIDTH_RATIO = 0.1f;
    static constexpr float DEAD_ZONE_DISABLING_VALUE = 1.0f;

    void StartState() override;
    void CancelState() override;
    void OnObjectTouchBegan(GridObject* gridObject, const Input::TouchEvent& touchEvent) override;
    void OnObjectTouchMoved(GridObject* gridObject, const Input::TouchEvent& touchEvent) override;
    void OnObjectTouchEnded(GridObject* gridObject, const Input::TouchEvent& touchEvent) override;

    GridObject* DraggedGridObject() const { return m_DraggedGridObject.get(); }
    bool IsCameraDeadZoneDisabled() const { return m_IsCameraDeadZoneDisabled; }
    float TouchMoveDistance() const { return m_TouchMoveDistance; }

private:
    void Leave();

    Engine::Ref<GridObject> m_DraggedGridObject;
    bool m_IsCameraDeadZoneDisabled = false;
    float m_CameraDeadZoneUnlockTouchMoveThreshold = 0.0f;
    float m_TouchMoveDistance = 0.0f;
    Input::TouchEvent m_InitialTouchEvent;
};

class StageTouchManagerGridTouchState : public StageTouchManagerState {
public:
    void StartState() override;
    void OnObjectTouchBegan(GridObject* gridObject, const Input::TouchEvent& touchEvent) override;
    void OnObjectTouchMoved(GridObject* gridObject, const Input::TouchEvent& touchEvent) override;
    void OnObjectTouchEnded(GridObject* gridObject, const Input::TouchEvent& touchEvent) override;

    /// Pinches with the first finger and the new one: the state becomes
    /// PINCH_ZOOM, which hears the first finger again, then the new one.
    static void StartPinch(StageTouchManagerContext& context, const Input::TouchEvent& initialTouch,
                           GridObject* newObject, const Input::TouchEvent& newTouch);

private:
    Input::TouchEvent m_InitialTouchEvent;
};

class StageTouchManagerPinchZoomState : public StageTouchManagerState {
public:
    /// Of the screen height, pinched in total before the camera moves.
    static constexpr float ZOOM_START_PERCENT_THRESHOLD = 0.02f;

    StageTouchManagerPinchZoomState();

    void CancelState() override;
    void CleanUp() override;
    void OnObjectTouchBegan(GridObject* gridObject, const Input::TouchEvent& touchEvent) override;
    void OnObjectTouchMoved(GridObject* gridObject, const Input::TouchEvent& touchEvent) override;
    void OnObjectTouchEnded(GridObject* gridObject, const Input::TouchEvent& touchEvent) override;

    const std::vector<int>& FingerIds() const { return m_FingerIds; }
    float AddedPercentage() const { return m_AddedPercentage; }
    float ThresholdPercentage() const { return m_ThresholdPercentage; }
    bool ZoomStarted() const { return m_ZoomStarted; }

private:
    void Leave();
    void PrepareCamera(IDynamicCameraHandler& camera) const;

    std::unordered_map<int, Input::TouchEvent> m_ActiveTouchEventDictionary;
    std::vector<int> m_FingerIds;  // in order of arrival
    float m_CachedDragSmoothTime = 0.0f;
    Engine::Vector3 m_ZoomCenter;
    Engine::Vector3 m_ZoomStartPosition;
    float m_AddedPercentage = 0.0f;
    float m_ThresholdPercentage = 0.0f;
    bool m_ZoomStarted = false;
};

class StageTouchManagerSwipeState : public StageTouchManagerState {
public:
    static constexpr float SWIPE_SENSITIVITY = 1.0f;
    /// Pixels of the last movement, on a 1024 x 768 screen, that fling the camera.
    static constexpr float TOUCH_END_MINIMUM_DELTA = 7.5f;
    static constexpr float SWIPE_DAMPING = 0.667f;

    StageTouchManagerSwipeState();

    void StartState() override;
    void CancelState() override;
    void OnObjectTouchBegan(GridObject* gridObject, const Input::TouchEvent& touchEvent) override;
    void OnObjectTouchMoved(GridObject* gridObject, const Input::TouchEvent& touchEvent) override;
    void OnObjectTouchEnded(GridObject* gridObject, const Input::TouchEvent& touchEvent) override;

    Engine::Vector3 CameraLookAtTarget() const { return m_CameraLookAtTarget; }

private:
    void EnsureLookAtTarget(const IDynamicCameraHandler& camera);

    Engine::Vector3 m_CameraLookAtTarget;
};

}  // namespace Tamsel::Racing
