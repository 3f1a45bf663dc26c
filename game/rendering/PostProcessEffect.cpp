/*
 * Links a full-screen effect to an optional render handler: setting up and cleaning up are passed
 * on to the handler, and the operation given to a post-process chain moves the handler's camera
 * along with the processed view.
 */
#include "game/rendering/PostProcessEffect.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/rendering/CameraRenderHandler.h"

namespace Tamsel::Racing {

void PostProcessEffect::DescribeFields(Engine::FieldTable<PostProcessEffect>& fields) {
    fields.Field("m_CameraRenderHandler", &PostProcessEffect::m_CameraRenderHandler);
    fields.Field("m_ReferenceCamera", &PostProcessEffect::m_ReferenceCamera);
}

void PostProcessEffect::SetCameraRenderHandler(CameraRenderHandler* handler) { m_CameraRenderHandler = handler; }

void PostProcessEffect::Initalize() {
    if (CameraRenderHandler* handler = m_CameraRenderHandler.get()) handler->Initialize();
    // Set even without a handler, so the flag tells that this method ran, not that a second
    // rendering exists.
    m_IsInitialized = true;
}

void PostProcessEffect::CleanUp() {
    if (CameraRenderHandler* handler = m_CameraRenderHandler.get()) handler->CleanUp();
    m_IsInitialized = false;
}

Engine::RenderTexture* PostProcessEffect::RenderPostProcessEffect(Engine::Camera* camera,
                                                                  Engine::RenderTexture* /*source*/,
                                                                  Engine::RenderTexture* /*destination*/) {
    if (CameraRenderHandler* handler = m_CameraRenderHandler.get()) handler->UpdateCameraTransform(camera);
    // In PostProcessCamera a null result ends the chain: later operations are skipped and nothing
    // is copied to the destination.
    return nullptr;
}

Rendering::PostProcess::PostProcessCamera::RenderImageOperation PostProcessEffect::RenderImageAction() {
    return {this, &PostProcessEffect::RenderPostProcessEffect};
}

}  // namespace Tamsel::Racing
