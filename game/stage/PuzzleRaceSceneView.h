// The race scene of a race started from a finished puzzle: the race scene's
// view, whose race skips its intro as soon as the intro starts and runs
// without a pause button and without the countdown's display.
#pragma once

#include "game/stage/RaceSceneView.h"

namespace Tamsel::Racing {

class RacingModeIntroState;

class PuzzleRaceSceneView : public RaceSceneView {
public:
    /// Before the race scene's handling: the intro is skipped when it starts, the pause
    /// buttons are hidden for the race and the countdown shows nothing.
    void OnViewLoaded(const ParameterDictionary& parameters) override;
    void Cleanup() override;

private:
    void OnIntroStateStarted();
    RacingModeIntroState* IntroState() const;
};

}  // namespace Tamsel::Racing
