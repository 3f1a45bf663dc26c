/*
 * Adjusts lightness and saturation by a round trip through HSL, and turns colours into text and
 * back. The adjusters pair a helper that replaces one HSL channel with Lower or Raise; the Color32
 * overloads convert and reuse the float versions. The text readers build a colour only after their
 * input has passed its checks, and otherwise log and return a fixed colour.
 */
#include "framework/core/colors/ColorExtensions.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/math/Mathf.h"
#include "framework/core/colors/HSLColor.h"
#include "framework/core/extensions/AnyNumberText.h"
#include "framework/core/json/NumberText.h"

namespace Tamsel::Colors {

namespace {

std::string_view Trim(std::string_view text) {
    while (!text.empty() && NumberText::IsWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && NumberText::IsWhite(text.back())) text.remove_suffix(1);
    return text;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// One channel from two characters; blanks around the digits are allowed.
bool ReadHexPair(std::string_view pair, int& value) {
    // Each digit moves the earlier one up by 16: "8F" gives 8, then 8 * 16 + 15 = 143. Trimming
    // lets " F" read as 15, while two blanks are refused. After a bad digit `value` may hold a
    // partial result, so it counts only when true is returned.
    pair = Trim(pair);
    if (pair.empty()) return false;
    value = 0;
    for (char c : pair) {
        const int digit = HexDigit(c);
        if (digit < 0) return false;
        value = value * 16 + digit;
    }
    return true;
}

// `change` gets the current lightness and the amount and returns the new lightness. Alpha passes
// through HSLColor too, which clamps it to 0..1.
Engine::Color WithLightness(Engine::Color color, float (*change)(float, float), float amount) {
    HSLColor hsl(color);
    hsl.SetL(change(hsl.L(), amount));
    return hsl.ToRGBA();
}

Engine::Color WithSaturation(Engine::Color color, float (*change)(float, float), float amount) {
    HSLColor hsl(color);
    hsl.SetS(change(hsl.S(), amount));
    return hsl.ToRGBA();
}

// Takes away a share of the value: 0.8 lowered by 0.25 is 0.6. The clamp matters for amounts
// outside 0..1.
float Lower(float value, float amount) { return Engine::Mathf::Clamp01(value - value * amount); }
// Closes a share of the gap to 1: 0.6 raised by 0.25 is 0.7.
float Raise(float value, float amount) { return Engine::Mathf::Clamp01(value + (1.0f - value) * amount); }

}  // namespace

Engine::Color ColorExtensions::ToLuminosity(Engine::Color color) {
    const float v = 0.21f * color.r + 0.71f * color.g + 0.07f * color.b;
    return {v, v, v, color.a};
}

Engine::Color ColorExtensions::Darken(Engine::Color color, float amount) {
    return WithLightness(color, &Lower, amount);
}
Engine::Color ColorExtensions::Lighten(Engine::Color color, float amount) {
    return WithLightness(color, &Raise, amount);
}
Engine::Color ColorExtensions::Desaturate(Engine::Color color, float amount) {
    return WithSaturation(color, &Lower, amount);
}
Engine::Color ColorExtensions::Saturate(Engine::Color color, float amount) {
    return WithSaturation(color, &Raise, amount);
}

Engine::Color32 ColorExtensions::Darken(Engine::Color32 color, float amount) {
    // The cast selects the float overload; without it this function would call itself without end.
    return Engine::Color32(Darken(static_cast<Engine::Color>(color), amount));
}

Engine::Color32 ColorExtensions::Lighten(Engine::Color32 color, float amount) {
    return Engine::Color32(Lighten(static_cast<Engine::Color>(color), amount));
}

Engine::Color ColorExtensions::Parse(Engine::Color /*color*/, std::string_view colorString) {
    const std::size_t open = colorString.find('(');
    // At least one character must follow the bracket, because the last one is cut off as the
    // closing one; this also keeps the unsigned length below from wrapping under zero.
    if (open != std::string_view::npos && colorString.size() >= 2 && open + 1 <= colorString.size() - 1) {
        const std::string_view inner = colorString.substr(open + 1, colorString.size() - 1 - (open + 1));
        std::vector<std::string_view> pieces;
        std::size_t start = 0;
        while (true) {
            const std::size_t comma = inner.find(',', start);
            pieces.push_back(
                Trim(inner.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
            if (comma == std::string_view::npos) break;
            start = comma + 1;
        }
        float channels[4] = {};
        // Exactly four pieces are required, so "RGB(1, 0, 0)" fails. The loop stops at the first
        // bad number.
        bool ok = pieces.size() == 4;
        for (std::size_t i = 0; ok && i < 4; ++i) ok = Extensions::AnyNumberText::TryParseFloat(pieces[i], channels[i]);
        if (ok) return {channels[0], channels[1], channels[2], channels[3]};
    }
    Engine::Debug::LogWarning("Invalid color from parsing: " + std::string(colorString) + " returning white instead.");
    return Engine::Color::white;
}

Engine::Color ColorExtensions::FromHex(std::string_view hex, float alpha) {
    if (hex.size() != 6) {
        Engine::Debug::LogError("ColorExtensions FromHex: string passed in is not 6 characters long!");
        return {0.0f, 0.0f, 0.0f, 0.0f};
    }
    int r = 0, g = 0, b = 0;
    if (!ReadHexPair(hex.substr(0, 2), r) || !ReadHexPair(hex.substr(2, 2), g) || !ReadHexPair(hex.substr(4, 2), b)) {
        Engine::Debug::LogError("ColorExtensions FromHex: string passed in is not hexadecimal: " + std::string(hex));
        return {0.0f, 0.0f, 0.0f, 0.0f};
    }
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, alpha};
}

std::string ColorExtensions::ToHex(Engine::Color color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(6);
    for (float channel : {color.r, color.g, color.b}) {
        const float scaled = channel * 255.0f;
        // NaN is tested first because converting it to int is undefined. The cast truncates: 0.5
        // gives 127.5, then 127, written as "7F".
        int value = std::isnan(scaled) ? 0 : static_cast<int>(Engine::Mathf::Clamp(scaled, 0.0f, 255.0f));
        out += kDigits[value / 16];
        out += kDigits[value % 16];
    }
    return out;
}

}  // namespace Tamsel::Colors
