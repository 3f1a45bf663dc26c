/*
 * Stores colour and alpha keys as two separate sorted lists and samples them at a time in 0..1.
 * Every setter passes its list through Prepare, which establishes the limits and order that the
 * binary search in Sample depends on. Evaluate then runs Sample once per list, with the same time
 * and mode, and joins the results into one colour.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace Engine {

namespace {

// Cuts the list before sorting, so the survivors are the first eight as passed in, not the eight
// earliest. NaN times become 0 because the sort's comparison needs a consistent order. The stable
// sort keeps keys with equal times in the caller's order, which decides the two sides of a hard
// step.
template <typename Key>
void Prepare(std::vector<Key>& keys) {
    if (keys.size() > static_cast<std::size_t>(Gradient::kMaxKeys)) keys.resize(Gradient::kMaxKeys);
    for (Key& k : keys) k.time = std::isnan(k.time) ? 0.0f : Mathf::Clamp01(k.time);
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

// The keys' value at t: before the first key its value, after the last key its value, in
// between the first key at or after t (Fixed) or a blend with the key before it (Blend).
template <typename Key, typename Value, typename Get, typename Mix>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get, Mix mix) {
    if (keys.empty()) return fallback;
    const auto it = std::lower_bound(keys.begin(), keys.end(), t, [](const Key& k, float v) { return k.time < v; });
    // This must come before any use of *it, since end() cannot be dereferenced.
    if (it == keys.end()) return get(keys.back());
    if (it == keys.begin() || mode == GradientMode::Fixed) return get(*it);
    const Key& k0 = *(it - 1);
    const Key& k1 = *it;
    const float span = k1.time - k0.time;
    // Here k0.time < t <= k1.time, so f lies above 0 and reaches 1 at k1. Keys at 0.2 and 0.6 with
    // t = 0.3 give f = 0.25.
    const float f = span > 0.0f ? (t - k0.time) / span : 1.0f;
    return mix(get(k0), get(k1), f);
}

}  // namespace

const char* ToString(GradientMode mode) {
    switch (mode) {
        case GradientMode::Blend:
            return "Blend";
        case GradientMode::Fixed:
            return "Fixed";
    }
    return "Unknown";
}

Gradient::Gradient()
    : m_ColorKeys{GradientColorKey(Color::white, 0.0f), GradientColorKey(Color::white, 1.0f)},
      m_AlphaKeys{GradientAlphaKey(1.0f, 0.0f), GradientAlphaKey(1.0f, 1.0f)} {}

Color Gradient::Evaluate(float time) const {
    // Clamp01 lets NaN through, so it is replaced by the start time first.
    const float t = std::isnan(time) ? 0.0f : Mathf::Clamp01(time);
    Color c = Sample(
        m_ColorKeys, t, mode, Color::white, [](const GradientColorKey& k) { return k.color; },
        [](Color a, Color b, float f) { return Color::LerpUnclamped(a, b, f); });
    // Overwrites whatever alpha the colour keys carried; only the alpha keys count.
    c.a = Sample(
        m_AlphaKeys, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; },
        [](float a, float b, float f) { return a + (b - a) * f; });
    return c;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    SetColorKeys(std::move(colorKeys));
    SetAlphaKeys(std::move(alphaKeys));
}

// The list is taken by value, so Prepare can trim and sort it without touching the caller's copy.
void Gradient::SetColorKeys(std::vector<GradientColorKey> keys) {
    Prepare(keys);
    m_ColorKeys = std::move(keys);
}

void Gradient::SetAlphaKeys(std::vector<GradientAlphaKey> keys) {
    Prepare(keys);
    m_AlphaKeys = std::move(keys);
}

}  // namespace Engine
