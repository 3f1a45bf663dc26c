// One ad moment through the app, in a development run at 1280x720: the race
// payoff opens, asks for its "RaceCompleted" ad and waits; the ad (the
// tests' recording provider standing in for the ad network) comes on
// screen, which the marketing bridge reports as started; a finger on the ad
// console's toggle button opens the console's window over it, whose lines
// the capture shows in their level colours; the ad ends and the payoff
// hears it once and goes on.
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/Application.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/ScreenCapture.h"
#include "framework/crosspromo/ads/AdvertisementConsole.h"
#include "framework/crosspromo/ads/ToggleAdvertisementConsoleButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/views/View.h"
#include "game/marketing/MarketingUtilities.h"
#include "tests/support/AdMoments.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"

namespace AdMomentApp {

using Tamsel::Advertisement::AdvertisementConsole;
using Tamsel::Advertisement::ToggleAdvertisementConsoleButton;
using Tamsel::Flow::FlowManager;
using Tamsel::Racing::HeadlessRunner;
using Tamsel::Racing::MarketingUtilities;
using Tamsel::Racing::RunExitCode;
using Tamsel::Racing::RunnerOptions;
using Tamsel::Racing::RunnerStep;

// The run's screen, the tap's flipped y and the loaded picture all use this size, so they have to
// change together.
constexpr int kMomentWidth = 1280;
constexpr int kMomentHeight = 720;

// Empty both before the flow manager exists and while it has no current view; AfterFrame skips
// empty keys, so start-up leaves no entry in the list of tops.
std::string MomentTopView() {
    if (FlowManager::IsInstanceNull()) return {};
    const Tamsel::Flow::View* view = FlowManager::Instance()->CurrentView();
    return view != nullptr ? view->Key() : std::string();
}

/// A finger on the toggle button (screen points from the bottom left).
void TapToggleButton() {
    const Engine::Rect button = ToggleAdvertisementConsoleButton::ButtonRect(kMomentWidth);
    auto source = std::make_shared<Engine::ScriptedInputSource>();
    source->setDesktop(false);
    // The button's rectangle counts y from the top and touches count it from the bottom, so the
    // centre is flipped: a button at y 10 with height 40 has its centre at 30 and is touched at
    // 720 - 30 = 690.
    const Engine::Vector2 at(button.x + button.width / 2,
                             static_cast<float>(kMomentHeight) - (button.y + button.height / 2));
    // The finger stays on one point from press to release, so the script is a tap and never a
    // drag.
    for (Engine::TouchPhase phase : {Engine::TouchPhase::Began, Engine::TouchPhase::Stationary,
                                     Engine::TouchPhase::Stationary, Engine::TouchPhase::Ended}) {
        Engine::InputFrame entry;
        Engine::TouchPoint finger;
        finger.fingerId = 0;
        finger.position = at;
        finger.phase = phase;
        entry.touches = {finger};
        source->AddFrame(entry);
    }
    Engine::Input::SetSource(source);
}

// The script of the run, moved on by one phase at most per frame. The marketing handlers capture
// its address, so it has to stay in place while the run can still call them; the test holds it
// through a shared pointer.
struct Moment {
    enum class Phase { Boot, Waiting, Shown, Open, Captured, Ended };
    Phase phase = Phase::Boot;
    std::unique_ptr<AdTesting::AdMoments> ads;
    std::vector<std::string> heard;
    std::vector<std::string> tops;
    // The earliest frame at which the current phase may act; only Open and Ended read it.
    long next = 0;
    bool shot = false;
    std::string topAtEnd;
    Engine::Rect window;  // the console window's rectangle when captured

    // Called after each frame. It answers Ok even when a phase is stuck, so a missing ad or
    // console shows only as a run that used up its frames with the phase short of Ended.
    RunExitCode AfterFrame(long frame, const std::filesystem::path& dir) {
        const std::string top = MomentTopView();
        // Only a change of view is noted: A, A, B, A is kept as A, B, A.
        if (!top.empty() && (tops.empty() || tops.back() != top)) tops.push_back(top);
        switch (phase) {
            case Phase::Boot:
                ads = std::make_unique<AdTesting::AdMoments>();
                ads->Stage(true);
                MarketingUtilities::OnAdStarted().Add(
                    Tamsel::Delegate<void()>(this, [this] { heard.push_back("Started"); }));
                MarketingUtilities::OnAdEnded().Add(Tamsel::Delegate<void()>(
                    this, [this] { heard.push_back("Ended"); }, 1));
                phase = Phase::Waiting;
                break;
            case Phase::Waiting:
                // The ad settings a data server's answer would bring, kept over start-up.
                Tamsel::Advertisement::AdvertisementHelper::Configuration().Enabled = true;
                // The tap waits for the ad, so that the console opens over it. Leaving the phase
                // in the same call means the input script is installed once.
                if (!ads->Shown()) break;
                AdvertisementConsole::SetToggleButtonVisibility(true);  // the network debug menu's console button
                TapToggleButton();
                phase = Phase::Shown;
                break;
            case Phase::Shown:
                // The tap takes several frames to play out, so this polls until the console
                // reports itself open.
                if (!AdvertisementConsole::ShowGUIConsole()) break;
                // If the console is seen open after frame 100, the picture is taken after frame
                // 105. Frames 101 to 105 are all requested for drawing by the step's beforeFrame,
                // which looks for the Open phase.
                next = frame + 5;
                phase = Phase::Open;
                break;
            case Phase::Open:
                if (frame < next) break;
                shot = Engine::ScreenCapture::WriteScreenshot(dir / "ad-console.png", 1, nullptr);
                // Read in the same call as the screenshot, so the rectangle matches the window in
                // the picture.
                window = AdvertisementConsole::ConsoleWindowRect();
                phase = Phase::Captured;
                break;
            case Phase::Captured:
                ads->End();
                // The key was read at the top of this call, before End, so it tells which view was
                // on top while the ad was still up.
                topAtEnd = top;
                // The run goes on for 60 more frames so that the end can be reported; a second
                // "Ended" in that time would also land in the heard list and fail the comparison.
                next = frame + 60;
                phase = Phase::Ended;
                break;
            case Phase::Ended:
                if (frame >= next) Engine::Application::Quit();
                break;
        }
        return RunExitCode::Ok;
    }
};

class AdMomentAppTest : public EngineTesting::EngineTest {};

TEST_F(AdMomentAppTest, ThePayoffWaitsForItsAdWhileTheConsoleShowsTheAdsLinesInTheirColours) {
    const std::filesystem::path dir = dataDir();
    RunnerOptions options;
    options.dataDir = dir.string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {kMomentWidth, kMomentHeight};
    // An upper bound: a run that goes well stops earlier, through Quit in the Ended phase.
    options.frames = 1500;
    options.development = true;
    options.scene = "RACE_PAYOFF_SCENE";
    // Shared by both callbacks and the test body, so the results can still be read after the run.
    auto moment = std::make_shared<Moment>();
    RunnerStep step;
    // A headless run does not draw every frame, so frames are requested while the console is open;
    // otherwise the screenshot could lack the window.
    step.beforeFrame = [moment](long) {
        if (moment->phase == Moment::Phase::Open) Engine::RenderPipeline::RequestFrame();
    };
    step.afterFrame = [moment, dir](long frame) { return moment->AfterFrame(frame, dir); };
    std::ostringstream out, log;
    HeadlessRunner runner(options, {&out, &log, false});
    runner.AddStep(std::move(step));
    runner.Run();
    std::string seen;
    for (const std::string& top : moment->tops) seen += top + " ";
    const std::string summary = seen + "\n" + out.str().substr(0, 1500) + log.str().substr(0, 1500);

    // Checked first, because the results below are only filled in on the way to this phase.
    ASSERT_EQ(moment->phase, Moment::Phase::Ended) << summary;
    EXPECT_EQ(moment->topAtEnd, "RACE_PAYOFF_SCENE") << "the payoff waited with the ad on screen";
    EXPECT_EQ(moment->heard, (std::vector<std::string>{"Started", "Ended"})) << summary;
    // Stops the test here if no picture was written, since copy_file throws when its source is
    // missing.
    ASSERT_TRUE(moment->shot);
    const std::filesystem::path kept = std::filesystem::current_path() / "ad-console-shots";
    std::filesystem::create_directories(kept);
    std::filesystem::copy_file(dir / "ad-console.png", kept / "ad-console.png",
                               std::filesystem::copy_options::overwrite_existing);

    // The window's lines: white INFO, green SUCCESS and yellow or red ones, inside its rectangle.
    using namespace PictureTesting;
    const Picture picture = LoadPicture(dir / "ad-console.png", kMomentWidth, kMomentHeight);
    ASSERT_FALSE(picture.empty());
    const Engine::Rect window = moment->window;
    // An empty rectangle would make the loops count nothing, and the failure would look like
    // missing colours.
    ASSERT_GT(window.width, 0.0f);
    int green = 0, white = 0, warm = 0;
    // The rectangle's coordinates serve directly as pixels, without the flip the tap needs. Edges
    // are cut to whole numbers: x 10.5 with width 100 covers columns 10 to 109.
    for (int x = static_cast<int>(window.x); x < static_cast<int>(window.x + window.width); ++x)
        for (int y = static_cast<int>(window.y); y < static_cast<int>(window.y + window.height); ++y) {
            const Engine::Color32 c = picture.At(x, y);
            // The three tests cannot overlap: green needs low red, white needs high blue, and warm
            // needs high red with low blue.
            green += c.g > 200 && c.r < 60 && c.b < 60 ? 1 : 0;
            white += c.r > 220 && c.g > 220 && c.b > 220 ? 1 : 0;
            // Green below 60 takes in red and above 180 yellow, so (255, 0, 0) and (255, 255, 0)
            // both count while an orange (255, 128, 0) does not.
            warm += c.r > 200 && c.b < 60 && (c.g < 60 || c.g > 180) ? 1 : 0;
        }
    EXPECT_GT(green, 40) << "SUCCESS lines";
    EXPECT_GT(white, 200) << "INFO lines";
    EXPECT_GT(warm, 20) << "WARNING or ERROR lines";
}

}  // namespace AdMomentApp
