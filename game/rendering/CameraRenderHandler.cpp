/*
 * Sizes and creates render textures, aims a disabled camera at them and renders that camera by
 * hand on update. Initialize prepares keywords, camera and one texture in that order; afterwards a
 * caller keeps the camera in step with a view through UpdateCameraTransform or ParentUnderCamera.
 * The texture list is the shared state: index 0 serves the view at the left edge, index 1 the
 * other one. CleanUp undoes the setup and leaves no camera behind.
 */
#include "game/rendering/CameraRenderHandler.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "engine/render/Shader.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "game/rendering/TierManager.h"

namespace Tamsel::Racing {

void ReplacementShaderData::DescribeFields(Engine::FieldTable<ReplacementShaderData>& fields) {
    fields.Field("m_ReplacementShader", &ReplacementShaderData::m_ReplacementShader);
    fields.Field("m_ReplacementTag", &ReplacementShaderData::m_ReplacementTag);
}

void CameraRenderHandler::DescribeFields(Engine::FieldTable<CameraRenderHandler>& fields) {
    fields.Field("m_Camera", &CameraRenderHandler::m_Camera);
    fields.Field("m_TextureID", &CameraRenderHandler::m_TextureID);
    fields.Field("m_Resolution", &CameraRenderHandler::m_Resolution);
    fields.Field("m_TextureDepth", &CameraRenderHandler::m_TextureDepth);
    fields.Field("m_ReplacementShaderData", &CameraRenderHandler::m_ReplacementShaderData);
    fields.Field("m_RenderOnUpdate", &CameraRenderHandler::m_RenderOnUpdate);
}

void CameraRenderHandler::Initialize() {
    InitializeShaderKeywords();
    InitializeCamera();
    // Force is needed because CreateRenderTexture refuses unforced calls while creation at
    // initialisation is on.
    if (CreateRenderTextureOnInitialize()) CreateRenderTexture(1, true);
}

void CameraRenderHandler::InitializeCamera() {
    Engine::Camera* camera = m_Camera.get();
    if (camera == nullptr) return;
    // Disabled so that the engine does not draw it by itself; Update calls Render instead.
    camera->setEnabled(false);
    m_ReplacementShaderData.ApplyToCamera(camera);
}

// Low-end halving, the resolution divisor and rounding to a power of two follow in that order.
// Only the width is shared out among the textures, as for views side by side. For 1620 x 1080, two
// textures and HALF_RES, 1620 / 4 = 405 gives 512 and 1080 / 2 = 540 gives 512.
void CameraRenderHandler::CreateRenderTexture(int numTextures, bool force) {
    if (CreateRenderTextureOnInitialize() && !force) return;
    DestroyTextures();
    // The screen as the UI camera sees it; the screen itself without one.
    int h = Engine::Screen::height();
    int w = Engine::Screen::width();
    if (!Tamsel::Cameras::CameraManager::IsInstanceNull()) {
        const Tamsel::Cameras::CameraManager* cameras = Tamsel::Cameras::CameraManager::Instance();
        if (const Engine::Camera* ui = cameras->GUICamera()) {
            // orthographicSize is half the visible height, so 540 means a height of 1080.
            h = static_cast<int>(2.0f * ui->orthographicSize);
            w = static_cast<int>(static_cast<float>(h) * ui->aspect());
        }
    }
    if (Tiers::TierManager::UseLowEndRenderTexture()) {
        h /= 2;
        w /= 2;
    }
    const int divisor = static_cast<int>(m_Resolution);
    // Keeps the division below valid when zero textures are requested; the loop then makes none
    // and the method returns with an empty list.
    const int count = numTextures > 0 ? numTextures : 1;
    const int width = Engine::Mathf::ClosestPowerOfTwo(w / (count * divisor));
    const int height = Engine::Mathf::ClosestPowerOfTwo(h / divisor);
    for (int i = 0; i < numTextures; ++i) {
        auto texture =
            std::make_shared<Engine::RenderTexture>(width, height, m_TextureDepth, Engine::RenderTextureFormat::ARGB32);
        texture->setName(std::string(m_TextureID).append(std::to_string(i)));
        m_RenderTextures.push_back(std::move(texture));
    }
    if (m_RenderTextures.empty()) return;
    if (Engine::Camera* camera = m_Camera.get()) camera->targetTexture = m_RenderTextures.front();
    if (!m_TextureID.empty()) Engine::Shader::SetGlobalTexture(m_TextureID, m_RenderTextures.front());
}

std::shared_ptr<Engine::RenderTexture> CameraRenderHandler::GetRenderTexture(
    const Engine::Camera* referenceCamera) const {
    if (m_RenderTextures.empty()) return nullptr;
    if (referenceCamera == nullptr || referenceCamera->rect.x == 0.0f) return m_RenderTextures.front();
    // One texture gives index 0, two or more give index 1.
    return m_RenderTextures[std::min<std::size_t>(m_RenderTextures.size() - 1, 1)];
}

void CameraRenderHandler::UpdateCameraTransform(Engine::Camera* referenceCamera) {
    Engine::Camera* camera = m_Camera.get();
    if (camera == nullptr || referenceCamera == nullptr) return;
    Engine::Transform* own = camera->transform();
    const Engine::Transform* reference = referenceCamera->transform();
    own->setPosition(reference->position());
    own->setEulerAngles(reference->eulerAngles());
    camera->fieldOfView = referenceCamera->fieldOfView;
    camera->nearClipPlane = referenceCamera->nearClipPlane;
    camera->farClipPlane = referenceCamera->farClipPlane;
    camera->setAspect(referenceCamera->aspect());
    // The view's rect is not copied; it only selects the texture, and the target becomes null
    // while there are no textures.
    camera->targetTexture = GetRenderTexture(referenceCamera);
}

void CameraRenderHandler::ParentUnderCamera(Engine::Camera* camera) {
    Engine::Camera* own = m_Camera.get();
    if (camera == nullptr || own == nullptr) return;
    own->transform()->SetParent(camera->transform(), false);
    own->transform()->setLocalPosition(Engine::Vector3::zero);
    own->transform()->setLocalRotation(Engine::Quaternion::identity);
}

void CameraRenderHandler::Update() {
    if (m_RenderOnUpdate && m_Camera.get() != nullptr) m_Camera->Render();
}

void CameraRenderHandler::DestroyTextures() {
    for (const std::shared_ptr<Engine::RenderTexture>& texture : m_RenderTextures) {
        if (texture == nullptr) continue;
        // Anyone still holding one of these shared pointers is left with a released texture.
        texture->Release();
        Engine::Object::Destroy(texture.get());
    }
    m_RenderTextures.clear();
}

void CameraRenderHandler::CleanUp() {
    RevertShaderKeywords();
    DestroyTextures();
    // The whole game object goes, with everything else on it; clearing m_Camera then makes Update
    // skip rendering.
    if (Engine::Camera* camera = m_Camera.get()) Engine::Object::Destroy(camera->gameObject());
    m_Camera = nullptr;
}

}  // namespace Tamsel::Racing
