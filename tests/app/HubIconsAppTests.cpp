// The hub's icons sample opened by the app ("--scene HUB_ICONS_SAMPLE") at
// 1280 x 720: a row of three icons, each filled from the creatives catalogue
// with its app's own picture (the drop on sky blue, the cupcake on orange,
// the moon on night blue), its rounded corners clear over the light
// background, and its name under it.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/math/Color32.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/TestPaths.h"

namespace HubIconsApp {

using Tamsel::Racing::HeadlessRunner;
using namespace PictureTesting;

bool Near(Engine::Color32 a, Engine::Color32 b, int tolerance = 16) {
    auto close = [&](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

class HubIconsAppTest : public EngineTesting::EngineTest {};

TEST_F(HubIconsAppTest, EachIconOfTheRowShowsItsAppsPicture) {
    std::vector<std::string> args = {"--resources", EngineTesting::ResourcesDir(),
                                     "--data-dir",  dataDir().string(),
                                     "--scene",     "HUB_ICONS_SAMPLE",
                                     "--screen",    "1280x720",
                                     "--frames",    "45",
                                     "--capture",   "45:icons.png",
                                     "--log-level", "warning"};
    std::ostringstream out, log;
    ASSERT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
    const std::string lines = out.str() + log.str();
    EXPECT_EQ(lines.find("[Error]"), std::string::npos) << lines;
    EXPECT_EQ(lines.find("No icon to show"), std::string::npos) << lines;

    const Picture shot = LoadPicture(dataDir() / "icons.png", 1280, 720);
    ASSERT_FALSE(shot.empty());
    // The icons' frames: 220 x 220 around (320 | 640 | 960, 410) from the bottom left.
    struct Icon {
        int x;
        Engine::Color32 ground;  // the picture's ground, seen near its top left
        Engine::Color32 middle;  // its subject, at its centre
    };
    const Engine::Color32 background{219, 230, 242, 255};
    for (const Icon& icon :
         {Icon{320, {60, 150, 235, 255}, {235, 248, 255, 255}}, Icon{640, {245, 145, 40, 255}, {255, 225, 235, 255}},
          Icon{960, {35, 30, 90, 255}, {215, 215, 225, 255}}}) {
        const Engine::Color32 ground = shot.At(icon.x - 80, 410 + 80);
        const Engine::Color32 middle = shot.At(icon.x, 410);
        const Engine::Color32 corner = shot.At(icon.x - 108, 410 + 108);
        EXPECT_TRUE(Near(ground, icon.ground)) << icon.x << ": " << Show(ground);
        EXPECT_TRUE(Near(middle, icon.middle)) << icon.x << ": " << Show(middle);
        EXPECT_TRUE(Near(corner, background)) << icon.x << " corner: " << Show(corner);
    }
    EXPECT_TRUE(Near(shot.At(480, 410), background)) << "between two icons: " << Show(shot.At(480, 410));
}

}  // namespace HubIconsApp
