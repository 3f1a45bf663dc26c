/*
 * Pulses one container between two scales, endlessly or for a set number of taps, and raises the
 * down and up events from callbacks placed between the scale tweens. Both modes share one sequence
 * handle, so starting either ends the other.
 */
#include "game/builder/hints/FuriousTapHintHandler.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/builder/hints/ScaleTweens.h"

namespace Tamsel::Racing {

// The speed is the duration of each half of the pulse, so a larger value taps more slowly.
void FuriousTapHintHandler::LoopTap(float speed) {
    KillTweens();
    Engine::Transform* container = m_VisualContainer.get();
    if (container == nullptr) return;
    // The loop starts and ends at DOWN_SCALE, so it repeats without a jump in size.
    container->setLocalScale(Engine::Vector3::one);
    Engine::Ref<FuriousTapHintHandler> self(this);
    m_TapSequence =
        Engine::Tweening::Tweens::NewSequence()
            .AppendCallback([self] {
                if (self) self->m_OnHandDown.Invoke();
            })
            .Append(HintTweens::ScaleTo(container, UP_SCALE, speed).SetEase(Engine::Tweening::Ease::InOutSine))
            .AppendCallback([self] {
                if (self) self->m_OnHandUp.Invoke();
            })
            .Append(HintTweens::ScaleTo(container, DOWN_SCALE, speed).SetEase(Engine::Tweening::Ease::InOutSine))
            .SetLoops(-1);
}

void FuriousTapHintHandler::Tap(float speed, int taps) {
    KillTweens();
    Engine::Transform* container = m_VisualContainer.get();
    if (container == nullptr) return;
    container->setLocalScale(Engine::Vector3::zero);
    Engine::Ref<FuriousTapHintHandler> self(this);
    m_TapSequence = Engine::Tweening::Tweens::NewSequence().Append(
        HintTweens::ScaleTo(container, UP_SCALE, POP_DURATION).SetEase(Engine::Tweening::Ease::OutCubic));
    // Each tap adds two tweens of the given speed: 3 taps at 0.2 take 1.2, plus 0.5 for each pop,
    // 2.2 in all. With a count of zero or less the hand only pops in and out.
    for (int i = 0; i < taps; ++i)
        m_TapSequence
            .Append(HintTweens::ScaleTo(container, DOWN_SCALE, speed).SetEase(Engine::Tweening::Ease::InOutSine))
            .AppendCallback([self] {
                if (self) self->m_OnHandDown.Invoke();
            })
            .Append(HintTweens::ScaleTo(container, UP_SCALE, speed).SetEase(Engine::Tweening::Ease::InOutSine))
            .AppendCallback([self] {
                if (self) self->m_OnHandUp.Invoke();
            });
    m_TapSequence.Append(HintTweens::ScaleTo(container, 0.0f, POP_DURATION).SetEase(Engine::Tweening::Ease::OutSine));
}

void FuriousTapHintHandler::KillTweens() {
    // The container keeps the scale it had at this moment; LoopTap and Tap each set their own
    // starting scale.
    if (m_TapSequence) m_TapSequence.Kill();
    m_TapSequence = {};
}

void FuriousTapHintHandler::CleanUp() {
    // Listeners are dropped as well, so whoever uses the hand again has to subscribe anew.
    KillTweens();
    m_OnHandDown.Clear();
    m_OnHandUp.Clear();
}

void FuriousTapHintHandler::DescribeFields(Engine::FieldTable<FuriousTapHintHandler>& fields) {
    fields.Field("m_VisualContainer", &FuriousTapHintHandler::m_VisualContainer);
}

}  // namespace Tamsel::Racing
