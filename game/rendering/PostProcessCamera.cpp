#include "game/rendering/PostProcessCamera.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "game/rendering/TierManager.h"

namespace Tamsel::Racing::Rendering::PostProcess {

namespace {

template <typename T>
void AddOnce(std::vector<T>& list, const T& item) {
    std::erase(list, item);
    list.push_back(item);
}

}  // namespace

void PostProcessCamera::DescribeFields(Engine::FieldTable<PostProcessCamera>& fields) {
    fields.Field("m_Camera", &PostProcessCamera::m_Camera);
}

void PostProcessCamera::Awake() { setEnabled(false); }

void PostProcessCamera::AddOnRenderImageAction(const RenderImageOperation& operation) {
    AddOnce(m_OnRenderImage, operation);
    EnableProcess();
}

void PostProcessCamera::RemoveOnRenderImageAction(const RenderImageOperation& operation) {
    std::erase(m_OnRenderImage, operation);
    DisableWhenEmpty();
}

void PostProcessCamera::AddOnRenderPostProcessCompleted(const CompletedCallback& callback) {
    AddOnce(m_OnRenderPostProcessCompleted, callback);
    EnableProcess();
}

void PostProcessCamera::RemoveOnRenderPostProcessCompleted(const CompletedCallback& callback) {
    std::erase(m_OnRenderPostProcessCompleted, callback);
    DisableWhenEmpty();
}

bool PostProcessCamera::HasOperation(const RenderImageOperation& operation) const {
    return std::find(m_OnRenderImage.begin(), m_OnRenderImage.end(), operation) != m_OnRenderImage.end();
}

void PostProcessCamera::EnableProcess() {
    if (Tiers::TierManager::HighlightEffectOn()) setEnabled(true);
}

void PostProcessCamera::DisableWhenEmpty() {
    if (m_OnRenderImage.empty() && m_OnRenderPostProcessCompleted.empty()) setEnabled(false);
}

void PostProcessCamera::CleanUp() {
    m_OnRenderImage.clear();
    m_OnRenderPostProcessCompleted.clear();
}

void PostProcessCamera::OnRenderImage(Engine::RenderTexture* source, Engine::RenderTexture* destination) {
    Engine::Camera* camera = m_Camera.get();
    const std::string cameraName = camera != nullptr ? camera->gameObject()->name() : gameObject()->name();
    Engine::RenderTexture* current = source;
    Engine::RenderTexture* owned = nullptr;  // the temporary `current` is, once an operation wrote one
    // The chain may change while it runs (an operation unregisters itself).
    const std::vector<RenderImageOperation> chain = m_OnRenderImage;
    for (std::size_t i = 0; i < chain.size() && current != nullptr; ++i) {
        if (!chain[i]) continue;
        std::shared_ptr<Engine::RenderTexture> temporary = Engine::RenderTexture::GetTemporary(current->descriptor());
        temporary->setName(fmt::format(fmt::runtime(std::string(RENDER_TEXTURE_NAME_FORMAT)), temporary->width(),
                                       temporary->height(), cameraName, i));
        Engine::RenderTexture* result = chain[i](camera, current, temporary.get());
        // An operation that answers with another texture than the one it was
        // given would leave that temporary taken for good: it goes back now.
        if (result != temporary.get()) Engine::RenderTexture::ReleaseTemporary(temporary.get());
        // The previous result has been consumed (the camera's own source is
        // never given back, nor a texture the operation brought itself).
        if (owned != nullptr && owned != result) Engine::RenderTexture::ReleaseTemporary(owned);
        if (result != owned) owned = result == temporary.get() ? result : nullptr;
        // An operation without a result ends the chain; the destination keeps
        // what it holds.
        current = result;
    }
    if (current != nullptr) Engine::Graphics::Blit(current, destination);
    if (!m_OnRenderPostProcessCompleted.empty()) {
        Engine::RenderTexture* finished = destination != nullptr ? destination : current;
        if (finished != nullptr) {
            const std::vector<CompletedCallback> callbacks = std::move(m_OnRenderPostProcessCompleted);
            m_OnRenderPostProcessCompleted.clear();
            for (const CompletedCallback& callback : callbacks)
                if (callback) callback(finished);
        }
    }
    if (owned != nullptr) Engine::RenderTexture::ReleaseTemporary(owned);
}

}  // namespace Tamsel::Racing::Rendering::PostProcess
