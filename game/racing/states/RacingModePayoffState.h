// PAYOFF: a human finished the race. The result badge and the race's result
// voice-over play (one human against the computer); the state waits for the
// longer of the two (0.25 s for a puzzle race), following the global pause,
// while the other racers still finish their laps; then END.
#pragma once

#include <string_view>

#include "game/framework/states/ManualUpdateTimer.h"
#include "game/racing/states/RacingModeVortexEndState.h"

namespace Tamsel::Racing {

class IModeStage;
class RaceStatsHandler;

class RacingModePayoffState : public RacingModeRaceEndListeningState {
public:
    static constexpr float TIME_END_COUNT = 0.25f;

    RacingModePayoffState() : RacingModeRaceEndListeningState(eRacingModeStateID::PAYOFF) {}

    void Initialize(MachineContext* context) override;
    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CleanUp() override;
    void TriggerEndState() { GoToState(eRacingModeStateID::END); }

    /// Whether player one's race time is a new best on the stage for that lap count: true on a
    /// stage without a saved record, false on an unknown stage or a lap count without a best time.
    static bool IsNewBestTime(const IModeStage* stage, const RaceStatsHandler* playerOneTimer, int raceMaxLaps);
    /// The seconds the state waits this time.
    float WaitDuration() const { return m_Timer.StartTime(); }

private:
    void OnTimerDone() { TriggerEndState(); }
    /// Picks and plays the result voice-over; its length (0 for none).
    float PlayResultVoiceOver(const RacingModeContext& context) const;

    ManualUpdateTimer m_Timer{TIME_END_COUNT};
};

/// PAYOFF of race challenges and puzzle races.
class RaceChallengeRacingModePayoffState final : public RacingModePayoffState {};

}  // namespace Tamsel::Racing
