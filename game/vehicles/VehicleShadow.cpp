/*
 * Makes a car's projected shadow in one go and then keeps it placed. The constructor finds the
 * projector, records everything it is about to change, renders the visual through a short-lived
 * camera and copies the picture into the texture the projector's material shows. After that
 * UpdateVehicleShadow only moves and sizes the projector, and SetProjectorActive swaps between
 * this shadow and the engine's own. The destructor restores nothing, so CleanUp has to be called
 * while the visual still needs its layers and material back.
 */
#include "game/vehicles/VehicleShadow.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"
#include "game/rendering/CameraUtilities.h"
#include "game/vehicles/VehicleVisual.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kShadowTextureName = "CarShadow";
constexpr std::string_view kShadowTextureProperty = "_ShadowTex";
/// How far the visual moves away from the scene for its one render.
constexpr float kIsolationDistance = 1000.0f;

// The projector's instance id keys its material copy, so two cars that start from the same
// material get separate copies. CleanUp builds the same key from the same projector to delete the
// copy.
std::string GroupId(const Engine::Projector* projector) { return std::to_string(projector->GetInstanceID()); }

}  // namespace

VehicleShadow::VehicleShadow(VehicleVisual* visual, Engine::Vector3 lightDirection,
                             const std::shared_ptr<Engine::Material>& blurMaterial) {
    // Both early returns leave the projector and the renderer list empty; the other methods test
    // for that, and LossyScale then answers one.
    if (visual == nullptr) return;
    Engine::Projector* projector = visual->GetComponentInChildren<Engine::Projector>(true);
    if (projector == nullptr) return;
    m_Projector = projector;

    const int vehicleLayer = Engine::LayerMask::NameToLayer(GameConstants::LayerInfo::LayerNames::VEHICLE);
    for (Engine::MeshRenderer* renderer : visual->gameObject()->GetComponentsInChildren<Engine::MeshRenderer>(true)) {
        // The two lists grow together, so index i names the same renderer in both; CleanUp relies
        // on that. The layer has to be read before it is overwritten.
        m_Renderers.emplace_back(renderer);
        m_OriginalLayers.push_back(renderer->gameObject()->layer());
        renderer->gameObject()->setLayer(vehicleLayer);
    }

    // Kept before the swap so that CleanUp can put it back. The shadow texture then goes into the
    // copy, not into a material other cars may share.
    m_OriginalProjectorMaterial = projector->material;
    if (auto* duplicator = RacingServices::Get<MaterialDuplicator>(); duplicator != nullptr && projector->material)
        projector->material = duplicator->DuplicateMaterial(projector->material, GroupId(projector));

    Rendering::CameraUtilities::AssignRenderTexture(m_RenderTexture, kShadowTextureName, RENDER_TEXTURE_SIZE,
                                                    RENDER_TEXTURE_SIZE, 24, Engine::RenderTextureFormat::ARGB32,
                                                    false);
    if (projector->material) projector->material->SetTexture(kShadowTextureProperty, m_RenderTexture);

    m_OriginalLocalPosition = projector->transform()->localPosition();
    const Engine::Vector3 flat(lightDirection.x, 0.0f, lightDirection.z);
    // Only the horizontal part of the light counts: (3, -5, 4) flattens to (3, 0, 4), normalizes
    // to (0.6, 0, 0.8) and gives (0.018, 0, 0.024). A vertical light has no horizontal direction
    // to normalize, so it gives no offset.
    m_WorldOffset = flat.magnitude() < 0.00001f ? Engine::Vector3::zero : flat.normalized() * OFFSET_DISTANCE;

    // As a child of the visual the camera moves along with it, so the shift below doesn't change
    // the framing.
    Engine::GameObject* cameraNode = Engine::GameObject::Create("VehicleShadowCamera", visual->transform());
    auto* camera = cameraNode->AddComponent<Engine::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = CAMERA_ORTHOGRAPHIC_SIZE;
    camera->setAspect(1.0f);
    camera->cullingMask = 1 << vehicleLayer;
    camera->clearFlags = Engine::CameraClearFlags::SolidColor;
    camera->backgroundColor = CAMERA_BACKGROUND_COLOUR;
    camera->setEnabled(false);  // it renders once, by hand
    cameraNode->transform()->setLocalPosition(CAMERA_LOCAL_POSITION);
    cameraNode->transform()->setLocalEulerAngles(CAMERA_LOCAL_EULER);
    std::shared_ptr<Engine::RenderTexture> temporary = Engine::RenderTexture::GetTemporary(
        RENDER_TEXTURE_SIZE, RENDER_TEXTURE_SIZE, 24, Engine::RenderTextureFormat::ARGB32);
    camera->targetTexture = temporary;

    Engine::Transform* root = visual->transform();
    const Engine::Vector3 away(kIsolationDistance, 0.0f, 0.0f);
    // Other cars may be on the same layer and would be drawn too; the distance keeps them out of
    // the picture. The visual is moved back right after the render, within this call.
    root->setPosition(root->position() + away);
    camera->Render();
    root->setPosition(root->position() - away);
    camera->targetTexture = nullptr;
    Engine::Object::DestroyImmediate(cameraNode);
    if (blurMaterial)
        Engine::Graphics::Blit(temporary.get(), m_RenderTexture.get(), blurMaterial.get());
    else
        Engine::Graphics::Blit(temporary.get(), m_RenderTexture.get());
    // The temporary texture can go only now, since the blit above reads from it.
    Engine::RenderTexture::ReleaseTemporary(temporary);

    // Comes after the render and turns off the renderers' engine shadows, so the car doesn't cast
    // two.
    SetProjectorActive(true);
}

VehicleShadow::~VehicleShadow() = default;

Engine::Vector3 VehicleShadow::LossyScale() const {
    // Renderers destroyed in the meantime are skipped, so the answer comes from the first one
    // still alive.
    for (const auto& renderer : m_Renderers)
        if (const Engine::Renderer* first = renderer.get()) return first->transform()->lossyScale();
    return Engine::Vector3::one;
}

void VehicleShadow::SetProjectorActive(bool active) {
    for (const auto& ref : m_Renderers)
        if (Engine::Renderer* renderer = ref.get())
            renderer->shadowCastingMode = active ? Engine::ShadowCastingMode::Off : Engine::ShadowCastingMode::On;
    if (Engine::Projector* projector = m_Projector.get()) projector->setEnabled(active);
}

// Sizes follow the visual's scale. At scale 2 with an original local height of 1.5, the
// orthographic size is 2 * 1.2 = 2.4 and the far clip plane 1.5 * 2 * 2 = 6.
void VehicleShadow::UpdateVehicleShadow() {
    Engine::Projector* projector = m_Projector.get();
    if (projector == nullptr) return;
    const Engine::Vector3 scale = LossyScale();
    Engine::Transform* node = projector->transform();
    // Starting from the original position each time keeps the offset from adding up call after
    // call. The offset is applied in world space, so it keeps its direction when the car turns.
    node->setLocalPosition(m_OriginalLocalPosition);
    node->setPosition(node->position() + Engine::Vector3::Scale(scale, m_WorldOffset));
    projector->orthographicSize = scale.x * SHADOW_SIZE;
    projector->farClipPlane = m_OriginalLocalPosition.y * scale.y * FAR_CLIP_MULTIPLIER;
}

void VehicleShadow::CleanUp() {
    Rendering::CameraUtilities::ReleaseRenderTexture(m_RenderTexture);
    if (Engine::Projector* projector = m_Projector.get()) {
        if (auto* duplicator = RacingServices::Get<MaterialDuplicator>()) {
            // The original goes back first, so the projector no longer uses the copy when it is
            // deleted.
            projector->material = m_OriginalProjectorMaterial;
            duplicator->DeleteGroupMaterial(GroupId(projector));
        }
    }
    // Each renderer goes back to its own layer, not all to the first one's.
    for (std::size_t i = 0; i < m_Renderers.size(); ++i)
        if (Engine::Renderer* renderer = m_Renderers[i].get()) renderer->gameObject()->setLayer(m_OriginalLayers[i]);
    m_Renderers.clear();
    m_OriginalLayers.clear();
    // Cleared after the group id was built from it; from here on UpdateVehicleShadow returns at
    // once.
    m_Projector = nullptr;
    m_OriginalProjectorMaterial.reset();
}

}  // namespace Tamsel::Racing
