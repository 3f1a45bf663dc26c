// The endless run as `rallux` plays it at 320 x 180: once start-up has
// opened its first screen, player one is seated (with the endless
// onboarding done) and "GO_TO_ENDLESS_RUNNER_SCENE" opens the run, whose
// view loads the car and the chasing truck itself. Frames only from then
// on: the truck's intro, the countdown and the run. A picture taken a second
// into PLAY shows the car on the track, the score counter's digits and the
// boost meter.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "engine/math/Color32.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "engine/text/TextMesh.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/endless/EndlessRunnerSequenceStates.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/vehicles/VehicleManager.h"
#include "tests/app/DriverStep.h"
#include "tests/app/EndlessAppRun.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TestPaths.h"

namespace EndlessRunnerApp {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;

using EndlessAppRun::kHeight;
using EndlessAppRun::kWidth;
constexpr long kFrameLimit = 60 * 90;   // the coins' boost spares the car a while
constexpr long kPictureAfterPlay = 60;  // frames into PLAY

EndlessRunnerContext* Runner() { return GameSceneContextWrapperService::SceneContextAs<EndlessRunnerContext>(); }

/// The driver: opens the run once start-up is done, then watches its states.
struct Drive {
    std::filesystem::path picture;
    bool opened = false;
    std::string firstView;
    std::vector<std::string> states;  // every state the run entered, in order
    long playFrame = 0;
    EndlessRunnerContext* watched = nullptr;
    std::string scoreText;  // at the picture

    RunExitCode AfterFrame(long frame) {
        FlowManager* flow = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance();
        if (flow == nullptr) return RunExitCode::Ok;
        if (!opened) {
            if (!EndlessAppRun::StartUpDone(*flow)) return RunExitCode::Ok;
            opened = true;
            firstView = flow->CurrentView()->Key();
            Tamsel::Saving::SaveManager::Instance()->Save(
                EndlessRunnerOnboardingPopupState::ENDLESS_RUNNER_FTUX_COMPLETE, true);
            EndlessAppRun::OpenRun(*flow);
            return RunExitCode::Ok;
        }
        if (EndlessRunnerContext* runner = Runner(); runner != nullptr && runner->CurrentState() != nullptr) {
            const std::string id = runner->CurrentState()->StateID();
            if (watched != runner) {
                // From here on every state is heard as it starts, also those passed within a frame.
                watched = runner;
                states.push_back(id);
                runner->OnContextStatusUpdated().Add(Tamsel::Delegate<void()>(this, [this] {
                    if (const MachineState* state = watched != nullptr ? watched->CurrentState() : nullptr)
                        states.push_back(state->StateID());
                }));
            }
            if (id == eEndlessRunnerModeID::PLAY && playFrame == 0) playFrame = frame;
            if (playFrame != 0 && frame == playFrame + kPictureAfterPlay) {
                std::string error;
                EXPECT_TRUE(Engine::ScreenCapture::WriteScreenshot(picture, 1, &error)) << error;
                if (const char* keep = std::getenv("ENDLESS_APP_PICTURE")) Engine::ScreenCapture::WriteScreenshot(keep);
                if (runner->m_ScoreCounter) scoreText = runner->m_ScoreCounter->text();
            }
            if (id == eEndlessRunnerModeID::GAME_OVER) {
                runner->OnContextStatusUpdated().Remove(Tamsel::Delegate<void()>(this, [] {}));
                watched = nullptr;
                Engine::Application::Quit();
            }
        }
        return RunExitCode::Ok;
    }
};

class EndlessRunnerSceneTest : public EngineTesting::EngineTest {
protected:
    std::shared_ptr<Drive> Run(std::string& summary) {
        auto drive = std::make_shared<Drive>();
        drive->picture = dataDir() / "play.png";
        RunnerStep step = AppTesting::DriverStep(drive);
        std::ostringstream out, log;
        HeadlessRunner runner(EndlessAppRun::Options(dataDir(), kFrameLimit), {&out, &log, false});
        runner.AddStep(std::move(step));
        EXPECT_EQ(runner.Run(), RunExitCode::Ok);
        if (std::getenv("ENDLESS_APP_LOG") != nullptr) std::cerr << log.str();
        summary = out.str() + log.str();
        return drive;
    }
    std::vector<Engine::Color32> Picture(const std::filesystem::path& path) {
        Engine::Texture2D image(1, 1);
        const auto bytes = Engine::FileUtil::ReadAll(path);
        const bool read = bytes.has_value() && image.LoadImage(*bytes);
        EXPECT_TRUE(read && image.width() == kWidth && image.height() == kHeight) << path;
        if (!read || image.width() != kWidth || image.height() != kHeight) return {};
        return image.GetPixels32();
    }
    /// Pixels that pass `test` in the rectangle [x0, x1) x [y0, y1) (rows from the top).
    template <typename Test>
    static int Count(const std::vector<Engine::Color32>& image, int x0, int x1, int y0, int y1, Test test) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (test(image[static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x])) ++count;  // bottom row first
        return count;
    }
};

}  // namespace EndlessRunnerApp

using EndlessRunnerApp::EndlessRunnerSceneTest;

TEST_F(EndlessRunnerSceneTest, TheRunGoesThroughTheIntroAndCountdownAndShowsTheCarScoreAndMeterDuringPlay) {
    using EndlessRunnerApp::kHeight;
    using EndlessRunnerApp::kWidth;
    std::string summary;
    const auto drive = Run(summary);
    ASSERT_TRUE(drive->opened) << summary;
    // The car keeps its lane: it gathers the coins there into a boost, and once the boost's invulnerability
    // is spent an obstacle in its lane (the seeded track's) ends the run.
    const std::vector<std::string> order = {"INITIALIZE", "INTRO", "ONBOARDING_POPUP", "COUNTDOWN", "START",
                                            "PLAY",       "LOSE",  "GAME_OVER"};
    std::string seen;
    for (const std::string& state : drive->states) seen += state + " ";
    EXPECT_EQ(drive->states, order) << seen << "(onboarding saved complete: through ONBOARDING_POPUP at once)";
    ASSERT_NE(drive->playFrame, 0) << summary;
    EXPECT_NE(drive->scoreText, "--") << "the counter shows the distance once the car runs";
    EXPECT_NE(drive->scoreText.find('.'), std::string::npos) << drive->scoreText;

    const std::vector<Engine::Color32> picture = Picture(drive->picture);
    ASSERT_FALSE(picture.empty());
    auto car = [](Engine::Color32 c) { return c.r > 180 && c.g < 90 && c.b < 90; };
    auto digit = [](Engine::Color32 c) { return c.r > 220 && c.g > 220 && c.b > 220; };
    auto meterFrame = [](Engine::Color32 c) { return c.r > 130 && c.r < 170 && c.g > 45 && c.g < 80 && c.b > 200; };
    EXPECT_GT(Count(picture, kWidth / 4, kWidth * 3 / 4, kHeight / 3, kHeight, car), 80) << "the car on the track";
    EXPECT_GT(Count(picture, 0, kWidth / 2, 0, kHeight / 3, digit), 10) << "the score counter's digits";
    EXPECT_GT(Count(picture, 0, kWidth / 2, 0, kHeight / 3, meterFrame), 20) << "the boost meter";
}
