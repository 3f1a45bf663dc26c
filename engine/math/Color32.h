// An RGBA colour in bytes, as stored in pixel buffers. Converting
// from Color clamps each channel to [0, 1] and rounds channel * 255 to the
// nearest byte; converting back divides by 255.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"

namespace Engine {

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    explicit Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}
    constexpr operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

    // Channel by index (0..3 = r, g, b, a); any other index throws std::out_of_range.
    constexpr std::uint8_t operator[](int index) const {
        switch (index) {
            case 0:
                return r;
            case 1:
                return g;
            case 2:
                return b;
            case 3:
                return a;
            default:
                throw std::out_of_range("Invalid Color32 index");
        }
    }
    constexpr std::uint8_t& operator[](int index) {
        switch (index) {
            case 0:
                return r;
            case 1:
                return g;
            case 2:
                return b;
            case 3:
                return a;
            default:
                throw std::out_of_range("Invalid Color32 index");
        }
    }

    // Channel by channel, truncating towards the first colour's side.
    static constexpr Color32 LerpUnclamped(Color32 x, Color32 y, float t) {
        return {Mix(x.r, y.r, t), Mix(x.g, y.g, t), Mix(x.b, y.b, t), Mix(x.a, y.a, t)};
    }
    static constexpr Color32 Lerp(Color32 x, Color32 y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

    static std::uint8_t ToByte(float channel) {
        const float c = Mathf::Clamp01(channel);
        if (!(c >= 0.0f)) return 0;  // NaN
        return static_cast<std::uint8_t>(Mathf::Round(c * 255.0f));
    }

private:
    static constexpr std::uint8_t Mix(std::uint8_t from, std::uint8_t to, float t) {
        const float v = static_cast<float>(from) + static_cast<float>(to - from) * t;
        if (!(v >= 0.0f)) return 0;  // below zero or NaN
        return static_cast<std::uint8_t>(static_cast<int>(Mathf::Min(v, 255.0f)));
    }
};

constexpr bool operator==(Color32 x, Color32 y) { return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a; }
constexpr bool operator!=(Color32 x, Color32 y) { return !(x == y); }

}  // namespace Engine
