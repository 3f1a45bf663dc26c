// The shared base of the builder's and each racer's camera controller: the
// engine camera that draws the view, the rig brain that moves it to the live
// virtual camera, the view's post-process camera and an optional cinematic
// camera, and the priority convention by which virtual cameras go live (an
// idle one has 10, a live one 10 + 5). Its owner initialises it, switches it
// on and off, steps it with an explicit frame time and cleans it up.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/framework/states/ParameterDictionary.h"

namespace Engine {
class Camera;
namespace Rig {
class CameraBrain;
}
}  // namespace Engine

namespace Tamsel::Racing {

class CinematicCamera;
class VehicleComponent;

namespace Rendering::PostProcess {
class PostProcessCamera;
}

class BaseCameraController : public Engine::Behaviour {
public:
    /// The priority of an idle virtual camera.
    static constexpr int VIEWRIG_VIRTUAL_CAMERA_DEFAULT_PRIORITY = 10;
    /// What a camera that must be live gets on top of the default.
    static constexpr int VIEWRIG_VIRTUAL_CAMERA_PRIORITY_INCREASE = 5;
    /// The priority of a virtual camera while it is the one shown (an idle one keeps the default).
    static constexpr int VIEWRIG_VIRTUAL_CAMERA_LIVE_PRIORITY =
        VIEWRIG_VIRTUAL_CAMERA_DEFAULT_PRIORITY + VIEWRIG_VIRTUAL_CAMERA_PRIORITY_INCREASE;

    BaseCameraController();
    ~BaseCameraController() override;

    bool IsActivated() const { return m_CameraActivated; }
    Engine::Camera* MainCamera() const;
    Rendering::PostProcess::PostProcessCamera* PostProcessCamera() const;
    Engine::Rig::CameraBrain* ViewRig() const;
    void SetMainCamera(Engine::Camera* camera);
    void SetViewRig(Engine::Rig::CameraBrain* brain);
    void SetPostProcessCamera(Rendering::PostProcess::PostProcessCamera* camera);
    /// The last frame time passed to UpdateCamera or LateUpdateCamera.
    float CurrentDeltaTime() const { return m_CurrentDeltaTime; }

    /// Does nothing here; subclasses read their parameters.
    virtual void Initialize(const ParameterDictionary& initParameters);
    /// Subclasses call this last.
    virtual void CleanUp();
    /// Keeps the frame time. Subclasses call this first.
    virtual void UpdateCamera(float deltaTime);
    /// Keeps the frame time.
    virtual void LateUpdateCamera(float deltaTime);
    /// Starts the cinematic camera on the car and announces it; nothing without one.
    void ActivateCinematicCamera(VehicleComponent* vehicle);
    /// Stops the cinematic camera, hands its piece cameras back and announces it.
    void DeactivateCinematicCamera();
    CinematicCamera* Cinematic() const;
    void SetCinematicCamera(CinematicCamera* camera);

    /// Sets the flag and enables the main camera. Subclasses call this first.
    virtual void ActivateCamera();
    /// Clears the flag and disables the main camera. Subclasses call this first.
    virtual void DeactivateCamera();

    static void DescribeFields(Engine::FieldTable<BaseCameraController>& fields);

protected:
    Engine::Ref<Engine::Camera> m_MainCamera;
    Engine::Ref<Engine::Rig::CameraBrain> m_ViewRig;
    Engine::Ref<Rendering::PostProcess::PostProcessCamera> m_PostProcessCamera;
    /// Films a car from the pieces' cameras; optional.
    Engine::Ref<CinematicCamera> m_CinematicCamera;
    /// Whether ActivateCamera was called last (not DeactivateCamera).
    bool m_CameraActivated = false;
    /// The last frame time passed in.
    float m_CurrentDeltaTime = 0.0f;
};

}  // namespace Tamsel::Racing
