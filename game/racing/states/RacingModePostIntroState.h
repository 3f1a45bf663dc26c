// POST_INTRO: after the scene's first intro, the race-controls onboarding
// popup when it is due (set in the scene, or at the onboarding steps 40, 51
// and 80; never with two humans); otherwise, at once, COUNTDOWN.
#pragma once

#include "game/racing/states/RacingModeState.h"

namespace Tamsel::Racing {

class RacingModePostIntroState final : public RacingModeState {
public:
    RacingModePostIntroState() : RacingModeState(eRacingModeStateID::POST_INTRO) {}

    void StartState() override;
    void UpdateState(float deltaTime) override;
    /// Opens the steering-wheel onboarding popup, on demand.
    void GoToSteeringHintPopup();

    bool m_ShowRaceControlsOnboardingPopup = false;  // the popup is due (set in the scene; keeps the result)

    static void DescribeFields(Engine::FieldTable<RacingModePostIntroState>& f);
};

}  // namespace Tamsel::Racing
