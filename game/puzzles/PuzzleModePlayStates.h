// The puzzle scene's two building states. The onboarding play state starts
// the puzzle clock and, during the first-puzzle onboarding only, plays the
// race call to action once the player has laid two more pieces on the path,
// the completion voice-over and the first-crash voice-over; once the
// onboarding is complete it ends at once. The play state is the builder's.
#pragma once

#include <map>
#include <string_view>

#include "game/builder/BuilderModeBuildStates.h"
#include "game/builder/FTUXController.h"

namespace Tamsel::Racing {

class RaceConfigurationManager;
class VehicleCrashEvent;

class PuzzleModeFtuxPlayState : public BuilderModePlayState {
public:
    static constexpr std::string_view FIRST_PUZZLE_PLAY_CTA_VO = "ONBOARDING_1ST_PUZZLE_PLAY_CTA";
    static constexpr std::string_view FIRST_PUZZLE_CAR_CRASH_VO = "ONBOARDING_1ST_PUZZLE_CAR_CRASH_SEQUENCE";
    static constexpr int RACE_CTA_EXTRA_PIECES = 2;  // pieces the path must grow by before the race call to action
    /// The completion voice-over of each onboarding step.
    static const std::map<Ftux::eFtuxStepsType, std::string_view>& FTUX_STEP_PUZZLE_COMPLETE_CTA_VO_NAME_MAP();

    /// The builder play state's start and the puzzle clock started; ends at
    /// once when the onboarding is complete.
    void StartState() override;
    void EndState() override;
    void CleanUp() override;
    /// The builder's handling, then the onboarding's calls to action.
    void OnTrackConfigurationChanged(GridObject* gridObject, bool trackChanged) override;

    bool IsCurrentFtuxStep(Ftux::eFtuxStepsType step) const;
    int InitialValidatedPathLength() const { return m_InitialValidatedPathLength; }
    bool HasPlayedFirstTimeRaceButtonCTA() const { return m_HasPlayedFirstTimeRaceButtonCTA; }

protected:
    /// While the help button waits for the onboarding's tap.
    bool IsPuzzleIdleVOHeld() const override;

private:
    void CacheInitialPathLength(bool forceRefresh);
    void OnVehicleCrash(VehicleCrashEvent& gameEvent);
    void RemoveCrashHandler();

    RaceConfigurationManager* m_RaceConfigurationManager = nullptr;
    FTUXController* m_FtuxController = nullptr;
    int m_InitialValidatedPathLength = 0;  // pieces of the valid path when first known
    bool m_HasPlayedFirstTimeRaceButtonCTA = false;
    bool m_ListensForCrashes = false;
};

/// The builder play state under the puzzle scene's own name.
class PuzzleModePlayState : public BuilderModePlayState {
public:
    void StartState() override { BuilderModePlayState::StartState(); }

protected:
    /// While the help button waits for the onboarding's tap.
    bool IsPuzzleIdleVOHeld() const override;
};

}  // namespace Tamsel::Racing
