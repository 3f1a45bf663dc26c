// The builder states that look at the creation instead of building it.
// CAR_TRAY is the car tab: grid objects take no touches, and a camera-mode
// button (once the onboarding is completed, enabled while a car is on the
// track) opens CAR_CAMERA, an orbit around one car with arrows to go from car
// to car. TRACK_CAMERA flies a dolly camera along a closed path around the
// whole track (the beauty shot). Both camera states share
// BuilderModeCameraState, which swaps the builder's interface for the
// exit-camera panel, raises the state's own virtual camera over the builder
// camera and hands touches to the camera-mode touch handler. Leaving a camera
// state returns the context to its previous state.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Bounds.h"
#include "game/builder/BuilderModeState.h"

namespace Engine {
class Transform;
namespace Rig {
class SmoothPath;
class VirtualCamera;
}  // namespace Rig
}  // namespace Engine

namespace Tamsel::Sprites {
class TamselSprite;
}
namespace Tamsel::UI {
class UIButton;
}

namespace Tamsel::Racing {

class CameraModeTouchHandler;
class CarCameraGhostingHandler;
class EliteUIButton;
class EliteUIPanel;
class VehicleComponent;
class VehicleRegisteredGameEvent;
class VehicleUnregisteredGameEvent;

class BuilderModeCameraState : public BuilderModeState {
public:
    static constexpr int ACTIVE_PRIORITY = 15;  // over the builder camera while the state runs
    static constexpr int ENDED_PRIORITY = 10;

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CleanUp() override;
    /// Gives the builder its interface, touches, billboards and hints back.
    virtual void ProcessEndState();

    Engine::Ref<Engine::Rig::VirtualCamera> m_VirtualCamera;
    Engine::Ref<CameraModeTouchHandler> m_CameraModeTouchhandler;

    static void DescribeFields(Engine::FieldTable<BuilderModeCameraState>& fields);

protected:
    bool m_IsRunning = false;  // between the start and the end processing

private:
    void OnDefaultUIChanged(bool shown);

    bool m_HidTrayTabs = false;  // the tray's tabs were shown when the camera took over, and hidden
};

class BuilderModeCarTrayState : public BuilderModeState {
public:
    void Initialize(MachineContext* context) override;
    void StartState() override;
    void EndState() override;
    void CancelState() override;
    void CleanUp() override;
    /// The camera-mode button is enabled exactly while a car is registered.
    void RefreshButton();

    Engine::Ref<EliteUIPanel> m_CameraModePanel;
    Engine::Ref<EliteUIButton> m_CarCameraModeButton;

    static void DescribeFields(Engine::FieldTable<BuilderModeCarTrayState>& fields);

private:
    void OnCameraModeButton();
    void OnVehicleRegistered(VehicleRegisteredGameEvent& gameEvent);
    void OnVehicleUnregistered(VehicleUnregisteredGameEvent& gameEvent);
    void OnDefaultUIChanged(bool shown);
    void EndProcessing();

    bool m_IsRunning = false;
};

class BuilderModeCarCameraState : public BuilderModeCameraState {
public:
    void Initialize(MachineContext* context) override;
    /// Looks at the first car; with none the context goes back at once.
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void EndState() override;
    void CancelState() override;
    void CleanUp() override;

    void LookAtVehicle(VehicleComponent* vehicle);
    /// The previous and the next car, wrapping at both ends.
    void ShowPreviousVehicle();
    void ShowNextVehicle();
    VehicleComponent* CurrentLookatVehicle() const { return m_CurrentLookatVehicle.get(); }

    Engine::Ref<EliteUIPanel> m_CurrentCarControlsPanel;
    Engine::Ref<UI::UIButton> m_LeftArrowButton;
    Engine::Ref<UI::UIButton> m_RightArrowButton;
    Engine::Ref<Sprites::TamselSprite> m_CurrentCarSprite;
    Engine::Ref<Engine::Transform> m_CameraRotationAnchor;
    Engine::Ref<CarCameraGhostingHandler> m_CarCameraGhostingHandler;

    static void DescribeFields(Engine::FieldTable<BuilderModeCarCameraState>& fields);

private:
    void ShowVehicleAt(int offset);
    void RefreshAnchor();
    void OnVehicleUnregistered(VehicleUnregisteredGameEvent& gameEvent);
    void EndCarCamera();
    /// Leaving by end or cancel: the camera state's end, the ghosting and panel off, the car forgotten.
    void LeaveCarCamera();

    Engine::Ref<VehicleComponent> m_CurrentLookatVehicle;
};

class BuilderModeTrackCameraState : public BuilderModeCameraState {
public:
    static constexpr float TRACK_BOUNDS_EXTRA_DISTANCE = 20.0f;

    void StartState() override;
    void UpdateState(float deltaTime) override;
    void EndState() override;
    void CancelState() override;

    /// The start piece's touch bounds, grown over the valid race path's
    /// pieces but the first, then flattened.
    static Engine::Bounds ComputeTrackBounds();
    /// The path's eight waypoints around the bounds, at the path's own height.
    void RebuildPath(const Engine::Bounds& bounds);
    const Engine::Bounds& CurrentTrackBounds() const { return m_CurrentTrackBounds; }

    Engine::Ref<Engine::Rig::SmoothPath> m_TrackSmoothPath;
    Engine::Ref<Engine::Transform> m_CameraLookAtAnchor;
    Engine::Ref<Engine::Transform> m_CameraRotationAnchor;
    Engine::Ref<EliteUIPanel> m_ThemeTrayPanel;

    static void DescribeFields(Engine::FieldTable<BuilderModeTrackCameraState>& fields);

private:
    void EndTrackCamera();

    Engine::Bounds m_CurrentTrackBounds;
};

}  // namespace Tamsel::Racing
