// The hand that moves from one point to another, taps there ("HandHint_Tap",
// held a second, then "Hand_UP") and hides. Stopping it ends the whole
// animation.
#pragma once

#include <string_view>

#include "game/builder/hints/HandHint.h"

namespace Tamsel::Racing {

class DragTapHint : public HandHint {
public:
    static constexpr float HAND_HINT_TAP_ANIMATION_DURATION = 1.0f;
    static constexpr std::string_view HAND_HINT_TAP_TRIGGER = "HandHint_Tap";
    static constexpr std::string_view HAND_UP_TRIGGER = "Hand_UP";

    void ShowDragTapHint(Engine::Vector3 startPosition, Engine::Vector3 endPosition) {
        ShowHint(startPosition, endPosition, nullptr);
    }
    void KillTweens() override;
    void SpecificHintAnimation() override;
    void KillSwipeHintSequence();

private:
    Engine::Tweening::Sequence m_DragTapHintSequence;
};

}  // namespace Tamsel::Racing
