/*
 * Specialises the hand hint with a turn, a move and two taps. Initialize records the hand's
 * rotation, ShowHint changes it before the base class shows the hand, and OnHideHintAnimationDone
 * puts it back, so Initialize has to come first.
 */
#include "game/builder/hints/TapHint.h"

#include "engine/Transform.h"
#include "engine/motion/Tweens.h"
#include "game/framework/utilities/DeviceInfo.h"

namespace Tamsel::Racing {

void TapHint::Initialize(Grids::GridPainter* gridPainter) {
    HandHint::Initialize(gridPainter);
    if (const Engine::Transform* hand = m_HandHintTransform.get()) m_InitialEulerAngles = hand->localEulerAngles();
}

void TapHint::ShowHint(Engine::Vector3 originPosition, Engine::Vector3 finalPosition, TrayItem* trayItem) {
    if (Engine::Transform* hand = m_HandHintTransform.get()) {
        Engine::Vector3 angles = hand->localEulerAngles();
        // Only z is replaced; x and y keep the hand's current tilt.
        angles.z = DeviceInfo::IsTablet() ? IPAD_HAND_HINT_TAP_ROTATION : IPHONE_HAND_HINT_TAP_ROTATION;
        hand->setLocalEulerAngles(angles);
    }
    HandHint::ShowHint(originPosition, finalPosition, trayItem);
}

// Names the base method explicitly, because a plain ShowHint call would reach the override above
// and turn the hand.
void TapHint::ShowTapHint(Engine::Vector3 position) { HandHint::ShowHint(position, position, nullptr); }

void TapHint::SpecificHintAnimation() {
    if (m_TapHintSequence) m_TapHintSequence.Kill();
    Engine::Ref<TapHint> self(this);
    auto tap = [self] {
        if (self) self->SetTrigger(HINT_TAP_LOOP_TRIGGER);
    };
    // Hiding starts 0.934 seconds after the hand arrives: two taps of 0.467 seconds each. The
    // target is read while the sequence is built, so m_FinalPosition must be set by then.
    m_TapHintSequence = Engine::Tweening::Tweens::NewSequence()
                            .Append(MoveHand(m_FinalPosition, ANIMATION_DURATION))
                            .AppendCallback(tap)
                            .AppendInterval(HINT_TAP_LOOP_ANIMATION_DURATION)
                            .AppendCallback(tap)
                            .AppendInterval(HINT_TAP_LOOP_ANIMATION_DURATION)
                            .AppendCallback([self] {
                                if (self) self->HideHint();
                            });
}

void TapHint::OnHideHintAnimationDone() {
    HandHint::OnHideHintAnimationDone();
    if (Engine::Transform* hand = m_HandHintTransform.get()) hand->setLocalEulerAngles(m_InitialEulerAngles);
}

void TapHint::KillTweens() {
    HandHint::KillTweens();
    if (m_TapHintSequence) m_TapHintSequence.Kill();
    m_TapHintSequence = {};
}

}  // namespace Tamsel::Racing
