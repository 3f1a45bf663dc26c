// The video sample scene ("Scenes/VideoSample") run by the app with
// captures: its camera's far plane shows a looping clip of ffmpeg's
// testsrc2 at the screen's size, decoded: around the sprites each capture
// matches the frame ffmpeg decodes at the capture's time (and no frame
// either side of it), and the later capture a later frame. The two sprites
// of the test picture are drawn over it, the same in both captures, the
// flipped one the mirror of the other. The video part is left out where
// ffmpeg is not installed. The app's own start, captured at 1280 x 720,
// shows a frame of the splash clip while the splash is up and of the
// intro's clip while the intro plays after it; the race-controls popup,
// opened by taps from a paused race, shows its two demonstration clips.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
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
// The clip: 10 frames a second, 30 frames; the app runs 60 frames a second.
constexpr double kClipRate = 10.0;
constexpr int kClipFrames = 30;
constexpr int kCaptures[] = {20, 40};
constexpr int kOverlayRows = 32;  // the development build's overlays along the top, left out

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

    // Around the sprites is the video, frame by frame as ffmpeg decodes it.
    const bool haveFfmpeg = std::system("command -v ffmpeg >/dev/null 2>&1") == 0;
    const std::string clip =
        (std::filesystem::path(EngineTesting::ResourcesDir()) / "Videos/Clips/TestPattern.mp4").string();
    auto reference = [&](int frame) {
        const auto raw = dataDir() / "reference.rgba";
        const double at = std::max(0.0, (frame - 0.25) / kClipRate);
        EXPECT_EQ(std::system(("ffmpeg -loglevel error -y -ss " + std::to_string(at) + " -i '" + clip +
                               "' -frames:v 1 -f rawvideo -pix_fmt rgba '" + raw.string() + "'")
                                  .c_str()),
                  0);
        return Engine::FileUtil::ReadAll(raw).value_or(std::string());
    };
    // Mean difference per channel over the video's pixels (the frame's rows run top down).
    auto difference = [&](const std::vector<Engine::Color32>& capture, const std::string& rgba) {
        if (rgba.size() != static_cast<std::size_t>(kWidth) * kHeight * 4) return 255.0;
        double sum = 0.0;
        int count = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if (InSprite(x, y) || y >= kHeight - kOverlayRows) continue;
                const Engine::Color32 c = At(capture, x, y);
                const auto* q = reinterpret_cast<const std::uint8_t*>(
                    &rgba[(static_cast<std::size_t>(kHeight - 1 - y) * kWidth + x) * 4]);
                sum += std::abs(c.r - q[0]) + std::abs(c.g - q[1]) + std::abs(c.b - q[2]);
                ++count;
            }
        return sum / (3.0 * count);
    };
    int matched[2] = {-1, -1};
    for (int i = 0; haveFfmpeg && i < 2; ++i) {
        const std::vector<Engine::Color32>& capture = i == 0 ? first : second;
        // The scene opens after the start-up frames, and its clock a frame after the play: the frame
        // shown is at most the capture's time into the clip.
        const int latest = static_cast<int>(kCaptures[i] / 60.0 * kClipRate) % kClipFrames;
        double best = 255.0;
        for (int frame = 0; frame <= latest; ++frame) {
            const double d = difference(capture, reference(frame));
            if (d < best) {
                best = d;
                matched[i] = frame;
            }
        }
        SCOPED_TRACE("capture at frame " + std::to_string(kCaptures[i]));
        EXPECT_LT(best, 3.0) << "the video is not the clip's frame " << matched[i];
        EXPECT_GT(difference(capture, reference(matched[i] + 1)), best + 2.0) << "the next frame matches as well";
    }
    if (haveFfmpeg) {
        EXPECT_GT(matched[1], matched[0]);
    }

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

TEST_F(VideoSampleTest, TheSplashAndTheIntroShowTheirClips) {
    if (std::system("command -v ffmpeg >/dev/null 2>&1") != 0) GTEST_SKIP() << "ffmpeg is not installed";
    // The splash shows for three seconds after start-up, the intro for two after it: a frame inside each.
    struct Capture {
        int frame;
        const char* clip;
    };
    const Capture captures[] = {{110, "TamselSplashScreen"}, {260, "Intro"}};
    constexpr int kW = 1280, kH = 720, kCell = 8, kSmallW = kW / kCell, kSmallH = kH / kCell;
    std::vector<std::string> args = {
        "--resources", EngineTesting::ResourcesDir(), "--data-dir", dataDir().string(), "--frames", "260", "--screen",
        "1280x720"};
    for (const Capture& c : captures) {
        args.push_back("--capture");
        args.push_back(std::to_string(c.frame) + ":" + c.clip + ".png");
    }
    std::ostringstream out, log;
    ASSERT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
    ASSERT_NE(out.str().find("'INTRO_VIDEO' is open"), std::string::npos) << out.str();
    for (const Capture& c : captures) {
        SCOPED_TRACE(c.clip);
        Engine::Texture2D image(1, 1);
        const auto bytes = Engine::FileUtil::ReadAll(dataDir() / (std::string(c.clip) + ".png"));
        ASSERT_TRUE(bytes && image.LoadImage(*bytes));
        ASSERT_EQ(image.width(), kW);
        ASSERT_EQ(image.height(), kH);
        const std::vector<Engine::Color32> capture = image.GetPixels32();

        // Every frame of the clip, averaged over 8 x 8 cells, against the capture averaged alike.
        const std::string clip =
            (std::filesystem::path(EngineTesting::ResourcesDir()) / "Videos/Clips" / (std::string(c.clip) + ".mp4"))
                .string();
        const auto raw = dataDir() / "frames.rgba";
        ASSERT_EQ(
            std::system(("ffmpeg -loglevel error -y -i '" + clip + "' -vf scale=" + std::to_string(kSmallW) + ":" +
                         std::to_string(kSmallH) + ":flags=area -f rawvideo -pix_fmt rgba '" + raw.string() + "'")
                            .c_str()),
            0);
        const std::string frames = Engine::FileUtil::ReadAll(raw).value_or(std::string());
        const std::size_t frameBytes = static_cast<std::size_t>(kSmallW) * kSmallH * 4;
        ASSERT_GT(frames.size(), frameBytes);
        double best = 255.0;
        for (std::size_t at = 0; at + frameBytes <= frames.size(); at += frameBytes) {
            double sum = 0.0;
            int count = 0;
            // The development build's overlays cover the top rows: those cells are left out.
            for (int cy = 0; cy < kSmallH - 10; ++cy)
                for (int cx = 0; cx < kSmallW; ++cx) {
                    int r = 0, g = 0, b = 0;
                    for (int y = 0; y < kCell; ++y)
                        for (int x = 0; x < kCell; ++x) {
                            const Engine::Color32 p =
                                capture[static_cast<std::size_t>(cy * kCell + y) * kW + cx * kCell + x];
                            r += p.r;
                            g += p.g;
                            b += p.b;
                        }
                    const auto* q = reinterpret_cast<const std::uint8_t*>(
                        &frames[at + (static_cast<std::size_t>(kSmallH - 1 - cy) * kSmallW + cx) * 4]);
                    const double n = kCell * kCell;
                    sum += std::abs(r / n - q[0]) + std::abs(g / n - q[1]) + std::abs(b / n - q[2]);
                    ++count;
                }
            best = std::min(best, sum / (3.0 * count));
        }
        EXPECT_LT(best, 4.0) << "the capture is no frame of the clip";
    }
}
}  // namespace

namespace {

// The intro's first viewing cannot be skipped and shows no video screen; once
// it has been watched, the next start plays it on the video screen, whose
// skip button shows at the top right at 1280 x 720 and, tapped
// (tests/app/scripts/IntroSkip.json), ends it before its clip is over.
TEST_F(VideoSampleTest, TheWatchedIntroShowsItsSkipButtonAndATapOnItMovesOn) {
    const std::string tap =
        (std::filesystem::path(EngineTesting::SourceDir()) / "tests/app/scripts/IntroSkip.json").string();
    auto run = [this](std::vector<std::string> extra) {
        std::vector<std::string> args = {
            "--resources", EngineTesting::ResourcesDir(), "--data-dir", dataDir().string(), "--screen", "1280x720"};
        args.insert(args.end(), extra.begin(), extra.end());
        std::ostringstream out, log;
        EXPECT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
        return out.str();
    };
    // The first start: the intro plays through on its own view, the flow going on to the benchmark.
    const std::string first = run({"--frames", "420"});
    EXPECT_NE(first.find("'BENCHMARK_SCENE' is open"), std::string::npos) << first;
    // The second: the intro is on the video screen, its skip button up.
    const std::string second = run({"--frames", "245", "--capture", "240:IntroSkip.png"});
    EXPECT_NE(second.find("'VIDEO_PLAYER' is open"), std::string::npos) << second;
    // The third: the tap at frame 251 ends it; the clip alone would hold the flow until frame 329.
    const std::string third = run({"--frames", "285", "--input", tap});
    EXPECT_NE(third.find("'BENCHMARK_SCENE' is open"), std::string::npos) << third;

    Engine::Texture2D image(1, 1);
    const auto bytes = Engine::FileUtil::ReadAll(dataDir() / "IntroSkip.png");
    ASSERT_TRUE(bytes && image.LoadImage(*bytes));
    ASSERT_EQ(image.width(), 1280);
    ASSERT_EQ(image.height(), 720);
    const std::vector<Engine::Color32> pixels = image.GetPixels32();
    auto at = [&](int x, int yFromTop) { return pixels[static_cast<std::size_t>(719 - yFromTop) * 1280 + x]; };
    // The button's plate is 200 x 96, 32 pixels in from the right and 100 down from the top: its arrows white, its plate dark.
    const Engine::Color32 arrow = at(1048 + 70, 100 + 48);
    const Engine::Color32 plate = at(1048 + 30, 100 + 48);
    EXPECT_GT(std::min({arrow.r, arrow.g, arrow.b}), 200);
    EXPECT_LT(std::max({plate.r, plate.g, plate.b}), 90);
}

}  // namespace

namespace {

// The race-controls popup reached by taps in a race (tests/app/scripts/RaceControls.json: the HUD's pause
// button, the pause popup's controls button, later the popup's back button and the pause popup's play
// button) shows the two demonstration clips at 1280 x 720: the chosen finger steering's clip in full on the
// right, its green plate with the car, and the edge-tap clip faded on the left, its red tap moving from
// side to side; the way back returns to the race.
TEST_F(VideoSampleTest, TheRaceControlsPopupShowsBothDemonstrationClipsAndItsWayBackReturnsToTheRace) {
    const std::string script =
        (std::filesystem::path(EngineTesting::SourceDir()) / "tests/app/scripts/RaceControls.json").string();
    std::vector<std::string> args = {"--resources", EngineTesting::ResourcesDir(),
                                     "--data-dir",  dataDir().string(),
                                     "--screen",    "1280x720",
                                     "--stage",     "ClosedCircuit",
                                     "--seed",      "7",
                                     "--mute",      "all",
                                     "--input",     script,
                                     "--frames",    "1250",
                                     "--capture",   "1040:RaceControls.png"};
    std::ostringstream out, log;
    ASSERT_EQ(HeadlessRunner::Main(args, {&out, &log, false}), 0) << out.str() << log.str();
    EXPECT_NE(out.str().find("view 'GAME_SCENE' is open (1 on the stack)"), std::string::npos)
        << "back in the race: " << out.str();

    Engine::Texture2D image(1, 1);
    const auto bytes = Engine::FileUtil::ReadAll(dataDir() / "RaceControls.png");
    ASSERT_TRUE(bytes && image.LoadImage(*bytes));
    ASSERT_EQ(image.width(), 1280);
    ASSERT_EQ(image.height(), 720);
    const std::vector<Engine::Color32> pixels = image.GetPixels32();
    // Counts the pixels of a box (from the top left) that pass the test.
    auto count = [&](int left, int top, int right, int bottom, auto&& test) {
        int n = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x)
                if (test(pixels[static_cast<std::size_t>(719 - y) * 1280 + x])) ++n;
        return n;
    };
    // The pictures sit either side of the panel's rows, about 190 pixels square.
    const int green = count(900, 330, 1075, 500, [](Engine::Color32 c) {
        return std::abs(c.r - 0x1d) < 16 && std::abs(c.g - 0x6f) < 16 && std::abs(c.b - 0x42) < 16;
    });
    EXPECT_GT(green, 15000) << "the steering clip's plate on the right";
    const int car = count(900, 330, 1075, 500, [](Engine::Color32 c) { return c.r > 200 && c.g > 160 && c.b < 140; });
    EXPECT_GT(car, 100) << "the clip's yellow car";
    const int plate = count(200, 330, 390, 500, [](Engine::Color32 c) {
        return std::abs(c.r - 49) < 16 && std::abs(c.g - 79) < 16 && std::abs(c.b - 115) < 16;
    });
    EXPECT_GT(plate, 12000) << "the edge-tap clip's blue plate, faded, on the left";
    const int tap =
        count(200, 330, 390, 500, [](Engine::Color32 c) { return c.r > 120 && c.g > 100 && c.b + 40 < c.r; });
    EXPECT_GT(tap, 60) << "the edge-tap clip's yellow tap, faded";
}

}  // namespace
