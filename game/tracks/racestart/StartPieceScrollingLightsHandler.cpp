/*
 * Shows one of two light renderers according to the mode and scrolls the racing one by shifting
 * its texture offset. The scroll works on a private copy of the racing material, so other users of
 * the shared material don't move with it. Initialize makes that copy, PrepareForIntroSequence
 * rewinds the offset, PlayRaceModeIntroSequence tweens it, and CleanUp puts the shared material
 * back.
 */
#include "game/tracks/racestart/StartPieceScrollingLightsHandler.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Vector2.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/tracks/racestart/StartPieceLookHandlersSupport.h"

namespace Tamsel::Racing {

void StartPieceScrollingLightsHandler::DescribeFields(Engine::FieldTable<StartPieceScrollingLightsHandler>& f) {
    f.Field("m_BuilderModeRenderer", &StartPieceScrollingLightsHandler::m_BuilderModeRenderer);
    f.Field("m_RacingModeRenderer", &StartPieceScrollingLightsHandler::m_RacingModeRenderer);
    f.Field("m_RacingModeIntroSequenceDuration", &StartPieceScrollingLightsHandler::m_RacingModeIntroSequenceDuration);
}

// Call it once per CleanUp: a second call in between would find the copy on the renderer and
// remember that as the original to restore.
void StartPieceScrollingLightsHandler::Initialize() {
    const bool builder = InBuilderMode();
    StartPieceLookSetRendererActive(m_BuilderModeRenderer.get(), builder);
    StartPieceLookSetRendererActive(m_RacingModeRenderer.get(), !builder);
    if (Engine::Renderer* racing = m_RacingModeRenderer.get()) {
        if (std::shared_ptr<Engine::Material> shared = racing->sharedMaterial()) {
            m_RacingModeSharedMaterial = shared;
            m_RacingModeDuplicatedMaterial = std::make_shared<Engine::Material>(*shared);
            racing->setMaterial(m_RacingModeDuplicatedMaterial);
        }
    }
    if (builder) {
        m_CurrentScrollingYOffset = RACING_MODE_SCROLLING_INITIAL_Y_OFFSET;
        UpdateScrollingLightsMaterialOffset();
    }
}

void StartPieceScrollingLightsHandler::PrepareForIntroSequence() {
    m_CurrentScrollingYOffset = RACING_MODE_SCROLLING_INITIAL_Y_OFFSET;
    UpdateScrollingLightsMaterialOffset();
}

void StartPieceScrollingLightsHandler::PlayRaceModeIntroSequence() {
    // The racing renderer's object is inactive in the builder, so there is nothing to scroll.
    if (InBuilderMode()) return;
    using namespace Engine::Tweening;
    m_ScrollingLightTweener.Kill();
    // The tween starts from the current offset, so a replay needs PrepareForIntroSequence first,
    // or it would run from 0 to 0. With the default 1.5 s, the offset is 0.275 after 0.75 s. The
    // callbacks hold a bare this, so the tween must be killed before the handler goes away.
    m_ScrollingLightTweener = Tweens::To<float>([this] { return m_CurrentScrollingYOffset; },
                                                [this](float v) { m_CurrentScrollingYOffset = v; },
                                                RACING_MODE_SCROLLING_FINAL_Y_OFFSET, m_RacingModeIntroSequenceDuration)
                                  .SetEase(Ease::Linear)
                                  .SetUpdate(UpdateType::Manual)
                                  .OnUpdate([this] { UpdateScrollingLightsMaterialOffset(); });
}

void StartPieceScrollingLightsHandler::UpdateScrollingLightsMaterialOffset() {
    // There is no copy before Initialize, after CleanUp, or when the racing renderer or its
    // material is missing; the offset is then only remembered.
    if (m_RacingModeDuplicatedMaterial)
        m_RacingModeDuplicatedMaterial->SetTextureOffset(SHADER_MAIN_TEXTURE_KEY,
                                                         Engine::Vector2(0.0f, m_CurrentScrollingYOffset));
}

void StartPieceScrollingLightsHandler::CleanUp() {
    m_ScrollingLightTweener.Kill();
    if (m_RacingModeDuplicatedMaterial) {
        // The original goes back only if the renderer still carries the copy, so a material set by
        // other code in the meantime is kept.
        if (Engine::Renderer* racing = m_RacingModeRenderer.get())
            if (racing->sharedMaterial() == m_RacingModeDuplicatedMaterial)
                racing->setMaterial(m_RacingModeSharedMaterial);
        m_RacingModeDuplicatedMaterial.reset();
        m_RacingModeSharedMaterial.reset();
    }
}

}  // namespace Tamsel::Racing
