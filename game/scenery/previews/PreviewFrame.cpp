/*
 * Puts a texture on a renderer through one material that the frame keeps. Initialize only forwards
 * the preview's texture to SetTexture, whose first successful call settles which material is used;
 * later calls just swap the texture on it, and OnDestroy lets it go.
 */
#include "game/scenery/previews/PreviewFrame.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "framework/core/Exceptions.h"
#include "game/scenery/previews/Preview.h"

namespace Tamsel::Racing::Rendering::Previews {

void PreviewFrame::DescribeFields(Engine::FieldTable<PreviewFrame>& fields) {
    fields.Field("m_Renderer", &PreviewFrame::m_Renderer);
    fields.Field("m_IsManagingMaterial", &PreviewFrame::m_IsManagingMaterial);
}

void PreviewFrame::Initialize(const Preview& preview) { SetTexture(preview.Texture()); }

void PreviewFrame::SetTexture(const std::shared_ptr<Engine::Texture>& texture) {
    Engine::Renderer* renderer = m_Renderer.get();
    if (renderer == nullptr) throw ArgumentNullException("m_Renderer");
    if (texture == nullptr) throw ArgumentNullException("texture");
    // Until the renderer has a shared material, the call ends below without effect and the next
    // one tries again. When no copy is made, colour and texture change for every renderer sharing
    // the material.
    if (m_Material == nullptr && renderer->sharedMaterial() != nullptr) {
        m_Material = m_IsManagingMaterial ? std::make_shared<Engine::Material>(*renderer->sharedMaterial())
                                          : renderer->sharedMaterial();
        renderer->setSharedMaterial(m_Material);
    }
    if (m_Material == nullptr) return;
    m_Material->setColor(Engine::Color::white);
    m_Material->setMainTexture(texture);
}

void PreviewFrame::OnDestroy() {
    if (m_IsManagingMaterial && m_Material != nullptr) Engine::Object::Destroy(m_Material.get());
    m_Material.reset();
}

}  // namespace Tamsel::Racing::Rendering::Previews
