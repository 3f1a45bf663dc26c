/*
 * Layers two independent sequences: the inherited m_IdleHintSequence blinks the highlight, and
 * m_PulsingSpriteSequence only launches the rings, each of which then runs a sequence of its own.
 * PlayIdleHintEffect may be called repeatedly; it relaunches the rings each time but builds the
 * blinking only when none is held. StopIdleHintEffect ends all of them and restores the resting
 * look.
 */
#include "game/framework/effects/PulsingSpriteUIButtonEffects.h"

#include "engine/content/FieldCodecs.h"
#include "engine/motion/Tweens.h"
#include "game/framework/effects/PulsingSprite.h"
#include "game/framework/effects/TweenUtility.h"

namespace Tamsel::Racing {

using Engine::Tweening::Tweens;

void PulsingSpriteUIButtonEffects::DescribeFields(Engine::FieldTable<PulsingSpriteUIButtonEffects>& f) {
    f.Field("m_PulsingSprite1", &PulsingSpriteUIButtonEffects::m_PulsingSprite1);
    f.Field("m_PulsingSprite2", &PulsingSpriteUIButtonEffects::m_PulsingSprite2);
    f.Field("m_PlayToggleVisualOnOffAnimation", &PulsingSpriteUIButtonEffects::m_PlayToggleVisualOnOffAnimation);
    f.Field("m_ObjectToggleOnOFFInterval", &PulsingSpriteUIButtonEffects::m_ObjectToggleOnOFFInterval);
    f.Field("m_IntervalBetweenPulsingSprites", &PulsingSpriteUIButtonEffects::m_IntervalBetweenPulsingSprites);
    f.Field("m_OptionalButtonOnVisualObject", &PulsingSpriteUIButtonEffects::m_OptionalButtonOnVisualObject);
}

// Stopping right away puts the objects in their resting state: highlight and rings hidden,
// optional object shown. It also clears the short-loop flag, so a flag set before Awake is lost.
void PulsingSpriteUIButtonEffects::Awake() {
    HintUIButtonEffect::Awake();
    StopIdleHintEffect();
}

void PulsingSpriteUIButtonEffects::OnDestroy() {
    HintUIButtonEffect::OnDestroy();
    TweenUtility::Destroy(m_PulsingSpriteSequence, false);
    // CleanUp ends a ring's sequence without switching its node on or off, unlike StopAnimation.
    if (PulsingSprite* ring = m_PulsingSprite1.get()) ring->CleanUp();
    if (PulsingSprite* ring = m_PulsingSprite2.get()) ring->CleanUp();
}

void PulsingSpriteUIButtonEffects::PlayIdleHintEffect() {
    // A blinking is held (even once a short one has ended) until the hint stops.
    if (m_PlayToggleVisualOnOffAnimation && !m_IdleHintSequence) {
        // One loop is on, wait, off, wait: 0.5 s at the default 0.25 s interval, so a short
        // blinking lasts 1.5 s and ends with the highlight off. The loop count is fixed here, so
        // the short-loop flag has to be set before this point; -1 loops endlessly.
        m_IdleHintSequence = Tweens::NewSequence()
                                 .SetTarget(static_cast<const Engine::Object*>(this))
                                 .AppendCallback([this] { ActivateCustomEffectObject(); })
                                 .AppendInterval(m_ObjectToggleOnOFFInterval)
                                 .AppendCallback([this] { DeactivateCustomEffectObject(); })
                                 .AppendInterval(m_ObjectToggleOnOFFInterval)
                                 .SetLoops(m_ToggleVisualOnOffShortLoop ? SHORT_LOOP_COUNT : -1);
    }
    // A launch still waiting for its second ring is dropped, so hints closer together than the
    // interval do not pile up.
    TweenUtility::Destroy(m_PulsingSpriteSequence, false);
    // The callbacks hold copies of the references and look the ring up when they fire, so a ring
    // that is gone by then is skipped.
    const Engine::Ref<PulsingSprite> first = m_PulsingSprite1;
    const Engine::Ref<PulsingSprite> second = m_PulsingSprite2;
    m_PulsingSpriteSequence = Tweens::NewSequence()
                                  .SetTarget(static_cast<const Engine::Object*>(this))
                                  .AppendCallback([first] {
                                      if (PulsingSprite* ring = first.get()) ring->PlayPulseAnimation();
                                  })
                                  .AppendInterval(m_IntervalBetweenPulsingSprites)
                                  .AppendCallback([second] {
                                      if (PulsingSprite* ring = second.get()) ring->PlayPulseAnimation();
                                  });
}

void PulsingSpriteUIButtonEffects::StopIdleHintEffect() {
    // The blinking ends before the highlight is hidden, since it may be stopped in its "on" half.
    KillCompleteIdleHintTweener();
    m_ToggleVisualOnOffShortLoop = false;
    DeactivateCustomEffectObject();
    TweenUtility::Destroy(m_PulsingSpriteSequence, false);
    // Ending the launcher does not end a ring already started, so each ring is stopped itself.
    if (PulsingSprite* ring = m_PulsingSprite1.get()) ring->StopAnimation();
    if (PulsingSprite* ring = m_PulsingSprite2.get()) ring->StopAnimation();
}

void PulsingSpriteUIButtonEffects::ActivateCustomEffectObject() {
    if (Engine::GameObject* highlight = m_CustomEffectObject.get()) highlight->SetActive(true);
    if (Engine::GameObject* optional = m_OptionalButtonOnVisualObject.get()) optional->SetActive(false);
}

void PulsingSpriteUIButtonEffects::DeactivateCustomEffectObject() {
    if (Engine::GameObject* highlight = m_CustomEffectObject.get()) highlight->SetActive(false);
    if (Engine::GameObject* optional = m_OptionalButtonOnVisualObject.get()) optional->SetActive(true);
}

}  // namespace Tamsel::Racing
