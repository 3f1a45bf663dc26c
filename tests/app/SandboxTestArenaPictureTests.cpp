// The sandbox's test arena as the app shoots it from its gameplay camera,
// which backs away from the level-of-detail tower: the tower's near level
// (red) shows at first, its far level (blue) once the camera is away.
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

class SandboxTestArenaPictureTest : public EngineTesting::EngineTest {};

TEST_F(SandboxTestArenaPictureTest, TheTowerShowsItsNearLevelNearAndItsFarLevelOnceTheCameraIsAway) {
    // Frames count from the end of start-up, when the scene starts.
    auto at = [](long frame) { return std::to_string(HeadlessRunner::START_UP_FRAMES + frame); };
    std::vector<std::string> args = {"--resources", EngineTesting::ResourcesDir(),
                                     "--data-dir",  dataDir().string(),
                                     "--scene",     "SandboxTestArena",
                                     "--frames",    at(460),
                                     "--screen",    "320x180",
                                     "--capture",   at(2) + ":near.png",
                                     "--capture",   at(460) + ":far.png"};
    std::ostringstream out, log;
    ASSERT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();

    struct Count {
        int nearLevel = 0, farLevel = 0;
    };
    // The levels' unlit colours, told apart from the arena's other reds and blues.
    auto count = [&](const char* name) {
        const Picture image = LoadPicture(dataDir() / name);
        return Count{image.Count([](Engine::Color32 p) { return Near(p, 230, 25, 25); }),
                     image.Count([](Engine::Color32 p) { return Near(p, 25, 51, 242); })};
    };
    const Count near = count("near.png");
    const Count far = count("far.png");
    EXPECT_GT(near.nearLevel, 500) << "the near level fills much of the picture";
    EXPECT_EQ(near.farLevel, 0);
    EXPECT_GT(far.farLevel, 20) << "the far level, small";
    EXPECT_EQ(far.nearLevel, 0);
}

}  // namespace
