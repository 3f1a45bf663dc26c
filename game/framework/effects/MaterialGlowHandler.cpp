/*
 * Makes renderers glow by giving them a private copy of their material and tweening the copy's
 * glow colour, so other users of the original are not tinted. Initialize must come before
 * StartGlow, as it makes the copy; without it the calls change nothing.
 */
#include "game/framework/effects/MaterialGlowHandler.h"

#include "engine/content/FieldCodecs.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/framework/effects/TweenUtility.h"

namespace Tamsel::Racing {

void MaterialGlowHandler::DescribeFields(Engine::FieldTable<MaterialGlowHandler>& f) {
    f.Field("m_GlowRenderers", &MaterialGlowHandler::m_GlowRenderers);
}

void MaterialGlowHandler::Initialize() {
    if (m_GlowRenderers.empty()) return;
    Engine::Renderer* first = m_GlowRenderers.front().get();
    // Only the first renderer's material is kept, and it is later given back to all of them, so
    // the renderers in the list should share one material.
    m_OriginalMaterial = first != nullptr ? first->sharedMaterial() : nullptr;
    if (m_OriginalMaterial) m_GlowMaterial = std::make_shared<Engine::Material>(*m_OriginalMaterial);
}

void MaterialGlowHandler::SetMaterialOnRenderers(const std::shared_ptr<Engine::Material>& material) {
    // Without a material (never initialised) the renderers keep theirs.
    if (!material) return;
    for (const auto& reference : m_GlowRenderers)
        if (Engine::Renderer* renderer = reference.get()) renderer->setSharedMaterial(material);
}

void MaterialGlowHandler::StartGlow(float duration, Engine::Color glowColor) {
    // Ends the running tween but keeps the colour reached, so a new glow carries on from there
    // without a jump.
    StopGlow(false, false);
    SetMaterialOnRenderers(m_GlowMaterial);
    if (m_GlowMaterial)
        m_GlowTweener = Engine::Tweening::DOColor(m_GlowMaterial.get(), glowColor, GLOW_COLOR_NAME, duration);
}

void MaterialGlowHandler::StopGlow(bool resetGlow, bool changeToOriginalMaterial) {
    TweenUtility::Destroy(m_GlowTweener, false);
    m_GlowTweener = {};
    if (resetGlow && m_GlowMaterial) m_GlowMaterial->SetColor(GLOW_COLOR_NAME, NON_GLOW_COLOR);
    if (changeToOriginalMaterial) SetMaterialOnRenderers(m_OriginalMaterial);
}

void MaterialGlowHandler::SetRenderersMaterial(bool useGlowMaterial) {
    SetMaterialOnRenderers(useGlowMaterial ? m_GlowMaterial : m_OriginalMaterial);
}

// The tween is ended first because it works on the glow material through a raw pointer. The
// renderers are not switched back here: call SetRenderersMaterial(false) beforehand, since
// afterwards the original is forgotten and that call does nothing.
void MaterialGlowHandler::CleanUp() {
    StopGlow(true, false);
    m_OriginalMaterial = nullptr;
    if (m_GlowMaterial) Engine::Object::Destroy(m_GlowMaterial.get());
    m_GlowMaterial = nullptr;
}

void MaterialGlowHandler::OnDestroy() {
    // The copy goes with the effect.
    if (m_GlowMaterial) CleanUp();
}

}  // namespace Tamsel::Racing
