/*
 * Takes car portraits for the players, each into its own texture, using one shared anchor and one
 * camera. Awake makes the textures, SetupCarAndTakeScreenshot borrows the car, poses it, aims the
 * camera and gives the car back, and Render does the drawing. A shot is finished when the call
 * returns, and the shared anchor means shots are taken one after another. The returned texture
 * stays in this class's list, so the next shot for that player draws over it and OnDestroy
 * releases it.
 */
#include "game/racing/mode/CarsRenderSetup.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/grid/GridObject.h"
#include "game/rendering/TierManager.h"
#include "game/tracks/collision/CollisionCaster.h"
#include "game/vehicles/VehicleVisual.h"

namespace Tamsel::Racing {

namespace {

constexpr int kPortraits = 6;  // players one to six
constexpr int kDepthBits = 24;

void SetLayerRecursively(Engine::Transform* node, int layer) {
    // Child objects have layers of their own, so setting the root alone would leave the car's
    // parts where they were.
    node->gameObject()->setLayer(layer);
    for (int i = 0; i < node->childCount(); ++i) SetLayerRecursively(node->GetChild(i), layer);
}

void ResetLocal(Engine::Transform* node) {
    node->setLocalPosition(Engine::Vector3::zero);
    node->setLocalRotation(Engine::Quaternion::identity);
    node->setLocalScale(Engine::Vector3::one);
}

// The collider the camera looks at: the car's first capsule caster's, else its first capsule.
const Engine::Collider* PortraitCollider(const Engine::GameObject& car) {
    // Inactive children are searched too, and a caster without a capsule is passed over in favour
    // of the next one.
    for (const CollisionCapsuleCaster* caster : car.GetComponentsInChildren<CollisionCapsuleCaster>(true))
        if (const Engine::CapsuleCollider* collider = caster->GetCapsuleCollider()) return collider;
    return car.GetComponentInChildren<Engine::CapsuleCollider>(true);
}

}  // namespace

void CarsRenderSetup::DescribeFields(Engine::FieldTable<CarsRenderSetup>& fields) {
    fields.Field("CAMERA_ANCHOR_Y_OFFSET", &CarsRenderSetup::CAMERA_ANCHOR_Y_OFFSET);
    fields.Field("m_VehicleAnchor", &CarsRenderSetup::m_VehicleAnchor);
    fields.Field("m_RenderTextureCamera", &CarsRenderSetup::m_RenderTextureCamera);
    fields.Field("m_LeftSideCameraAnchor", &CarsRenderSetup::m_LeftSideCameraAnchor);
    fields.Field("m_RightSideCameraAnchor", &CarsRenderSetup::m_RightSideCameraAnchor);
    fields.Field("m_TextureSize", &CarsRenderSetup::m_TextureSize);
}

void CarsRenderSetup::Awake() {
    m_CarRenderTextures.clear();
    for (int i = 0; i < kPortraits; ++i)
        m_CarRenderTextures.push_back(
            std::make_shared<Engine::RenderTexture>(m_TextureSize, m_TextureSize, kDepthBits));
    // The camera is kept off between shots so that it does not draw by itself; Render switches it
    // on for the time of one shot.
    if (Engine::Camera* camera = m_RenderTextureCamera.get()) camera->gameObject()->SetActive(false);
}

void CarsRenderSetup::OnDestroy() {
    for (const auto& texture : m_CarRenderTextures) texture->Release();
    m_CarRenderTextures.clear();
}

std::shared_ptr<Engine::RenderTexture> CarsRenderSetup::SetupCarAndTakeScreenshot(GameEnums::ePlayerID playerId,
                                                                                  GridObject* loadedGridObject,
                                                                                  const VehicleDefinition* definition) {
    // Ids count from one and slots from zero: id 1 uses slot 0, id 6 uses slot 5, and id 0 gives
    // -1 and is refused. Before Awake the list is empty, so every id is refused.
    const int index = static_cast<int>(playerId) - 1;
    if (index < 0 || index >= static_cast<int>(m_CarRenderTextures.size()) || loadedGridObject == nullptr)
        return nullptr;
    Engine::Transform* cameraAnchor =
        playerId == GameEnums::ePlayerID::PLAYER_ONE ? m_LeftSideCameraAnchor.get() : m_RightSideCameraAnchor.get();
    Engine::Transform* vehicleAnchor = m_VehicleAnchor.get();
    Engine::Camera* camera = m_RenderTextureCamera.get();
    // The last check comes before the first change to the scene, so a null result leaves the car
    // and the anchors untouched.
    if (cameraAnchor == nullptr || vehicleAnchor == nullptr || camera == nullptr) return nullptr;

    Engine::Transform* car = loadedGridObject->transform();
    SetLayerRecursively(car, GameConstants::LayerInfo::Layers::DEFAULT_LAYER());
    // Saved to be put back after the shot. An anchor scale of 2 with a multiplier of 1.5 becomes 3
    // for this car; without the restore the next such car would get 4.5.
    const Engine::Vector3 anchorScale = vehicleAnchor->localScale();
    const float multiplier = definition != nullptr ? definition->CustomLoadingScreenScaleAnchorMultiplier() : 1.0f;
    vehicleAnchor->setLocalScale(anchorScale * multiplier);

    m_OriginalParentAnchor = car->parent();
    car->SetParent(vehicleAnchor, false);
    // Sets the car exactly on the anchor, so its size in the picture comes from the anchor's scale
    // and not from its own.
    ResetLocal(car);
    if (auto* visual = dynamic_cast<VehicleVisual*>(loadedGridObject->Visual()))
        visual->Initialize(VehicleVisual::TrackDefinition::High);

    Engine::Transform* cameraNode = camera->transform();
    cameraNode->SetParent(cameraAnchor, false);
    ResetLocal(cameraNode);
    // Measured only now because the bounds are in world space and depend on where the car stands
    // and how it is scaled. Without a capsule the car's own position is the target.
    const Engine::Collider* collider = PortraitCollider(*car->gameObject());
    const Engine::Vector3 target = collider != nullptr ? collider->bounds().center : car->position();
    Engine::Vector3 raised = cameraAnchor->position();
    // The height is replaced, not added to, so repeated shots do not make the anchor climb: a
    // target at 0.5 with an offset of 1 gives 1.5 each time.
    raised.y = target.y + CAMERA_ANCHOR_Y_OFFSET;
    // The camera sits at the anchor's origin as its child, so it moves along; LookAt has to
    // follow, as the direction depends on this final height.
    cameraAnchor->setPosition(raised);
    cameraNode->LookAt(target);

    const std::shared_ptr<Engine::RenderTexture> texture = m_CarRenderTextures[static_cast<std::size_t>(index)];
    Render(texture);

    car->SetParent(m_OriginalParentAnchor.get(), false);
    // The car goes back to its old parent with a zeroed local pose, not the one it had before, so
    // a caller that needs an offset must set it again.
    ResetLocal(car);
    vehicleAnchor->setLocalScale(anchorScale);
    m_OriginalParentAnchor = nullptr;
    return texture;
}

void CarsRenderSetup::Render(const std::shared_ptr<Engine::RenderTexture>& texture) {
    Engine::Camera* camera = m_RenderTextureCamera.get();
    texture->Release();
    camera->gameObject()->SetActive(true);
    if (TierManager::IsLowMemoryDevice()) {
        camera->targetTexture = texture;
        camera->Render();
    } else {
        // Twice the size, then copied down: smoother edges where memory allows.
        const std::shared_ptr<Engine::RenderTexture> large =
            Engine::RenderTexture::GetTemporary(texture->width() * 2, texture->height() * 2, kDepthBits);
        camera->targetTexture = large;
        camera->Render();
        // The copy is made before the temporary texture is released, since its contents cannot be
        // relied on after that. A 256 portrait is drawn at 512, four times the pixels.
        Engine::Graphics::Blit(large.get(), texture.get());
        Engine::RenderTexture::ReleaseTemporary(large);
    }
    // Drops the camera's hold on the target, so it keeps neither a portrait nor a released
    // temporary texture alive.
    camera->targetTexture.reset();
    camera->gameObject()->SetActive(false);
}

}  // namespace Tamsel::Racing
