// The dashboard's statistics and device pages through a development run of
// the app. Over a race at 1280 x 720: three corner taps open the window, its
// drop-down the Statistics tab, three switches go on and Apply closes it; the
// overlay then shows those counters over the race, refreshed as it runs, and
// its Snapshot button saves a PNG of the screen in the data folder. A
// selection shown on launch comes back at the next launch before the window
// is opened. As the Android tablet profile: the DeviceSystemInfo tab shows
// that device.
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/TestPaths.h"
#include "tools/dashboard/DeviceSystemInfoTab.h"
#include "tools/dashboard/Statistics.h"
#include "tools/dashboard/StatisticsOverlay.h"

namespace StatisticsApp {

using namespace Tamsel::Racing;
using Tamsel::Debugging::Dashboard::DeviceSystemInfo::DeviceSystemInfoTabLayout;
using Tamsel::Debugging::Dashboard::Statistics::Statistics;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// The race script's moments: the race before the window, the overlay after
// Apply (a headless run draws only the frames it captures: the labels show
// what that frame drew in the next frame), and the frames after the Snapshot
// tap.
constexpr long kRaceFrame = 590;
constexpr long kOverlayFrame = 715;
constexpr long kValuesFrame = kOverlayFrame + 1;
constexpr long kEndFrame = 732;

class StatisticsAppTest : public EngineTesting::EngineTest {};

TEST_F(StatisticsAppTest, TheOverlayShowsTheChosenCountersOverARaceAndItsButtonSavesASnapshot) {
    RunnerOptions options;
    options.dataDir = dataDir().string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {kWidth, kHeight};
    options.development = true;
    options.stage = "ClosedCircuit";
    options.inputFile = (EngineTesting::SourceDir() / "tests/app/scripts/StatisticsOverRace.json").string();
    options.frames = kEndFrame;
    options.captures = {{kRaceFrame, "race.png"}, {kOverlayFrame, "overlay.png"}};

    auto shown = std::make_shared<std::map<std::string, std::string>>();  // title -> value as the labels show it
    RunnerStep step;
    step.afterFrame = [shown](long frame) {
        if (frame != kValuesFrame) return RunExitCode::Ok;
        if (auto* overlay = Statistics::Overlay())
            for (const auto& [id, label] : overlay->DataLabels())
                if (label.get() != nullptr) (*shown)[label->FieldTitle()->text()] = label->DataField()->text();
        return RunExitCode::Ok;
    };
    std::ostringstream out, log;
    HeadlessRunner runner(options, {&out, &log, false});
    runner.AddStep(std::move(step));
    ASSERT_EQ(runner.Run(), RunExitCode::Ok) << out.str() << log.str();

    ASSERT_EQ(shown->size(), 3u) << out.str() << log.str();
    EXPECT_GT(std::stol(shown->at("Triangles Count:")), 100) << "the race's triangles of the last frame";
    EXPECT_GT(std::stol(shown->at("Draw Calls Count:")), 0);
    EXPECT_GT(std::stod(shown->at("System Used Memory:")), 10.0) << "megabytes";

    // The overlay's dark panel with its light labels in the top-left corner, over the race.
    struct Panel {
        int dark = 0, light = 0;
    };
    auto panel = [](const PictureTesting::Picture& picture) {
        Panel seen;
        for (int y = kHeight - 168; y < kHeight - 60; ++y)
            for (int x = 12; x < 384; ++x) {
                const auto p = picture.At(x, y);
                seen.dark += p.r < 90 && p.g < 110 && p.b < 130 ? 1 : 0;
                seen.light += p.r > 200 && p.g > 200 && p.b > 200 ? 1 : 0;
            }
        return seen;
    };
    const auto race = PictureTesting::LoadPicture(dataDir() / "race.png", kWidth, kHeight);
    const auto overlay = PictureTesting::LoadPicture(dataDir() / "overlay.png", kWidth, kHeight);
    ASSERT_FALSE(race.empty());
    ASSERT_FALSE(overlay.empty());
    EXPECT_LT(panel(race).dark, 5000) << "the race's sky and trees before";
    EXPECT_GT(panel(overlay).dark, 25000) << "the panel";
    EXPECT_GT(panel(overlay).light, 600) << "the labels' texts";

    std::vector<std::filesystem::path> snapshots;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
        if (entry.path().filename().string().starts_with("StatisticsSnapShot_")) snapshots.push_back(entry.path());
    ASSERT_EQ(snapshots.size(), 1u);
    EXPECT_TRUE(snapshots[0].filename().string().ends_with("_0.png")) << snapshots[0];
    const auto snapshot = PictureTesting::LoadPicture(snapshots[0], kWidth, kHeight);
    ASSERT_FALSE(snapshot.empty());
    EXPECT_GT(panel(snapshot).dark, 25000) << "the overlay is in its own snapshot";
    if (std::system("command -v pngcheck > /dev/null 2>&1") == 0) {
        const std::string check = "pngcheck -q '" + snapshots[0].string() + "' > /dev/null";
        EXPECT_EQ(std::system(check.c_str()), 0) << snapshots[0];
    }
}

TEST_F(StatisticsAppTest, ASelectionShownOnLaunchComesBackWithItsOverlayAtTheNextLaunch) {
    RunnerOptions options;
    options.dataDir = dataDir().string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.screen = {kWidth, kHeight};
    options.development = true;
    options.inputFile = (EngineTesting::SourceDir() / "tests/app/scripts/StatisticsOnLaunch.json").string();
    options.frames = 680;
    {
        std::ostringstream out, log;
        HeadlessRunner runner(options, {&out, &log, false});
        ASSERT_EQ(runner.Run(), RunExitCode::Ok) << out.str() << log.str();
    }
    // The next launch, untouched: the overlay shows over the intro and the
    // landing page that a returning player meets on the way home.
    options.inputFile.clear();
    options.frames = 600;
    auto titles = std::make_shared<std::map<long, std::string>>();
    RunnerStep step;
    step.afterFrame = [titles](long frame) {
        if (frame % 100 != 0) return RunExitCode::Ok;
        std::string& seen = (*titles)[frame];
        if (auto* overlay = Statistics::Overlay())
            for (const auto& [id, label] : overlay->DataLabels())
                if (label.get() != nullptr) seen += label->FieldTitle()->text();
        return RunExitCode::Ok;
    };
    std::ostringstream out, log;
    HeadlessRunner runner(options, {&out, &log, false});
    runner.AddStep(std::move(step));
    ASSERT_EQ(runner.Run(), RunExitCode::Ok) << out.str() << log.str();
    EXPECT_NE(out.str().find("view 'LANDING_PAGE' is open"), std::string::npos) << out.str();
    for (long frame : {100L, 300L, 600L}) EXPECT_EQ((*titles)[frame], "Vertices Count:") << "frame " << frame;
}

TEST_F(StatisticsAppTest, TheDeviceTabShowsTheTabletProfile) {
    RunnerOptions options;
    options.dataDir = dataDir().string();
    options.resourcesDir = EngineTesting::ResourcesDir();
    options.device = "android-tablet";  // 2048 x 1536 at 264 dpi
    options.development = true;
    options.inputFile = (EngineTesting::SourceDir() / "tests/app/scripts/DeviceInfoTab.json").string();
    options.frames = 640;
    options.captures = {{640, "device.png"}};
    auto text = std::make_shared<std::string>();
    RunnerStep step;
    step.afterFrame = [text](long frame) {
        if (frame == 640)
            for (auto* layout : Engine::FindObjectsOfType<DeviceSystemInfoTabLayout>())
                if (layout->DeviceInfoLabel() != nullptr) *text = layout->DeviceInfoLabel()->text();
        return RunExitCode::Ok;
    };
    std::ostringstream out, log;
    HeadlessRunner runner(options, {&out, &log, false});
    runner.AddStep(std::move(step));
    ASSERT_EQ(runner.Run(), RunExitCode::Ok) << out.str() << log.str();

    for (const char* line : {"\n DeviceName: Test tablet\n", "\n DeviceMode: Rallux Tablet T1\n",
                             "\n OSGeneration: Android OS 10 / API-29 (QP1A.190711.020/T1)\n",
                             "\n ScreenHeight: 1536\n ScreenWidth: 2048\n ScreenDPI: 264\n", "\n ScreenSize: 9.69697",
                             "\n DEVICE_FAMILY: ", "\n DEVICE_TYPE: "})
        EXPECT_NE(text->find(line), std::string::npos) << line << " in\n" << *text;
    const auto picture = PictureTesting::LoadPicture(dataDir() / "device.png", 2048, 1536);
    ASSERT_FALSE(picture.empty());
    EXPECT_GT(picture.Count([](const Engine::Color32& p) { return p.r > 200 && p.g > 200 && p.b > 200; }), 3000)
        << "the text block";
}

}  // namespace StatisticsApp
