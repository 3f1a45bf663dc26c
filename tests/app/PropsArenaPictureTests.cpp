// The stadium props' arena as the app shoots it: its barrel takes a damage
// step every 1.5 s by itself, so the captures show each of its looks in turn
// (whole, cracked, broken into blue debris bodies, cleared to a stump), all
// in the one look variant it drew at start.
#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/math/Color32.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/PicturePixels.h"
#include "tests/support/TestPaths.h"

namespace {

using Tamsel::Racing::HeadlessRunner;
using namespace PictureTesting;

class PropsArenaPictureTest : public EngineTesting::EngineTest {};

TEST_F(PropsArenaPictureTest, TheBarrelShowsEachOfItsDamageStepsInTurn) {
    // Its hits come 1.5 s apart after the scene starts (frame 15), each step shown from 0.4 s after its hit.
    const std::vector<std::string> shots = {"90:whole.png", "180:cracked.png", "300:debris.png", "430:stump.png"};
    std::vector<std::string> args = {"--resources", EngineTesting::ResourcesDir(),
                                     "--data-dir",  dataDir().string(),
                                     "--scene",     "StadiumPropsArena",
                                     "--frames",    "440",
                                     "--screen",    "320x180"};
    for (const std::string& shot : shots) {
        args.push_back("--capture");
        args.push_back(shot);
    }
    std::ostringstream out, log;
    ASSERT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
    EXPECT_EQ(log.str().find("[Error]"), std::string::npos) << log.str();

    // The barrel stands in the middle of the picture, the other props behind and beside it.
    struct Look {
        int variantRows = 0;  // rows of the barrel's own colour (red or yellow)
        int debris = 0;       // blue pixels
        bool red = false;
    };
    auto look = [&](const std::string& name) {
        const Picture image = LoadPicture(dataDir() / name);
        Look seen;
        int top = image.height, bottom = -1, red = 0, yellow = 0;
        for (int y = 10; y < 100 && y < image.height; ++y)  // rows from the bottom
            for (int x = 110; x < 210 && x < image.width; ++x) {
                const Engine::Color32 p = image.At(x, y);
                const bool isRed = Near(p, 217, 51, 38, 30);
                const bool isYellow = Near(p, 242, 217, 25, 30);
                if (isRed || isYellow) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
                red += isRed;
                yellow += isYellow;
                seen.debris += Near(p, 51, 77, 217, 30);
            }
        seen.variantRows = bottom >= top ? bottom - top + 1 : 0;
        seen.red = red > yellow;
        return seen;
    };
    const Look whole = look("whole.png");
    const Look cracked = look("cracked.png");
    const Look debris = look("debris.png");
    const Look stump = look("stump.png");
    EXPECT_GT(whole.variantRows, 25) << "the whole barrel";
    EXPECT_EQ(whole.debris, 0);
    EXPECT_LT(cracked.variantRows, whole.variantRows - 5) << "cracked: lower";
    EXPECT_GT(cracked.variantRows, 10);
    EXPECT_EQ(cracked.red, whole.red) << "one look variant for every step";
    EXPECT_LT(debris.variantRows, 3) << "broken: its looks are off";
    EXPECT_GT(debris.debris, 100) << "the debris bodies on the floor";
    EXPECT_GT(stump.variantRows, 5) << "cleared to a stump";
    EXPECT_LT(stump.variantRows, cracked.variantRows);
    EXPECT_EQ(stump.debris, 0) << "the debris cleared";
    EXPECT_EQ(stump.red, whole.red);
}

}  // namespace
