/*
 * Builds the hand's move, tap and release as one sequence and keeps its handle, so that a stop or
 * a restart cuts it off at whichever step it has reached.
 */
#include "game/builder/hints/DragTapHint.h"

#include "engine/motion/Tweens.h"

namespace Tamsel::Racing {

void DragTapHint::SpecificHintAnimation() {
    // Two live sequences would both move the same hand, so the earlier one is ended first.
    KillSwipeHintSequence();
    Engine::Ref<DragTapHint> self(this);
    m_DragTapHintSequence = Engine::Tweening::Tweens::NewSequence()
                                .Append(MoveHand(m_FinalPosition, ANIMATION_DURATION))
                                .AppendCallback([self] {
                                    if (self) self->SetTrigger(HAND_HINT_TAP_TRIGGER);
                                })
                                .AppendInterval(HAND_HINT_TAP_ANIMATION_DURATION)
                                .AppendCallback([self] {
                                    // The callback runs after this method has returned, so the
                                    // reference is tested again before use.
                                    if (!self) return;
                                    self->SetTrigger(HAND_UP_TRIGGER);
                                    self->HideHint();
                                });
}

void DragTapHint::KillSwipeHintSequence() {
    if (m_DragTapHintSequence) m_DragTapHintSequence.Kill();
    m_DragTapHintSequence = {};
}

void DragTapHint::KillTweens() {
    HandHint::KillTweens();
    KillSwipeHintSequence();
}

}  // namespace Tamsel::Racing
