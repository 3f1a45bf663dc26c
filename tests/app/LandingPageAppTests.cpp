// The landing page of the maker's other apps as a returning player meets it
// ("--scene LANDING_PAGE" on a second launch, 1280 x 720): the page with its
// play button, the drawer's tray open along the bottom edge in the style's
// primary colour, and the play
// button's tap going on home.
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/math/Color32.h"
#include "tests/app/DriverStep.h"
#include "tests/app/SecondLaunch.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/ScreenFingers.h"
#include "tests/support/TestPaths.h"

namespace LandingPageApp {

using namespace PictureTesting;

bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance = 12) {
    auto close = [&](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

/// Notes the flow's top view once the run's last frames are idle.
struct LandedView {
    std::string view;
    Tamsel::Racing::RunExitCode AfterFrame(long) {
        if (ScreenFingers::FlowIdle()) view = ScreenFingers::TopViewKey();
        return Tamsel::Racing::RunExitCode::Ok;
    }
};

class LandingPageAppTest : public EngineTesting::EngineTest {
protected:
    Tamsel::Racing::RunnerOptions Options(long frames) const {
        Tamsel::Racing::RunnerOptions options;
        options.dataDir = (dataDir() / "data").string();
        options.resourcesDir = EngineTesting::ResourcesDir();
        options.screen = {1280, 720};
        options.scene = "LANDING_PAGE";
        options.frames = frames;
        return options;
    }
};

TEST_F(LandingPageAppTest, ASecondLaunchShowsThePageWithTheTrayOpenAlongTheBottom) {
    Tamsel::Racing::RunnerOptions options = Options(150);
    options.captures = {{150, (dataDir() / "landing.png").string()}};
    auto driver = std::make_shared<LandedView>();
    std::string summary;
    ASSERT_EQ(AppTesting::SecondLaunch(options, {AppTesting::DriverStep(driver)}, summary, {}, false), 0) << summary;
    EXPECT_EQ(driver->view, "LANDING_PAGE") << summary;
    const Picture shot = LoadPicture(dataDir() / "landing.png", 1280, 720);
    ASSERT_FALSE(shot.empty());
    const Engine::Color32 page{41, 140, 217, 255};
    const Engine::Color32 tray{235, 110, 20, 255};  // the style's primary colour
    const Engine::Color32 play{51, 184, 77, 255};
    EXPECT_TRUE(Near(shot.At(200, 450), page)) << Show(shot.At(200, 450));
    EXPECT_TRUE(Near(shot.At(560, 400), play)) << "the play button: " << Show(shot.At(560, 400));
    EXPECT_TRUE(Near(shot.At(300, 40), tray)) << "the tray: " << Show(shot.At(300, 40));
}

TEST_F(LandingPageAppTest, ThePlayButtonGoesOnHome) {
    const std::filesystem::path script = dataDir() / "play.json";
    std::ofstream(script) << R"({ "desktop": false, "frames": [ {"repeat": 120},
        {"repeat": 3, "touches": [{"id": 0, "target": "PlayButton"}]},
        {"touches": [{"id": 0, "target": "PlayButton", "phase": "Ended"}]} ] })";
    Tamsel::Racing::RunnerOptions options = Options(500);
    options.inputFile = script.string();
    auto driver = std::make_shared<LandedView>();
    std::string summary;
    ASSERT_EQ(AppTesting::SecondLaunch(options, {AppTesting::DriverStep(driver)}, summary), 0) << summary;
    EXPECT_EQ(driver->view, "RX_MAIN_MENU") << summary;
}

}  // namespace LandingPageApp
