/*
 * Compares values within a tolerance and returns an AssertionResult, so EXPECT_TRUE prints the
 * actual numbers on failure. The Vector2 and Color overloads convert and pass on to the Vector3
 * and Vector4 ones, and rotations are compared by what they do to vectors.
 */
#pragma once
// Comparison helpers shared by the maths tests.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace Engine::Testing {

// The tolerance is absolute and applies to each component, so large values may need a wider one. A
// NaN makes the comparison false and therefore fails, even against another NaN.
inline ::testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
                                         << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Both sides are widened in the same way, so the added component cannot cause a difference.
// Failure messages show three numbers.
inline ::testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tolerance = 1e-5f) {
    return Near(Vector3(actual), Vector3(expected), tolerance);
}

inline ::testing::AssertionResult Near(Vector4 actual, Vector4 expected, float tolerance = 1e-5f) {
    if (std::fabs(actual.x - expected.x) <= tolerance && std::fabs(actual.y - expected.y) <= tolerance &&
        std::fabs(actual.z - expected.z) <= tolerance && std::fabs(actual.w - expected.w) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ", " << actual.w
                                         << ") vs (" << expected.x << ", " << expected.y << ", " << expected.z << ", "
                                         << expected.w << ")";
}

// Alpha takes part in the comparison as the fourth component.
inline ::testing::AssertionResult Near(Color actual, Color expected, float tolerance = 1e-5f) {
    return Near(Vector4(actual), Vector4(expected), tolerance);
}

// Same rotation: both turn the three axes to the same place.
inline ::testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float tolerance = 1e-4f) {
    // Comparing components would reject q against -q, although both describe the same rotation.
    // Rotated axes avoid that, and three of them fix the rotation completely.
    for (Vector3 axis : {Vector3::right, Vector3::up, Vector3::forward}) {
        auto r = Near(actual * axis, expected * axis, tolerance);
        // Stops at the first axis that differs and adds it to the message from Near.
        if (!r) return r << " for axis (" << axis.x << ", " << axis.y << ", " << axis.z << ")";
    }
    return ::testing::AssertionSuccess();
}

// Angles equal modulo 360.
inline ::testing::AssertionResult SameAngle(float actual, float expected, float tolerance) {
    // The signed difference goes the short way round, so 350 and -10 count as equal.
    const float d = Mathf::DeltaAngle(actual, expected);
    if (std::fabs(d) <= tolerance) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " vs " << expected << " (off by " << d << ")";
}

}  // namespace Engine::Testing
