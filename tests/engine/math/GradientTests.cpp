/*
 * Checks how a gradient turns a time into a colour. Colour keys and alpha keys form two separate
 * tracks that are looked up on their own and joined in the result, so most cases place the two
 * sets at different times. The tests cover the blended and the stepped mode, and how key lists are
 * cleaned up when they are set.
 */
#include <gtest/gtest.h>

#include <vector>

#include "MathTestUtil.h"
#include "engine/math/Gradient.h"

namespace Engine {
namespace {

using Testing::Near;

TEST(Gradient, NewGradientIsOpaqueWhite) {
    const Gradient g;
    for (float t : {0.0f, 0.5f, 1.0f}) EXPECT_TRUE(Near(g.Evaluate(t), Color::white));
}

TEST(Gradient, BlendInterpolatesBetweenNeighbouringKeys) {
    Gradient g;
    // The colour keys stop short of both ends, so red is held before 0.2 and blue after 0.8 while
    // alpha keeps changing.
    g.SetKeys({GradientColorKey(Color::red, 0.2f), GradientColorKey(Color::blue, 0.8f)},
              {GradientAlphaKey(1.0f, 0.0f), GradientAlphaKey(0.0f, 1.0f)});
    struct Case {
        float t;
        Color expected;
    };
    // At 0.65 the colour is (0.65 - 0.2) / 0.6 = 0.75 of the way to blue, while alpha is 1 - 0.65
    // = 0.35.
    const Case cases[] = {
        {0.0f, Color(1, 0, 0, 1)},          {0.2f, Color(1, 0, 0, 0.8f)},
        {0.5f, Color(0.5f, 0, 0.5f, 0.5f)}, {0.65f, Color(0.25f, 0, 0.75f, 0.35f)},
        {0.8f, Color(0, 0, 1, 0.2f)},       {1.0f, Color(0, 0, 1, 0)},
        {-3.0f, Color(1, 0, 0, 1)},         {3.0f, Color(0, 0, 1, 0)},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(g.Evaluate(c.t), c.expected, 1e-5f)) << c.t;
}

TEST(Gradient, FixedTakesTheFirstKeyAtOrAfterTheTime) {
    Gradient g;
    g.mode = GradientMode::Fixed;
    g.SetKeys({GradientColorKey(Color::red, 0.25f), GradientColorKey(Color::green, 0.5f),
               GradientColorKey(Color::blue, 1.0f)},
              {GradientAlphaKey(0.5f, 0.5f), GradientAlphaKey(1.0f, 1.0f)});
    struct Case {
        float t;
        Color expected;
    };
    // A key's time is the end of its band: 0.25 is still red and 0.3 is already green. Alpha
    // switches at its own key, after 0.5.
    const Case cases[] = {
        {0.1f, Color(1, 0, 0, 0.5f)}, {0.25f, Color(1, 0, 0, 0.5f)}, {0.3f, Color(0, 1, 0, 0.5f)},
        {0.5f, Color(0, 1, 0, 0.5f)}, {0.6f, Color(0, 0, 1, 1)},     {1.0f, Color(0, 0, 1, 1)},
    };
    for (const Case& c : cases) EXPECT_TRUE(Near(g.Evaluate(c.t), c.expected)) << c.t;
}

TEST(Gradient, KeysAreSortedClampedAndLimitedToEight) {
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    // Twelve keys are added with falling times, so both the sorting and the limit have work to do.
    for (int i = 11; i >= 0; --i) {
        colors.emplace_back(Color(i / 11.0f, 0, 0, 1), i / 11.0f);
        alphas.emplace_back(1.0f, i / 11.0f);
    }
    Gradient g;
    g.SetKeys(colors, alphas);
    ASSERT_EQ(g.colorKeys().size(), 8u);
    EXPECT_EQ(g.alphaKeys().size(), 8u);
    for (std::size_t i = 1; i < g.colorKeys().size(); ++i) EXPECT_LE(g.colorKeys()[i - 1].time, g.colorKeys()[i].time);
    // The first eight given (times 1 down to 4/11) are the ones kept.
    EXPECT_NEAR(g.colorKeys().front().time, 4.0f / 11.0f, 1e-6f);
    // The cut comes before the sort; the other way round, the key at time 0 would have survived
    // and red would be 0 here.
    EXPECT_NEAR(g.Evaluate(0.0f).r, 4.0f / 11.0f, 1e-6f);

    // Times 1.5 and -1 are clamped to 1 and 0, then sorted. Alpha keys are not touched by this
    // call and stay at 1.
    g.SetColorKeys({GradientColorKey(Color::green, 1.5f), GradientColorKey(Color::red, -1.0f)});
    EXPECT_FLOAT_EQ(g.colorKeys().front().time, 0.0f);
    EXPECT_FLOAT_EQ(g.colorKeys().back().time, 1.0f);
    EXPECT_TRUE(Near(g.Evaluate(0.5f), Color(0.5f, 0.5f, 0, 1)));

    // Empty lists fall back to opaque white, as in a new gradient.
    g.SetKeys({}, {});
    EXPECT_TRUE(Near(g.Evaluate(0.3f), Color::white));
}

}  // namespace
}  // namespace Engine
