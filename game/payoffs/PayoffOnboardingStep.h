// The onboarding's move through a payoff scene: a payoff opened at the main
// step of the first challenge race's payoff (40) moves it on to that race's
// challenge selection (50), one opened at 50 moves it to the car payoff of
// the main menu (60). Both payoff views make this move when they load.
#pragma once

namespace Tamsel::Racing::PayoffOnboardingStep {

constexpr int FIRST_PAYOFF_MAIN_STEP = 40;
constexpr int CHALLENGE_SELECTION_FIRST_CHALLENGE_RACE = 50;
constexpr int POST_FTUX_CAR_PAYOFF_MAIN_MENU = 60;

/// Moves the registered onboarding on as above (nothing without one).
void Advance();

}  // namespace Tamsel::Racing::PayoffOnboardingStep
