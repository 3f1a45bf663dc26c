// The builder's camera controller.
// Stand-in: the builder camera's states, following selections and drags, the drop's deselect behaviour, the dynamic zoom and the camera shake.
// It holds the main camera, the flag that lets it follow a dragged object,
// and the dynamic camera handler that frames the
// grid through a rig virtual camera, and raises a notice after each camera
// update for what follows the camera on screen (labels, markers). The
// builder's context initialises it, runs its frame and cleans it up; the
// builder's states switch it on and off. It registers itself as the scene's
// service while it is awake.
#pragma once

#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/render/Camera.h"
#include "game/framework/states/ParameterDictionary.h"

namespace Engine {
class Renderer;
}

namespace Tamsel::Racing {

class DynamicCameraHandler;

namespace Rendering::PostProcess {
class PostProcessCamera;
}
namespace Rendering::Highlights {
class Highlight;
}

class BuilderModeCameraController : public Engine::Behaviour {
public:
    BuilderModeCameraController();
    ~BuilderModeCameraController() override;
    Engine::Camera* MainCamera() const { return m_MainCamera.get(); }
    void SetMainCamera(Engine::Camera* camera) { m_MainCamera = camera; }
    DynamicCameraHandler* GetDynamicCameraHandler() const;
    void SetDynamicCameraHandler(DynamicCameraHandler* handler);
    /// Set-up by the builder's context: the dynamic camera handler frames the grid.
    void Initialize(const ParameterDictionary& parameters);
    /// The builder context's frame.
    void UpdateCamera(float deltaTime);
    void CleanUp();
    /// The player's touches reach the main camera from now on.
    void ActivateCamera();
    void DeactivateCamera();
    bool IsCameraActive() const { return m_IsCameraActive; }
    bool IsInitialized() const { return m_IsInitialized; }
    /// Whether the camera follows a dragged object (the trash pauses it on tablets).
    bool UpdateCameraOnDrag() const { return m_UpdateCameraOnDrag; }
    void SetUpdateCameraOnDrag(bool value) { m_UpdateCameraOnDrag = value; }
    /// The effect chain on the main camera's image: the scene's effects
    /// service draws the builder's outline through it.
    Rendering::PostProcess::PostProcessCamera* PostProcessCamera() const;
    void SetPostProcessCamera(Rendering::PostProcess::PostProcessCamera* camera);
    /// Outlines these renderers as the selection (their earlier set back on
    /// its layers first); none clears the outline. Only once initialised.
    void HighlightRenderers(const std::vector<Engine::Renderer*>* meshRenderers,
                            const std::vector<Engine::Renderer*>* skinnedMeshRenderers = nullptr);
    /// The selection outline's layer half, made by Initialize (null before).
    Rendering::Highlights::Highlight* GetHighlight() const { return m_Highlight.get(); }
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
    Engine::Ref<DynamicCameraHandler> m_DynamicCameraHandler;
    Engine::Ref<Rendering::PostProcess::PostProcessCamera> m_PostProcessCamera;
    std::unique_ptr<Rendering::Highlights::Highlight> m_Highlight;
    Tamsel::Event<> m_OnCameraPostUpdate;
    bool m_IsInitialized = false;
    bool m_IsCameraActive = false;
    bool m_UpdateCameraOnDrag = true;
};

}  // namespace Tamsel::Racing
