/*
 * Creates previews by id, lines their stages up side by side and draws them with one camera into
 * textures. Add registers a preview and starts its load; when that ends, OnPreviewLoaded places
 * the stage and draws a first picture. Update then redraws the dynamic previews and advances the
 * stages. The vector owns the previews while the map only points to them, so both must change
 * together, and both are emptied before the pool, whose raw pointer each preview was given.
 */
#include "game/scenery/previews/PreviewRenderer.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/LayerMask.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Screen.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Racing::Rendering::Previews {

void PreviewRenderer::DescribeFields(Engine::FieldTable<PreviewRenderer>& fields) {
    fields.Field("m_Camera", &PreviewRenderer::m_Camera);
    fields.Field("m_DownsampleRatio", &PreviewRenderer::m_DownsampleRatio);
    fields.Field("m_LayerName", &PreviewRenderer::m_LayerName);
}

void PreviewRenderer::Initialize() {
    // Add calls this too, so a preview added before Awake finds the pool ready; the flag makes the
    // later call do nothing.
    if (m_IsInitialized) return;
    m_IsInitialized = true;
    const int layer = Engine::LayerMask::NameToLayer(m_LayerName);
    // An unknown layer leaves the camera's mask as it was and setup goes on. A layer 8 would give
    // the mask 256, that one bit alone.
    if (layer < 0)
        Engine::Debug::LogError(std::string("[PreviewRenderer] No layer is named ").append(m_LayerName).append("."));
    else if (Engine::Camera* camera = m_Camera.get())
        camera->cullingMask = 1 << layer;
    // The template is replaced by a new texture with the same description but its own size: a
    // ratio of 0.25 on a 1920 by 1080 screen gives 480 by 270, and a result under 1 becomes 1.
    if (m_TextureBlueprint != nullptr) {
        Engine::RenderTextureDescriptor descriptor = m_TextureBlueprint->descriptor();
        descriptor.width =
            std::max(1, static_cast<int>(m_DownsampleRatio * static_cast<float>(Engine::Screen::width())));
        descriptor.height =
            std::max(1, static_cast<int>(m_DownsampleRatio * static_cast<float>(Engine::Screen::height())));
        m_TextureBlueprint = std::make_shared<Engine::RenderTexture>(descriptor);
    }
    m_TexturePool = std::make_unique<TexturePool>([this] { return CreateRenderTexture(); });
}

std::shared_ptr<Engine::RenderTexture> PreviewRenderer::CreateRenderTexture() const {
    // With no template the size is worked out at each call, so it follows the screen's present
    // size; with one, the size held in the template counts.
    if (m_TextureBlueprint == nullptr) {
        const int width =
            std::max(1, static_cast<int>(m_DownsampleRatio * static_cast<float>(Engine::Screen::width())));
        const int height =
            std::max(1, static_cast<int>(m_DownsampleRatio * static_cast<float>(Engine::Screen::height())));
        return std::make_shared<Engine::RenderTexture>(width, height, 24);
    }
    return std::make_shared<Engine::RenderTexture>(m_TextureBlueprint->descriptor());
}

Preview* PreviewRenderer::Add(const char* id, const char* stageLabel, std::string visualLabel,
                              PreviewParameters parameters, Tamsel::Delegate<void(Preview*)> onPreviewLoaded) {
    if (id == nullptr) throw ArgumentNullException("id");
    if (stageLabel == nullptr) throw ArgumentNullException("stageLabel");
    Initialize();
    // Checked first: a refused id leaves no preview behind holding a texture and loading.
    if (m_PreviewsMap.contains(id))
        throw ArgumentException(std::string("An item with the same key has already been added. Key: ").append(id));
    auto owned =
        std::make_unique<Preview>(m_TexturePool.get(), id, stageLabel, std::move(visualLabel), std::move(parameters));
    Preview* preview = owned.get();
    m_Previews.push_back(std::move(owned));
    m_PreviewsMap.emplace(id, preview);
    // Listed and subscribed before Load, so that even a load finishing at once finds the preview
    // in the vector, where OnPreviewLoaded looks up its position.
    preview->Loaded().Add({this, &PreviewRenderer::OnPreviewLoaded});
    if (onPreviewLoaded) preview->Loaded().Add(std::move(onPreviewLoaded));
    preview->Load();
    return preview;
}

Preview* PreviewRenderer::GetPreview(std::string_view key) const {
    auto found = m_PreviewsMap.find(std::string(key));
    return found != m_PreviewsMap.end() ? found->second : nullptr;
}

void PreviewRenderer::Remove(std::string_view key) {
    auto found = m_PreviewsMap.find(std::string(key));
    if (found == m_PreviewsMap.end()) return;
    // The raw pointer is taken before the map entry goes; the vector's erase comes last because it
    // destroys the preview.
    Preview* preview = found->second;
    preview->Dispose();
    m_PreviewsMap.erase(found);
    std::erase_if(m_Previews, [preview](const std::unique_ptr<Preview>& entry) { return entry.get() == preview; });
}

std::shared_ptr<Engine::RenderTexture> PreviewRenderer::Render(std::string_view key) {
    // Unlike GetPreview, a missing key throws here. With no camera set nothing is drawn and the
    // texture comes back as it is.
    Preview* preview = GetPreview(key);
    if (preview == nullptr) throw KeyNotFoundException(std::string(key));
    RenderPreview(preview);
    return preview->Texture();
}

void PreviewRenderer::RenderPreview(Preview* preview) {
    if (preview != nullptr && m_Camera != nullptr) preview->Render(m_Camera.get());
}

bool PreviewRenderer::ArePreviewsReady() const {
    // An empty list counts as ready.
    return std::all_of(m_Previews.begin(), m_Previews.end(),
                       [](const std::unique_ptr<Preview>& preview) { return preview->IsPreviewLoaded(); });
}

void PreviewRenderer::Clear() {
    for (const std::unique_ptr<Preview>& preview : m_Previews) preview->Dispose();
    m_Previews.clear();
    m_PreviewsMap.clear();
    if (m_TexturePool != nullptr) m_TexturePool->Clear();
}

void PreviewRenderer::RenderDynamic() {
    const float deltaTime = Engine::Time::deltaTime();
    for (const std::unique_ptr<Preview>& preview : m_Previews) {
        if (preview->Mode() != ePreviewMode::Dynamic) continue;
        RenderPreview(preview.get());
        // Advanced after the draw, so this step shows in the next picture.
        if (PreviewStageBase* stage = preview->Stage()) stage->DynamicUpdateStage(deltaTime);
    }
}

void PreviewRenderer::Update() {
    RenderDynamic();
    const float deltaTime = Engine::Time::deltaTime();
    // Static stages advance as well, but their picture changes only when a render is asked for.
    for (const std::unique_ptr<Preview>& preview : m_Previews)
        if (PreviewStageBase* stage = preview->Stage()) stage->UpdateStage(deltaTime);
}

void PreviewRenderer::OnDestroy() {
    Clear();
    m_Camera = nullptr;
    m_TexturePool.reset();
}

void PreviewRenderer::OnPreviewLoaded(Preview* preview) {
    if (preview == nullptr) throw ArgumentNullException("preview");
    if (PreviewStageBase* stage = preview->Stage()) {
        const auto it =
            std::find_if(m_Previews.begin(), m_Previews.end(),
                         [preview](const std::unique_ptr<Preview>& entry) { return entry.get() == preview; });
        // The position in the vector sets the place: the third preview has index 2 and stands at x
        // = 200, with y and z kept.
        const auto index = static_cast<float>(it - m_Previews.begin());
        Engine::Transform* node = stage->transform();
        Engine::Vector3 local = node->localPosition();
        local.x = STAGE_SPACING * index;
        node->SetParent(transform(), false);
        node->setLocalPosition(local);
    }
    RenderPreview(preview);
}

}  // namespace Tamsel::Racing::Rendering::Previews
