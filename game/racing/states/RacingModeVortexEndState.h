// VORTEX_END: the finish line began its race-end sequence; the cars' lap ends
// still count, the HUD hears that the race is over and the race sounds stop.
#pragma once

#include "game/racing/states/RacingModeState.h"

namespace Tamsel::Racing {

class RaceEndGameEvent;

/// The lap ends that the states after PLAY still hand to the context while current.
class RacingModeRaceEndListeningState : public RacingModeState {
public:
    void EndState() override;
    void CancelState() override;
    void CleanUp() override;

protected:
    using RacingModeState::RacingModeState;
    void ListenToRaceEnds();
    void StopListeningToRaceEnds();

private:
    void OnRaceEnd(RaceEndGameEvent& raceEnd);
};

class RacingModeVortexEndState final : public RacingModeRaceEndListeningState {
public:
    RacingModeVortexEndState() : RacingModeRaceEndListeningState(eRacingModeStateID::VORTEX_END) {}

    void StartState() override;
};

}  // namespace Tamsel::Racing
