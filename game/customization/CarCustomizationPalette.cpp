/*
 * Converts between colour keys, ramp values and colours, all from one ordered key table. A key's
 * index fixes its ramp value, so reordering or inserting keys changes the ramp of every key after
 * that point.
 */
#include "game/customization/CarCustomizationPalette.h"

#include <array>
#include <cmath>

namespace Tamsel::Racing {

namespace {

/// The palette in ramp order: 0.50 first, 1.00 last.
constexpr std::array<std::string_view, 26> kKeys = {
    "00B9FF", "0084D0", "00589A", "0E2C51", "015D74", "007F96", "00B5C3", "00EDFF", "821524",
    "D80011", "FF7800", "FFDD00", "C19447", "086426", "229236", "80C11F", "C6FF00", "41285F",
    "613E93", "9B248E", "F8559A", "FF41E6", "323E48", "7A848B", "C1C4C7", "FFFFFF"};

/// The single-precision value nearest to 0.50 + 0.02 x index (0.52 as 0.52f).
float RampOf(std::size_t index) { return static_cast<float>(static_cast<double>(50 + 2 * index) / 100.0); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

const std::map<std::string, float, std::less<>>& CarCustomizationPalette::ColorToRamp() {
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const std::map<std::string, float, std::less<>> table = [] {
        std::map<std::string, float, std::less<>> t;
        for (std::size_t i = 0; i < kKeys.size(); ++i) t.emplace(std::string(kKeys[i]), RampOf(i));
        return t;
    }();
    return table;
}

Engine::Color CarCustomizationPalette::KeyToColor(std::string_view key) {
    if (key.size() != 6) return Engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
    float channels[3];
    for (int c = 0; c < 3; ++c) {
        const int high = HexDigit(key[static_cast<std::size_t>(2 * c)]);
        const int low = HexDigit(key[static_cast<std::size_t>(2 * c + 1)]);
        if (high < 0 || low < 0) return Engine::Color(0.0f, 0.0f, 0.0f, 1.0f);
        // Two hex digits make one channel: "FF7800" gives 255, 120 and 0, so 1.0, about 0.47 and
        // 0.0.
        channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Engine::Color(channels[0], channels[1], channels[2], 1.0f);
}

Engine::Color CarCustomizationPalette::RampToColor(float ramp) {
    // Rounding absorbs float error: 0.70 gives step 10, which is "FF7800".
    const float step = std::round((ramp - 0.5f) / 0.02f);
    // The negated test also sends NaN to the first colour. Together with the upper bound below, it
    // keeps the cast to an index in range.
    if (!(step > 0.0f)) return KeyToColor(kKeys[0]);
    if (step >= static_cast<float>(kKeys.size() - 1)) return KeyToColor(kKeys.back());
    return KeyToColor(kKeys[static_cast<std::size_t>(step)]);
}

}  // namespace Tamsel::Racing
