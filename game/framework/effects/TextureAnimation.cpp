/*
 * Swaps the main texture of a material copy as time passes. Start makes the copy and gives it to
 * the renderer, Update feeds the engine's frame time to UpdateAnimation, which counts it and moves
 * the index, and OnDestroy gives the copy up. While there is no copy, the timer still runs but no
 * texture changes.
 */
#include "game/framework/effects/TextureAnimation.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace Tamsel::Racing {

void TextureAnimation::DescribeFields(Engine::FieldTable<TextureAnimation>& f) {
    f.Field("m_Renderer", &TextureAnimation::m_Renderer);
    f.Field("m_Textures", &TextureAnimation::m_Textures);
    f.Field("m_Framerate", &TextureAnimation::m_Framerate);
}

void TextureAnimation::Awake() {
    // What the editor sets when the component is added.
    if (!m_Renderer) m_Renderer = GetComponent<Engine::Renderer>();
}

void TextureAnimation::Start() {
    Engine::Renderer* renderer = m_Renderer.get();
    if (m_Textures.empty() || renderer == nullptr) return;
    if (auto shared = renderer->sharedMaterial()) {
        // Working on a copy keeps the texture changes away from other renderers that use the
        // original material.
        m_SharedMaterial = std::make_shared<Engine::Material>(*shared);
        renderer->setSharedMaterial(m_SharedMaterial);
    }
}

void TextureAnimation::Update() { UpdateAnimation(Engine::Time::deltaTime()); }

void TextureAnimation::UpdateAnimation(float deltaTime) {
    // A frame rate of 0 or less has no frame length: the page holds rather
    // than stepping on every update.
    if (!(m_Framerate > 0.0f) || !std::isfinite(m_Framerate)) return;
    const float frameLength = 1.0f / m_Framerate;
    m_Timer += deltaTime;
    if (m_Timer < frameLength) return;
    // Subtracting keeps the remainder: at 10 frames a second, a timer of 0.13 goes on from 0.03.
    m_Timer -= frameLength;
    if (!m_SharedMaterial || m_Textures.empty()) return;
    // Wraps to the start: three textures give 1, 2, 0, 1.
    m_CurrentIndex = (m_CurrentIndex + 1) % static_cast<int>(m_Textures.size());
    m_SharedMaterial->setMainTexture(m_Textures[static_cast<std::size_t>(m_CurrentIndex)]);
}

void TextureAnimation::OnDestroy() {
    if (m_SharedMaterial) Engine::Object::Destroy(m_SharedMaterial.get());
    m_SharedMaterial = nullptr;
}

}  // namespace Tamsel::Racing
