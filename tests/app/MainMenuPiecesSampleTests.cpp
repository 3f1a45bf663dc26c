// The main-menu pieces sample scene ("Scenes/MainMenuPiecesSample") run by
// the app and captured: on the left the podium, its bar filled to half the
// way to the next reward and turned as far as that ratio turns it, with the
// car of the day on the platform; on the right the mini garage, whose two
// showcase cars are drawn only inside its stencil window: the newer car,
// waiting at the window's left edge, is cut at that edge until the swap
// slides it in beside the older one.
//
// The camera is orthographic, 6 units to the screen's height, centred on
// (0, 0.5): a world point (x, y) is the pixel (x x 30 + 160, (y - 0.5) x 30 + 90).
#include <cmath>
#include <numbers>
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

// Test-local names in a namespace of their own (the test programs are unity builds).
namespace MainMenuPieces {

constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr float kPixelsPerUnit = 30.0f;
constexpr int kLoadedFrame = 31;  // both showcase cars have loaded; the swap still waits
constexpr int kSwappedFrame = 150;

int PixelX(float worldX) { return static_cast<int>(std::floor(worldX * kPixelsPerUnit + kWidth / 2.0f)); }
int PixelY(float worldY) { return static_cast<int>(std::floor((worldY - 0.5f) * kPixelsPerUnit + kHeight / 2.0f)); }

// The sample's podium stands at x = -2.5; its bar (2.4 long) at y = -0.9, filled by the ratio 0.5:
// cut off at 0.1 + 0.9 x 0.5 of its length and turned by 78 x (1 - 0.5) degrees about the vertical.
constexpr float kPodiumX = -2.5f;
constexpr float kBarY = -0.9f;
constexpr float kBarLength = 2.4f;
constexpr float kRatio = 0.5f;
// The mini garage at (2.5, -0.5) at a quarter scale: its window spans x 1.25..3.75, y -0.625..0.625;
// the cars (3 x 1.5 units at that scale) stand on y = -0.5, the older one at x = 2.5, the newer at 1.25.
constexpr float kWindowLeft = 1.25f;
constexpr float kCarY = -0.3f;

using Tamsel::Racing::HeadlessRunner;

class MainMenuPiecesSampleTest : public EngineTesting::EngineTest {
protected:
    std::vector<Engine::Color32> Capture(const char* name) {
        Engine::Texture2D image(1, 1);
        const auto bytes = Engine::FileUtil::ReadAll(dataDir() / name);
        const bool read = bytes.has_value() && image.LoadImage(*bytes);
        EXPECT_TRUE(read && image.width() == kWidth && image.height() == kHeight) << name;
        if (!read || image.width() != kWidth || image.height() != kHeight) return {};
        return image.GetPixels32();
    }
    static Engine::Color32 At(const std::vector<Engine::Color32>& image, int x, int y) {
        return image[static_cast<std::size_t>(y) * kWidth + x];
    }
    static std::string Show(Engine::Color32 c) {
        return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
    }
    static bool BarRed(Engine::Color32 c) { return c.r > 180 && c.g < 60 && c.b < 60; }
    static bool Background(Engine::Color32 c) { return c.r < 40 && c.g < 40 && c.b < 40; }
    static bool Window(Engine::Color32 c) { return c.b > 200 && c.g > 170 && c.r > 110 && c.r < 170; }
    /// Neither the background nor the garage window: something drawn over them.
    static bool Drawn(Engine::Color32 c) { return !Background(c) && !Window(c); }
};

TEST_F(MainMenuPiecesSampleTest, TheBarIsFilledToItsRatioTheCarStandsOnThePodiumAndTheWindowClipsTheGarage) {
    std::vector<std::string> args = {"--resources", EngineTesting::ResourcesDir(),
                                     "--data-dir",  dataDir().string(),
                                     "--scene",     "MainMenuPiecesSample",
                                     "--screen",    "320x180",
                                     "--frames",    std::to_string(kSwappedFrame),
                                     "--capture",   std::to_string(kLoadedFrame) + ":loaded.png",
                                     "--capture",   std::to_string(kSwappedFrame) + ":swapped.png"};
    std::ostringstream out, log;
    ASSERT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
    const std::vector<Engine::Color32> loaded = Capture("loaded.png");
    const std::vector<Engine::Color32> swapped = Capture("swapped.png");
    ASSERT_FALSE(loaded.empty());
    ASSERT_FALSE(swapped.empty());

    // The bar: a red run along its row from its turned left end to its cut-off.
    const float turn = 78.0f * (1.0f - kRatio) * std::numbers::pi_v<float> / 180.0f;
    const float shown = kBarLength * std::cos(turn);  // the turned bar's width on screen
    const float left = kPodiumX - shown / 2.0f;
    const float cut = left + (0.1f + 0.9f * kRatio) * shown;
    const int row = PixelY(kBarY);
    int first = -1, last = -1;
    // From just left of the unturned bar's end (the red wheel icon stands further left).
    for (int x = PixelX(kPodiumX - kBarLength / 2.0f) - 1; x < kWidth / 2; ++x)
        if (BarRed(At(loaded, x, row))) {
            if (first < 0) first = x;
            last = x;
        }
    SCOPED_TRACE("the bar's red run " + std::to_string(first) + ".." + std::to_string(last) + ", expected " +
                 std::to_string(PixelX(left)) + ".." + std::to_string(PixelX(cut)));
    EXPECT_NEAR(first, PixelX(left), 2) << "the bar starts at its turned end";
    EXPECT_NEAR(last, PixelX(cut), 2) << "and is cut off at its ratio";
    EXPECT_FALSE(BarRed(At(loaded, PixelX(kPodiumX + shown / 2.0f) - 2, row))) << "the rest is its back plate";

    // The car of the day on the platform, above the platform's top (y = 0).
    const Engine::Color32 car = At(loaded, PixelX(kPodiumX), PixelY(0.55f));
    EXPECT_TRUE(Drawn(car) && !BarRed(car)) << "the car of the day: " << Show(car);

    // The garage before the swap: the newer car is seen inside the window's left edge, cut at it.
    const Engine::Color32 inside = At(loaded, PixelX(kWindowLeft) + 4, PixelY(kCarY));
    const Engine::Color32 outside = At(loaded, PixelX(kWindowLeft) - 6, PixelY(kCarY));
    EXPECT_TRUE(Drawn(inside)) << "the newer car inside the window: " << Show(inside);
    EXPECT_TRUE(Background(outside)) << "and nothing of it outside: " << Show(outside);
    EXPECT_TRUE(Drawn(At(loaded, PixelX(2.5f), PixelY(kCarY)))) << "the older car in the window's middle";

    // After the swap the newer car stands where the older stood, the older one 1.5 (at the garage's
    // quarter scale) to its right, the two overlapping; the window's left edge is empty again.
    EXPECT_TRUE(Drawn(At(swapped, PixelX(2.5f) - 6, PixelY(kCarY)))) << "the newer car where the older stood";
    EXPECT_TRUE(Drawn(At(swapped, PixelX(2.875f) + 6, PixelY(kCarY)))) << "the older car moved right";
    EXPECT_TRUE(Window(At(swapped, PixelX(kWindowLeft) + 4, PixelY(kCarY)))) << "nothing left at the window's edge";
    EXPECT_TRUE(Background(At(swapped, PixelX(kWindowLeft) - 6, PixelY(kCarY)))) << "nor outside it";
}

}  // namespace MainMenuPieces
