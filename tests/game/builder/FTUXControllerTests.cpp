// The onboarding step: saved rounded down to its main step, repaired from
// completed challenges, and skipped as a whole.

#include "game/builder/FTUXController.h"

#include <gtest/gtest.h>

#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using Ftux::eFtuxStepsType;

class FTUXControllerTest : public StatusTesting::StatusTest {
protected:
    void SetUp() override {
        StatusTest::SetUp();
        RegisterChallengeTypes();  // the car lists the progression loads
    }
};

TEST_F(FTUXControllerTest, StepIsSavedAsItsMainStepAndReadBack) {
    FTUXController ftux;
    ftux.Initialize();
    EXPECT_EQ(ftux.CurrentFtuxStep(), eFtuxStepsType::FIRST_MAIN_MENU_INTRO);
    ftux.SetCurrentFtuxStep(eFtuxStepsType::FIRST_PUZZLE_RACE_PAYOFF);  // 43
    EXPECT_EQ(Saves().Load(FTUXController::SAVE_KEY, ""), R"({"CurrentMainFtuxStep":40,"m_CurrentFtuxStep":40})");

    FTUXController next;
    next.Initialize();
    EXPECT_EQ(next.CurrentFtuxStep(), eFtuxStepsType::CHALLENGE_SELECTION_FIRST_PUZZLE);

    Saves().Save(FTUXController::SAVE_KEY, "garbage");
    next.Initialize();
    EXPECT_EQ(next.CurrentFtuxStep(), eFtuxStepsType::FIRST_MAIN_MENU_INTRO);
}

TEST_F(FTUXControllerTest, SkippingCompletesOnboardingAndUnlocksTheTutorialCar) {
    auto progression = std::make_shared<VehicleProgressionManager>();
    RacingServices::Set(progression);
    progression->Initialize();
    auto challenges = std::make_shared<ChallengeProgressionManager>();
    RacingServices::Set(challenges);
    challenges->SetCollectedWheelCount(4);
    FTUXController ftux;
    ftux.Initialize();

    ftux.SkipFtux();
    EXPECT_TRUE(ftux.IsFtuxCompleted());
    EXPECT_TRUE(progression->GetTutorialVehicle()->Unlocked());
    EXPECT_TRUE(progression->GetTutorialVehicle()->ShownInGarage());
    EXPECT_EQ(progression->SaveRecord().LastUnlockedID, "Pelmaro");
    EXPECT_EQ(progression->SaveRecord().CurrentDayRewardID, "Quintrel");
    EXPECT_TRUE(challenges->IsFtuxCompleted());
    EXPECT_EQ(challenges->CollectedWheelCount(), 0);
    EXPECT_TRUE(Saves().Load("HasOpenedTerrainTabSaveKey", false));
    EXPECT_TRUE(Saves().Load(FTUXController::ENDLESS_RUNNER_FTUX_COMPLETE_SAVE_KEY, false));

    // Integrity repair leaves a completed onboarding alone.
    ftux.VerifyFtuxStepIntegrity();
    EXPECT_EQ(ftux.CurrentFtuxStep(), eFtuxStepsType::FTUX_COMPLETED);
}

}  // namespace
