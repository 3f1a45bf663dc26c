// The onboarding step: saved rounded down to its main step, walked step by
// step, moved forward by jumps, repaired from completed challenges, skipped
// as a whole (also by the remote switch), and the button focuser.

#include "game/builder/FTUXController.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/physics/BoxCollider2D.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "game/builder/BuilderTypes.h"
#include "game/builder/FTUXButtonFocuser.h"

#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "tests/framework/core/support/ResourcesTestFixture.h"
#include "tests/game/framework/definitions/StatusTestSupport.h"
#include "tests/support/FileSystemTestSupport.h"

namespace {

using namespace Tamsel::Racing;
using Ftux::eFtuxStepsType;

// Each test builds its own controllers on the stack. A second controller in the same test can
// learn of the first one's progress only through the saves, which is how the tests below play a
// restart.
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
    // Both fields hold 40: step 43 is cut to its main step on saving, so the 3 is lost and a
    // restart resumes at the start of the group. Comparing the whole string also pins the field
    // names and their order.
    EXPECT_EQ(Saves().Load(FTUXController::SAVE_KEY, ""), R"({"CurrentMainFtuxStep":40,"m_CurrentFtuxStep":40})");

    FTUXController next;
    next.Initialize();
    EXPECT_EQ(next.CurrentFtuxStep(), eFtuxStepsType::CHALLENGE_SELECTION_FIRST_PUZZLE);

    // Text that does not parse must fall back to the first step. The controller still holds 40
    // from the load above, so getting the first step also shows that a second Initialize replaces
    // the old state and does not keep it after a failed load.
    Saves().Save(FTUXController::SAVE_KEY, "garbage");
    next.Initialize();
    EXPECT_EQ(next.CurrentFtuxStep(), eFtuxStepsType::FIRST_MAIN_MENU_INTRO);
}

TEST_F(FTUXControllerTest, JqReadsTheSavedStepAsAnInteger) {
    FTUXController ftux;
    ftux.Initialize();
    ftux.SetCurrentFtuxStep(eFtuxStepsType::FIRST_PUZZLE_RACE_PAYOFF);  // 43, saved as 40
    // jq runs as a separate process and sees only what is on disk, so the saves and then the
    // preferences have to be written before the file is read.
    Saves().Save();
    ASSERT_TRUE(Engine::PlayerPrefs::Save());
    const std::filesystem::path file = Engine::PlayerPrefs::FilePath();
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    // The entry's string is itself JSON text, so fromjson parses it a second time before the field
    // is picked. Joining type and value tells a number from a quoted one: a step stored as text
    // would print "string 40" in place of "number 40".
    const std::string command = "jq -r '.values[\"" + std::string(FTUXController::SAVE_KEY) +
                                "\"].string | fromjson | .m_CurrentFtuxStep | [type, tostring] | join(\" \")' '" +
                                file.string() + "'";
    // pclose is the deleter, so the pipe is closed on every way out of the test, while a null pipe
    // from a failed popen is never passed to it.
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[128];
    while (fgets(buffer, sizeof buffer, pipe.get()) != nullptr) output += buffer;
    // jq ends its output with a newline. If it cannot run or rejects the filter, nothing reaches
    // standard output and the comparison fails, with the command printed for a rerun by hand.
    EXPECT_EQ(output, "number 40\n") << command;
}

TEST_F(FTUXControllerTest, SkippingCompletesOnboardingAndUnlocksTheTutorialCar) {
    auto progression = std::make_shared<VehicleProgressionManager>();
    // The controller is never handed the two managers, so both are registered as services before
    // the skip that has to change them.
    RacingServices::Set(progression);
    progression->Initialize();
    auto challenges = std::make_shared<ChallengeProgressionManager>();
    RacingServices::Set(challenges);
    // A count other than zero, so that the zero expected after the skip proves a reset and not
    // just an untouched default.
    challenges->SetCollectedWheelCount(4);
    FTUXController ftux;
    ftux.Initialize();

    ftux.SkipFtux();
    EXPECT_TRUE(ftux.IsFtuxCompleted());
    EXPECT_TRUE(progression->GetTutorialVehicle()->Unlocked());
    EXPECT_TRUE(progression->GetTutorialVehicle()->ShownInGarage());
    EXPECT_EQ(progression->SaveRecord().LastUnlockedID, "Pelmaro");
    EXPECT_EQ(progression->SaveRecord().CurrentDayRewardID, "Quintrel");
    EXPECT_EQ(challenges->Record().CurrentPuzzleProgressionInfo, (Engine::Vector2Int{1, 1}));  // past the onboarding
    EXPECT_EQ(challenges->CollectedWheelCount(), 0);
    EXPECT_TRUE(Saves().Load("HasOpenedTerrainTabSaveKey", false));
    EXPECT_TRUE(Saves().Load(FTUXController::ENDLESS_RUNNER_FTUX_COMPLETE_SAVE_KEY, false));

    // Integrity repair leaves a completed onboarding alone.
    ftux.VerifyFtuxStepIntegrity();
    // No completed challenges were recorded one by one here, so a repair that went by their count
    // alone could pull the step back from its end value.
    EXPECT_EQ(ftux.CurrentFtuxStep(), eFtuxStepsType::FTUX_COMPLETED);
}

TEST_F(FTUXControllerTest, MoveToNextStepWalksEveryDefinedStepAndStops) {
    FTUXController ftux;
    ftux.Initialize();
    // Twenty entries for nineteen moves, since the first is the step before any move. The numbers
    // have gaps (54 is followed by 56, 10 by 30), so adding one would not do. The end value stands
    // twice because a move from the last step must stay there.
    const std::vector<int> walk = {10, 30, 40, 41, 42, 43, 50, 51, 52,    53,
                                   54, 56, 60, 70, 71, 72, 80, 90, 99990, 99990};
    std::vector<int> seen = {static_cast<int>(ftux.CurrentFtuxStep())};
    for (std::size_t i = 1; i < walk.size(); ++i) {
        ftux.MoveToNextStep();
        seen.push_back(static_cast<int>(ftux.CurrentFtuxStep()));
    }
    EXPECT_EQ(seen, walk);
    // A step that names no value (a saved 100, a direct write) moves on to the next defined one.
    for (auto [from, to] : std::vector<std::pair<int, int>>{{100, 99990}, {55, 56}, {0, 10}, {20, 30}}) {
        // The cast writes numbers that no enumerator has to name; 55, for example, falls in the
        // gap between 54 and 56 and must move to 56.
        ftux.SetCurrentFtuxStep(static_cast<eFtuxStepsType>(from));
        ftux.MoveToNextStep();
        EXPECT_EQ(static_cast<int>(ftux.CurrentFtuxStep()), to) << "from " << from;
    }
    // The saved step reads back as an integer.
    const auto saved = nlohmann::json::parse(Saves().Load(FTUXController::SAVE_KEY, ""));
    EXPECT_TRUE(saved.at("m_CurrentFtuxStep").is_number_integer());
}

TEST_F(FTUXControllerTest, JumpsRepairsAndTheirLimits) {
    auto challenges = std::make_shared<ChallengeProgressionManager>();
    RacingServices::Set(challenges);
    FTUXController ftux;
    ftux.Initialize();
    // One row of the table: the step is set to from, act runs, and the step must then equal to.
    struct Case {
        const char* what;
        int from;
        std::function<void()> act;
        int to;
    };
    // All rows share one controller and one challenge manager, and the completed count carries
    // over from row to row, so a row that depends on it sets it first. The counts used map to
    // steps as follows: 2 gives 60, 3 gives 70 and 6 gives 90.
    const std::vector<Case> cases = {
        {"forward jump", 41, [&] { ftux.SkipToFtuxStep(eFtuxStepsType::RACE_MODE); }, 80},
        {"no backward jump", 80, [&] { ftux.SkipToFtuxStep(eFtuxStepsType::STADIUM_TIME); }, 80},
        {"race steps skipped at 80", 80, [&] { ftux.TrySkipRaceFtuxSteps(); }, 90},
        {"nothing at 79", 79, [&] { ftux.TrySkipRaceFtuxSteps(); }, 79},
        {"nothing at 90", 90, [&] { ftux.TrySkipRaceFtuxSteps(); }, 90},
        {"two challenges raise 41", 41,
         [&] {
             challenges->Record().SetTotalCompletedChallenges(2);
             ftux.VerifyFtuxStepIntegrity();
         },
         60},
        {"two challenges leave 70", 70,
         [&] {
             // The count of 2 stands for step 60, which is below the current 70. The repair only
             // raises the step, so 70 stays.
             challenges->Record().SetTotalCompletedChallenges(2);
             ftux.VerifyFtuxStepIntegrity();
         },
         70},
        {"six challenges reach 90, a defined step", 41,
         [&] {
             challenges->Record().SetTotalCompletedChallenges(6);
             ftux.VerifyFtuxStepIntegrity();
         },
         90},
        {"two challenges without a 60 step of their own", 53,
         [&] {
             challenges->Record().SetTotalCompletedChallenges(3);  // 70
             ftux.VerifyFtuxStepIntegrity();
         },
         70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A direct write has no forward-only rule, unlike SkipToFtuxStep, so the rows may start
        // anywhere in any order. It also takes 79, which is no step of the walk but lies just
        // below the 80 at which the race steps can be skipped.
        ftux.SetCurrentFtuxStep(static_cast<eFtuxStepsType>(c.from));
        c.act();
        EXPECT_EQ(static_cast<int>(ftux.CurrentFtuxStep()), c.to);
    }
    // 69 lies past step 60 but just below 70, so having reached 60 is not enough to count the
    // challenge part as done.
    ftux.SetCurrentFtuxStep(static_cast<eFtuxStepsType>(69));
    EXPECT_FALSE(ftux.IsChallengeFTUXCompleted());
    ftux.SetCurrentFtuxStep(eFtuxStepsType::STADIUM_TIME);
    EXPECT_TRUE(ftux.IsChallengeFTUXCompleted());
}

TEST_F(FTUXControllerTest, ShowroomFlagsAreSavedAndThePostRaceFlagIsNot) {
    FTUXController ftux;
    ftux.Initialize();
    ftux.SetCarShowroomIntroCompleted(true);
    ftux.SetCarShowroomBackCTACompleted(true);
    ftux.SetPostRaceTrackSelectionSeen(true);
    // No save call stands between the setters and this second controller, so the setters have to
    // write the two showroom flags themselves. The third flag lives only in the first controller.
    FTUXController next;
    next.Initialize();
    EXPECT_TRUE(next.CarShowroomIntroCompleted());
    EXPECT_TRUE(next.CarShowroomBackCTACompleted());
    EXPECT_FALSE(next.IsPostRaceTrackSelectionSeen());
}

TEST_F(FTUXControllerTest, TheRemoteSwitchSkipsTheOnboardingWhenItLoads) {
    FTUXController plain;
    plain.Initialize();
    EXPECT_FALSE(plain.SkipFtuxConfigActive()) << "the shipped switch is off";
    EXPECT_FALSE(plain.IsFtuxCompleted());
    // The first controller is shut down before the second one starts with the switch on.
    plain.CleanUp();

    EngineTesting::TempDir resources;
    // The file lies at the relative path under which the config is looked up, so moving the
    // resource root is enough to swap the shipped switch for this one.
    CoreSpineTesting::WriteResourceFile(resources.path(), "Configs/FTUXConfig.json", R"({"SkipFtux": true})");
    Engine::Resources::SetRoot(resources.path());
    FTUXController ftux;
    ftux.Initialize();
    // The root goes back right after Initialize, before the checks. They therefore also show that
    // the switch was read during Initialize and kept, and later loads find the normal resources
    // again.
    Engine::Resources::SetRoot(EngineTesting::ResourcesDir());
    EXPECT_TRUE(ftux.SkipFtuxConfigActive());
    EXPECT_TRUE(ftux.IsFtuxCompleted());
    EXPECT_TRUE(Saves().Load("HasUnlockedCarTabSaveKey", false));
    ftux.CleanUp();
}

TEST_F(FTUXControllerTest, TheButtonFocuserLiftsTheButtonUntilItsTap) {
    // The focuser is built from a template, and the component types named there have to be
    // registered before it can be made.
    RegisterBuilderTypes();
    FTUXController ftux;
    ftux.Initialize();
    FTUXButtonFocuser* focuser = ftux.ButtonFocuser();
    ASSERT_NE(focuser, nullptr) << "made from its template";
    EXPECT_EQ(ftux.ButtonFocuser(), focuser) << "made once";

    Engine::GameObject& anchorObject = *Engine::GameObject::Create("Anchor");
    // A position away from the origin, so that putting the button back can be told from resetting
    // it to zero.
    anchorObject.transform()->setLocalPosition({3, 4, 0});
    auto* button = anchorObject.AddComponent<Tamsel::UI::UIButton>();
    int hidden = 0;
    focuser->FocusOn(anchorObject.transform(), button, [&] { ++hidden; });
    EXPECT_TRUE(focuser->IsBlockingTouches());
    EXPECT_LT(anchorObject.transform()->position().z, 5.0f) << "in front of the underlay";
    button->ButtonFiredResponse.Invoke();
    // The tap is followed by one focuser update before the results are read, as a frame of the
    // game would do.
    focuser->UpdateButtonFocuser(0.1f);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(focuser->IsBlockingTouches());
    EXPECT_EQ(anchorObject.transform()->localPosition(), Engine::Vector3(3, 4, 0)) << "put back";
    // The same button fires again after the focus has ended. The focuser must no longer react, or
    // the callback would run a second time.
    button->ButtonFiredResponse.Invoke();
    EXPECT_EQ(hidden, 1) << "the callback runs once";
    ftux.CleanUp();
}

}  // namespace
