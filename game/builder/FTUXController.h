// The player's progress through the first-time experience (the onboarding).
// It holds the current onboarding step (main steps in tens, saved rounded
// down to its main step under "FTUXControllerSaveKey"), moves it forward
// step by step or by a jump, repairs it from the player's challenge
// progress, skips the whole onboarding on request or by the remote switch
// "FTUXConfig", keeps the showroom flags, and lends the button focuser. The
// layers below the builder ask whether the onboarding is completed through
// IFtuxProgress, under which it is registered too.
#pragma once

#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/EnumNames.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/IRacingService.h"

#define RACING_EFTUXSTEPSTYPE_LIST(X)               \
    X(NONE, 0)                                      \
    X(FIRST_MAIN_MENU_INTRO, 10)                    \
    X(SECOND_CAR_REVEAL_MAIN_MENU, 30)              \
    X(CHALLENGE_SELECTION_FIRST_PUZZLE, 40)         \
    X(FIRST_PUZZLE_RACE_LAUNCHER_FTUX, 41)          \
    X(FIRST_PUZZLE_RACE_ACCELERATION_FTUX, 42)      \
    X(FIRST_PUZZLE_RACE_PAYOFF, 43)                 \
    X(CHALLENGE_SELECTION_FIRST_CHALLENGE_RACE, 50) \
    X(FIRST_CHALLENGE_RACE_LAUNCHER_FTUX, 51)       \
    X(FIRST_CHALLENGE_RACE_ACCELERATION_FTUX, 52)   \
    X(FIRST_CHALLENGE_RACE_BOOST_FTUX, 53)          \
    X(FIRST_CHALLENGE_RACE_PICKUPS_FTUX, 54)        \
    X(FIRST_CHALLENGE_RACE_PAYOFF, 56)              \
    X(POST_FTUX_CAR_PAYOFF_MAIN_MENU, 60)           \
    X(STADIUM_TIME, 70)                             \
    X(BUILDER_MODE_BASIC_TRACKS_TAB, 71)            \
    X(BUILDER_MODE_STUNT_TRACKS_TAB, 72)            \
    X(RACE_MODE, 80)                                \
    X(POST_RACE_MODE_MAIN_MENU, 90)                 \
    X(FTUX_COMPLETED, 99990)

namespace Tamsel::Racing::Ftux {

ENGINE_ENUM(eFtuxStepsType, int, RACING_EFTUXSTEPSTYPE_LIST)

class FtuxConstants {
public:
    FtuxConstants() = delete;
    static constexpr int FTUX_MAJOR_STEP_INCREMENT_VALUE = 10;
    /// The step rounded down to its main step (43 → 40).
    static eFtuxStepsType GetMainFtuxStep(eFtuxStepsType step) {
        return static_cast<eFtuxStepsType>(static_cast<int>(step) / FTUX_MAJOR_STEP_INCREMENT_VALUE *
                                           FTUX_MAJOR_STEP_INCREMENT_VALUE);
    }
};

}  // namespace Tamsel::Racing::Ftux

namespace Tamsel::Configurations {
class DynamicConfiguration;
}

namespace Tamsel::Racing {

class FTUXButtonFocuser;
class FTUXConfiguration;

class FTUXController : public IRacingService, public IFtuxProgress {
public:
    static constexpr std::string_view SAVE_KEY = "FTUXControllerSaveKey";
    static constexpr std::string_view CAR_SHOWROOM_INTRO_COMPLETED_SAVE_KEY = "CarShowroomIntroCompletedSaveKey";
    static constexpr std::string_view CAR_SHOWROOM_BACK_CTA_COMPLETED_SAVE_KEY = "CarShowroomBackCTACompletedSaveKey";
    static constexpr std::string_view ENDLESS_RUNNER_FTUX_COMPLETE_SAVE_KEY = "ENDLESS_RUNNER_FTUX_COMPLETE";
    static constexpr std::string_view BUTTON_FOCUSER_PATH = "FTUX/Prefabs/FTUXButtonFocuser";

    FTUXController();
    ~FTUXController() override;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::FtuxController;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::FtuxController; }
    /// Loads the saved step (a new record at FIRST_MAIN_MENU_INTRO when none
    /// can be read) and the two showroom flags.
    void Initialize() override;
    /// Saves the current step; drops the remote switch and the button focuser.
    void CleanUp() override;

    Ftux::eFtuxStepsType CurrentFtuxStep() const { return m_CurrentFtuxStep; }
    /// Stores the step and saves it at once.
    void SetCurrentFtuxStep(Ftux::eFtuxStepsType step);
    Ftux::eFtuxStepsType CurrentMainFtuxStep() const { return Ftux::FtuxConstants::GetMainFtuxStep(m_CurrentFtuxStep); }
    bool IsFtuxCompleted() const override { return m_CurrentFtuxStep == Ftux::eFtuxStepsType::FTUX_COMPLETED; }
    /// The main step is above 69 (the challenges' onboarding is over).
    bool IsChallengeFTUXCompleted() const override { return static_cast<int>(CurrentMainFtuxStep()) > 69; }
    int CurrentFtuxStepNumber() const override { return static_cast<int>(m_CurrentFtuxStep); }
    void SetCurrentFtuxStepNumber(int step) override { SetCurrentFtuxStep(static_cast<Ftux::eFtuxStepsType>(step)); }
    int CurrentMainFtuxStepNumber() const override { return static_cast<int>(CurrentMainFtuxStep()); }
    bool CarShowroomIntroCompleted() const { return m_CarShowroomIntroCompleted; }
    bool CarShowroomBackCTACompleted() const { return m_CarShowroomBackCTACompleted; }
    /// Stores and saves the flag.
    void SetCarShowroomIntroCompleted(bool value);
    void SetCarShowroomBackCTACompleted(bool value);
    /// Whether the post-race track selection was seen in this run (not saved).
    void SetPostRaceTrackSelectionSeen(bool value) { m_PostRaceTrackSelectionSeen = value; }
    bool IsPostRaceTrackSelectionSeen() const override { return m_PostRaceTrackSelectionSeen; }
    /// The remote switch's skip flag.
    bool SkipFtuxConfigActive() const override;
    /// The remote onboarding settings ("FTUXConfig"); null before Initialize.
    FTUXConfiguration* FtuxConfiguration() const { return m_FtuxConfiguration.get(); }
    /// The button focuser, made from BUTTON_FOCUSER_PATH on first use (null
    /// when the template cannot be made).
    FTUXButtonFocuser* ButtonFocuser();

    /// Unless completed: the next defined step (from a step that names no
    /// value, the first defined one above it), saved; reaching FTUX_COMPLETED
    /// starts a new challenge day.
    void MoveToNextStep();
    /// Only forward: a lower step becomes `step`, saved.
    void SkipToFtuxStep(Ftux::eFtuxStepsType step);
    /// A step from 80 to 89 becomes POST_RACE_MODE_MAIN_MENU (saved) and the
    /// validated clock raises its new day.
    void TrySkipRaceFtuxSteps() override;

    /// Saves the step rounded down to its main step.
    void Save() const;
    /// Unless completed and when a challenge was completed, raises the step
    /// to 40 + 10 × the completed challenges when it is lower; the target is
    /// the largest defined step not above that, at most 90.
    void VerifyFtuxStepIntegrity();
    /// Unless completed: the builder tabs are unlocked and opened, the
    /// onboarding car unlocked, the step completed, the challenge
    /// onboarding completed with no collected wheels, and the endless
    /// runner's onboarding marked complete.
    void SkipFtux();

private:
    void OnConfigurationUpdated(Configurations::DynamicConfiguration* configuration);

    Ftux::eFtuxStepsType m_CurrentFtuxStep = Ftux::eFtuxStepsType::FIRST_MAIN_MENU_INTRO;
    bool m_CarShowroomIntroCompleted = false;
    bool m_CarShowroomBackCTACompleted = false;
    bool m_PostRaceTrackSelectionSeen = false;
    std::shared_ptr<FTUXConfiguration> m_FtuxConfiguration;  // the remote skip switch
    Engine::Ref<FTUXButtonFocuser> m_ButtonFocuser;          // made on first use
};

}  // namespace Tamsel::Racing
