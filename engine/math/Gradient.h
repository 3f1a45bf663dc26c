// A colour over normalised time [0, 1], from up to eight colour
// keys and eight alpha keys. Blend mode interpolates between neighbouring
// keys; Fixed mode takes the first key at or after the time. A new gradient
// is opaque white.
#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace Engine {

enum class GradientMode { Blend = 0, Fixed = 1 };

const char* ToString(GradientMode mode);

struct GradientColorKey {
    Color color = Color::white;
    float time = 0.0f;

    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(Color color_, float time_) : color(color_), time(time_) {}
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;

    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float alpha_, float time_) : alpha(alpha_), time(time_) {}
};

class Gradient {
public:
    // Most keys of each kind; further keys are dropped.
    static constexpr int kMaxKeys = 8;

    Gradient();

    // The colour at `time` (clamped to [0, 1]); rgb from the colour keys, a from the alpha keys.
    Color Evaluate(float time) const;

    // Replaces both key sets. Only the first kMaxKeys of each are kept; times are clamped
    // to [0, 1] and the keys sorted by time. An empty set means opaque white.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return m_ColorKeys; }
    void SetColorKeys(std::vector<GradientColorKey> keys);
    const std::vector<GradientAlphaKey>& alphaKeys() const { return m_AlphaKeys; }
    void SetAlphaKeys(std::vector<GradientAlphaKey> keys);

    GradientMode mode = GradientMode::Blend;

private:
    std::vector<GradientColorKey> m_ColorKeys;
    std::vector<GradientAlphaKey> m_AlphaKeys;
};

}  // namespace Engine
