/*
 * Fades a quad by tweening the colour of a private material copy that Initialize creates and
 * CleanUp destroys. Initialize therefore comes before any fade that should be seen. Starting,
 * stopping and cleaning up each end the held sequence first, so one fade runs at a time.
 */
#include "game/framework/effects/ScreenFadeHandler.h"

#include "engine/content/FieldCodecs.h"
#include "engine/motion/MaterialTweens.h"
#include "engine/motion/Tweens.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/framework/effects/TweenUtility.h"

namespace Tamsel::Racing {

namespace {
constexpr float kFadeColorEpsilon = 9.99999944e-11f;  // squared distance of colours that count as equal
}

void ScreenFadeHandler::DescribeFields(Engine::FieldTable<ScreenFadeHandler>& f) {
    f.Field("m_InitialColor", &ScreenFadeHandler::m_InitialColor);
    f.Field("m_FadeRenderer", &ScreenFadeHandler::m_FadeRenderer);
}

void ScreenFadeHandler::Initialize() {
    Engine::Renderer* renderer = m_FadeRenderer.get();
    if (renderer == nullptr) return;
    if (auto shared = renderer->sharedMaterial()) {
        m_DuplicatedMaterial = std::make_shared<Engine::Material>(*shared);
        renderer->setSharedMaterial(m_DuplicatedMaterial);
    }
    // Forced, because the default initial colour equals the starting m_CurrentColor; an unforced
    // call would return early and leave the copy with the source material's colour.
    SetFadeColor(m_InitialColor, true);
    renderer->setEnabled(false);
}

void ScreenFadeHandler::SetFadeColor(Engine::Color newColor, bool forceSet) {
    const Engine::Color d = newColor - m_CurrentColor;
    // A single channel off by 0.000005 gives 2.5e-11 and is ignored; a step of 1/255 gives about
    // 1.5e-5 and is applied.
    if (!forceSet && d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < kFadeColorEpsilon) return;
    m_CurrentColor = newColor;
    if (m_DuplicatedMaterial) m_DuplicatedMaterial->setColor(newColor);
}

void ScreenFadeHandler::SetFadeEnabled(bool isEnabled) {
    if (Engine::Renderer* renderer = m_FadeRenderer.get()) renderer->setEnabled(isEnabled);
}

void ScreenFadeHandler::StartFade(Engine::Color finalColor, float duration, bool disableOnComplete,
                                  FadeCallback onCompleteCallback) {
    TweenUtility::Destroy(m_FadeSequence, false);
    SetFadeEnabled(true);
    m_FadeSequence = Engine::Tweening::Tweens::NewSequence().SetTarget(static_cast<const Engine::Object*>(this));
    // Without a copy an interval keeps the timing, so the completion callback still comes after
    // the duration.
    if (m_DuplicatedMaterial)
        m_FadeSequence.Append(Engine::Tweening::DOColor(m_DuplicatedMaterial.get(), finalColor, duration));
    else
        m_FadeSequence.AppendInterval(duration);
    m_FadeSequence.OnComplete([this, disableOnComplete, callback = std::move(onCompleteCallback)] {
        // Hiding comes before the callback, so a callback that starts the next fade leaves the
        // quad shown.
        if (disableOnComplete) SetFadeEnabled(false);
        if (callback) callback();
    });
}

void ScreenFadeHandler::StopFade(bool disableFade) {
    TweenUtility::Destroy(m_FadeSequence, false);
    if (disableFade) SetFadeEnabled(false);
}

void ScreenFadeHandler::CleanUp() {
    TweenUtility::Destroy(m_FadeSequence, false);
    if (m_DuplicatedMaterial) Engine::Object::Destroy(m_DuplicatedMaterial.get());
    // Clearing the pointer lets OnDestroy repeat an earlier CleanUp without destroying the copy
    // twice.
    m_DuplicatedMaterial = nullptr;
}

void ScreenFadeHandler::OnDestroy() { CleanUp(); }

}  // namespace Tamsel::Racing
