// A challenge chosen through the app by a returning player: the main menu's
// challenge button and the zone's puzzle button, tapped by name
// (tests/app/scripts/ChallengeAccepted.json), load the puzzle behind the
// challenge-accepted screen, which speaks "CHALLENGE_ACCEPTED". A new track
// begun from the stadium's empty slot (tests/app/scripts/StadiumSlotBuilder.json)
// loads the builder behind the builder-mode loading screen.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "game/audio/VOController.h"
#include "game/racing/mode/RXLoadingScreen.h"
#include "tests/app/SecondLaunch.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace Tamsel::Racing;

class ChallengeAcceptedAppTest : public EngineTesting::EngineTest {};

TEST_F(ChallengeAcceptedAppTest, AChosenPuzzleLoadsBehindTheChallengeAcceptedScreenWhichSpeaksItsLine) {
    RunnerOptions options;
    options.dataDir = dataDir().string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {640, 360};
    options.frames = 1700;
    options.inputFile =
        (std::filesystem::path(EngineTesting::SourceDir()) / "tests/app/scripts/ChallengeAccepted.json").string();
    bool spoke = false;
    bool zone = false;
    std::string last;
    RunnerStep step;
    step.afterFrame = [&](long) {
        if (VOController::IsPlaying() &&
            VOController::CurrentVoiceOver() == ChallengeAcceptedLoadingScreen::CHALLENGE_ACCEPTED_VO)
            spoke = true;
        if (const Tamsel::Flow::FlowManager* flow = Tamsel::Flow::FlowManager::Instance())
            if (const Tamsel::Flow::View* top = flow->CurrentView()) {
                last = top->Key();
                zone = zone || last == "CHALLENGE_ZONE";
            }
        return RunExitCode::Ok;
    };
    std::string summary;
    ASSERT_EQ(AppTesting::SecondLaunch(options, {step}, summary), 0) << summary;
    EXPECT_TRUE(zone) << summary;
    EXPECT_EQ(last, "PUZZLE_SCENE") << summary;
    EXPECT_TRUE(spoke) << "the challenge-accepted line is heard\n" << summary;
}

// The stadium hands the flow its builder-mode loading screen for the change.
class BuilderModeLoadingAppTest : public EngineTesting::EngineTest {};

TEST_F(BuilderModeLoadingAppTest, AnEmptySlotOpensTheBuilderBehindTheBuilderModeLoadingScreen) {
    RunnerOptions options;
    options.dataDir = dataDir().string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {640, 360};
    options.frames = 2100;
    options.inputFile =
        (std::filesystem::path(EngineTesting::SourceDir()) / "tests/app/scripts/StadiumSlotBuilder.json").string();
    bool stadium = false;
    bool shown = false;  // the flow's loading screen of the change was the builder-mode one
    std::string last;
    RunnerStep step;
    step.afterFrame = [&](long) {
        if (const Tamsel::Flow::FlowManager* flow = Tamsel::Flow::FlowManager::Instance()) {
            if (const Tamsel::Flow::View* top = flow->CurrentView()) {
                last = top->Key();
                stadium = stadium || last == "STADIUM";
            }
            for (const BuilderModeLoadingScreen* screen :
                 flow->gameObject()->GetComponentsInChildren<BuilderModeLoadingScreen>(false))
                shown = shown || screen != nullptr;
        }
        return RunExitCode::Ok;
    };
    std::string summary;
    ASSERT_EQ(AppTesting::SecondLaunch(options, {step}, summary), 0) << summary;
    EXPECT_TRUE(stadium) << summary;
    EXPECT_EQ(last, "BUILDER_SCENE") << summary;
    EXPECT_TRUE(shown) << "the builder loads behind the builder-mode screen\n" << summary;
}

}  // namespace
