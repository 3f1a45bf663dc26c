// START: the green light. The HUD's race buttons come on, the cars take
// their racing state (those that charged their launch boost), every race
// clock restarts, the AI opponents start, the cars shrink back from their
// start scale over a second; then PLAY.
#pragma once

#include <optional>

#include "engine/motion/Tween.h"
#include "game/racing/states/RacingModeState.h"

namespace Tamsel::Racing {

class RacingModeStartState : public RacingModeState {
public:
    RacingModeStartState() : RacingModeState(eRacingModeStateID::START) {}

    void StartState() override;
    void CleanUp() override;

private:
    void KillSequence();

    std::optional<Engine::Tweening::Sequence> m_TweenSequence;  // the cars' scale back to 1
};

/// START of race challenges and puzzle races: also starts the challenge clock.
class RaceChallengeRacingModeStartState final : public RacingModeStartState {
public:
    void StartState() override;
};

}  // namespace Tamsel::Racing
