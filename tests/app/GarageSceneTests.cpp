// The garage opened through the app ("--scene GARAGE") by a new player: the
// introduction speaks its sweep line and its first-car line, each for the
// length of its clip, before the challenge zone opens. By a returning
// player (the onboarding done, the first car won): the list starts four
// floors past the default car's floor and sweeps back to it; once still, the
// floor of the first car family shows the won car in its own colours beside
// its locked skins drawn as one-colour silhouettes. Where each car stands
// comes from the scene as the app dumped it at the captured frame, through
// the GUI camera (768 units to the screen's height, centred on the screen).
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/runner/HeadlessRunner.h"
#include "engine/math/Color32.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "game/audio/VOController.h"
#include "game/garage/GarageFtuxShowCarState.h"
#include "tests/app/AppProcess.h"
#include "tests/app/SecondLaunch.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/TestPaths.h"

namespace GarageScene {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
constexpr float kPixelsPerUnit = kHeight / 768.0f;
constexpr long kFrame = 600;  // start-up, the loading screen and the sweep back are over
// A car's body centre above its slot anchor, and its cabin's, in slot units (a slot is 60 units to one).
constexpr float kBodyHeight = 0.425f * 60.0f;
constexpr float kCabinHeight = 0.95f * 60.0f;

}  // namespace GarageScene

namespace {

using namespace GarageScene;
using namespace PictureTesting;

class GarageSceneTest : public EngineTesting::EngineTest {};

TEST_F(GarageSceneTest, TheFirstFamilysFloorShowsTheWonCarInColourAndLockedOnesAsSilhouettes) {
    // Both launches in processes of their own: what an earlier test's run
    // leaves in this process is no part of a player's garage.
    const std::vector<std::string> common = {"--resources", EngineTesting::ResourcesDir(), "--data-dir",
                                             dataDir().string()};
    const auto launch = [&](std::vector<std::string> args, std::string& out) {
        args.insert(args.begin(), common.begin(), common.end());
        AppTesting::AppProcess app(args);
        const std::optional<int> status = app.WaitForExit(std::chrono::seconds(600));
        out = app.out();
        return status && WIFEXITED(*status) ? WEXITSTATUS(*status) : -1;
    };
    std::string summary;
    ASSERT_EQ(launch({"--stage", "ClosedCircuit", "--players", "0", "--frames", "30"}, summary), 0) << summary;
    const std::string frame = std::to_string(kFrame);
    ASSERT_EQ(launch({"--scene", "GARAGE", "--frames", frame, "--screen",
                      std::to_string(kWidth) + "x" + std::to_string(kHeight), "--capture", frame + ":garage.png",
                      "--dump-scene", frame + ":garage.json"},
                     summary),
              0)
        << summary;
    const Picture image = LoadPicture(dataDir() / "garage.png", kWidth, kHeight);
    ASSERT_FALSE(image.empty());
    nlohmann::json dump;
    const nlohmann::json* garage = DumpedRoot(dataDir() / "garage.json", dump, "Garage");
    ASSERT_NE(garage, nullptr) << summary;

    const std::vector<Placed> won = FindPlaced(*garage, "PelmaroVisual");
    const std::vector<Placed> locked = FindPlaced(*garage, "PelmaroGildmarkVisual");
    ASSERT_TRUE(!won.empty() && !locked.empty()) << "both cars stand on a floor shown on screen\n" << summary;
    const Engine::Color32 wonBody = image.AtWorld(won[0].x, won[0].y + kBodyHeight, kPixelsPerUnit);
    const Engine::Color32 wonCabin = image.AtWorld(won[0].x, won[0].y + kCabinHeight, kPixelsPerUnit);
    const Engine::Color32 lockedBody = image.AtWorld(locked[0].x, locked[0].y + kBodyHeight, kPixelsPerUnit);
    const Engine::Color32 lockedCabin = image.AtWorld(locked[0].x, locked[0].y + kCabinHeight, kPixelsPerUnit);
    SCOPED_TRACE("won " + Show(wonBody) + " / " + Show(wonCabin) + ", locked " + Show(lockedBody) + " / " +
                 Show(lockedCabin));
    EXPECT_TRUE(wonBody.r > 180 && wonBody.g < 90 && wonBody.b < 90) << "the won car in its own red";
    EXPECT_TRUE(lockedBody.r < 50 && lockedBody.g < 50 && lockedBody.b < 70) << "a locked car is a dark silhouette";
    EXPECT_EQ(Show(lockedBody), Show(lockedCabin)) << "a silhouette is one colour";
    EXPECT_GT(wonBody.r, lockedBody.r + 100);
}

TEST_F(GarageSceneTest, AFirstVisitSpeaksTheIntroductionsLinesForTheirLengthBeforeMovingOn) {
    using Tamsel::Racing::GarageFtuxShowCarState;
    using Tamsel::Racing::VOController;
    Tamsel::Racing::RunnerOptions options;
    options.dataDir = dataDir().string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.scene = "GARAGE";
    options.frames = 900;
    options.logLevel = "log";
    const double frameTime = options.frameTime;
    // The frame each line started in, and the first frame the garage was no longer the top view.
    long introAt = 0, showCarAt = 0, leftAt = 0;
    float introLength = 0.0f, showCarLength = 0.0f;
    bool sawGarage = false;
    std::string lastLine;
    Tamsel::Racing::RunnerStep watch;
    watch.afterFrame = [&](long frame) {
        const std::string& line = VOController::CurrentVoiceOver();
        if (VOController::IsPlaying() && line != lastLine) {
            if (line == GarageFtuxShowCarState::INTRO_VOICE_OVER && introAt == 0) {
                introAt = frame;
                introLength = VOController::GetClipLength(line);
            }
            if (line == GarageFtuxShowCarState::SHOW_CAR_VOICE_OVER && showCarAt == 0) {
                showCarAt = frame;
                showCarLength = VOController::GetClipLength(line);
            }
        }
        lastLine = VOController::IsPlaying() ? line : std::string();
        const Tamsel::Flow::FlowManager* flow = Tamsel::Flow::FlowManager::Instance();
        const Tamsel::Flow::View* top = flow != nullptr ? flow->CurrentView() : nullptr;
        const bool garage = top != nullptr && top->Key() == "GARAGE";
        sawGarage = sawGarage || garage;
        if (sawGarage && !garage && top != nullptr && leftAt == 0) leftAt = frame;
        return Tamsel::Racing::RunExitCode::Ok;
    };
    std::ostringstream out, log;
    Tamsel::Racing::HeadlessRunner runner(options, {&out, &log, false});
    runner.AddStep(std::move(watch));
    ASSERT_EQ(runner.Run(), Tamsel::Racing::RunExitCode::Ok) << out.str() << log.str();

    ASSERT_TRUE(sawGarage) << out.str();
    ASSERT_GT(introAt, 0) << "the sweep line is spoken\n" << log.str();
    ASSERT_GT(showCarAt, introAt) << "then the first car's line\n" << log.str();
    ASSERT_GT(leftAt, showCarAt) << "then the garage gives way\n" << out.str();
    EXPECT_GT(introLength, 1.0f) << "a real clip's length, not 0";
    EXPECT_GT(showCarLength, 1.0f);
    // Each line runs its clip's length before the next step (a frame either way for the timers' ticks).
    EXPECT_GE((showCarAt - introAt) * frameTime, introLength - 2 * frameTime);
    EXPECT_GE((leftAt - showCarAt) * frameTime, showCarLength - 2 * frameTime);
    EXPECT_NE(out.str().find("CHALLENGE_ZONE"), std::string::npos) << "the challenge zone opens\n" << out.str();
    // The garage says why it gives way (a run opened on it lands elsewhere).
    EXPECT_NE(log.str().find("[Garage] The first visit's introduction is done"), std::string::npos) << log.str();
}

}  // namespace
