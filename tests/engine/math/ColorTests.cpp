/*
 * Checks float and byte colours: conversion between them, arithmetic, gamma and HSV. The byte type
 * clamps and rounds on the way in from floats, while the float type lets values run past 1, and
 * the tests fix which operation does which. Float colours are compared through the shared Near
 * helper, byte colours exactly.
 */
#include <gtest/gtest.h>

#include <limits>

#include "MathTestUtil.h"
#include "engine/math/Color.h"
#include "engine/math/Color32.h"

namespace Engine {
namespace {

using Testing::Near;

// Walks every byte value through float and back. The channels get different values, so that
// swapped channels or a lossy scale would both fail.
TEST(Color32, EveryByteSurvivesTheRoundTrip) {
    for (int i = 0; i < 256; ++i) {
        const auto b = static_cast<std::uint8_t>(i);
        const Color32 c(b, static_cast<std::uint8_t>(255 - i), b, static_cast<std::uint8_t>(i / 2));
        // The conversion to float is implicit, while the way back is written out as a constructor
        // call.
        const Color asFloat = c;
        EXPECT_EQ(Color32(asFloat), c) << i;
    }
}

TEST(Color32, ConversionClampsAndRounds) {
    struct Case {
        float channel;
        int expected;
    };
    // The channel is scaled by 255, rounded half to even and clamped: 0.002 gives 0.51 and so 1,
    // 0.998 gives 254.49 and so 254. NaN has to end as 0, since converting it directly to an
    // integer is undefined in C++.
    const Case cases[] = {
        {0.0f, 0},   {1.0f, 255}, {-0.5f, 0},    {1.5f, 255},
        {0.5f, 128},  // 127.5 rounds to the even 128
        {0.002f, 1}, {0.001f, 0}, {0.998f, 254}, {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Color32(Color(c.channel, 0, 0, 1)).r, c.expected) << c.channel;
    EXPECT_EQ(Color32(Color(0.5f / 255.0f + 2.0f / 255.0f, 0, 0, 0)).r, 2);  // 2.5 rounds to even
    // Interpolating bytes drops the fraction: 127.5 becomes 127 here, while the conversion from
    // float above makes it 128.
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 100, 10, 255), 0.5f), Color32(127, 50, 5, 127));
    EXPECT_EQ(Color32::Lerp(Color32(0, 0, 0, 0), Color32(255, 100, 10, 255), 3.0f), Color32(255, 100, 10, 255));
    // 100 + (200 - 100) * -2 is -100, which must clamp to 0 and not wrap round to 156.
    EXPECT_EQ(Color32::LerpUnclamped(Color32(100, 0, 0, 0), Color32(200, 0, 0, 0), -2.0f).r, 0);
}

TEST(Color, OperatorsAndDerivedValues) {
    // Alpha is added like the other channels and nothing is clamped, hence the alpha of 2.
    EXPECT_TRUE(Near(Color::red + Color::blue, Color(1, 0, 1, 2)));
    EXPECT_TRUE(Near(Color(0.5f, 0.5f, 1, 1) * Color(0.5f, 1, 0.25f, 0.5f), Color(0.25f, 0.5f, 0.25f, 0.5f)));
    EXPECT_TRUE(Near(Color::white * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f)));
    EXPECT_TRUE(Near(Color::Lerp(Color::black, Color::white, 0.25f), Color(0.25f, 0.25f, 0.25f, 1)));
    EXPECT_TRUE(Near(Color::Lerp(Color::black, Color::white, 4.0f), Color::white));
    EXPECT_TRUE(Near(Color::LerpUnclamped(Color::clear, Color::white, 2.0f), Color(2, 2, 2, 2)));
    EXPECT_TRUE(Color::gray == Color::grey);
    EXPECT_TRUE(Color(1, 0, 0) == Color::red);
    EXPECT_FLOAT_EQ(Color::white.grayscale(), 1.0f);
    EXPECT_FLOAT_EQ(Color::green.grayscale(), 0.587f);
    // The alpha of 5 is left out of the maximum.
    EXPECT_FLOAT_EQ(Color(0.2f, 0.9f, 0.4f, 5).maxColorComponent(), 0.9f);
    const Color c(0.5f, 0.25f, 0.8f, 0.3f);
    EXPECT_TRUE(Near(c.linear().gamma(), c, 1e-5f));
    EXPECT_NEAR(c.linear().r, 0.21404f, 1e-5f);
    // Gamma conversion touches only r, g and b.
    EXPECT_FLOAT_EQ(c.linear().a, 0.3f);
}

TEST(Color, HsvTable) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue runs from 0 to 1 instead of 0 to 360. For (0.2, 0.4, 0.8) the spread is 0.6, so s = 0.6
    // / 0.8 = 0.75 and h = (4 - 0.2 / 0.6) / 6 = 0.6111. In the last row the hue comes out at
    // -0.0417 and is wrapped up to 0.9583. Greys have no hue and report 0.
    const Case cases[] = {
        {Color::red, 0.0f, 1.0f, 1.0f},
        {Color::green, 1.0f / 3.0f, 1.0f, 1.0f},
        {Color::blue, 2.0f / 3.0f, 1.0f, 1.0f},
        {Color(1, 1, 0), 1.0f / 6.0f, 1.0f, 1.0f},
        {Color(1, 0, 1), 5.0f / 6.0f, 1.0f, 1.0f},
        {Color(0.5f, 0.5f, 0.5f), 0.0f, 0.0f, 0.5f},
        {Color::black, 0.0f, 0.0f, 0.0f},
        {Color(0.2f, 0.4f, 0.8f), 0.6111111f, 0.75f, 0.8f},
        {Color(0.9f, 0.3f, 0.45f), 0.9583333f, 2.0f / 3.0f, 0.9f},
    };
    for (const Case& c : cases) {
        // Values no result can have, so an output left unwritten fails.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f) << c.rgb.r << "," << c.rgb.g << "," << c.rgb.b;
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        EXPECT_TRUE(Near(Color::HSVToRGB(c.h, c.s, c.v), Color(c.rgb.r, c.rgb.g, c.rgb.b, 1), 1e-5f));
    }
    EXPECT_TRUE(Near(Color::HSVToRGB(1.0f, 1, 1), Color::red));  // hue wraps
    // The last argument allows results above 1. With false, (2, 1, 1) is cut to white.
    EXPECT_TRUE(Near(Color::HSVToRGB(0.25f, 0, 2.0f, true), Color(2, 2, 2, 1)));
    EXPECT_TRUE(Near(Color::HSVToRGB(0.0f, 0.5f, 2.0f, false), Color(1, 1, 1, 1)));
}

}  // namespace
}  // namespace Engine
