/*
 * Fades, animates and hides a racing camera's boost effect by writing to its own copies of the
 * materials, so other users of the source materials keep their look. Initialize comes first: it
 * makes those copies and sets the timer callback that the show, hide and intensity calls rely on.
 * Showing and hiding each run one fade from the current alpha, while the frame cycle advances only
 * through UpdateHandler. The renderers' enabled flags double as the busy state.
 */
#include "game/rendering/RacingVignettesHandler.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/rendering/VignetteCircles.h"

namespace Tamsel::Racing {

void RacingVignettesHandler::Initialize() {
    if (Engine::Renderer* quad = m_BoostVignette.get(); quad != nullptr && quad->sharedMaterial()) {
        m_CopiedMaterial = std::make_shared<Engine::Material>(*quad->sharedMaterial());
        quad->setSharedMaterial(m_CopiedMaterial);
        m_CopiedMaterial->SetFloat(ALPHA_KEY, 0.0f);
    }
    m_CopiedCircleMaterial = VignetteCircles::ShareCopyOfFirstMaterial(m_CircleVignettes);
    VignetteCircles::SetScale(m_CircleVignettes, MIN_CIRCLE_SIZE);
    SetCirclesAlpha(0.0f);
    m_SpeedLineTimer.OnDone = [this] { OnTimerDone(); };
    m_SpeedLineTimer.SetIsHandlingPauseManager(true);
    SetRenderersActive(false);
}

float RacingVignettesHandler::CurrentAlpha() const {
    return m_CopiedMaterial ? m_CopiedMaterial->GetFloat(ALPHA_KEY) : 0.0f;
}

// The fade starts from the current alpha, so a show during a hide turns round smoothly: at 0.4 it
// climbs from 0.4 to 1. The hide's tween has to be killed first, or its completion would switch
// the renderers off under the new boost.
void RacingVignettesHandler::ShowBoostVignettes(bool showCircleVignettes) {
    if (m_CopiedMaterial) {
        KillTweens();
        m_FadeTween = Engine::Tweening::Tweens::To<float>([this] { return CurrentAlpha(); },
                                                          [this](float value) { SetAlpha(value); }, 1.0f, FADE_DELAY);
    }
    // SetRenderersActive below enables the circles in either case, so a boost without them hides
    // them by a zero scale.
    if (showCircleVignettes)
        m_CircleResizeTween = VignetteCircles::GrowOneAfterAnother(m_CircleVignettes, MAX_CIRCLE_SIZE,
                                                                   CIRCLES_SCALE_DELAY, DELAY_BETWEEN_CIRCLES);
    else
        VignetteCircles::SetScale(m_CircleVignettes, Engine::Vector3::zero);
    m_SpeedLineTimer.Start(m_SpeedLinesTimePerFrame);
    SetRenderersActive(true);
}

// The renderers stay enabled until the fade has reached 0, so IsBusy holds through the fade-out
// and drops in OnBoostHidden.
void RacingVignettesHandler::HideBoostVignettes() {
    if (!m_CopiedMaterial) return;
    KillTweens();
    m_FadeTween = Engine::Tweening::Tweens::To<float>([this] { return CurrentAlpha(); },
                                                      [this](float value) { SetAlpha(value); }, 0.0f, FADE_DELAY)
                      .OnComplete([this] { OnBoostHidden(); });
}

void RacingVignettesHandler::SetBoostIntensity(float intensity) {
    if (Engine::Renderer* quad = m_BoostVignette.get()) quad->setEnabled(intensity > 0.0f);
    SetSpeedlinesAlpha(intensity);
    // The timer starts only on the step up from zero, so repeated calls with a positive intensity
    // leave a running frame interval alone.
    if (!m_SpeedLineTimer.IsStarted() && intensity > 0.0f)
        m_SpeedLineTimer.Start(m_SpeedLinesTimePerFrame);
    else if (m_SpeedLineTimer.IsStarted() && intensity <= 0.0f)
        m_SpeedLineTimer.Stop();
}

void RacingVignettesHandler::UpdateHandler(float deltaTime) { m_SpeedLineTimer.UpdateTimer(deltaTime); }

// Enabled is what counts, not visible: a quad at alpha 0 or a circle at scale zero still makes the
// effect busy.
bool RacingVignettesHandler::IsBusy() const {
    const Engine::Renderer* quad = m_BoostVignette.get();
    return (quad != nullptr && quad->enabled()) || VignetteCircles::AnyEnabled(m_CircleVignettes);
}

void RacingVignettesHandler::SetAlpha(float value) {
    SetSpeedlinesAlpha(value);
    SetCirclesAlpha(value);
}

void RacingVignettesHandler::SetSpeedlinesAlpha(float value) {
    if (m_CopiedMaterial) m_CopiedMaterial->SetFloat(ALPHA_KEY, value);
}

void RacingVignettesHandler::SetCirclesAlpha(float value) {
    VignetteCircles::SetColorAlpha(m_CopiedCircleMaterial.get(), COLOR_KEY, value);
}

void RacingVignettesHandler::OnTimerDone() {
    // An empty pool has no frame to move to (and no size to wrap by).
    if (!m_AnimatedTexturesPool.empty()) {
        // The index moves on before it is used and wraps at the pool's end: with 4 frames, 3
        // becomes (3 + 1) % 4 = 0. It is not reset between boosts, so the next one carries on from
        // the last frame.
        m_CurrentTextureIndex = (m_CurrentTextureIndex + 1) % static_cast<int>(m_AnimatedTexturesPool.size());
        if (m_CopiedMaterial)
            m_CopiedMaterial->SetTexture(TEXTURE_KEY,
                                         m_AnimatedTexturesPool[static_cast<std::size_t>(m_CurrentTextureIndex)]);
    }
    m_SpeedLineTimer.Start(m_SpeedLinesTimePerFrame);
}

void RacingVignettesHandler::OnBoostHidden() {
    m_SpeedLineTimer.Stop();
    // The next growth starts from the circles' present scale, so they go back to the minimum here,
    // once the fade has made them invisible.
    VignetteCircles::SetScale(m_CircleVignettes, MIN_CIRCLE_SIZE);
    SetRenderersActive(false);
}

void RacingVignettesHandler::KillTweens() {
    m_FadeTween.Kill();
    m_CircleResizeTween.Kill();
}

void RacingVignettesHandler::SetRenderersActive(bool active) {
    if (Engine::Renderer* quad = m_BoostVignette.get()) quad->setEnabled(active);
    VignetteCircles::SetEnabled(m_CircleVignettes, active);
}

void RacingVignettesHandler::CleanUp() {
    m_CopiedMaterial.reset();
    m_CopiedCircleMaterial.reset();
    // The tween and timer callbacks capture this handler, so both are ended here; after this,
    // Initialize must run again before the next boost.
    KillTweens();
    m_SpeedLineTimer.Stop();
    m_SpeedLineTimer.OnDone = nullptr;
}

void RacingVignettesHandler::DescribeFields(Engine::FieldTable<RacingVignettesHandler>& fields) {
    fields.Field("m_BoostVignette", &RacingVignettesHandler::m_BoostVignette);
    fields.Field("m_CircleVignettes", &RacingVignettesHandler::m_CircleVignettes);
    fields.Field("m_AnimatedTexturesPool", &RacingVignettesHandler::m_AnimatedTexturesPool);
    fields.Field("m_SpeedLinesTimePerFrame", &RacingVignettesHandler::m_SpeedLinesTimePerFrame);
}

}  // namespace Tamsel::Racing
