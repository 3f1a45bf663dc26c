// Ways back from the challenge zone's modes, through the app by a returning
// player whose scripts tap by name. tests/app/scripts/StadiumBack.json taps
// the main menu's challenge button, the zone's monster-truck button and the
// truck selection's race button, waits in the stadium's first-visit lesson
// (which has no pause button and no back control) and presses the back key:
// the stadium closes to the challenge zone it came from.
// tests/app/scripts/PuzzleBack.json opens the zone's puzzle and taps its back
// button: the puzzle is given up and the challenge zone opens again; before,
// the puzzle shows none of the free-play builder's undo and theme buttons.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "app/runner/ScreenControls.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "game/framework/states/MachineState.h"
#include "game/stadium_mode/MonsterTruckStadiumContext.h"
#include "game/stage/MonsterTruckStadiumSceneView.h"
#include "tests/app/SecondLaunch.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TestPaths.h"

namespace {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;

class WaysBackAppTest : public EngineTesting::EngineTest {
protected:
    RunnerOptions Options(const char* script, long frames) {
        RunnerOptions options;
        options.dataDir = dataDir().string();
        options.resourcesDir = EngineTesting::ResourcesDir();
        options.screen = {640, 360};
        options.frames = frames;
        options.inputFile = (std::filesystem::path(EngineTesting::SourceDir()) / script).string();
        return options;
    }
};

/// The top view's key, kept in `tops` when it differs from the last kept.
const Tamsel::Flow::View* NoteTop(std::vector<std::string>& tops) {
    if (FlowManager::IsInstanceNull()) return nullptr;
    const Tamsel::Flow::View* view = FlowManager::Instance()->CurrentView();
    const std::string top = view != nullptr ? view->Key() : std::string();
    if (!top.empty() && (tops.empty() || tops.back() != top)) tops.push_back(top);
    return view;
}

std::string Seen(const std::vector<std::string>& tops) {
    std::string seen;
    for (const std::string& top : tops) seen += top + " ";
    return seen;
}

TEST_F(WaysBackAppTest, TheBackKeyLeavesTheStadiumsFirstVisitLessonForTheChallengeZone) {
    const RunnerOptions options = Options("tests/app/scripts/StadiumBack.json", 2720);
    std::vector<std::string> tops;  // the top views in the order they came, each once in a row
    std::string lastStadiumState;   // the stadium's mode state when it was last seen open
    RunnerStep step;
    step.afterFrame = [&](long) {
        const Tamsel::Flow::View* view = NoteTop(tops);
        if (const auto* stadium = dynamic_cast<const RXN::MonsterTruckStadiumSceneView*>(view))
            if (const RXN::MonsterTruckStadiumContext* context = stadium->Context())
                if (const MachineState* state = context->CurrentState()) lastStadiumState = state->StateID();
        return RunExitCode::Ok;
    };
    std::string summary;
    ASSERT_EQ(AppTesting::SecondLaunch(options, {step}, summary), 0) << summary;
    const std::string seen = Seen(tops);
    const auto stadium = std::find(tops.begin(), tops.end(), "MONSTER_TRUCK_STADIUM_SCENE");
    ASSERT_NE(stadium, tops.end()) << "the race button opens the stadium: " << seen << "\n" << summary;
    EXPECT_EQ(lastStadiumState, "ONBOARDING_POPUP") << "the back key is pressed in the first visit's lesson";
    EXPECT_NE(std::find(stadium, tops.end(), "CHALLENGE_ZONE"), tops.end())
        << "the back key leaves the stadium for the challenge zone: " << seen;
    EXPECT_EQ(tops.back(), "CHALLENGE_ZONE") << seen;
    EXPECT_EQ(summary.find("left no view open"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("[Exception]"), std::string::npos) << summary;
}

// Its tap-only controls are the puzzle's own: the undo and theme panels of
// the free-play builder, which nothing drives here, are out of sight.
TEST_F(WaysBackAppTest, ThePuzzlesBackButtonGivesItUpForTheChallengeZone) {
    const RunnerOptions options = Options("tests/app/scripts/PuzzleBack.json", 2820);
    std::vector<std::string> tops;
    std::vector<std::string> puzzleControls;  // the last seen with the puzzle's back button in
    RunnerStep step;
    step.afterFrame = [&](long frame) {
        const Tamsel::Flow::View* view = NoteTop(tops);
        if (view == nullptr || view->Key() != "PUZZLE_SCENE" || frame % 30 != 0) return RunExitCode::Ok;
        std::vector<std::string> paths;
        bool back = false;
        for (const ScreenControl& control : ScreenControls::Find()) {
            paths.push_back(control.path);
            back = back || ScreenControls::Names(control.path, "BackPanel/Button");
        }
        if (back) puzzleControls = std::move(paths);
        return RunExitCode::Ok;
    };
    std::string summary;
    ASSERT_EQ(AppTesting::SecondLaunch(options, {step}, summary), 0) << summary;
    const std::string seen = Seen(tops);
    const auto puzzle = std::find(tops.begin(), tops.end(), "PUZZLE_SCENE");
    ASSERT_NE(puzzle, tops.end()) << "the zone's puzzle button opens the puzzle: " << seen << "\n" << summary;
    EXPECT_NE(std::find(puzzle, tops.end(), "CHALLENGE_ZONE"), tops.end())
        << "its back button leads to the challenge zone: " << seen;
    EXPECT_EQ(tops.back(), "CHALLENGE_ZONE") << seen;
    EXPECT_EQ(summary.find("left no view open"), std::string::npos) << summary;
    ASSERT_FALSE(puzzleControls.empty()) << "the puzzle's back button came in";
    for (const std::string& path : puzzleControls) {
        EXPECT_EQ(path.find("ThemeTrayPanel"), std::string::npos) << path;
        EXPECT_EQ(path.find("UndoPanel"), std::string::npos) << path;
    }
}

}  // namespace
