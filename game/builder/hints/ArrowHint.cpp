/*
 * Plays an arrow with two tweens that run side by side: one fades the sprite in once, the other
 * moves its container back and forth without end. PlayHint begins by calling StopHint, so a new
 * call replaces the running hint. The movement goes on until StopHint kills it.
 */
#include "game/builder/hints/ArrowHint.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/Tweens.h"
#include "framework/flow_ui/sprites/TamselSprite.h"

namespace Tamsel::Racing {

void ArrowHint::PlayHint(Engine::Vector3 startPosition, Engine::Vector3 endPosition, float arrowMovementDuration) {
    StopHint();
    Sprites::TamselSprite* sprite = m_TamselSprite.get();
    Engine::Transform* container = m_VisualContainer.get();
    // The old hint is already stopped here, so a missing sprite or container leaves the arrow
    // hidden.
    if (sprite == nullptr || container == nullptr) return;
    // Alpha is zeroed before the object becomes active, so the arrow does not flash at its
    // previous alpha.
    sprite->SetAlpha(0.0f);
    sprite->gameObject()->SetActive(true);
    Engine::Ref<Sprites::TamselSprite> spriteRef(sprite);
    m_FadeTween = Engine::Tweening::Tweens::To<float>([spriteRef] { return spriteRef ? spriteRef->Alpha() : 0.0f; },
                                                      [spriteRef](float alpha) {
                                                          if (spriteRef) spriteRef->SetAlpha(alpha);
                                                      },
                                                      1.0f, FADE_IN_DURATION);
    // The container is placed first because the tween's getter reads its live position. The
    // duration covers one direction: with 2 seconds, out and back takes 4.
    container->setPosition(startPosition);
    Engine::Ref<Engine::Transform> containerRef(container);
    m_MoveTween = Engine::Tweening::Tweens::To<Engine::Vector3>(
                      [containerRef] { return containerRef ? containerRef->position() : Engine::Vector3::zero; },
                      [containerRef](Engine::Vector3 value) {
                          if (containerRef) containerRef->setPosition(value);
                      },
                      endPosition, arrowMovementDuration)
                      .SetEase(Engine::Tweening::Ease::InOutSine)
                      .SetLoops(-1, Engine::Tweening::LoopType::Yoyo);
}

// Also works when nothing is playing; it then just hides the sprite.
void ArrowHint::StopHint() {
    if (m_FadeTween) m_FadeTween.Kill();
    if (m_MoveTween) m_MoveTween.Kill();
    m_FadeTween = {};
    m_MoveTween = {};
    if (Sprites::TamselSprite* sprite = m_TamselSprite.get()) sprite->gameObject()->SetActive(false);
}

void ArrowHint::DescribeFields(Engine::FieldTable<ArrowHint>& fields) {
    fields.Field("m_TamselSprite", &ArrowHint::m_TamselSprite);
    fields.Field("m_VisualContainer", &ArrowHint::m_VisualContainer);
}

}  // namespace Tamsel::Racing
