// The builder's camera controller.
// Stand-in: the builder camera's states, gestures, framing and screenshot moves.
// It has its main camera, and a notice after each camera update for what
// follows the camera on screen (labels, markers).
// It holds the main camera and raises the notice in its late update; it
// registers itself as the scene's service while it is awake.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/render/Camera.h"

namespace Engine {
class Camera;
}

namespace Tamsel::Racing {

class BuilderModeCameraController : public Engine::Behaviour {
public:
    Engine::Camera* MainCamera() const { return m_MainCamera.get(); }
    void SetMainCamera(Engine::Camera* camera) { m_MainCamera = camera; }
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
};

}  // namespace Tamsel::Racing
