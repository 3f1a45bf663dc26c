// The endless track sample scene ("Scenes/EndlessTrackSample") run by the
// app: the shipped spawner lays ten pieces, seen from high above where the
// starting sequence begins; the road runs on without a gap through the
// picture, and the patterns' coins stand on it.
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

// Runs the app in this process for 30 frames, reads back the picture it saved and judges the scene
// by pixel colour alone. One pass over the pixels counts coins and rows without road; a second
// looks at what lies beside each coin pixel. Both rely on the two colour tests below never
// accepting the same pixel.
constexpr int kTrackSampleWidth = 640;
constexpr int kTrackSampleHeight = 360;
constexpr int kTrackSampleOverlayRows = 40;  // the frame-rate overlay along the top

bool TrackCoin(Engine::Color32 c) { return c.r > 200 && c.g > 170 && c.b < 90; }
// Green separates road from coin: at red 230 and blue 40, green 170 is still road and 171 is a
// coin.
bool TrackRoad(Engine::Color32 c) { return c.r > 200 && c.g > 80 && c.g <= 170 && c.b < 100; }  // lit or in shade

class EndlessTrackSampleTest : public EngineTesting::EngineTest {};

TEST_F(EndlessTrackSampleTest, ThePiecesJoinWithoutGapsAndTheirCoinsStandOnTheRoad) {
    std::vector<std::string> args = {"--resources", EngineTesting::ResourcesDir(),
                                     "--data-dir",  dataDir().string(),
                                     "--scene",     "EndlessTrackSample",
                                     "--screen",    "640x360",
                                     "--frames",    "30",
                                     "--capture",   "30:track.png"};
    std::ostringstream out, log;
    ASSERT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
    Engine::Texture2D image(1, 1);
    const auto bytes = Engine::FileUtil::ReadAll(dataDir() / "track.png");
    ASSERT_TRUE(bytes.has_value() && image.LoadImage(*bytes));
    // The lookup below strides by the constants, not by the image's own size, so another size has
    // to stop the test here.
    ASSERT_EQ(image.width(), kTrackSampleWidth);
    ASSERT_EQ(image.height(), kTrackSampleHeight);
    const std::vector<Engine::Color32> pixels = image.GetPixels32();
    const auto at = [&pixels](int x, int y) { return pixels[static_cast<std::size_t>(y) * kTrackSampleWidth + x]; };
    int coins = 0;
    int rowsWithoutRoad = 0;
    // Row 0 is the bottom of the picture, so ending at row 319 leaves out the overlay at the top.
    for (int y = 0; y < kTrackSampleHeight - kTrackSampleOverlayRows; ++y) {
        bool road = false;
        for (int x = 0; x < kTrackSampleWidth; ++x) {
            coins += TrackCoin(at(x, y)) ? 1 : 0;
            road = road || TrackRoad(at(x, y));
        }
        // One road pixel anywhere is enough for a row to pass.
        rowsWithoutRoad += road ? 0 : 1;
    }
    EXPECT_EQ(rowsWithoutRoad, 0) << "the road crosses the whole picture: no gap between pieces";
    EXPECT_GT(coins, 10) << "coins on the patterned pieces";
    int coinsOffRoad = 0;
    // Columns 2 to 637 keep both neighbours, two pixels away, inside the row; at column 0 the left
    // one would come from the row before. A coin pixel counts as off the road only when neither
    // neighbour is road or coin.
    for (int y = 0; y < kTrackSampleHeight - kTrackSampleOverlayRows; ++y)
        for (int x = 2; x < kTrackSampleWidth - 2; ++x)
            if (TrackCoin(at(x, y)) && !TrackRoad(at(x - 2, y)) && !TrackRoad(at(x + 2, y)) &&
                !TrackCoin(at(x - 2, y)) && !TrackCoin(at(x + 2, y)))
                ++coinsOffRoad;
    EXPECT_EQ(coinsOffRoad, 0) << "every coin stands on a lane of the road";
}

}  // namespace
