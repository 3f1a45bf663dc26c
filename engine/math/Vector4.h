// A 4D float vector, used for homogeneous coordinates, matrix rows
// and columns and packed shader-style parameters. Equality is approximate,
// as for the other vectors.
#pragma once

#include <cmath>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Stores four floats and offers the usual vector arithmetic, with w treated as a full fourth
// component in lengths, dot products and comparisons. Smaller vectors widen with zeros unless a w
// is given, and narrowing back is explicit. Most operations are static and return a new value;
// Set, Normalize(), the one-argument Scale and the compound operators change the object in place.
// Near-zero lengths are caught before dividing in Normalize and Project, which then return the
// zero vector.
struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    // Used as a length: Normalize compares it with the magnitude, while operator== squares it to
    // compare with a squared distance.
    static constexpr float kEpsilon = 0.00001f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    // w = 0.
    constexpr Vector4(float x_, float y_, float z_) : x(x_), y(y_), z(z_), w(0.0f) {}
    // From a 3D vector: (v.x, v.y, v.z, 0).
    explicit constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z), w(0.0f) {}
    // From a 3D vector with an explicit w (1 for points).
    constexpr Vector4(Vector3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}
    // From a 2D vector: (v.x, v.y, 0, 0).
    explicit constexpr Vector4(Vector2 v) : x(v.x), y(v.y), z(0.0f), w(0.0f) {}
    // Drops w.
    explicit constexpr operator Vector3() const { return {x, y, z}; }
    // Drops z and w.
    explicit constexpr operator Vector2() const { return {x, y}; }

    // Component by index (0..3 = x, y, z, w); any other index throws std::out_of_range.
    constexpr float operator[](int index) const {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            case 3:
                return w;
            default:
                throw std::out_of_range("Invalid Vector4 index");
        }
    }
    // The reference lets a caller replace one component chosen at run time, such as value[3] =
    // 0.5f for w.
    constexpr float& operator[](int index) {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            case 3:
                return w;
            default:
                throw std::out_of_range("Invalid Vector4 index");
        }
    }

    constexpr void Set(float newX, float newY, float newZ, float newW) {
        x = newX;
        y = newY;
        z = newZ;
        w = newW;
    }

    constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector4 normalized() const { return Normalize(*this); }
    // Overwrites this vector using the static overload, whereas normalized() leaves it alone and
    // returns a copy.
    void Normalize() { *this = Normalize(*this); }
    static Vector4 Normalize(Vector4 v) {
        const float mag = v.magnitude();
        // (0, 3, 0, 4) has magnitude 5 and becomes (0, 0.6, 0, 0.8). A magnitude at or below
        // kEpsilon gives zero instead of magnified rounding noise, and so does NaN, since its
        // comparison is false.
        if (mag > kEpsilon) return {v.x / mag, v.y / mag, v.z / mag, v.w / mag};
        return {};
    }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) {
        return Vector4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
    }
    // A t outside 0..1 extrapolates: from 2 to 6 with t = 1.5 gives 8. Lerp limits t first and
    // would stop at 6.
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    }
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        const Vector4 d{target.x - current.x, target.y - current.y, target.z - current.z, target.w - current.w};
        const float sq = d.sqrMagnitude();
        // Returning target itself makes arrival exact, and the sq == 0 test prevents a division by
        // zero below. The sign test is needed because squaring hides a negative delta, which must
        // not count as arrival.
        if (sq == 0.0f || (maxDistanceDelta >= 0.0f && sq <= maxDistanceDelta * maxDistanceDelta)) return target;
        // From the origin to (3, 0, 4, 0) sq is 25; a delta of 2 gives s = 0.4 and the point (1.2,
        // 0, 1.6, 0). A delta of -2 gives s = -0.4 and moves away from the target.
        const float s = maxDistanceDelta / std::sqrt(sq);
        return {current.x + d.x * s, current.y + d.y * s, current.z + d.z * s, current.w + d.w * s};
    }
    static Vector4 Project(Vector4 a, Vector4 b) {
        const float sq = Dot(b, b);
        if (sq < Mathf::Epsilon) return {};
        // Dividing by the squared length means b need not be normalised: projecting (2, 3, 0, 0)
        // onto (4, 0, 0, 0) gives s = 8 / 16 and the result (2, 0, 0, 0).
        const float s = Dot(a, b) / sq;
        return {b.x * s, b.y * s, b.z * s, b.w * s};
    }
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
    constexpr void Scale(Vector4 s) {
        x *= s.x;
        y *= s.y;
        z *= s.z;
        w *= s.w;
    }
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }

    constexpr Vector4& operator+=(Vector4 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    constexpr Vector4& operator-=(Vector4 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    constexpr Vector4& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        w *= d;
        return *this;
    }
    // Divides each component rather than multiplying by 1 / d, so the result matches operator/
    // exactly. A zero d produces infinities or NaN, not an exception.
    constexpr Vector4& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        w /= d;
        return *this;
    }

    static const Vector4 zero;
    static const Vector4 one;
    static const Vector4 positiveInfinity;
    static const Vector4 negativeInfinity;
};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Vector4 Vector4::positiveInfinity{Mathf::Infinity, Mathf::Infinity, Mathf::Infinity, Mathf::Infinity};
inline constexpr Vector4 Vector4::negativeInfinity{Mathf::NegativeInfinity, Mathf::NegativeInfinity,
                                                   Mathf::NegativeInfinity, Mathf::NegativeInfinity};

constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
constexpr Vector4 operator*(Vector4 a, float d) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator*(float d, Vector4 a) { return {a.x * d, a.y * d, a.z * d, a.w * d}; }
constexpr Vector4 operator/(Vector4 a, float d) { return {a.x / d, a.y / d, a.z / d, a.w / d}; }
constexpr bool operator==(Vector4 a, Vector4 b) {
    // Compares squared distance and so needs no square root. The relation is not transitive: x
    // values 0, 0.000006 and 0.000012 match their neighbours, but the first and last differ. A NaN
    // component makes the vectors unequal.
    const Vector4 d = a - b;
    return d.sqrMagnitude() < Vector4::kEpsilon * Vector4::kEpsilon;
}
constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

}  // namespace Engine
