// END: the race is over. Every racer's record is built and kept with its
// participant, the human's saved for the stage (with the best times of both
// humans in a two-player race), the AI's difficulty follows a free race's
// result, the evaluation ends; then the payoff scene opens with the cars'
// visuals handed over and one red wheel. Variants count free races and
// report a puzzle race's or race challenge's active seconds.
#pragma once

#include <memory>

#include "engine/Object.h"
#include "game/framework/enums/GameEnums.h"
#include "game/racing/states/RacingModeState.h"

namespace Tamsel::Racing::Races {
class RaceResults;
}

namespace Tamsel::Racing {

class RacingModeEndState : public RacingModeState {
public:
    static constexpr float NON_FINISHED_PLAYER_ELAPSED_TIME_ADDITION = 10.0f;

    RacingModeEndState() : RacingModeState(eRacingModeStateID::END) {}

    void StartState() override;
    /// Opens the payoff scene ("GO_TO_RACE_PAYOFF_SCENE").
    virtual void TriggerPayoffScene();
    /// Builds and keeps the records, saves the human's, tells the AI and ends the evaluation.
    virtual void OnRaceOver(RacingModeContext& context);

    /// One racer's record of the race that ended, from the record saved for the stage.
    static std::shared_ptr<Races::RaceResults> BuildRaceResults(const RacingModeContext& context,
                                                                std::string_view stageId,
                                                                GameEnums::ePlayerID playerID);

    Engine::Ref<Engine::Behaviour> m_CustomLoadingScreen;  // optional, set in the scene
    bool m_TriggerPayoffAsPopup = false;                   // the payoff opens as a popup
    bool m_SendVehiclesToPayoff = true;                    // the cars' visuals go to the payoff scene

    static void DescribeFields(Engine::FieldTable<RacingModeEndState>& f);
};

/// END of a free race: counts the completed race.
class FreePlayRacingModeEndState final : public RacingModeEndState {
public:
    void StartState() override;
};

/// END of a puzzle race: counts it and reports the puzzle's whole duration.
class PuzzleRacingModeEndState final : public RacingModeEndState {
public:
    void StartState() override;
};

/// END of a race challenge: reports the challenge's active seconds before the payoff.
class RaceChallengeRacingModeEndState final : public RacingModeEndState {
public:
    void TriggerPayoffScene() override;
};

}  // namespace Tamsel::Racing
