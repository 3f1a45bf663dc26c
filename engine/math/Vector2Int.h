// A 2D integer vector, mostly grid coordinates. Equality is
// exact, and std::hash is specialised so it can key a map. Scaling by a
// float is deliberately not offered (it would silently truncate); convert
// with ToVector2() first.
#pragma once

#include <cmath>
#include <cstddef>
#include <functional>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace Engine {

// Conversion to Vector2 has to be written out, and the way back goes through FloorToInt, CeilToInt
// or RoundToInt, so the choice of rounding shows at the call.
struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

    // Component by index (0 = x, 1 = y); any other index throws std::out_of_range.
    constexpr int operator[](int index) const {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            default:
                throw std::out_of_range("Invalid Vector2Int index");
        }
    }
    constexpr int& operator[](int index) {
        switch (index) {
            case 0:
                return x;
            case 1:
                return y;
            default:
                throw std::out_of_range("Invalid Vector2Int index");
        }
    }

    constexpr void Set(int newX, int newY) {
        x = newX;
        y = newY;
    }
    // Computed in int, so the sum must fit. With a 32-bit int, components up to 32767 in size are
    // fine (at most 2147352578), while (32768, 32768) already overflows, which is undefined for
    // signed integers.
    constexpr int sqrMagnitude() const { return x * x + y * y; }
    // The sum is formed in int before the cast, so the limit of sqrMagnitude() holds here as well.
    float magnitude() const { return std::sqrt(static_cast<float>(x * x + y * y)); }
    constexpr Vector2 ToVector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    explicit constexpr operator Vector2() const { return ToVector2(); }

    // Clamps each component into [min, max].
    constexpr void Clamp(Vector2Int min, Vector2Int max) {
        x = Mathf::Clamp(x, min.x, max.x);
        y = Mathf::Clamp(y, min.y, max.y);
    }

    // Converts before squaring, so only the differences have to fit in an int; far-apart cells do
    // not overflow in the squares.
    static float Distance(Vector2Int a, Vector2Int b) {
        const float dx = static_cast<float>(a.x - b.x);
        const float dy = static_cast<float>(a.y - b.y);
        return std::sqrt(dx * dx + dy * dy);
    }
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    // Rounds down on both sides of zero, so -0.5 becomes -1, the cell that holds it; a plain cast
    // would give 0 and merge the cells around the origin.
    static Vector2Int FloorToInt(Vector2 v) { return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)}; }
    static Vector2Int CeilToInt(Vector2 v) { return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)}; }
    static Vector2Int RoundToInt(Vector2 v) { return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)}; }

    constexpr Vector2Int& operator+=(Vector2Int o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2Int& operator-=(Vector2Int o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2Int& operator*=(int d) {
        x *= d;
        y *= d;
        return *this;
    }

    static const Vector2Int zero;
    static const Vector2Int one;
    static const Vector2Int up;
    static const Vector2Int down;
    static const Vector2Int left;
    static const Vector2Int right;
};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
constexpr Vector2Int operator*(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
constexpr Vector2Int operator*(Vector2Int a, int d) { return {a.x * d, a.y * d}; }
constexpr Vector2Int operator*(int d, Vector2Int a) { return {a.x * d, a.y * d}; }
// Integer division, truncating towards zero.
constexpr Vector2Int operator/(Vector2Int a, int d) { return {a.x / d, a.y / d}; }
// Without these deleted overloads v * 0.5f would convert 0.5f to the int 0 and give a zero vector.
// With them it does not compile, and neither does v * 0.5, because a double converts equally well
// to int and to float.
Vector2Int operator*(Vector2Int, float) = delete;
Vector2Int operator*(float, Vector2Int) = delete;
Vector2Int operator/(Vector2Int, float) = delete;
// Must stay exact: hashed containers need equal keys to have equal hashes, and the hash below uses
// every bit of both components.
constexpr bool operator==(Vector2Int a, Vector2Int b) { return a.x == b.x && a.y == b.y; }
constexpr bool operator!=(Vector2Int a, Vector2Int b) { return !(a == b); }

}  // namespace Engine

// Lets std::unordered_map and std::unordered_set take Vector2Int as a key without naming a hasher.
template <>
struct std::hash<Engine::Vector2Int> {
    std::size_t operator()(Engine::Vector2Int v) const noexcept {
        // Going through unsigned keeps a negative value from being sign-extended: where size_t has
        // 64 bits, -1 becomes 0x00000000FFFFFFFF.
        const auto ux = static_cast<std::size_t>(static_cast<unsigned>(v.x));
        const auto uy = static_cast<std::size_t>(static_cast<unsigned>(v.y));
        std::size_t h = ux * 0x9E3779B97F4A7C15ull;
        // x and y enter differently, so (1, 2) and (2, 1) are not bound to collide as they would
        // be under a plain x ^ y. Overflow is harmless here, since unsigned arithmetic wraps by
        // definition.
        h ^= uy + 0x7F4A7C159E3779B9ull + (h << 6) + (h >> 2);
        return h;
    }
};
