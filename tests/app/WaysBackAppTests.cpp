// The way out of the monster-truck stadium's first-visit lesson, through the
// app by a returning player: tests/app/scripts/StadiumBack.json taps the main
// menu's challenge button, the zone's monster-truck button and the truck
// selection's race button by name, waits in the lesson (which has no pause
// button and no back control) and presses the back key: the stadium closes
// to the challenge zone it came from.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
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

class StadiumBackAppTest : public EngineTesting::EngineTest {};

TEST_F(StadiumBackAppTest, TheBackKeyLeavesTheFirstVisitLessonForTheChallengeZone) {
    RunnerOptions options;
    options.dataDir = dataDir().string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {640, 360};
    options.frames = 2720;
    options.inputFile =
        (std::filesystem::path(EngineTesting::SourceDir()) / "tests/app/scripts/StadiumBack.json").string();
    std::vector<std::string> tops;  // the top views in the order they came, each once in a row
    std::string lastStadiumState;   // the stadium's mode state when it was last seen open
    RunnerStep step;
    step.afterFrame = [&](long) {
        if (FlowManager::IsInstanceNull()) return RunExitCode::Ok;
        const Tamsel::Flow::View* view = FlowManager::Instance()->CurrentView();
        const std::string top = view != nullptr ? view->Key() : std::string();
        if (!top.empty() && (tops.empty() || tops.back() != top)) tops.push_back(top);
        if (const auto* stadium = dynamic_cast<const RXN::MonsterTruckStadiumSceneView*>(view))
            if (const RXN::MonsterTruckStadiumContext* context = stadium->Context())
                if (const MachineState* state = context->CurrentState()) lastStadiumState = state->StateID();
        return RunExitCode::Ok;
    };
    std::string summary;
    ASSERT_EQ(AppTesting::SecondLaunch(options, {step}, summary), 0) << summary;
    std::string seen;
    for (const std::string& top : tops) seen += top + " ";
    const auto stadium = std::find(tops.begin(), tops.end(), "MONSTER_TRUCK_STADIUM_SCENE");
    ASSERT_NE(stadium, tops.end()) << "the race button opens the stadium: " << seen << "\n" << summary;
    EXPECT_EQ(lastStadiumState, "ONBOARDING_POPUP") << "the back key is pressed in the first visit's lesson";
    EXPECT_NE(std::find(stadium, tops.end(), "CHALLENGE_ZONE"), tops.end())
        << "the back key leaves the stadium for the challenge zone: " << seen;
    EXPECT_EQ(tops.back(), "CHALLENGE_ZONE") << seen;
    EXPECT_EQ(summary.find("left no view open"), std::string::npos) << summary;
    EXPECT_EQ(summary.find("[Exception]"), std::string::npos) << summary;
}

}  // namespace
