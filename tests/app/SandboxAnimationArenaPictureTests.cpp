// The sandbox's animation arena as the app shoots it from above: the yellow
// mover sits at its path's start, lengthwise along the screen's vertical, in
// the scene's first frames (start-up completes in frame 15), and at the
// path's end point, turned along the path (its length across the screen),
// once its move and turn are over.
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

class SandboxAnimationArenaPictureTest : public EngineTesting::EngineTest {};

/// The box around the mover's yellow pixels.
struct Box {
    int minX = 1 << 20, minY = 1 << 20, maxX = -1, maxY = -1, count = 0;
    int Width() const { return maxX - minX + 1; }
    int Height() const { return maxY - minY + 1; }
    float CentreX() const { return 0.5f * static_cast<float>(minX + maxX); }
};

Box MoverBox(const Picture& image) {
    Box box;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            if (!Near(image.At(x, y), 242, 204, 25, 20)) continue;
            box.minX = std::min(box.minX, x);
            box.maxX = std::max(box.maxX, x);
            box.minY = std::min(box.minY, y);
            box.maxY = std::max(box.maxY, y);
            ++box.count;
        }
    return box;
}

TEST_F(SandboxAnimationArenaPictureTest, TheMoverStartsAtItsPathsStartAndEndsOnItsEndPointTurnedAlongThePath) {
    std::vector<std::string> args = {"--resources", EngineTesting::ResourcesDir(),
                                     "--data-dir",  dataDir().string(),
                                     "--scene",     "SandboxAnimationArena",
                                     "--frames",    "300",
                                     "--screen",    "320x180",
                                     "--capture",   "20:start.png",
                                     "--capture",   "300:end.png"};
    std::ostringstream out, log;
    ASSERT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();

    const Picture start = LoadPicture(dataDir() / "start.png", 320, 180);
    const Picture end = LoadPicture(dataDir() / "end.png", 320, 180);
    const Box first = MoverBox(start);
    const Box last = MoverBox(end);
    ASSERT_GT(first.count, 30) << "the mover is seen at the start";
    ASSERT_GT(last.count, 30) << "the mover is seen at the end";
    // From above, x = −6 and x = 6 are left and right of the middle (about 8 pixels a unit).
    EXPECT_LT(first.CentreX(), 160.0f - 30.0f);
    EXPECT_GT(last.CentreX(), 160.0f + 30.0f);
    EXPECT_GT(first.Height(), first.Width() * 2) << "lengthwise along the screen's vertical (world z)";
    EXPECT_GT(last.Width(), last.Height() * 2) << "turned along the path (world x)";
}

}  // namespace
