// The jump arena as the app shoots it from the side: the arena's truck spawns
// in front of the ramp, whose entrance zone pulls it onto the ramp; the jump
// sequence throws it high above the ramp's end, and it lands on the terrain
// beyond. The truck is told by its dark tyres and teal roof, the ramp by its
// unlit red.
#include <algorithm>
#include <climits>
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

/// The rows and columns a colour covers (row 0 at the bottom).
struct Extent {
    int count = 0;
    int left = INT_MAX, right = INT_MIN, bottom = INT_MAX, top = INT_MIN;
};

/// Below the top 40 rows, where a development build shows its frame counter.
template <typename Predicate>
Extent ExtentOf(const Picture& image, Predicate accepts) {
    Extent e;
    for (int y = 0; y < image.height - 40; ++y)
        for (int x = 0; x < image.width; ++x)
            if (accepts(image.At(x, y))) {
                ++e.count;
                e.left = std::min(e.left, x);
                e.right = std::max(e.right, x);
                e.bottom = std::min(e.bottom, y);
                e.top = std::max(e.top, y);
            }
    return e;
}

bool Ramp(Engine::Color32 p) { return Near(p, 217, 51, 38, 25); }
bool Truck(Engine::Color32 p) {
    const bool tyre = p.r < 45 && p.g < 45 && p.b < 45;
    return tyre || Near(p, 26, 204, 191, 30);
}

class SandboxJumpArenaPictureTest : public EngineTesting::EngineTest {};

TEST_F(SandboxJumpArenaPictureTest, TheTruckIsPulledOntoTheRampFliesAboveItsEndAndLandsBeyond) {
    // The truck loads in the first frames and is pulled onto the ramp for a second;
    // the sequence then plays at 0.8 for 1.5 s: take-off at its 0.1 s signal, over
    // the ramp's end about frame 72, landing at its 1.0 s signal (about frame 140),
    // after which it rolls back towards the ramp. The frames keep clear of those
    // moments: where the physics steps fall within a frame moves them by a frame
    // or two when start-up takes a frame more or less.
    // Frames count from the end of start-up, when the scene starts.
    auto at = [](long frame) { return std::to_string(HeadlessRunner::START_UP_FRAMES + frame); };
    std::vector<std::string> args = {"--resources", EngineTesting::ResourcesDir(),
                                     "--data-dir",  dataDir().string(),
                                     "--scene",     "SandboxJumpArena",
                                     "--frames",    at(150),
                                     "--screen",    "320x180",
                                     "--capture",   at(43) + ":pulled.png",
                                     "--capture",   at(71) + ":flying.png",
                                     "--capture",   at(150) + ":landed.png"};
    std::ostringstream out, log;
    ASSERT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
    EXPECT_EQ(log.str().find("[Error]"), std::string::npos) << log.str();

    const Picture pulled = LoadPicture(dataDir() / "pulled.png");
    const Picture flying = LoadPicture(dataDir() / "flying.png");
    const Picture landed = LoadPicture(dataDir() / "landed.png");
    const Extent ramp = ExtentOf(flying, Ramp);
    ASSERT_GT(ramp.count, 200) << "the ramp in view";

    const Extent onRamp = ExtentOf(pulled, Truck);
    ASSERT_GT(onRamp.count, 40) << "the truck in view";
    EXPECT_LE(onRamp.bottom, ramp.top) << "on the ramp, the truck reaches down to it";

    const Extent air = ExtentOf(flying, Truck);
    ASSERT_GT(air.count, 40);
    EXPECT_GT(air.bottom, ramp.top + 5) << "between take-off and landing the truck is well above the ramp";
    EXPECT_LT(air.left, ramp.right) << "over the ramp's end";
    EXPECT_GT(air.right, ramp.left);

    const Extent down = ExtentOf(landed, Truck);
    ASSERT_GT(down.count, 40);
    EXPECT_LT(down.bottom, air.bottom - 5) << "back on the ground";
    EXPECT_GT(down.right, ramp.right) << "beyond the ramp's end";
}

}  // namespace
