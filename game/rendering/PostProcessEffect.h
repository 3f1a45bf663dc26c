// The base of a full-screen effect: an operation of a view's post-process
// chain with an optional render handler (a hidden camera that renders the
// scene again for it). The base operation makes that camera follow the
// processed view and produces no image; effects return the destination.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/rendering/PostProcessCamera.h"

namespace Engine {
class Camera;
class RenderTexture;
}  // namespace Engine

namespace Tamsel::Racing {

class CameraRenderHandler;

class PostProcessEffect : public Engine::Behaviour {
public:
    /// Initialises the render handler when there is one.
    virtual void Initalize();
    /// Cleans the render handler up.
    virtual void CleanUp();
    /// The chain's operation: the render camera follows `camera`; no image.
    virtual Engine::RenderTexture* RenderPostProcessEffect(Engine::Camera* camera, Engine::RenderTexture* source,
                                                           Engine::RenderTexture* destination);

    /// This effect's operation, for a post-process camera's chain.
    Rendering::PostProcess::PostProcessCamera::RenderImageOperation RenderImageAction();

    CameraRenderHandler* GetCameraRenderHandler() const { return m_CameraRenderHandler.get(); }
    void SetCameraRenderHandler(CameraRenderHandler* handler);
    bool IsInitialized() const { return m_IsInitialized; }

    static void DescribeFields(Engine::FieldTable<PostProcessEffect>& fields);

private:
    Engine::Ref<CameraRenderHandler> m_CameraRenderHandler;  // optional second rendering
    Engine::Ref<Engine::Camera> m_ReferenceCamera;           // set in the scene; read by nothing
    bool m_IsInitialized = false;
};

}  // namespace Tamsel::Racing
