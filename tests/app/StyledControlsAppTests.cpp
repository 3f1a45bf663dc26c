// The styled controls sample opened by the app ("--scene
// TUI_CONTROLS_SAMPLE") at 1280 x 720, shot before and after a scripted tap
// on its switch (tests/app/scripts/TUIControlsSwitch.json, the tap at frame
// 71): before it the switch's knob rests at its off anchor on the grey
// track; after it the knob has slid to its on anchor and the track is green.
// The view opens long before the tap; the shots wait well past the slide.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/math/Color32.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/TestPaths.h"

namespace StyledControlsApp {

using Tamsel::Racing::HeadlessRunner;
using namespace PictureTesting;

constexpr int kControlsWidth = 1280;
constexpr int kControlsHeight = 720;
// The switch: 150 x 70 around (1040, 530) from the bottom left, its anchors 40 either side.
constexpr int kSwitchX = 1040;
constexpr int kSwitchY = 530;

bool NearColour(Engine::Color32 a, Engine::Color32 b, int tolerance = 12) {
    auto close = [&](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

const Engine::Color32 kWhite{255, 255, 255, 255};
const Engine::Color32 kTrackOff{179, 184, 189, 255};  // the style's switch colours: disabled, then normal
const Engine::Color32 kTrackOn{56, 186, 125, 255};

class StyledControlsAppTest : public EngineTesting::EngineTest {};

TEST_F(StyledControlsAppTest, ATapOnTheSwitchSlidesItsKnobToTheOnAnchor) {
    const std::string input = (EngineTesting::SourceDir() / "tests/app/scripts/TUIControlsSwitch.json").string();
    std::vector<std::string> args = {"--resources", EngineTesting::ResourcesDir(),
                                     "--data-dir",  dataDir().string(),
                                     "--scene",     "TUI_CONTROLS_SAMPLE",
                                     "--screen",    "1280x720",
                                     "--input",     input,
                                     "--frames",    "110",
                                     "--capture",   "65:before.png",
                                     "--capture",   "110:after.png",
                                     "--log-level", "warning"};
    std::ostringstream out, log;
    ASSERT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
    const std::string lines = out.str() + log.str();
    EXPECT_NE(lines.find("view 'TUI_CONTROLS_SAMPLE' is open"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("[Error]"), std::string::npos) << lines;

    const Picture before = LoadPicture(dataDir() / "before.png", kControlsWidth, kControlsHeight);
    const Picture after = LoadPicture(dataDir() / "after.png", kControlsWidth, kControlsHeight);
    ASSERT_FALSE(before.empty());
    ASSERT_FALSE(after.empty());
    const int offX = kSwitchX - 40, onX = kSwitchX + 40;
    const int trackY = kSwitchY + 32;  // above the knob, inside the track
    EXPECT_TRUE(NearColour(before.At(offX, kSwitchY), kWhite)) << Show(before.At(offX, kSwitchY));
    EXPECT_TRUE(NearColour(before.At(onX, kSwitchY), kTrackOff)) << Show(before.At(onX, kSwitchY));
    EXPECT_TRUE(NearColour(before.At(kSwitchX, trackY), kTrackOff)) << Show(before.At(kSwitchX, trackY));
    EXPECT_TRUE(NearColour(after.At(onX, kSwitchY), kWhite)) << Show(after.At(onX, kSwitchY));
    EXPECT_TRUE(NearColour(after.At(offX, kSwitchY), kTrackOn)) << Show(after.At(offX, kSwitchY));
    EXPECT_TRUE(NearColour(after.At(kSwitchX, trackY), kTrackOn)) << Show(after.At(kSwitchX, trackY));
}

}  // namespace StyledControlsApp
