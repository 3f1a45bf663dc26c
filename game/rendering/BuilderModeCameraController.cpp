#include "game/rendering/BuilderModeCameraController.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/services/RacingServices.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "game/rendering/Highlight.h"
#include "game/rendering/PostProcessCamera.h"

namespace Tamsel::Racing {

BuilderModeCameraController::BuilderModeCameraController() = default;
BuilderModeCameraController::~BuilderModeCameraController() = default;

DynamicCameraHandler* BuilderModeCameraController::GetDynamicCameraHandler() const {
    return m_DynamicCameraHandler.get();
}

void BuilderModeCameraController::SetDynamicCameraHandler(DynamicCameraHandler* handler) {
    m_DynamicCameraHandler = handler;
}

Rendering::PostProcess::PostProcessCamera* BuilderModeCameraController::PostProcessCamera() const {
    return m_PostProcessCamera.get();
}

void BuilderModeCameraController::SetPostProcessCamera(Rendering::PostProcess::PostProcessCamera* camera) {
    m_PostProcessCamera = camera;
}

void BuilderModeCameraController::HighlightRenderers(const std::vector<Engine::Renderer*>* meshRenderers,
                                                     const std::vector<Engine::Renderer*>* skinnedMeshRenderers) {
    if (m_Highlight) m_Highlight->SetTargets(meshRenderers, skinnedMeshRenderers);
}

void BuilderModeCameraController::Initialize(const ParameterDictionary& /*parameters*/) {
    if (DynamicCameraHandler* handler = m_DynamicCameraHandler.get()) handler->Initialize();
    m_Highlight = std::make_unique<Rendering::Highlights::Highlight>(GameConstants::LayerInfo::LayerNames::HIGHLIGHT);
    // Seam: the camera states (car orbit, track dolly, painting scroll) and their data; the builder cameras bring them.
    m_IsInitialized = true;
}

void BuilderModeCameraController::UpdateCamera(float /*deltaTime*/) {
    // Seam: the current camera state's frame and the dynamic zoom; the builder cameras bring them.
}

void BuilderModeCameraController::CleanUp() {
    DeactivateCamera();
    if (DynamicCameraHandler* handler = m_DynamicCameraHandler.get()) handler->CleanUp();
    HighlightRenderers(nullptr);
    m_Highlight.reset();
    m_IsInitialized = false;
}

void BuilderModeCameraController::ActivateCamera() {
    if (Engine::Camera* camera = m_MainCamera.get(); camera != nullptr && !Input::TouchManager::IsInstanceNull())
        Input::TouchManager::Instance()->AddCamera(camera);
    // Seam: following selections and drags, the deselect behaviour and the stage touch manager's handler; the builder cameras bring them.
    m_IsCameraActive = true;
}

void BuilderModeCameraController::DeactivateCamera() {
    if (!m_IsCameraActive) return;
    if (Engine::Camera* camera = m_MainCamera.get(); camera != nullptr && !Input::TouchManager::IsInstanceNull())
        Input::TouchManager::Instance()->RemoveCamera(camera);
    // Seam: the selection and drag listeners and the stage touch manager's handler dropped; the builder cameras bring them.
    m_IsCameraActive = false;
}

void BuilderModeCameraController::DescribeFields(Engine::FieldTable<BuilderModeCameraController>& fields) {
    fields.Field("m_MainCamera", &BuilderModeCameraController::m_MainCamera);
    fields.Field("m_DynamicCameraHandler", &BuilderModeCameraController::m_DynamicCameraHandler);
    fields.Field("m_PostProcessCamera", &BuilderModeCameraController::m_PostProcessCamera);
}

void BuilderModeCameraController::Awake() { RacingServices::Set(this); }

void BuilderModeCameraController::OnDestroy() {
    RacingServices::RemoveIfHolds(typeid(BuilderModeCameraController), this);
    m_OnCameraPostUpdate.Clear();
}

}  // namespace Tamsel::Racing
