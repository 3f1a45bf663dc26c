// INTRO: the cars wait in their intro state while the start piece's lights
// play: 4 s, then 1 s more (on the stage's frame time), or until the skip
// button; the first intro of the scene leads to POST_INTRO, later ones (after
// a restart) to COUNTDOWN.
#pragma once

#include "engine/Event.h"
#include "game/framework/states/ManualUpdateTimer.h"
#include "game/racing/states/RacingModeState.h"

namespace Tamsel::Racing {

class RacingModeIntroState final : public RacingModeState {
public:
    RacingModeIntroState() : RacingModeState(eRacingModeStateID::INTRO) {}

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void EndState() override;
    void CancelState() override;
    void CleanUp() override;

    /// Raised when the intro starts (adding a handler first removes the same one).
    Tamsel::Event<>& IntroStateStarted() { return m_IntroStateStarted; }
    bool DidShowPostIntro() const { return m_DidShowPostIntro; }
    /// The skip button: ends the intro at once.
    void TriggerSkipIntro();

    float m_VehicleTransitionToNormalModeDelay = 4.0f;  // seconds before the second wait
    float m_PostDelayStateDuration = 1.0f;              // seconds of the second wait

    static void DescribeFields(Engine::FieldTable<RacingModeIntroState>& f);

private:
    void OnVehicleNormalStateDelayDone();
    void OnStateDurationDone();
    void TriggerNextState();
    void StopIntro(bool hideSkipButton);

    ManualUpdateTimer m_WaitTimer;
    Tamsel::Event<> m_IntroStateStarted;
    bool m_DidShowPostIntro = false;  // the first intro of the scene has ended
};

}  // namespace Tamsel::Racing
