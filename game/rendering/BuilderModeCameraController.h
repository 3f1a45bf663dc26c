// The builder's camera controller.
// Stand-in: the builder camera's states, gestures, framing and screenshot moves.
// It has its main camera, the flag that lets it follow a dragged object, and
// a notice after each camera update for what follows the camera on screen
// (labels, markers).
// It holds the main camera, is initialised, updated every frame and cleaned
// up by the builder's context, is switched on and off by the builder's
// states, and raises the notice in its late update; it registers itself as
// the scene's service while it is awake.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/render/Camera.h"
#include "game/framework/states/ParameterDictionary.h"

namespace Engine {
class Camera;
}

namespace Tamsel::Racing {

class BuilderModeCameraController : public Engine::Behaviour {
public:
    Engine::Camera* MainCamera() const { return m_MainCamera.get(); }
    void SetMainCamera(Engine::Camera* camera) { m_MainCamera = camera; }
    /// Set-up by the builder's context.
    void Initialize(const ParameterDictionary& /*parameters*/) { m_IsInitialized = true; }
    /// The builder context's frame.
    void UpdateCamera(float /*deltaTime*/) {}
    void CleanUp() {
        m_IsCameraActive = false;
        m_IsInitialized = false;
    }
    /// The player's gestures move the camera from now on.
    void ActivateCamera() { m_IsCameraActive = true; }
    void DeactivateCamera() { m_IsCameraActive = false; }
    bool IsCameraActive() const { return m_IsCameraActive; }
    bool IsInitialized() const { return m_IsInitialized; }
    /// Whether the camera follows a dragged object (the trash pauses it on tablets).
    bool UpdateCameraOnDrag() const { return m_UpdateCameraOnDrag; }
    void SetUpdateCameraOnDrag(bool value) { m_UpdateCameraOnDrag = value; }
    /// The camera the screen effects and screenshots of the builder use.
    Engine::Camera* PostProcessCamera() const { return m_MainCamera.get(); }
    /// Raised after every camera update.
    Tamsel::Event<>& OnCameraPostUpdate() { return m_OnCameraPostUpdate; }
    void PostUpdate() { m_OnCameraPostUpdate.Invoke(); }

    static void DescribeFields(Engine::FieldTable<BuilderModeCameraController>& fields);

protected:
    void Awake() override;
    void LateUpdate() override { PostUpdate(); }
    void OnDestroy() override;

private:
    Engine::Ref<Engine::Camera> m_MainCamera;
    Tamsel::Event<> m_OnCameraPostUpdate;
    bool m_IsInitialized = false;
    bool m_IsCameraActive = false;
    bool m_UpdateCameraOnDrag = true;
};

}  // namespace Tamsel::Racing
