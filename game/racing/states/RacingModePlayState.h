// PLAY: the race itself. It hears the HUD's pause button and the cars' lap
// ends (the context counts them), updates the progress bars, the pickups and
// the breakables, and turns a lost focus into a pause (two humans) or the
// steering hint popup (one human).
#pragma once

#include <memory>

#include "game/racing/states/RacingModeVortexEndState.h"

namespace Tamsel::Racing {

class CarDistanceProgressBars;

class RacingModePlayState final : public RacingModeRaceEndListeningState {
public:
    RacingModePlayState() : RacingModeRaceEndListeningState(eRacingModeStateID::PLAY) {}

    void StartState() override;
    void UpdateState(float deltaTime) override;
    void EndState() override;
    void CancelState() override;
    void CleanUp() override;

    /// Goes to PAUSE.
    void TriggerPause();
    /// The progress bars reset, or made (INITIALIZE).
    void InitializeDistanceProgressBars();
    CarDistanceProgressBars* GetCarDistanceProgressBars() const;
    /// The flow's current screen is one of the race scenes.
    static bool IsRaceSceneViewOnTop();

protected:
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;

private:
    void OnPause() { TriggerPause(); }
    void StopListening();
    void OnFocusLost();

    bool m_HasInitializedDistanceProgressBars = false;  // the piece list is built on the first start
};

}  // namespace Tamsel::Racing
