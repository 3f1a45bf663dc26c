/*
 * Checks colour conversion, adjustment, text forms and averaging. HSLColor converts to and from
 * RGBA, with hue in degrees and the other parts in 0 to 1. ColorExtensions shifts lightness and
 * saturation and reads or writes colours as text, logging a message and returning a fixed colour
 * when text is malformed. HSLUtility averages colours and treats hue as a circle.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/Debug.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "framework/core/colors/ColorExtensions.h"
#include "framework/core/colors/HSLColor.h"
#include "framework/core/colors/HSLUtility.h"

namespace {

using Engine::Color;
using Engine::Color32;
using Tamsel::Colors::ColorExtensions;
using Tamsel::Colors::HSLColor;
using Tamsel::Colors::HSLUtility;

// Compares with a tolerance because float conversions rarely land on the exact value. Callers pass
// a wider one where more arithmetic or rounding to bytes lies between the two colours.
void ExpectColor(Color expected, Color actual, float tolerance = 1e-5f) {
    EXPECT_NEAR(expected.r, actual.r, tolerance);
    EXPECT_NEAR(expected.g, actual.g, tolerance);
    EXPECT_NEAR(expected.b, actual.b, tolerance);
    EXPECT_NEAR(expected.a, actual.a, tolerance);
}

TEST(HSL, FromRGBAMatchesAReferenceConversion) {
    // Reference values from a standard RGB-to-HLS conversion (hue scaled to degrees).
    const struct {
        Color rgba;
        float h, s, l;
    } cases[] = {
        {{1, 0, 0, 1}, 0, 1, 0.5f},
        {{0.4f, 0.4f, 0.4f, 1}, 0, 0, 0.4f},
        {{0, 0, 1, 1}, 240, 1, 0.5f},
        {{0.2f, 0.6f, 0.4f, 1}, 150, 0.5f, 0.4f},
        {{0.9f, 0.1f, 0.5f, 1}, 330, 0.8f, 0.5f},
        {{0.25f, 0.25f, 0.75f, 1}, 240, 0.5f, 0.5f},
        {{1, 0.5f, 0, 1}, 30, 1, 0.5f},
        {{0.1f, 0.2f, 0.3f, 0.7f}, 210, 0.5f, 0.2f},
    };
    // Worked for (0.2, 0.6, 0.4): the largest and smallest channels are 0.6 and 0.2, so lightness
    // is 0.4 and saturation 0.4 / 0.8 = 0.5. Green leads, so hue is 60 * (2 + (0.4 - 0.2) / 0.4) =
    // 150.
    for (const auto& c : cases) {
        const HSLColor hsl = HSLColor::FromRGBA(c.rgba);
        EXPECT_NEAR(c.h, hsl.H(), 1e-3f);
        EXPECT_NEAR(c.s, hsl.S(), 1e-5f);
        EXPECT_NEAR(c.l, hsl.L(), 1e-5f);
        EXPECT_FLOAT_EQ(c.rgba.a, hsl.A());
    }
}

TEST(HSL, ToRGBAAndRoundTrips) {
    ExpectColor(Color(0, 1, 0, 1), HSLColor(120, 1, 0.5f).ToRGBA());
    // With no saturation the hue of 77 has no effect, and all three channels take the lightness.
    ExpectColor(Color(0.3f, 0.3f, 0.3f, 0.5f), HSLColor(77, 0, 0.3f, 0.5f).ToRGBA());
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> channel(0.0f, 1.0f);
    for (int i = 0; i < 500; ++i) {
        const Color c(channel(rng), channel(rng), channel(rng), channel(rng));
        const Color back = HSLColor(c);  // both implicit conversions
        ExpectColor(c, back, 2e-5f);
    }
}

TEST(HSL, SettersAndConstructorsClamp) {
    // Hue is clamped, not wrapped: 400 becomes 360 rather than 40, and below, -5 becomes 0 rather
    // than 355.
    HSLColor c(400, 2, -1, 5);
    EXPECT_FLOAT_EQ(360, c.H());
    EXPECT_FLOAT_EQ(1, c.S());
    EXPECT_FLOAT_EQ(0, c.L());
    EXPECT_FLOAT_EQ(1, c.A());
    c.SetH(-5);
    EXPECT_FLOAT_EQ(0, c.H());
}

TEST(ColorFunctions, LightnessSaturationAndLuminosity) {
    ExpectColor(Color(0.5f, 0.5f, 0.5f, 1), ColorExtensions::Darken(Color::white, 0.5f));
    // Black has lightness 0, so scaling it would leave it black; reaching white shows that the
    // amount is not a plain factor.
    ExpectColor(Color::white, ColorExtensions::Lighten(Color::black, 1.0f));
    const Color c(0.2f, 0.6f, 0.4f, 0.8f);
    ExpectColor(c, ColorExtensions::Darken(c, 0.0f));
    // Full desaturation leaves the lightness, (0.2 + 0.6) / 2 = 0.4, in all three channels and
    // keeps the alpha of 0.8.
    ExpectColor(Color(0.4f, 0.4f, 0.4f, 0.8f), ColorExtensions::Desaturate(c, 1.0f));
    const HSLColor saturated = HSLColor::FromRGBA(ColorExtensions::Saturate(c, 1.0f));
    // Saturation starts at 0.5 and is raised by 1, yet it stops at 1. The hue of 150 must survive
    // the trip through RGBA.
    EXPECT_NEAR(1.0f, saturated.S(), 1e-5f);
    EXPECT_NEAR(150.0f, saturated.H(), 1e-3f);
    ExpectColor(Color(0.99f, 0.99f, 0.99f, 1), ColorExtensions::ToLuminosity(Color::white));
    // Half of 255 is 127.5, which rounds up to 128 in the byte form. The next check shows that the
    // alpha byte of 10 passes through unchanged.
    EXPECT_EQ(Color32(128, 128, 128, 255), ColorExtensions::Darken(Color32(255, 255, 255, 255), 0.5f));
    EXPECT_EQ(Color32(255, 255, 255, 10), ColorExtensions::Lighten(Color32(0, 0, 0, 10), 1.0f));
}

TEST(ColorFunctions, ParseReadsTheEngineTextForm) {
    Engine::ScopedLogCapture capture;
    ExpectColor(Color(0.1f, 0.2f, 0.3f, 0.4f), ColorExtensions::Parse(Color::black, "RGBA(0.1, 0.2, 0.3, 0.4)"));
    ExpectColor(Color(1, 0.5f, 0, 1), ColorExtensions::Parse(Color::black, "RGBA(1.000, 0.500, 0.000, 1.000)"));
    // Shows how lenient the reader is: the word before the bracket is free, spaces around a number
    // and exponents are accepted, a number in its own brackets counts as negative, so (1) gives
    // -1, and values outside 0 to 1 are kept.
    ExpectColor(Color(-0.5f, 2, 1e-3f, -1), ColorExtensions::Parse(Color::black, "X( -0.5 ,2, 1e-3,(1))"));
    EXPECT_EQ(0u, capture->Count(Engine::LogType::Warning));
    for (const char* bad : {"RGBA(0.1, 0.2, 0.3)", "RGBA(a, 0.2, 0.3, 1)", "0.1, 0.2, 0.3, 0.4", "(", ""}) {
        capture.log().Clear();
        // The fallback is white, not the colour passed as first argument, which is black here. The
        // log is cleared before each text so that each must raise its own warning.
        EXPECT_EQ(Color::white, ColorExtensions::Parse(Color::black, bad)) << bad;
        EXPECT_TRUE(capture->Contains(Engine::LogType::Warning,
                                      std::string("Invalid color from parsing: ") + bad + " returning white instead."))
            << bad;
    }
}

TEST(ColorFunctions, HexTextBothWays) {
    Engine::ScopedLogCapture capture;
    ExpectColor(Color(1, 0.5019608f, 0, 1), ColorExtensions::FromHex("FF8000"));
    ExpectColor(Color(1, 0.5019608f, 0, 0.25f), ColorExtensions::FromHex("ff8000", 0.25f));
    EXPECT_EQ(0u, capture->Count(Engine::LogType::Error));
    // Malformed hex text gives zero in all four channels, alpha included, so the result differs
    // from Color::black. The leading # makes seven characters and trips the length check.
    EXPECT_EQ(Color(0, 0, 0, 0), ColorExtensions::FromHex("#FF8000"));
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error,
                                  "ColorExtensions FromHex: string passed in is not 6 characters long!"));
    capture.log().Clear();
    // Six characters pass the length check, so this text reaches the digit check and fails there.
    EXPECT_EQ(Color(0, 0, 0, 0), ColorExtensions::FromHex("GG8000"));
    EXPECT_TRUE(capture->Contains(Engine::LogType::Error, "not hexadecimal"));

    // ToHex cuts the fraction off: 0.5 * 255 = 127.5 gives 7F, not 80. In the next case 0.02 * 255
    // = 5.1 gives 05, which needs the leading zero to keep six digits.
    EXPECT_EQ("FF7F00", ColorExtensions::ToHex(Color(1, 0.5f, 0, 1)));
    EXPECT_EQ("0005FF", ColorExtensions::ToHex(Color(0, 0.02f, 1, 1)));
    EXPECT_EQ("FF0000", ColorExtensions::ToHex(Color(3, -1, 0, 1)));  // kept to six digits
    std::mt19937 rng(9);
    std::uniform_real_distribution<float> channel(0.0f, 1.0f);
    for (int i = 0; i < 200; ++i) {
        const Color c(channel(rng), channel(rng), channel(rng), 1);
        const std::string hex = ColorExtensions::ToHex(c);
        const Color back = ColorExtensions::FromHex(hex);
        // Cutting fractions loses up to one step of 1/255, but only the first time. Reading the
        // text and writing it again must give the same digits, so no channel may slip to the step
        // below.
        EXPECT_EQ(hex, ColorExtensions::ToHex(back));
        ExpectColor(c, back, 1.0f / 255.0f + 1e-6f);
    }
}

TEST(HSLAverages, HuesTakeTheShortWayRound) {
    // A plain mean of 350 and 10 would be 180, the opposite hue. The short way crosses 0, and the
    // order of the two colours must not matter.
    EXPECT_NEAR(0.0f, HSLUtility::Average(HSLColor(350, 1, 0.5f), HSLColor(10, 1, 0.5f)).H(), 1e-4f);
    EXPECT_NEAR(0.0f, HSLUtility::Average(HSLColor(10, 1, 0.5f), HSLColor(350, 1, 0.5f)).H(), 1e-4f);
    EXPECT_NEAR(20.0f, HSLUtility::Average(HSLColor(10, 1, 0.5f), HSLColor(30, 1, 0.5f)).H(), 1e-4f);
    // The last argument is the weight of the second colour. From 300 to 20 the short way is 80
    // degrees through 360, and a quarter of it gives 300 + 20 = 320.
    const HSLColor quarter = HSLUtility::Average(HSLColor(300, 0, 0, 0), HSLColor(20, 1, 1, 1), 0.25f);
    EXPECT_NEAR(320.0f, quarter.H(), 1e-3f);
    EXPECT_NEAR(0.25f, quarter.S(), 1e-6f);
    EXPECT_NEAR(0.25f, quarter.A(), 1e-6f);
    ExpectColor(Color(1, 0, 0, 1),
                HSLUtility::AverageColor(HSLColor(350, 1, 0.5f).ToRGBA(), HSLColor(10, 1, 0.5f).ToRGBA()), 1e-4f);

    const std::vector<HSLColor> reds{HSLColor(350, 1, 0.5f), HSLColor(10, 0.5f, 0.3f)};
    const HSLColor mean = HSLUtility::Average(reds);
    // Rounding can put the mean hue on either side of the seam, so values just above 0 and just
    // below 360 are both accepted.
    EXPECT_TRUE(mean.H() < 1e-3f || mean.H() > 360.0f - 1e-3f) << mean.H();
    EXPECT_NEAR(0.75f, mean.S(), 1e-6f);
    EXPECT_NEAR(0.4f, mean.L(), 1e-6f);
    EXPECT_NEAR(90.0f, HSLUtility::Average(std::vector<HSLColor>{HSLColor(60, 1, 1), HSLColor(120, 1, 1)}).H(), 1e-3f);
    // An empty list gives a NaN saturation in the HSL form but white in the Color form, so a
    // caller of the HSL form has to rule out empty input itself.
    EXPECT_TRUE(std::isnan(HSLUtility::Average(std::vector<HSLColor>{}).S()));
    EXPECT_EQ(Color::white, HSLUtility::AverageColor(std::vector<Color>{}));
}

}  // namespace
