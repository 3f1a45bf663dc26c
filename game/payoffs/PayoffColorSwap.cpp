/*
 * Switches groups of renderers, texture animations and sprites between two palettes. Start gives
 * each usable renderer group one material copy, and SwapColors later recolours the group through
 * that copy, so renderer groups take no colour until Start has run. Texture animations and sprites
 * need no such preparation and are coloured directly. Null references in the lists are skipped.
 */
#include "game/payoffs/PayoffColorSwap.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/framework/effects/TextureAnimation.h"

namespace Tamsel::Racing {

// m_SharedMaterial is left out of the table because Start creates it at run time.
void PayoffColorSwap::RendererColorSwap::DescribeFields(Engine::FieldTable<RendererColorSwap>& f) {
    f.Field("m_Renderers", &RendererColorSwap::m_Renderers);
    f.Field("m_TargetColor", &RendererColorSwap::m_TargetColor);
    f.Field("m_SecondaryColor", &RendererColorSwap::m_SecondaryColor);
}

void PayoffColorSwap::TextureAnimationColorSwap::DescribeFields(Engine::FieldTable<TextureAnimationColorSwap>& f) {
    f.Field("m_TextureAnimations", &TextureAnimationColorSwap::m_TextureAnimations);
    f.Field("m_TargetColor", &TextureAnimationColorSwap::m_TargetColor);
    f.Field("m_SecondaryColor", &TextureAnimationColorSwap::m_SecondaryColor);
}

void PayoffColorSwap::SpriteColorSwap::DescribeFields(Engine::FieldTable<SpriteColorSwap>& f) {
    f.Field("m_Sprites", &SpriteColorSwap::m_Sprites);
    f.Field("m_TargetColor", &SpriteColorSwap::m_TargetColor);
    f.Field("m_SecondaryColor", &SpriteColorSwap::m_SecondaryColor);
}

void PayoffColorSwap::DescribeFields(Engine::FieldTable<PayoffColorSwap>& f) {
    f.Field("m_RendererColorSwaps", &PayoffColorSwap::m_RendererColorSwaps);
    f.Field("m_TextureAnimationColorSwaps", &PayoffColorSwap::m_TextureAnimationColorSwaps);
    f.Field("m_SpriteColorSwaps", &PayoffColorSwap::m_SpriteColorSwaps);
    f.Field("m_ParticlesToStop", &PayoffColorSwap::m_ParticlesToStop);
    f.Field("m_ParticlesToStart", &PayoffColorSwap::m_ParticlesToStart);
}

void PayoffColorSwap::Start() {
    for (RendererColorSwap& entry : m_RendererColorSwaps) {
        // The first renderer stands for the whole group: if it is null or has no material, no copy
        // is made, and SwapColors later passes over the group even when other renderers in it are
        // valid.
        if (entry.m_Renderers.empty() || entry.m_Renderers.front().get() == nullptr) continue;
        const std::shared_ptr<Engine::Material> source = entry.m_Renderers.front()->sharedMaterial();
        if (!source) continue;
        // Copying keeps the colour change off the source material. The other renderers in the
        // group also receive this copy, so they take on the first one's material whatever they had
        // before.
        entry.m_SharedMaterial = std::make_shared<Engine::Material>(*source);
        for (const auto& renderer : entry.m_Renderers)
            if (Engine::Renderer* r = renderer.get()) r->setSharedMaterial(entry.m_SharedMaterial);
    }
}

void PayoffColorSwap::OnDestroy() {
    // Drops this component's own reference to each copy; a later SwapColors would then skip the
    // renderer groups.
    for (RendererColorSwap& entry : m_RendererColorSwaps) entry.m_SharedMaterial.reset();
}

void PayoffColorSwap::SwapColors(bool useMainTargerColor) {
    // Particles change only on the way to the target colours; going back to the secondary ones
    // leaves them as they are. Stops run before plays, so a system in both lists is told to play
    // last.
    if (useMainTargerColor) {
        for (const auto& particles : m_ParticlesToStop)
            if (Engine::ParticleSystem* system = particles.get()) system->Stop(true);
        for (const auto& particles : m_ParticlesToStart)
            if (Engine::ParticleSystem* system = particles.get()) system->Play(true);
    }
    // One write per group is enough, since its renderers share the copy. A null copy means Start
    // skipped the group.
    for (RendererColorSwap& entry : m_RendererColorSwaps)
        if (entry.m_SharedMaterial)
            entry.m_SharedMaterial->setColor(useMainTargerColor ? entry.m_TargetColor : entry.m_SecondaryColor);
    // No copy is made for these: the colour goes straight to the material each animation hands
    // out, and an animation without one is skipped.
    for (const TextureAnimationColorSwap& entry : m_TextureAnimationColorSwaps) {
        const Engine::Color color = useMainTargerColor ? entry.m_TargetColor : entry.m_SecondaryColor;
        for (const auto& animation : entry.m_TextureAnimations)
            if (animation.get() != nullptr && animation->SharedMaterial()) animation->SharedMaterial()->setColor(color);
    }
    for (const SpriteColorSwap& entry : m_SpriteColorSwaps) {
        const Engine::Color color = useMainTargerColor ? entry.m_TargetColor : entry.m_SecondaryColor;
        for (const auto& sprite : entry.m_Sprites) {
            if (sprite.get() == nullptr) continue;
            // The palette's alpha is ignored so that a fade in progress survives the swap: colour
            // (1, 0.5, 0, 1) on a sprite at alpha 0.3 gives (1, 0.5, 0, 0.3).
            sprite->SetColor(Engine::Color(color.r, color.g, color.b, sprite->Alpha()));
        }
    }
}

}  // namespace Tamsel::Racing
