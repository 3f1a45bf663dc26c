/*
 * Moves the registered onboarding progress one step along a fixed chain when its main step
 * matches.
 */
#include "game/payoffs/PayoffOnboardingStep.h"

#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"

namespace Tamsel::Racing::PayoffOnboardingStep {

void Advance() {
    auto* ftux = RacingServices::Get<IFtuxProgress>();
    if (ftux == nullptr) return;
    // Read once, before any write, so a call at 40 stops at 50 instead of running on to 60; other
    // steps stay unchanged.
    const int main = ftux->CurrentMainFtuxStepNumber();
    if (main == FIRST_PAYOFF_MAIN_STEP)
        ftux->SetCurrentFtuxStepNumber(CHALLENGE_SELECTION_FIRST_CHALLENGE_RACE);
    else if (main == CHALLENGE_SELECTION_FIRST_CHALLENGE_RACE)
        ftux->SetCurrentFtuxStepNumber(POST_FTUX_CAR_PAYOFF_MAIN_MENU);
}

}  // namespace Tamsel::Racing::PayoffOnboardingStep
