// The endless runner's screens in the run as `rallux` plays it at 320 x 180
// (seed 7, a first run: the onboarding is not done): once start-up has opened
// its first screen, player one is seated and "GO_TO_ENDLESS_RUNNER_SCENE"
// opens the run. Each onboarding popup that opens is answered as a player
// would (a swipe the way it teaches, or the screen for the gauge), the run
// goes on to its game over, and the score screen opens over the run and
// leaves it. A picture of the first popup shows its hand hint.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "engine/GameObject.h"
#include "engine/math/Color32.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchTypes.h"
#include "framework/flow_ui/views/View.h"
#include "game/endless/EndlessRunnerContext.h"
#include "game/endless/EndlessRunnerSequenceStates.h"
#include "game/endless_screens/EndlessRunnerOnboardingPopupView.h"
#include "game/endless_screens/EndlessRunnerOnboardingUIManager.h"
#include "game/framework/input/SwipeDetector.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "tests/app/DriverStep.h"
#include "tests/app/EndlessAppRun.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TestPaths.h"

namespace EndlessScreensApp {

using namespace Tamsel::Racing;
using Tamsel::Flow::FlowManager;

using EndlessAppRun::kHeight;
using EndlessAppRun::kWidth;
// An upper bound of 7200 frames handed to the runner's options; the driver quits earlier, as soon
// as the score screen has gone.
constexpr long kFrameLimit = 60 * 120;
// Half of this is when the picture is taken, so the picture comes before the answer: a popup first
// seen at frame 100 is photographed at 115 and answered at 130.
constexpr long kAnswerAfter = 30;  // frames a popup shows before it is answered

// Holds everything that must last from one frame to the next; the test reads it once the runner
// has returned.
struct Drive {
    std::filesystem::path picture;
    bool opened = false;
    std::vector<std::string> steps;  // the popups answered, by their shown manager
    // Frame at which the current popup was first seen, or 0 while none is being timed. Answering
    // resets it, so the next popup gets its own full wait.
    long popupFrame = 0;
    bool sawScore = false;
    bool onboardingSaved = false;  // "ENDLESS_RUNNER_FTUX_COMPLETE" when the score screen opened
    long scoreLeftFrame = 0;
    // Sampled once a frame with repeats dropped, so a state passed within a single frame does not
    // appear. It only feeds the failure messages.
    std::vector<std::string> states;

    // Tells which lesson the popup is showing by the first manager whose object is active; null
    // when none is, and the caller then waits for a later frame.
    static EndlessRunnerOnboardingUIManager* Shown(const EndlessRunnerOnboardingPopupView& view) {
        for (EndlessRunnerOnboardingUIManager* manager :
             {view.m_SwipeLeftUIManager.get(), view.m_SwipeRightUIManager.get(), view.m_AvoidObstacleUIManager.get(),
              view.m_UIGaugeUIManager.get()})
            if (manager != nullptr && manager->gameObject()->activeSelf()) return manager;
        return nullptr;
    }
    // Invokes the detector's events directly, both in one frame. The sign of dx gives the
    // direction: from x 160, a dx of -60 ends at 100, a swipe to the left.
    static void Swipe(VehicleSelection::SwipeDetector& swipes, float dx) {
        Tamsel::Input::TouchEvent touch;
        touch.Position = {160.0f, 90.0f};
        swipes.SwipeBegan.Invoke(touch);
        touch.Position = {160.0f + dx, 90.0f};
        swipes.SwipeEnded.Invoke(touch, Engine::Vector2{dx, 0.0f});
    }

    RunExitCode AfterFrame(long frame) {
        FlowManager* flow = FlowManager::IsInstanceNull() ? nullptr : FlowManager::Instance();
        if (flow == nullptr) return RunExitCode::Ok;
        if (!opened) {
            if (!EndlessAppRun::StartUpDone(*flow)) return RunExitCode::Ok;
            opened = true;
            EndlessAppRun::OpenRun(*flow);
            return RunExitCode::Ok;
        }
        if (const auto* runner = GameSceneContextWrapperService::SceneContextAs<EndlessRunnerContext>();
            runner != nullptr && runner->CurrentState() != nullptr) {
            const std::string id = runner->CurrentState()->StateID();
            if (states.empty() || states.back() != id) states.push_back(id);
        }
        // While the flow is busy the key stays empty, so no popup is timed or answered in the
        // middle of a transition.
        Tamsel::Flow::View* top = flow->IsBusy() ? nullptr : flow->CurrentView();
        const std::string key = top != nullptr ? top->Key() : "";
        if (key == "ENDLESS_RUNNER_ONBOARDING_POPUP") {
            auto* view = dynamic_cast<EndlessRunnerOnboardingPopupView*>(top);
            EndlessRunnerOnboardingUIManager* manager = view != nullptr ? Shown(*view) : nullptr;
            // An answered popup can stay on top while it closes; skipping it here keeps it from
            // being timed and answered a second time.
            if (manager == nullptr || manager->IsClosingPopup()) return RunExitCode::Ok;
            if (popupFrame == 0) popupFrame = frame;
            // No step is recorded until the first answer, which limits the picture to the first
            // popup.
            if (frame == popupFrame + kAnswerAfter / 2 && steps.empty()) {
                std::string error;
                EXPECT_TRUE(Engine::ScreenCapture::WriteScreenshot(picture, 1, &error)) << error;
            }
            if (frame < popupFrame + kAnswerAfter) return RunExitCode::Ok;
            steps.push_back(manager->gameObject()->name());
            popupFrame = 0;
            // The right swipe is tested first because the collider check alone does not tell
            // directions apart: any other popup with its collider enabled gets a left swipe, and
            // one without is answered through its button.
            if (manager->SwipeDirectionCheck() == eSwipeDirections::RIGHT)
                Swipe(*manager->m_SwipeDetector, 60.0f);
            else if (view->m_SwipeDetectionCollider && view->m_SwipeDetectionCollider->enabled())
                Swipe(*manager->m_SwipeDetector, -60.0f);
            else
                manager->m_ScreenButton->ButtonFiredResponse.Invoke();
        }
        // Read once, on the first frame the score screen is on top. The default of false makes a
        // missing entry count as not saved.
        if (key == "ENDLESS_RUNNER_SCORE" && !sawScore) {
            sawScore = true;
            onboardingSaved = Tamsel::Saving::SaveManager::Instance()->Load(
                EndlessRunnerOnboardingPopupState::ENDLESS_RUNNER_FTUX_COMPLETE, false);
        }
        // An empty key counts as having left too, so this fires once, on the first frame the score
        // screen is no longer the settled top view.
        if (sawScore && key != "ENDLESS_RUNNER_SCORE" && scoreLeftFrame == 0) {
            scoreLeftFrame = frame;
            Engine::Application::Quit();
        }
        return RunExitCode::Ok;
    }
};

class EndlessScreensAppTest : public EngineTesting::EngineTest {};

}  // namespace EndlessScreensApp

using EndlessScreensApp::EndlessScreensAppTest;

TEST_F(EndlessScreensAppTest, AFirstRunAnswersItsFourOnboardingPopupsAndEndsOnTheScoreScreen) {
    using namespace Tamsel::Racing;
    using EndlessScreensApp::kHeight;
    using EndlessScreensApp::kWidth;
    auto drive = std::make_shared<EndlessScreensApp::Drive>();
    drive->picture = dataDir() / "popup.png";
    RunnerStep step = AppTesting::DriverStep(drive);
    std::ostringstream out, log;
    HeadlessRunner runner(EndlessAppRun::Options(dataDir(), EndlessScreensApp::kFrameLimit), {&out, &log, false});
    runner.AddStep(std::move(step));
    EXPECT_EQ(runner.Run(), RunExitCode::Ok);
    const std::string summary = out.str() + log.str();
    std::string seen;
    for (const std::string& state : drive->states) seen += state + " ";
    // Names and order must both match, so a popup answered twice or left out fails. On failure
    // only the last 4000 characters of the summary are printed; the size check keeps the
    // subtraction from wrapping on a shorter one.
    EXPECT_EQ(drive->steps, (std::vector<std::string>{"SwipeLeft", "SwipeRight", "AvoidObstacle", "UIGauge"}))
        << seen << "\n"
        << summary.substr(summary.size() > 4000 ? summary.size() - 4000 : 0);
    EXPECT_TRUE(drive->onboardingSaved);
    EXPECT_TRUE(drive->sawScore) << seen;
    EXPECT_NE(drive->scoreLeftFrame, 0) << "the score screen leaves by itself";

    Engine::Texture2D image(1, 1);
    const auto bytes = Engine::FileUtil::ReadAll(drive->picture);
    ASSERT_TRUE(bytes.has_value() && image.LoadImage(*bytes));
    ASSERT_EQ(image.width(), kWidth);
    const std::vector<Engine::Color32> pixels = image.GetPixels32();
    // Counted over the whole picture, so row order does not matter. The bounds leave room around
    // the colour: green 204 lies within 186 to 224, blue 166 within 146 to 184.
    int hand = 0;  // the hand's skin colour (250, 204, 166)
    for (const Engine::Color32& c : pixels)
        if (c.r > 235 && c.g > 185 && c.g < 225 && c.b > 145 && c.b < 185) ++hand;
    EXPECT_GT(hand, 10) << "the first popup shows its hand hint";
}
