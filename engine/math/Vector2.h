// A 2D float vector for screen positions, UV coordinates, grid
// positions on the ground plane and similar. Equality is approximate (the
// squared length of the difference below 1e-10), and normalising a vector
// shorter than 1e-5 gives zero.
#pragma once

#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.h"

namespace Engine {

// The static functions take their vectors by value and return a new one, apart from the in-out
// currentVelocity of SmoothDamp. Normalize, Set, the member Scale and the compound operators
// change the vector in place.
struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    // Squared length under which two vectors are taken as equal.
    static constexpr float kEpsilon = 0.00001f;
    // Angle returns 0 when the product of the two lengths is below this, since the direction of
    // such short vectors is not usable and the division could be by zero.
    static constexpr float kEpsilonNormalSqrt = 1e-15f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    // Component by index (0 = x, 1 = y); any other index throws std::out_of_range.
    constexpr float operator[](int index) const {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            default:
                throw std::out_of_range("Invalid Vector2 index");
        }
    }
    // Returns a reference, so v[1] = 3 writes y.
    constexpr float& operator[](int index) {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            default:
                throw std::out_of_range("Invalid Vector2 index");
        }
    }

    constexpr void Set(float newX, float newY) {
        x = newX;
        y = newY;
    }

    // Saves the square root when lengths are only compared. Components beyond about 1.8e19
    // overflow to infinity when squared, here and in magnitude().
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(x * x + y * y); }
    Vector2 normalized() const;
    void Normalize();

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
    // Compare this with a squared range: to test for a distance of 5, compare with 25.
    static constexpr float SqrDistance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).sqrMagnitude(); }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t);
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta);
    // Unsigned angle between the two, in degrees [0, 180].
    static float Angle(Vector2 from, Vector2 to);
    // Angle from `from` to `to`, positive counter-clockwise, in degrees [-180, 180].
    static float SignedAngle(Vector2 from, Vector2 to);
    // onNormal need not be unit length, since the result is divided by its squared length: (3, 4)
    // onto (2, 0) gives a factor of 6 / 4 = 1.5 and so (3, 0). A nearly zero onNormal gives zero.
    static Vector2 Project(Vector2 vector, Vector2 onNormal);
    static constexpr Vector2 Reflect(Vector2 inDirection, Vector2 inNormal);
    // The vector rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 inDirection) { return {-inDirection.y, inDirection.x}; }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    constexpr void Scale(Vector2 s) {
        x *= s.x;
        y *= s.y;
    }
    // Works per component, so the result can be neither input: the Min of (1, 5) and (3, 2) is (1,
    // 2).
    static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static Vector2 ClampMagnitude(Vector2 vector, float maxLength);
    // Damped spring towards target that never overshoots (see Mathf::SmoothDamp).
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);

    constexpr Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2& operator*=(float d) {
        x *= d;
        y *= d;
        return *this;
    }
    // The divisor is not checked: dividing by 0 gives infinities, or NaN where the component is 0
    // as well.
    constexpr Vector2& operator/=(float d) {
        x /= d;
        y /= d;
        return *this;
    }
    constexpr Vector2& operator*=(Vector2 o) {
        x *= o.x;
        y *= o.y;
        return *this;
    }
    constexpr Vector2& operator/=(Vector2 o) {
        x /= o.x;
        y /= o.y;
        return *this;
    }

    // Declared const here and defined constexpr below the struct, because a class cannot hold a
    // constexpr member of its own type while it is still incomplete.
    static const Vector2 zero;
    static const Vector2 one;
    static const Vector2 up;
    static const Vector2 down;
    static const Vector2 left;
    static const Vector2 right;
    static const Vector2 positiveInfinity;
    static const Vector2 negativeInfinity;
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};
inline constexpr Vector2 Vector2::positiveInfinity{Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector2 Vector2::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity};

constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
constexpr Vector2 operator*(Vector2 a, float d) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator*(float d, Vector2 a) { return {a.x * d, a.y * d}; }
constexpr Vector2 operator/(Vector2 a, float d) { return {a.x / d, a.y / d}; }
// Componentwise product and quotient.
constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
// A zero in b affects only its own axis, which becomes infinite or NaN.
constexpr Vector2 operator/(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
// Both sides are squared, so vectors count as equal when they lie less than 1e-5 apart. This is
// not transitive: a can equal b and b equal c while a and c differ, so it does not suit keys of a
// hash map. Infinite components subtract to NaN, which makes such a vector unequal even to itself.
constexpr bool operator==(Vector2 a, Vector2 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy < Vector2::kEpsilon * Vector2::kEpsilon;
}
constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

// The clamp keeps the result between a and b: from (0, 0) to (10, 20), t = 0.25 gives (2.5, 5) and
// t = 1.5 gives the same as t = 1.
constexpr Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// With t outside 0..1 this extrapolates: from (0, 0) to (10, 20), t = 1.5 gives (15, 30).
constexpr Vector2 Vector2::LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// inNormal must be unit length, because nothing here divides by its length. (1, -1) against (0, 1)
// has a dot of -1 and a factor of 2, giving (1, 1); against (0, 2) the factor is 4 and the result
// (1, 7).
constexpr Vector2 Vector2::Reflect(Vector2 inDirection, Vector2 inNormal) {
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return {factor * inNormal.x + inDirection.x, factor * inNormal.y + inDirection.y};
}

}  // namespace Engine
