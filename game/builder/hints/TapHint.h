// The tapping hand: it moves to its target, taps twice ("Hint_TapLoop") and
// hides. Shown through ShowHint it first turns to point the device's way
// (220 degrees on tablets, 325 on phones), and gets its first rotation back
// once it has hidden; ShowTapHint shows it unturned at one point.
#pragma once

#include "game/framework/ui/ITapHint.h"

#include <string_view>

#include "game/builder/hints/HandHint.h"

namespace Tamsel::Racing {

class TapHint : public HandHint, public ITapHint {
public:
    static constexpr std::string_view HINT_TAP_LOOP_TRIGGER = "Hint_TapLoop";
    static constexpr float HINT_TAP_LOOP_ANIMATION_DURATION = 0.467f;
    static constexpr float IPAD_HAND_HINT_TAP_ROTATION = 220.0f;
    static constexpr float IPHONE_HAND_HINT_TAP_ROTATION = 325.0f;

    void Initialize(Grids::GridPainter* gridPainter) override;
    void ShowHint(Engine::Vector3 originPosition, Engine::Vector3 finalPosition, TrayItem* trayItem) override;
    void ShowTapHint(Engine::Vector3 position) override;
    void Hide() { HideHint(); }
    // As the race's boost lesson shows it.
    void InitializeTapHint() override { Initialize(nullptr); }
    void HideTapHint() override { HideHint(); }
    void CleanUpTapHint() override { CleanUp(); }
    void KillTweens() override;
    void OnHideHintAnimationDone() override;
    void SpecificHintAnimation() override;

private:
    Engine::Vector3 m_InitialEulerAngles;          // the hand's rotation at Initialize
    Engine::Tweening::Sequence m_TapHintSequence;  // move, two taps, hide
};

}  // namespace Tamsel::Racing
