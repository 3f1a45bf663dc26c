/*
 * Plays a hand's taps as one looping sequence of scale tweens with callbacks between them.
 * PlayHint goes through StopHint first, so at most one sequence drives the container.
 */
#include "game/builder/hints/MultiTapHandHint.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/flow_ui/sprites/TamselSprite.h"
#include "game/builder/hints/ScaleTweens.h"

namespace Tamsel::Racing {

void MultiTapHandHint::PlayHint(int tapsBetweenPause, float pauseDuration, std::function<void()> onTapAction,
                                std::function<void()> onUpAction) {
    StopHint();
    Engine::Transform* container = m_VisualContainer.get();
    if (container == nullptr) return;
    if (Sprites::TamselSprite* sprite = m_TamselSprite.get()) sprite->gameObject()->SetActive(true);
    // Starts raised, at the scale where each tap also ends, so the loop repeats without a jump in
    // size.
    container->setLocalScale({UP_SCALE, UP_SCALE, UP_SCALE});
    m_TapSequence = Engine::Tweening::Tweens::NewSequence();
    for (int i = 0; i < tapsBetweenPause; ++i) {
        m_TapSequence
            .Append(HintTweens::ScaleTo(container, 1.0f, TAP_DURATION).SetEase(Engine::Tweening::Ease::InOutSine))
            .AppendCallback([onTapAction] {
                // Either callback may be left empty; calling an empty std::function would throw.
                if (onTapAction) onTapAction();
            })
            .Append(HintTweens::ScaleTo(container, UP_SCALE, TAP_DURATION).SetEase(Engine::Tweening::Ease::InOutSine))
            .AppendCallback([onUpAction] {
                if (onUpAction) onUpAction();
            });
    }
    m_TapSequence.AppendInterval(pauseDuration).SetLoops(-1);
}

// Does not restore the container's scale; the next PlayHint sets it.
void MultiTapHandHint::StopHint() {
    if (m_TapSequence) m_TapSequence.Kill();
    m_TapSequence = {};
    if (Sprites::TamselSprite* sprite = m_TamselSprite.get()) sprite->gameObject()->SetActive(false);
}

void MultiTapHandHint::DescribeFields(Engine::FieldTable<MultiTapHandHint>& fields) {
    fields.Field("m_TamselSprite", &MultiTapHandHint::m_TamselSprite);
    fields.Field("m_VisualContainer", &MultiTapHandHint::m_VisualContainer);
}

}  // namespace Tamsel::Racing
