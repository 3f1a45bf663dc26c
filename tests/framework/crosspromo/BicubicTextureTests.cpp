// The icon resampler: the Catmull-Rom weights against the kernel's published
// form, each target pixel against the half-and-half blend worked out from
// the engine's own bilinear lookups, uniform images kept exactly, and smooth
// gradients held loosely against ImageMagick's Catmull-Rom resize.
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Debug.h"
#include "engine/math/Color32.h"
#include "engine/render/Texture2D.h"
#include "framework/core/Exceptions.h"
#include "framework/crosspromo/hub/BicubicTexture2DProcessor.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Engine::Color32;
using Engine::Texture2D;
using Engine::TextureWrapMode;
using Engine::Vector2;
using Tamsel::CrossPromo::BicubicTexture2DProcessor;

// Adds nothing to the engine fixture. The tests check the resampler from different sides: its
// weights alone, its full output against the same blend computed here with plain lookups, flat
// colour where no error may show, and an outside program.
class BicubicTexture : public EngineTesting::EngineTest {};

/// A texture of pseudo-random opaque-ish pixels, the same for the same seed.
std::shared_ptr<Texture2D> NoiseTexture(int width, int height, TextureWrapMode wrap, unsigned seed) {
    // The generator's sequence is fixed by the C++ standard, but how a distribution maps it to
    // values is not, so the pixels may differ between libraries. Tests must compare with values
    // read from the texture, not with stored ones.
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> channel(0, 255);
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * height);
    for (Color32& p : pixels)
        p = Color32(static_cast<std::uint8_t>(channel(random)), static_cast<std::uint8_t>(channel(random)),
                    static_cast<std::uint8_t>(channel(random)), static_cast<std::uint8_t>(channel(random)));
    auto texture = std::make_shared<Texture2D>(width, height, Engine::TextureFormat::RGBA32, false);
    texture->SetPixels32(pixels);
    // Lookups beyond the edge depend on this mode, so it is part of the input.
    texture->setWrapMode(wrap);
    texture->Apply(false);
    return texture;
}

// Takes the worst of the four channels, alpha included, and not their sum: (10, 20, 30, 255)
// against (12, 20, 25, 255) gives 5.
int ChannelDistance(Color32 a, Color32 b) {
    int most = 0;
    for (int c = 0; c < 4; ++c) most = std::max(most, std::abs(int{a[c]} - int{b[c]}));
    return most;
}

TEST_F(BicubicTexture, WeightsFollowTheCatmullRomKernel) {
    // The kernel's usual form: (-f^3 + 2f^2 - f) / 2, (3f^3 - 5f^2 + 2) / 2,
    // (-3f^3 + 4f^2 + f) / 2, (f^3 - f^2) / 2.
    for (const float f : {0.0f, 0.125f, 0.25f, 0.5f, 0.75f, 0.9f, 1.0f}) {
        SCOPED_TRACE(f);
        // The four weights sum to 1. At 0 only the second counts and at 1 only the third, so a
        // sample on a tap returns that tap.
        const auto w = BicubicTexture2DProcessor::CatmullRomWeights(f);
        EXPECT_NEAR(w[0], (-f * f * f + 2 * f * f - f) / 2, 1e-6f);
        EXPECT_NEAR(w[1], (3 * f * f * f - 5 * f * f + 2) / 2, 1e-6f);
        EXPECT_NEAR(w[2], (-3 * f * f * f + 4 * f * f + f) / 2, 1e-6f);
        EXPECT_NEAR(w[3], (f * f * f - f * f) / 2, 1e-6f);
    }
    // Whole-number sizes always sample halfway between taps.
    const auto half = BicubicTexture2DProcessor::CatmullRomWeights(0.5f);
    // Worked through at 0.5: (-0.125 + 0.5 - 0.5) / 2 is -0.0625 and (0.375 - 1.25 + 2) / 2 is
    // 0.5625.
    EXPECT_FLOAT_EQ(half[0], -0.0625f);
    EXPECT_FLOAT_EQ(half[1], 0.5625f);
    EXPECT_FLOAT_EQ(half[2], 0.5625f);
    EXPECT_FLOAT_EQ(half[3], -0.0625f);
}

TEST_F(BicubicTexture, EachPixelIsHalfTheNearestSourcePixelAndHalfFourLookups) {
    struct Case {
        int sourceWidth, sourceHeight;
        int width, height;
        TextureWrapMode wrap;
    };
    const Case cases[] = {
        {7, 5, 4, 9, TextureWrapMode::Repeat},   // the aspect ratio is not kept
        {3, 40, 2, 50, TextureWrapMode::Clamp},  // taller than wide
        {3, 40, 6, 13, TextureWrapMode::Repeat},       {40, 3, 9, 7, TextureWrapMode::Mirror},
        {16, 16, 16, 16, TextureWrapMode::MirrorOnce}, {1, 1, 3, 2, TextureWrapMode::Repeat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << c.sourceWidth << "x" << c.sourceHeight << " to " << c.width << "x" << c.height);
        const auto source = NoiseTexture(c.sourceWidth, c.sourceHeight, c.wrap, 17u + c.sourceWidth);
        const std::vector<Color32> before = source->GetPixels32();
        BicubicTexture2DProcessor processor;
        processor.Size = Vector2(static_cast<float>(c.width), static_cast<float>(c.height));
        const auto result = processor.Process(source);

        ASSERT_NE(result, nullptr);
        EXPECT_NE(result.get(), source.get());
        EXPECT_EQ(result->width(), c.width);
        EXPECT_EQ(result->height(), c.height);
        EXPECT_EQ(result->format(), Engine::TextureFormat::ARGB32);
        EXPECT_EQ(result->mipmapCount(), 1);
        EXPECT_EQ(source->GetPixels32(), before) << "the source is left as it was";

        const std::vector<Color32> pixels = result->GetPixels32();
        ASSERT_EQ(pixels.size(), static_cast<std::size_t>(c.width) * c.height);
        int worst = 0;
        for (int i = 0; i < c.height; ++i)
            for (int j = 0; j < c.width; ++j) {
                // Integer division rounds down: going from 7 to 4 columns, target column 3 reads
                // source column 21 / 4 = 5.
                const Engine::Color nearest =
                    source->GetPixel(j * c.sourceWidth / c.width, i * c.sourceHeight / c.height);
                Engine::Color mean{};
                // The offset, in target pixels, follows from the halfway weights. Taps at -1.5 and
                // -0.5 with weights -0.0625 and 0.5625 have their weighted centre at (0.09375 -
                // 0.28125) / 0.5 = -0.375, and the other pair mirrors it. Each pair weighs 0.5, so
                // each of the four lookups weighs 0.25. In column 0 two of them fall left of the
                // image, which is where the wrap mode enters.
                for (const float dy : {-0.375f, 0.375f})
                    for (const float dx : {-0.375f, 0.375f})
                        mean += source->GetPixelBilinear((j + dx) / c.width, (i + dy) / c.height) * 0.25f;
                const Color32 expected((nearest + mean) * 0.5f);
                worst = std::max(worst, ChannelDistance(pixels[static_cast<std::size_t>(i) * c.width + j], expected));
            }
        EXPECT_LE(worst, 1) << "channels off by more than rounding";
    }
}

TEST_F(BicubicTexture, AUniformSourceKeepsItsColourAtAnySize) {
    // White with alpha 0 would show up a blend that scales colour by alpha.
    for (const Color32 colour : {Color32(12, 200, 77, 255), Color32(255, 255, 255, 0), Color32(0, 0, 0, 128)})
        for (const auto wrap : {TextureWrapMode::Repeat, TextureWrapMode::Clamp, TextureWrapMode::Mirror})
            // 6.75 puts column and row 4 exactly on a source tap.
            for (const Vector2 size :
                 {Vector2(10.7f, 3.2f), Vector2(1, 1), Vector2(33, 5), Vector2(2.5f, 64.9f), Vector2(6.75f, 6.75f)}) {
                SCOPED_TRACE(::testing::Message() << int{colour.r} << " at " << size.x << "x" << size.y);
                auto source = std::make_shared<Texture2D>(5, 8, Engine::TextureFormat::RGBA32, false);
                source->SetPixels32(std::vector<Color32>(40, colour));
                source->setWrapMode(wrap);
                const auto result = BicubicTexture2DProcessor::SampleBicubic(source, size);
                // Fractional sizes are cut, not rounded: 10.7 gives 10 columns, and further down
                // the height 64.9 gives 64 rows.
                ASSERT_EQ(result->width(), static_cast<int>(size.x));
                ASSERT_EQ(result->height(), static_cast<int>(size.y));
                for (const Color32 p : result->GetPixels32()) ASSERT_EQ(ChannelDistance(p, colour), 0);
            }
}

TEST_F(BicubicTexture, MissingTextureIsRefusedAndTinySizesBecomeOnePixel) {
    BicubicTexture2DProcessor processor;
    processor.Size = Vector2(4, 4);
    try {
        processor.Process(nullptr);
        FAIL() << "a null texture was processed";
    } catch (const Tamsel::ArgumentNullException& e) {
        EXPECT_EQ(e.ParamName(), "texture");
    }
    EXPECT_THROW(BicubicTexture2DProcessor::SampleBicubic(nullptr, Vector2(4, 4)), Tamsel::ArgumentNullException);

    Engine::ScopedLogCapture capture;
    const auto source = NoiseTexture(4, 4, TextureWrapMode::Repeat, 3u);
    // 0.4 is cut to 0 and then raised to 1, while 3.9 becomes 3. The size is reported as an error,
    // yet a texture still comes back.
    const auto result = BicubicTexture2DProcessor::SampleBicubic(source, Vector2(0.4f, 3.9f));
    EXPECT_EQ(result->width(), 1);
    EXPECT_EQ(result->height(), 3);
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error, "target size"));
    // Converting NaN to an int is undefined in C++, so it has to be caught while still a float; it
    // and the negative height both end as 1.
    const auto nan = BicubicTexture2DProcessor::SampleBicubic(source, Vector2(std::nanf(""), -2.0f));
    EXPECT_EQ(nan->width(), 1);
    EXPECT_EQ(nan->height(), 1);
}

/// Runs a command; its output with its error stream, or nothing when it
/// could not run or failed.
std::optional<std::string> RunCommand(const std::string& command) {
    // The text runs in a shell, so callers quote their paths, and the appended redirection merges
    // the two streams into one pipe.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) return std::nullopt;
    std::string out;
    char buffer[4096];
    while (const std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // A command that is not installed still gives a pipe; the shell's exit status shows it here. A
    // process ended by a signal also counts as failed.
    const int status = pclose(pipe);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    return out;
}

TEST_F(BicubicTexture, SmoothGradientsComeCloseToImageMagicksCatmullRomResize) {
    const auto version = RunCommand("convert -version");
    // Another program may bear the name convert, so the version text is checked, not just the exit
    // status.
    if (!version || version->find("Version: ImageMagick") == std::string::npos)
        GTEST_SKIP() << "ImageMagick's convert is not installed (scripts/setup installs it)";

    // Gentle slopes (at most 4 levels a source pixel): the resampler samples
    // half a target pixel off ImageMagick's pixel centres and blends half
    // with the nearest pixel, so the two agree only within a few levels.
    constexpr int kWidth = 48;
    constexpr int kHeight = 40;
    std::vector<Color32> pixels;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // Both factors run from 0 to 1, first to last pixel. Red then climbs 150 levels over
            // 47 steps, about 3.2 each, and all three colours stay between 40 and 190, so nothing
            // is clipped.
            const double u = x / double(kWidth - 1);
            const double v = y / double(kHeight - 1);
            pixels.emplace_back(
                static_cast<std::uint8_t>(std::lround(40 + 150 * u)),
                static_cast<std::uint8_t>(std::lround(60 + 120 * v)),
                static_cast<std::uint8_t>(std::lround(128 + 50 * std::sin(3.0 * u) * std::cos(2.0 * v))), 255);
        }
    auto source = std::make_shared<Texture2D>(kWidth, kHeight, Engine::TextureFormat::RGBA32, false);
    source->SetPixels32(pixels);
    source->setWrapMode(TextureWrapMode::Clamp);

    EngineTesting::TempDir folder;
    const auto input = folder.path() / "gradient.png";
    {
        const auto png = source->EncodeToPNG();
        // The stream is a temporary, so the file is written and closed before the first convert
        // run reads it.
        std::ofstream(input, std::ios::binary)
            .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    }
    // One size shrinks both sides, one grows both, and one keeps the width and shrinks the height.
    // The widths must differ, as the output file is named by width alone.
    for (const auto& [width, height] : {std::pair{20, 16}, std::pair{96, 100}, std::pair{48, 23}}) {
        SCOPED_TRACE(::testing::Message() << width << "x" << height);
        const auto output = folder.path() / ("out-" + std::to_string(width) + ".png");
        // The "!" makes ImageMagick take the size as given. Without it the aspect ratio is kept,
        // and 48x40 fitted into 20x16 would come out about 19 wide.
        const std::string size = std::to_string(width) + "x" + std::to_string(height) + "!";
        ASSERT_TRUE(RunCommand("convert '" + input.string() + "' -filter Catrom -resize " + size +
                               " 'PNG32:" + output.string() + "'"));
        std::ifstream file(output, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        Texture2D reference(1, 1);
        ASSERT_TRUE(reference.LoadImage(bytes));
        ASSERT_EQ(reference.width(), width);
        ASSERT_EQ(reference.height(), height);

        const auto result =
            BicubicTexture2DProcessor::SampleBicubic(source, Vector2(static_cast<float>(width), float(height)));
        const auto ours = result->GetPixels32();
        const auto theirs = reference.GetPixels32();
        int worst = 0;
        double total = 0;
        int count = 0;
        // Two pixels on each side are left out because the two resamplers may treat the border
        // differently. The smallest size still leaves 16 x 12 = 192 pixels, so `count` is not zero
        // in the division below.
        for (int y = 2; y < height - 2; ++y)
            for (int x = 2; x < width - 2; ++x) {
                const std::size_t at = static_cast<std::size_t>(y) * width + x;
                const int distance = ChannelDistance(ours[at], theirs[at]);
                worst = std::max(worst, distance);
                total += distance;
                ++count;
            }
        // A flipped, shifted or channel-swapped result misses by tens of levels.
        EXPECT_LE(worst, 8);
        EXPECT_LE(total / count, 5.0);
    }
}

}  // namespace
