/*
 * Checks component-wise helpers for vectors, quaternions, bounds and colours, along with their
 * text forms. Most checks call a static function on literal values and compare the result. Two
 * pieces of shared engine state take part: the random generator, which is seeded before use so
 * that runs repeat, and the log, which is captured to see whether parsing warned.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/Debug.h"
#include "engine/Random.h"
#include "engine/math/Bounds.h"
#include "framework/core/extensions/BoundsExtensions.h"
#include "framework/core/extensions/Color32Extensions.h"
#include "framework/core/extensions/ColorExtensions.h"
#include "framework/core/extensions/QuaternionExtensions.h"
#include "framework/core/extensions/Vector2Extensions.h"
#include "framework/core/extensions/Vector2IntExtensions.h"
#include "framework/core/extensions/Vector3Extensions.h"
#include "framework/core/extensions/Vector3IntExtensions.h"

namespace {

using Engine::Vector2;
using Engine::Vector2Int;
using Engine::Vector3;
using namespace Tamsel::Extensions;
using Tamsel::Extensions::ColorExtensions;  // not the colour package's ColorExtensions

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(VectorExtensions, ComponentWiseArithmetic) {
    EXPECT_EQ(Vector3(1, 2, 3), Vector3Extensions::Abs({-1, 2, -3}));
    EXPECT_EQ(Vector3(2, 6, -4), Vector3Extensions::Mul({1, 2, 4}, {2, 3, -1}));
    // Divides by each factor, the reverse of Mul: 1 / 2, 4 / 2 and 4 / -1.
    EXPECT_EQ(Vector3(0.5f, 2, -4), Vector3Extensions::InverseScale({1, 4, 4}, {2, 2, -1}));
    // Division by zero follows float rules and gives infinity instead of an exception.
    EXPECT_TRUE(std::isinf(Vector3Extensions::Div({1, 1, 1}, {0, 1, 1}).x));
    EXPECT_EQ(Vector3(3, 5, 1), Vector3Extensions::Max({3, 1, 1}, {2, 5, 0}));
    EXPECT_EQ(Vector3(2, 1, 0), Vector3Extensions::Min({3, 1, 1}, {2, 5, 0}));
    EXPECT_FLOAT_EQ(7.0f, Vector3Extensions::MaxComponent({2, 7, 5}));
    EXPECT_EQ(Vector2(2, 3), Vector2Extensions::Abs({-2, 3}));
    EXPECT_EQ(Vector2(2, -1), Vector2Extensions::Div({4, 1}, {2, -1}));
    EXPECT_EQ(Vector2(4, 1), Vector2Extensions::Max({4, -1}, {2, 1}));
    EXPECT_FLOAT_EQ(4.0f, Vector2Extensions::MaxComponent({4, -1}));
    // The integer vector is widened, so the halves survive in a float vector.
    EXPECT_EQ(Vector3(1.5f, -3, 4.5f), Vector3IntExtensions::Multiply({1, -2, 3}, 1.5f));
    // Max and Min take the other operand when a comparison fails (NaN included).
    EXPECT_FLOAT_EQ(2.0f, Vector2Extensions::Max({kNaN, 0}, {2, 1}).x);
}

TEST(VectorExtensions, ValidityAndDirection) {
    // One bad component is enough for the whole vector. Infinity does not count as NaN, and
    // negative infinity counts as infinite.
    EXPECT_TRUE(Vector3Extensions::IsNaN({1, kNaN, 0}));
    EXPECT_FALSE(Vector3Extensions::IsAnyComponentNaN({1, kInf, 0}));
    EXPECT_TRUE(Vector3Extensions::IsInfinity({1, -kInf, 0}));
    EXPECT_TRUE(Vector2Extensions::IsAnyComponentInfinity({kInf, 0}));
    EXPECT_TRUE(Vector2Extensions::IsNaN({0, kNaN}));
    // The results follow the sign of the dot product, with 0 included: perpendicular vectors pass,
    // and so does a zero vector with anything. (1, 0) and (-1, 0.01) give -1 and fail.
    EXPECT_TRUE(Vector2Extensions::IsSameDirection({1, 0}, {0, 1}));
    EXPECT_FALSE(Vector2Extensions::IsSameDirection({1, 0}, {-1, 0.01f}));
    EXPECT_TRUE(Vector2Extensions::IsSameDirection({0, 0}, {-3, 2}));
    EXPECT_FALSE(Vector3Extensions::IsSameDirection({0, 0, 1}, {0, 0.1f, -1}));
    EXPECT_TRUE(Vector3Extensions::IsSameDirection({0, 0, 1}, {5, 0, 0}));
}

TEST(VectorExtensions, ProductsCubesAndRandomValues) {
    // The last list varies fastest, and the order of the result is part of the check. An empty
    // list in either function below empties the whole product.
    const auto product = Vector2Extensions::GetCartesianProduct({1, 2}, {5, 6, 7});
    EXPECT_EQ((std::vector<Vector2>{{1, 5}, {1, 6}, {1, 7}, {2, 5}, {2, 6}, {2, 7}}), product);
    EXPECT_TRUE(Vector2Extensions::GetCartesianProduct({}, {5, 6}).empty());
    EXPECT_TRUE(Vector3Extensions::GetCartesianProduct({1}, {2}, {}).empty());

    // The cube is centred on the origin, so an edge of 2 gives corners at -1 and 1. The z
    // coordinate changes first from one corner to the next.
    const auto cube = Vector3Extensions::GetCubeVertices(2);
    // Stops the test on a wrong size, since the lines below index up to 7.
    ASSERT_EQ(8u, cube.size());
    EXPECT_EQ(Vector3(-1, -1, -1), cube[0]);
    EXPECT_EQ(Vector3(-1, -1, 1), cube[1]);
    EXPECT_EQ(Vector3(1, 1, 1), cube[7]);

    Engine::Random::InitState(11);
    // Separate declarations are evaluated from left to right, which fixes the order of the draws.
    // As arguments of one constructor call in parentheses they could be drawn in another order.
    const float x = Engine::Random::value(), y = Engine::Random::value(), z = Engine::Random::value();
    // The same seed replays the same three values for the function under test.
    Engine::Random::InitState(11);
    EXPECT_EQ(Vector3(x, y, z), Vector3Extensions::GetRandom01());  // drawn x first
    for (int i = 0; i < 100; ++i) {
        const Vector2 r = Vector2Extensions::GetRandom01();
        // Both ends are allowed, so 1 itself is a valid draw.
        ASSERT_TRUE(r.x >= 0 && r.x <= 1 && r.y >= 0 && r.y <= 1);
    }
    EXPECT_EQ(Engine::Vector4(1, 2, 3, 4), Vector2Extensions::ToVector4({1, 2}, 3, 4));
    EXPECT_EQ(Vector3(1, 2, 9), Vector2Extensions::ToVector3({1, 2}, 9));
    EXPECT_EQ(Engine::Vector4(1, 2, 3, 4), Vector3Extensions::ToVector4({1, 2, 3}, 4));
}

TEST(VectorExtensions, InvariantTextAndParsing) {
    // Numbers take a point as decimal sign, up to seven significant digits here, and an exponent
    // for large values such as -1E+08.
    EXPECT_EQ("(1.5, 2)", Vector2Extensions::ToStringInvariant({1.5f, 2}));
    EXPECT_EQ("(0.3333333, -1E+08, 0)", Vector3Extensions::ToInvariantString({1.0f / 3.0f, -1e8f, 0}));

    // Has to exist before the first parse, since it is what collects the warnings.
    Engine::ScopedLogCapture capture;
    // The first argument does not affect the result: the components come from the text, and after
    // a failure the result is zero, not (9, 9, 9).
    EXPECT_EQ(Vector3(1.5f, -2, 300), Vector3Extensions::Parse({9, 9, 9}, "(1.5, -2, 3e2)"));
    // Spaces, a sign before or after the digits and a missing leading zero are accepted without a
    // warning.
    EXPECT_EQ(Vector3(-4, 2, 0.5f), Vector3Extensions::Parse({}, "( 4- , +2 , .5 )"));
    EXPECT_EQ(0u, capture->Count(Engine::LogType::Warning));
    // Empties the log so that the next check can only find a message from its own call.
    capture.log().Clear();
    EXPECT_EQ(Vector3::zero, Vector3Extensions::Parse({9, 9, 9}, "1;2;3"));
    EXPECT_TRUE(capture->Contains(Engine::LogType::Warning, "Cannot parse text: 1;2;3"));

    capture.log().Clear();
    EXPECT_EQ(Vector2Int(3, -4), Vector2IntExtensions::Parse({7, 7}, "(3, -4)"));
    EXPECT_EQ(Vector2Int(300, 5), Vector2IntExtensions::Parse({}, "3e2, (5)"));  // parentheses are taken out first
    EXPECT_EQ(0u, capture->Count(Engine::LogType::Warning));
    // One row for each kind of failure: too many components, a fraction, a word, and a number
    // beyond the integer range.
    for (const char* bad : {"(3, 4, 5)", "(3.5, 1)", "(x, 1)", "(99999999999, 1)"}) {
        capture.log().Clear();
        EXPECT_EQ(Vector2Int::zero, Vector2IntExtensions::Parse({7, 7}, bad)) << bad;
        EXPECT_TRUE(capture->Contains(Engine::LogType::Warning, "Cannot parse text: ")) << bad;
    }
}

// All zeros is the default value but not a valid rotation, while identity is valid and not the
// default. The default test allows a small error, so 1e-7 still counts as zero.
TEST(QuaternionExtensionsTest, ValidityAndDefault) {
    EXPECT_FALSE(QuaternionExtensions::IsValid({0, 0, 0, 0}));
    EXPECT_TRUE(QuaternionExtensions::IsValid({0, 0, 0, 1}));
    EXPECT_FALSE(QuaternionExtensions::IsValid({kNaN, 0, 0, 1}));
    EXPECT_TRUE(QuaternionExtensions::IsAnyComponentNaN({0, 0, kNaN, 1}));
    EXPECT_TRUE(QuaternionExtensions::IsDefault({0, 0, 0, 0}));
    EXPECT_TRUE(QuaternionExtensions::IsDefault({1e-7f, 0, 0, 0}));
    EXPECT_FALSE(QuaternionExtensions::IsDefault(Engine::Quaternion::identity));
}

TEST(BoundsExtensionsTest, ContainmentRandomPointsAndVolume) {
    // Bounds take a centre and a full size, so this box runs from -2 to 2. The first inner box
    // reaches 1 + 1 = 2 and still fits; a width of 2.2 reaches 2.1 and does not.
    const Engine::Bounds box({0, 0, 0}, {4, 4, 4});
    EXPECT_TRUE(BoundsExtensions::Contains(box, Engine::Bounds({1, 1, 1}, {2, 2, 2})));  // touching the faces
    EXPECT_FALSE(BoundsExtensions::Contains(box, Engine::Bounds({1, 1, 1}, {2.2f, 2, 2})));
    EXPECT_FLOAT_EQ(24.0f, BoundsExtensions::GetVolume(Engine::Bounds({5, 5, 5}, {2, 3, 4})));
    Engine::Random::InitState(4);
    // Seeded above, so a failing point would appear again on the next run.
    for (int i = 0; i < 200; ++i) ASSERT_TRUE(box.Contains(BoundsExtensions::GetRandomPoint(box)));
}

TEST(ColorValueExtensions, InvertAndPremultiply) {
    // Each colour channel becomes 255 minus itself, 128 giving 127. The flag decides whether alpha
    // is inverted as well, 200 giving 55.
    EXPECT_EQ(Engine::Color32(0, 255, 127, 200), Color32Extensions::Invert({255, 0, 128, 200}, false));
    EXPECT_EQ(Engine::Color32(0, 255, 127, 55), Color32Extensions::Invert({255, 0, 128, 200}, true));
    EXPECT_EQ(Engine::Color(0.75f, 0, 1, 0.5f), ColorExtensions::Invert({0.25f, 1, 0, 0.5f}, false));
    EXPECT_EQ(Engine::Color(0.75f, 0, 1, 0.25f), ColorExtensions::Invert({0.25f, 1, 0, 0.75f}, true));
    // Only the colour channels are scaled by alpha, 0.2 * 0.5 = 0.1; alpha itself stays 0.5.
    EXPECT_EQ(Engine::Color(0.1f, 0.25f, 0, 0.5f), ColorExtensions::Premultiply({0.2f, 0.5f, 0, 0.5f}));
}

}  // namespace
