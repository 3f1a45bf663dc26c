// The sandbox's effects arena as the app shoots it: the laser machine's ring
// of beams in the laser colour, reaching down to the terrain, which the arena
// light shows in the first colour of its list.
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

class SandboxEffectsArenaPictureTest : public EngineTesting::EngineTest {};

TEST_F(SandboxEffectsArenaPictureTest, TheLaserRingShinesDownOnTheTerrainUnderTheArenaLightsFirstColour) {
    std::vector<std::string> args = {"--resources", EngineTesting::ResourcesDir(),
                                     "--data-dir",  dataDir().string(),
                                     "--scene",     "SandboxEffectsArena",
                                     "--frames",    "30",
                                     "--screen",    "320x180",
                                     "--capture",   "30:lasers.png"};
    std::ostringstream out, log;
    ASSERT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();

    const Picture image = LoadPicture(dataDir() / "lasers.png");
    auto laser = [](Engine::Color32 p) { return Near(p, 25, 255, 64, 40); };
    int upper = 0, lower = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if (laser(image.At(x, y))) ++(y < image.height / 2 ? upper : lower);
    EXPECT_GT(upper, 100) << "the ring high in the picture";
    EXPECT_GT(lower, 100) << "the beams reaching down to the terrain";
    // The lit terrain, warm in the light's first colour (orange): red over green over blue.
    const int warm = image.Count([](Engine::Color32 p) { return p.r > p.g + 20 && p.g > p.b + 20; });
    EXPECT_GT(warm, 2000);
}

}  // namespace
