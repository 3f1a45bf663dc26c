// The video sample scene ("Scenes/VideoSample") run by the app with
// captures: its camera's far plane shows a looping clip's test pattern, so
// two captures at different frames differ wherever the video is; the two
// sprites of the test picture are drawn over it, the same in both captures,
// the flipped one the mirror of the other.
#include <cstdlib>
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

// The scene's layout at 320 x 180: an orthographic view two units high (90
// pixels a unit), the sprites one unit square centred at x = -0.8 and 0.8.
constexpr int kWidth = 320;
constexpr int kHeight = 180;
constexpr int kSpriteSide = 90;
constexpr int kLeftSprite = 43;    // the unflipped sprite's first column
constexpr int kRightSprite = 187;  // the flipped sprite's first column
constexpr int kSpriteBottom = 45;  // both sprites' first row (row 0 at the bottom)
constexpr int kInset = 2;          // pixels of the sprites' edges left out

class VideoSampleTest : public EngineTesting::EngineTest {
protected:
    /// A capture of the run's pixels, row 0 at the bottom (empty when unreadable).
    std::vector<Engine::Color32> Capture(const char* name) {
        Engine::Texture2D image(1, 1);
        const auto bytes = Engine::FileUtil::ReadAll(dataDir() / name);
        const bool read = bytes.has_value() && image.LoadImage(*bytes);
        EXPECT_TRUE(read) << name;
        EXPECT_EQ(image.width(), kWidth);
        EXPECT_EQ(image.height(), kHeight);
        if (!read || image.width() != kWidth || image.height() != kHeight) return {};
        return image.GetPixels32();
    }
    static Engine::Color32 At(const std::vector<Engine::Color32>& image, int x, int y) {
        return image[static_cast<std::size_t>(y) * kWidth + x];
    }
    static bool Close(Engine::Color32 a, Engine::Color32 b, int tolerance) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
    }
    static bool InSprite(int x, int y) {
        const bool rows = y >= kSpriteBottom - kInset && y < kSpriteBottom + kSpriteSide + kInset;
        const bool left = x >= kLeftSprite - kInset && x < kLeftSprite + kSpriteSide + kInset;
        const bool right = x >= kRightSprite - kInset && x < kRightSprite + kSpriteSide + kInset;
        return rows && (left || right);
    }
};

TEST_F(VideoSampleTest, TheVideoPlaysBehindTheSpritesAndTheFlippedSpriteIsTheMirror) {
    std::vector<std::string> args = {"--resources", EngineTesting::ResourcesDir(),
                                     "--data-dir",  dataDir().string(),
                                     "--scene",     "VideoSample",
                                     "--frames",    "40",
                                     "--screen",    "320x180",
                                     "--capture",   "20:first.png",
                                     "--capture",   "40:second.png"};
    std::ostringstream out, log;
    ASSERT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
    const std::vector<Engine::Color32> first = Capture("first.png");
    const std::vector<Engine::Color32> second = Capture("second.png");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());

    // Around the sprites is the video: nearly every pixel changed between the
    // frames (a cell of the frame number's bits may stay the same).
    int video = 0, changed = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (InSprite(x, y)) continue;
            ++video;
            changed += !Close(At(first, x, y), At(second, x, y), 0);
        }
    EXPECT_GT(changed, video * 8 / 10) << changed << " of " << video << " pixels of the video changed";

    // The sprites are drawn over the video: the same in both frames. The
    // flipped one is the unflipped one's mirror, and the picture is not its
    // own mirror, so a flip that did nothing would show.
    int mismatched = 0, unchanged = 0, asymmetric = 0, pixels = 0;
    for (int y = kSpriteBottom + kInset; y < kSpriteBottom + kSpriteSide - kInset; ++y)
        for (int i = kInset; i < kSpriteSide - kInset; ++i) {
            ++pixels;
            const Engine::Color32 left = At(first, kLeftSprite + i, y);
            const Engine::Color32 mirror = At(first, kRightSprite + kSpriteSide - 1 - i, y);
            mismatched += !Close(left, mirror, 2);
            unchanged += Close(left, At(second, kLeftSprite + i, y), 0) &&
                         Close(mirror, At(second, kRightSprite + kSpriteSide - 1 - i, y), 0);
            asymmetric += !Close(left, At(first, kRightSprite + i, y), 2);
        }
    EXPECT_EQ(mismatched, 0) << "of " << pixels << " pixels";
    EXPECT_EQ(unchanged, pixels) << "the video shows through no sprite pixel";
    EXPECT_GT(asymmetric, pixels / 2);

    // The picture's top-left block (red) is at the unflipped sprite's top
    // left, and at the flipped one's top right.
    const int top = kSpriteBottom + kSpriteSide - kSpriteSide / 8;
    const Engine::Color32 red(230, 40, 40, 255);
    EXPECT_TRUE(Close(At(first, kLeftSprite + kSpriteSide / 8, top), red, 2));
    EXPECT_TRUE(Close(At(first, kRightSprite + kSpriteSide - kSpriteSide / 8, top), red, 2));
}

}  // namespace
