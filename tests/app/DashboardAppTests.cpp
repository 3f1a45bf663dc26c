// The developer dashboard through a development run of the app at 1280 x 720,
// by a returning player: three quick taps in the top-right corner over the
// main menu open the window on its Home tab, whose switches show the
// frame-time readout and bring the log console's overlay up; the drop-down
// opens the Engine Console; the window's close button leaves it, and the
// overlay stays over the menu. The shots of the Home tab, the console and the
// menu afterwards are looked at.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "tests/app/SecondLaunch.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/TestPaths.h"

namespace DashboardApp {

using namespace Tamsel::Racing;

constexpr const char* kScript = "tests/app/scripts/DashboardVisit.json";
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// The script's moments: the Home tab with the readout switched on, the
// Engine Console, and the menu after the close button.
constexpr long kHomeFrame = 798;
constexpr long kConsoleFrame = 845;
constexpr long kClosedFrame = 861;

class DashboardAppTest : public EngineTesting::EngineTest {};

TEST_F(DashboardAppTest, CornerTapsOpenTheWindowItsTabsAndTheOverlayAndItsCloseButtonLeavesIt) {
    RunnerOptions options;
    options.dataDir = dataDir().string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {kWidth, kHeight};
    options.development = true;
    options.inputFile = (EngineTesting::SourceDir() / kScript).string();
    options.frames = kClosedFrame;
    options.captures = {{kHomeFrame, "home.png"}, {kConsoleFrame, "console.png"}, {kClosedFrame, "closed.png"}};
    // Every tap names its control: a control that is missing, hidden or
    // covered when its tap comes ends the run with an error.
    std::string summary;
    ASSERT_EQ(AppTesting::SecondLaunch(options, {}, summary), 0) << summary;
    EXPECT_NE(summary.find("view 'RX_MAIN_MENU' is open"), std::string::npos) << summary;

    auto dark = [](const Engine::Color32& p) { return p.r < 40 && p.g < 40 && p.b < 50 && p.b >= p.r; };
    auto header = [](const Engine::Color32& p) {
        return p.r > 25 && p.r < 50 && p.g > 40 && p.g < 65 && p.b > 70 && p.b < 95;
    };
    auto light = [](const Engine::Color32& p) { return p.r > 200 && p.g > 200 && p.b > 200; };
    auto readout = [](const Engine::Color32& p) { return p.g > 200 && p.r > 120 && p.r < 190 && p.b < 190; };

    // The window covers the menu in its dark grey under the header's band; the
    // Home tab's texts and the switched-on readout show.
    const auto home = PictureTesting::LoadPicture(dataDir() / "home.png", kWidth, kHeight);
    ASSERT_FALSE(home.empty());
    EXPECT_GT(home.Count(dark), kWidth * kHeight / 2);
    EXPECT_GT(home.Count(header), kWidth * 20);
    EXPECT_GT(home.Count(light), 1500) << "the Home tab's texts";
    EXPECT_GT(home.Count(readout), 100) << "the readout's green text";

    const auto console = PictureTesting::LoadPicture(dataDir() / "console.png", kWidth, kHeight);
    ASSERT_FALSE(console.empty());
    EXPECT_GT(console.Count(dark), kWidth * kHeight / 2);
    EXPECT_GT(console.Count(light), 1500) << "the console's controls";
    EXPECT_NE(console.Count(light), home.Count(light)) << "another content than Home";

    // Closed: the menu is back, with the overlay's dark panel in the lower left.
    const auto closed = PictureTesting::LoadPicture(dataDir() / "closed.png", kWidth, kHeight);
    ASSERT_FALSE(closed.empty());
    EXPECT_LT(closed.Count(header), kWidth * 5) << "the window is gone";
    EXPECT_LT(closed.Count(dark), kWidth * kHeight / 3);
}

}  // namespace DashboardApp
