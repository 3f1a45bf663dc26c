/*
 * Writes one animated alpha to a list of renderers while switched on. Initialize has the
 * duplicator service give the renderers their own materials and raises the flag that Update
 * checks; CleanUp lowers the flag and reverts them. The two calls belong in pairs, and
 * m_AlphaAmount may change at any time between them.
 */
#include "game/payoffs/RacePayoffAlphaController.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/framework/rendering/MaterialDuplicator.h"
#include "game/framework/services/RacingServices.h"

namespace Tamsel::Racing {

void RacePayoffAlphaController::DescribeFields(Engine::FieldTable<RacePayoffAlphaController>& f) {
    f.Field("m_AlphaAmount", &RacePayoffAlphaController::m_AlphaAmount);
    f.Field("m_ToAlpha", &RacePayoffAlphaController::m_ToAlpha);
}

void RacePayoffAlphaController::Initialize() {
    m_WasInitialized = true;
    auto* duplicator = RacingServices::Get<MaterialDuplicator>();
    if (duplicator == nullptr) return;
    for (const auto& renderer : m_ToAlpha)
        if (Engine::Renderer* r = renderer.get()) duplicator->DuplicateRendererMaterials(r);
}

void RacePayoffAlphaController::CleanUp() {
    // Lowered before the duplicator lookup, so the fade ends even when the service is gone and the
    // materials cannot be reverted.
    m_WasInitialized = false;
    auto* duplicator = RacingServices::Get<MaterialDuplicator>();
    if (duplicator == nullptr) return;
    for (const auto& renderer : m_ToAlpha)
        if (Engine::Renderer* r = renderer.get()) duplicator->RevertRenderer(r);
}

void RacePayoffAlphaController::Update() {
    if (!m_WasInitialized) return;
    for (const auto& renderer : m_ToAlpha) {
        Engine::Renderer* r = renderer.get();
        if (r == nullptr) continue;
        // Fetched anew each frame, so the write follows whatever material the renderer holds at
        // that moment.
        const std::shared_ptr<Engine::Material> material = r->sharedMaterial();
        if (!material) continue;
        // The colour is read back first so that only alpha changes: (1, 0.8, 0, 1) with an amount
        // of 0.25 becomes (1, 0.8, 0, 0.25).
        Engine::Color color = material->GetColor(MAT_COLOR);
        color.a = m_AlphaAmount;
        material->SetColor(MAT_COLOR, color);
    }
}

}  // namespace Tamsel::Racing
