// A 3D integer vector, for grid cells in space. Equality is
// exact, and std::hash is specialised so it can key a map. Scaling by a
// float is deliberately not offered (it would silently truncate); convert
// with ToVector3() first.
#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"

namespace Engine {

// Holds three ints as a cell position or step, with arithmetic, comparison and hashing that stay
// in integers. Conversion to Vector3 is explicit, while FloorToInt, CeilToInt and RoundToInt bring
// a Vector3 back by a named rounding rule. Lengths and distances leave as floats. Exact equality
// and the hash at the end work on the same three components, so equal vectors land in the same
// bucket.
struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    // (v.x, v.y, 0).
    explicit constexpr Vector3Int(Vector2Int v) : x(v.x), y(v.y), z(0) {}

    // Component by index (0 = x, 1 = y, 2 = z); any other index throws std::out_of_range.
    constexpr int operator[](int index) const {
        // Since this is constexpr, an out-of-range index in a constant expression fails to
        // compile; at run time it throws.
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            default:
                throw std::out_of_range("Invalid Vector3Int index");
        }
    }
    // Returns a reference, so v[1] = 5 writes y directly.
    constexpr int& operator[](int index) {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            case 2:
                return z;
            default:
                throw std::out_of_range("Invalid Vector3Int index");
        }
    }

    constexpr void Set(int newX, int newY, int newZ) {
        x = newX;
        y = newY;
        z = newZ;
    }
    // The sum is formed in int and must fit there: with a 32-bit int, a lone component of 46340
    // gives 2147395600, just under the limit of 2147483647. magnitude() forms the same int sum
    // before it converts to float.
    constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(static_cast<float>(x * x + y * y + z * z)); }
    // A float holds integers exactly up to 16777216 in magnitude; larger components may be
    // rounded.
    constexpr Vector3 ToVector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    explicit constexpr operator Vector3() const { return ToVector3(); }
    // Drops z.
    explicit constexpr operator Vector2Int() const { return {x, y}; }

    // Clamps each component into [min, max].
    constexpr void Clamp(Vector3Int min, Vector3Int max) {
        // Each axis is limited on its own, so min must not exceed max on any axis.
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
        z = Mathf::Clamp(z, min.z, max.z);
    }

    static float Distance(Vector3Int a, Vector3Int b) {
        // The subtraction happens in int before the cast, so neighbouring cells far from the
        // origin keep their exact difference: 16777217 - 16777216 is 1, while casting first would
        // give 0. The squares are then summed in float: (1, 2, 3) to (4, 6, 3) gives 9 + 16 + 0, a
        // distance of 5.
        const float dx = static_cast<float>(a.x - b.x);
        const float dy = static_cast<float>(a.y - b.y);
        const float dz = static_cast<float>(a.z - b.z);
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
    // Works per axis, so the result may equal neither input: (1, 5, 2) and (3, 4, 2) give (1, 4,
    // 2). With Max it yields the two corners of the box around both cells.
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3Int FloorToInt(Vector3 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
    static Vector3Int RoundToInt(Vector3 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }

    constexpr Vector3Int& operator+=(Vector3Int o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3Int& operator-=(Vector3Int o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3Int& operator*=(int d) {
        x *= d;
        y *= d;
        z *= d;
        return *this;
    }

    // Only declared here, because the struct is still incomplete inside its own body; the
    // constexpr definitions follow it.
    static const Vector3Int zero;
    static const Vector3Int one;
    static const Vector3Int up;
    static const Vector3Int down;
    static const Vector3Int left;
    static const Vector3Int right;
    static const Vector3Int forward;
    static const Vector3Int back;
};

// Being inline, these definitions can sit in a header included by many sources. Up is +y, right is
// +x and forward is +z.
inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
constexpr Vector3Int operator-(Vector3Int a) { return {-a.x, -a.y, -a.z}; }
constexpr Vector3Int operator*(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
constexpr Vector3Int operator*(Vector3Int a, int d) { return {a.x * d, a.y * d, a.z * d}; }
constexpr Vector3Int operator*(int d, Vector3Int a) { return {a.x * d, a.y * d, a.z * d}; }
// Integer division, truncating towards zero.
constexpr Vector3Int operator/(Vector3Int a, int d) { return {a.x / d, a.y / d, a.z / d}; }
// Without these deleted overloads a float would convert silently to int, so v * 0.5f would become
// v * 0. As exact matches they win overload resolution and stop the build instead.
Vector3Int operator*(Vector3Int, float) = delete;
Vector3Int operator*(float, Vector3Int) = delete;
Vector3Int operator/(Vector3Int, float) = delete;
constexpr bool operator==(Vector3Int a, Vector3Int b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
constexpr bool operator!=(Vector3Int a, Vector3Int b) { return !(a == b); }

}  // namespace Engine

template <>
struct std::hash<Engine::Vector3Int> {
    std::size_t operator()(Engine::Vector3Int v) const noexcept {
        // Going through unsigned keeps a negative component to its own bits: with a 32-bit int, -1
        // becomes 4294967295 rather than being sign-extended across a 64-bit size_t.
        std::size_t h = static_cast<std::size_t>(static_cast<unsigned>(v.x)) * 0x9E3779B97F4A7C15ull;
        // The shifted h feeds the earlier components into this step, so the order of the axes
        // matters and swapped coordinates are mixed differently. The added constant moves h away
        // from 0 even when x and y are both 0.
        h ^= static_cast<std::size_t>(static_cast<unsigned>(v.y)) + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
        h ^= static_cast<std::size_t>(static_cast<unsigned>(v.z)) + 0x94D049BB133111EBull + (h << 6) + (h >> 2);
        return h;
    }
};
