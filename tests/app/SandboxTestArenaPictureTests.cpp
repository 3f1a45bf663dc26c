// The sandbox's test arena as the app shoots it from its gameplay camera,
// which backs away from the level-of-detail tower: the tower's near level
// (red) shows at first, its far level (blue) once the camera is away.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/runner/HeadlessRunner.h"
#include "engine/FileUtil.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/TestPaths.h"

namespace {

using Tamsel::Racing::HeadlessRunner;

class SandboxTestArenaPictureTest : public EngineTesting::EngineTest {};

TEST_F(SandboxTestArenaPictureTest, TheTowerShowsItsNearLevelNearAndItsFarLevelOnceTheCameraIsAway) {
    std::vector<std::string> args = {"--resources", EngineTesting::ResourcesDir(),
                                     "--data-dir",  dataDir().string(),
                                     "--scene",     "SandboxTestArena",
                                     "--frames",    "480",
                                     "--screen",    "320x180",
                                     "--capture",   "10:near.png",
                                     "--capture",   "480:far.png"};
    std::ostringstream out, log;
    ASSERT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();

    struct Count {
        int nearLevel = 0, farLevel = 0;
    };
    // The levels' unlit colours, told apart from the arena's other reds and blues.
    auto close = [](const Engine::Color32& p, int r, int g, int b) {
        return std::abs(p.r - r) <= 10 && std::abs(p.g - g) <= 10 && std::abs(p.b - b) <= 10;
    };
    auto count = [&](const char* name) {
        Count c;
        Engine::Texture2D image(1, 1);
        const auto bytes = Engine::FileUtil::ReadAll(dataDir() / name);
        EXPECT_TRUE(bytes.has_value() && image.LoadImage(*bytes)) << name;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const Engine::Color32 p(image.GetPixel(x, y));
                c.nearLevel += close(p, 230, 25, 25);
                c.farLevel += close(p, 25, 51, 242);
            }
        return c;
    };
    const Count near = count("near.png");
    const Count far = count("far.png");
    EXPECT_GT(near.nearLevel, 500) << "the near level fills much of the picture";
    EXPECT_EQ(near.farLevel, 0);
    EXPECT_GT(far.farLevel, 20) << "the far level, small";
    EXPECT_EQ(far.nearLevel, 0);
}

}  // namespace
