/*
 * Takes a preview from a catalog key to a rendered texture. Load obtains the texture and the stage
 * asset, then the callbacks run in turn: the asset is instantiated, the stage component loads its
 * visual, and Loaded is raised. Render borrows a shared camera for one picture and puts its parent
 * and aspect back afterwards. CleanUp only reaches the stage, while Dispose gives back the texture
 * and the asset handle.
 */
#include "game/scenery/previews/Preview.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "framework/core/Exceptions.h"
#include "game/rendering/SceneNodeUtility.h"
#include "game/scenery/previews/PreviewStage.h"

namespace Tamsel::Racing::Rendering::Previews {

namespace {
constexpr const char* kPreviewLayer = "Previews";
}

Preview::Preview(TexturePool* texturePool, std::string id, std::string stageKey, std::string visualKey,
                 PreviewParameters parameters)
    : m_ID(std::move(id)),
      m_TexturePool(texturePool),
      m_StageKey(std::move(stageKey)),
      m_VisualKey(std::move(visualKey)),
      m_PreviewParameters(std::move(parameters)) {
    if (texturePool == nullptr) throw ArgumentNullException("texturePool");
}

// The pending callbacks test whether their weak pointer has expired, not this value; it expires
// when m_Alive is destroyed after this body.
Preview::~Preview() { *m_Alive = false; }

void Preview::SetMode(eMode mode) {
    m_Mode = mode;
    if (PreviewStageBase* stage = m_Stage.get()) stage->OnRenderModeChanged(mode);
}

void Preview::Load() {
    if (m_Texture == nullptr) m_Texture = m_TexturePool->Get();
    // A repeated Load keeps the texture and handle it has: a loaded asset goes straight on to
    // OnStageLoaded, otherwise the same handle is asked to load again.
    if (m_StageHandle != nullptr) {
        if (m_StageHandle->IsLoaded())
            OnStageLoaded(m_StageHandle);
        else
            m_StageHandle->Load();
        return;
    }
    std::weak_ptr<bool> alive = m_Alive;
    m_StageHandle = Assets::AssetLoaderExtension::Load(
        this, m_StageKey,
        Assets::AssetLoader::HandleCallback(this, [this, alive](Assets::IAssetHandle<Engine::GameObject>&) {
            if (!alive.expired()) OnStageLoaded(m_StageHandle);
        }));
}

void Preview::OnStageLoaded(const HandlePtr& handle) {
    if (handle == nullptr) throw ArgumentNullException("handle");
    // Once a stage exists, loading again creates no second instance.
    if (m_Stage != nullptr) return;
    std::weak_ptr<bool> alive = m_Alive;
    Assets::AssetLoaderExtension::InstantiateAssetAsync(
        this, handle, [this, alive](Engine::GameObject* stage, const HandlePtr& loaded) {
            // The preview is gone, so no one would own the new instance; it is destroyed here and
            // no member is touched.
            if (alive.expired()) {
                if (stage != nullptr) Engine::Object::Destroy(stage);
                return;
            }
            OnStageInstantiated(stage, loaded);
        });
}

void Preview::OnStageInstantiated(Engine::GameObject* stage, const HandlePtr& handle) {
    if (stage == nullptr) throw ArgumentNullException("stage");
    if (handle == nullptr) throw ArgumentNullException("handle");
    m_Stage = stage->GetComponent<PreviewStageBase>();
    // NameToLayer gives -1 for an unknown layer name, and the stage then keeps the layers it was
    // authored with.
    if (const int layer = Engine::LayerMask::NameToLayer(kPreviewLayer); layer >= 0)
        Highlights::SceneNodeUtility::SetLayer(stage, layer);
    PreviewStageBase* component = m_Stage.get();
    // A stage asset without the component loads no visual, so Loaded is not raised and
    // IsPreviewLoaded stays false.
    if (component == nullptr) return;
    // Subscribing before LoadVisual means that a visual which is ready at once is still reported.
    component->AddLoaded({this, &Preview::OnStageVisualLoaded});
    component->LoadVisual(m_ID, m_VisualKey, m_PreviewParameters);
}

void Preview::OnStageVisualLoaded(PreviewStageBase* stage) {
    if (stage == nullptr) throw ArgumentNullException("stage");
    m_Loaded.Invoke(this);
}

void Preview::Render(Engine::Camera* camera) {
    if (camera == nullptr) throw ArgumentNullException("camera");
    Engine::Transform* node = camera->transform();
    Engine::Transform* parent = node->parent();
    const bool hadAspect = camera->hasCustomAspect();
    const float aspect = camera->aspect();
    if (PreviewStageBase* stage = m_Stage.get()) {
        if (Engine::Transform* anchor = stage->CameraAnchor()) {
            // Passing false keeps the camera's local pose, which now applies relative to the
            // anchor.
            node->SetParent(anchor, false);
            const Engine::Vector3 scale = anchor->localScale();
            // The anchor's scale carries the picture's aspect: (1.5, 1) gives 1.5. Only x decides
            // whether it is used, so (1, 0.5) leaves the camera's aspect alone.
            if (!Engine::Mathf::Approximately(scale.x, 1.0f)) camera->setAspect(scale.x / scale.y);
        }
    }
    camera->targetTexture = m_Texture;
    // This is the anchor, or the camera's usual parent when the stage has none. It is switched on
    // just for the render and then returned to its own earlier active state.
    Engine::Transform* current = node->parent();
    Engine::GameObject* activated = current != nullptr ? current->gameObject() : nullptr;
    const bool wasActive = activated != nullptr && activated->activeSelf();
    if (activated != nullptr) activated->SetActive(true);
    camera->Render();
    if (activated != nullptr) activated->SetActive(wasActive);
    // Writing the old value back to a camera without a custom aspect would pin it, so that case is
    // reset to the automatic aspect instead.
    if (hadAspect)
        camera->setAspect(aspect);
    else
        camera->ResetAspect();
    camera->targetTexture = nullptr;
    node->SetParent(parent, false);
}

bool Preview::IsPreviewLoaded() const {
    const PreviewStageBase* stage = m_Stage.get();
    if (stage == nullptr) return false;
    if (const auto* car = dynamic_cast<const PreviewStage*>(stage)) return car->PreviewVehicle() != nullptr;
    return true;
}

void Preview::CleanUp() {
    if (PreviewStageBase* stage = m_Stage.get()) stage->CleanUp();
}

void Preview::Dispose() {
    if (m_Texture != nullptr) m_TexturePool->Release(m_Texture);
    // Clearing the pointer keeps a second Dispose from releasing the same texture twice, and makes
    // a later Load take a new one from the pool.
    m_Texture.reset();
    if (m_StageHandle != nullptr) Assets::AssetLoaderExtension::Unload(this, m_StageHandle);
}

}  // namespace Tamsel::Racing::Rendering::Previews
