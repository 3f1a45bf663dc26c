// PAUSE: the race stands still (the stage paused, the music and sounds
// paused) under the pause popup, which is handed this state and drives it:
// resume goes through the countdown back to PLAY, restart begins the race
// again at INITIALIZE, home closes the popup, and the back button closes it
// and then triggers the state's back action ("CLOSE" unless the onboarding
// changes it, so the default back sends "CLOSE" twice).
#pragma once

#include <string>

#include "game/racing/states/RacingModeState.h"

namespace Tamsel::Racing {

class RacingModePauseState : public RacingModeState {
public:
    RacingModePauseState() : RacingModeState(eRacingModeStateID::PAUSE) {}

    void StartState() override;
    virtual void ResumePressed();
    virtual void RestartPressed();
    void OnHomeButtonPressed();
    void OnAndroidBackPressed();

    bool ShowHomeButton() const { return m_ShowHomeButton; }
    void SetShowHomeButton(bool show) { m_ShowHomeButton = show; }
    const std::string& BackButtonFlowAction() const { return m_BackButtonFlowAction; }
    void SetBackButtonFlowAction(std::string action) { m_BackButtonFlowAction = std::move(action); }
    /// Back presses handled, for the tests.
    int BackPresses() const { return m_BackPresses; }

    bool m_ShowHomeButton = true;
    std::string m_BackButtonFlowAction = "CLOSE";  // the flow action of the back press, after "CLOSE"

    static void DescribeFields(Engine::FieldTable<RacingModePauseState>& f);

protected:
    /// The stage runs again and, with an audio manager, the sounds and the music resume.
    void UnpauseStage() const;

private:
    int m_BackPresses = 0;
};

/// PAUSE of race challenges and puzzle races: the challenge clock pauses, resumes and resets with it.
class RaceChallengeRacingModePauseState final : public RacingModePauseState {
public:
    void StartState() override;
    void ResumePressed() override;
    void RestartPressed() override;
};

}  // namespace Tamsel::Racing
