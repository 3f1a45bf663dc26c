/*
 * Drives one ring with a sequence that scales the node directly but fades a plain float,
 * m_CurrentSpriteAlpha, which the sequence's update callback hands to the sprite. Playing,
 * stopping and cleaning up all end the held sequence first, so two pulses never compete for the
 * same ring.
 */
#include "game/framework/effects/PulsingSprite.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/motion/Tweens.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/framework/effects/TweenUtility.h"

namespace Tamsel::Racing {

using Engine::Tweening::Tweens;

void PulsingSprite::DescribeFields(Engine::FieldTable<PulsingSprite>& f) {
    f.Field("m_PulseSprite", &PulsingSprite::m_PulseSprite);
    f.Field("m_FinalScale", &PulsingSprite::m_FinalScale);
    f.Field("m_AnimationDuration", &PulsingSprite::m_AnimationDuration);
    f.Field("m_FadeDuration", &PulsingSprite::m_FadeDuration);
}

void PulsingSprite::PlayPulseAnimation() {
    TweenUtility::Destroy(m_AnimationSequence, false);
    ResetAnimation();
    Sprites::TamselSprite* ring = m_PulseSprite.get();
    if (ring == nullptr) return;

    // The sequence ends with this component (it is its target).
    m_AnimationSequence = Tweens::NewSequence().SetTarget(static_cast<const Engine::Object*>(this));
    m_AnimationSequence.Append(Engine::Tweening::DOScale(ring->transform(), m_FinalScale, m_AnimationDuration));
    Engine::Tweening::Tween fade =
        Tweens::To<float>([this] { return m_CurrentSpriteAlpha; },
                          [this](float alpha) { m_CurrentSpriteAlpha = alpha; }, 0.0f, m_FadeDuration);
    // The delay makes both tweens end together: 1.0 s of growth with a 0.4 s fade holds the fade
    // back 0.6 s. A 1.5 s fade gets no delay and runs on for 0.5 s after the growth.
    if (m_AnimationDuration > m_FadeDuration) fade.SetDelay(m_AnimationDuration - m_FadeDuration);
    m_AnimationSequence.Join(fade);
    m_AnimationSequence.OnUpdate([this] { UpdateAnimationState(); });
}

// The alpha is reset in the field only and reaches the sprite with the sequence's first update;
// until then the zero scale keeps the ring out of sight. The scale is set before activation so the
// node does not appear at its old size.
void PulsingSprite::ResetAnimation() {
    m_CurrentSpriteAlpha = 1.0f;
    Sprites::TamselSprite* ring = m_PulseSprite.get();
    if (ring == nullptr) return;
    ring->transform()->setLocalScale(Engine::Vector3(0.0f, 0.0f, 0.0f));
    ring->gameObject()->SetActive(true);
}

void PulsingSprite::StopAnimation() {
    TweenUtility::Destroy(m_AnimationSequence, false);
    if (Sprites::TamselSprite* ring = m_PulseSprite.get()) ring->gameObject()->SetActive(false);
}

void PulsingSprite::CleanUp() { TweenUtility::Destroy(m_AnimationSequence, false); }

void PulsingSprite::UpdateAnimationState() {
    if (Sprites::TamselSprite* ring = m_PulseSprite.get()) ring->SetAlpha(m_CurrentSpriteAlpha);
}

void PulsingSprite::OnDestroy() { CleanUp(); }

}  // namespace Tamsel::Racing
