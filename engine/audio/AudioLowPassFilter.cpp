/*
 * Filters samples in place, with one set of coefficients for the filtered channels and a separate
 * history for each. The setters only store clamped values; OnAudioFilterRead has them turned into
 * coefficients at the start of the next block. A change therefore takes hold between blocks, and
 * the history runs on through it.
 */
#include "engine/audio/AudioLowPassFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Debug.h"
#include "engine/audio/AudioSettings.h"

namespace Engine {

void AudioLowPassFilter::setCutoffFrequency(float hertz) {
    if (!std::isfinite(hertz)) {
        Debug::LogError(Tamsel::Format("AudioLowPassFilter '{0}': a cutoff of {1} Hz is refused.", name(), hertz));
        return;
    }
    m_Cutoff = std::clamp(hertz, kMinCutoff, kMaxCutoff);
}

void AudioLowPassFilter::setLowpassResonanceQ(float q) {
    if (!std::isfinite(q)) {
        Debug::LogError(Tamsel::Format("AudioLowPassFilter '{0}': a resonance of {1} is refused.", name(), q));
        return;
    }
    m_Resonance = std::clamp(q, kMinResonance, kMaxResonance);
}

void AudioLowPassFilter::UpdateCoefficients(int sampleRate) {
    // The sine and the divisions are redone only when a setting or the rate has changed. The
    // initial -1 matches no allowed cutoff, so the first block computes them.
    if (m_MadeCutoff == m_Cutoff && m_MadeResonance == m_Resonance && m_MadeRate == sampleRate) return;
    m_MadeCutoff = m_Cutoff;
    m_MadeResonance = m_Resonance;
    m_MadeRate = sampleRate;
    // A resonant two-pole low-pass (the audio cookbook's biquad), kept below half the rate.
    const double cutoff = std::min<double>(m_Cutoff, 0.49 * sampleRate);
    // The cutoff as an angle per sample: 5000 Hz at 48,000 Hz gives about 0.654. The cap keeps it
    // under pi, where the sine, and so alpha, stays positive.
    const double w0 = 2.0 * std::numbers::pi * cutoff / sampleRate;
    const double alpha = std::sin(w0) / (2.0 * m_Resonance);
    const double cosine = std::cos(w0);
    const double a0 = 1.0 + alpha;
    // Dividing by a0 here spares the sample loop a division.
    m_B0 = static_cast<float>((1.0 - cosine) / 2.0 / a0);
    m_B1 = static_cast<float>((1.0 - cosine) / a0);
    m_B2 = m_B0;
    m_A1 = static_cast<float>(-2.0 * cosine / a0);
    m_A2 = static_cast<float>((1.0 - alpha) / a0);
}

void AudioLowPassFilter::OnAudioFilterRead(std::span<float> data, int channels) {
    if (channels < 1) return;
    UpdateCoefficients(AudioSettings::outputSampleRate());
    const float b0 = m_B0, b1 = m_B1, b2 = m_B2, a1 = m_A1, a2 = m_A2;
    const std::size_t stride = static_cast<std::size_t>(channels);
    const std::size_t frames = data.size() / stride;
    // Two channels at a time: their recursions are independent, so they overlap.
    for (int c = 0; c < std::min(channels, kMaxFilterChannels); c += 2) {
        // Three channels take two rounds, 0 with 1 and then 2 alone. Channels past the eighth have
        // no state and pass unfiltered.
        const bool pair = c + 1 < std::min(channels, kMaxFilterChannels);
        auto& left = m_State[static_cast<std::size_t>(c)];
        // A lone channel has no partner: right then names the same state as left, and nothing is
        // written back through it.
        auto& right = m_State[static_cast<std::size_t>(pair ? c + 1 : c)];
        float lx1 = left[0], lx2 = left[1], ly1 = left[2], ly2 = left[3];
        float rx1 = right[0], rx2 = right[1], ry1 = right[2], ry2 = right[3];
        float* at = data.data() + c;
        for (std::size_t i = 0; i < frames; ++i, at += stride) {
            const float lx = at[0];
            const float ly = b0 * lx + b1 * lx1 + b2 * lx2 - a1 * ly1 - a2 * ly2;
            lx2 = lx1, lx1 = lx, ly2 = ly1, ly1 = ly;
            at[0] = ly;
            if (pair) {
                const float rx = at[1];
                const float ry = b0 * rx + b1 * rx1 + b2 * rx2 - a1 * ry1 - a2 * ry2;
                rx2 = rx1, rx1 = rx, ry2 = ry1, ry1 = ry;
                at[1] = ry;
            }
        }
        // A decaying tail ends at zero rather than in denormals.
        auto settle = [](float& value) {
            if (std::fabs(value) < 1e-20f) value = 0.0f;
        };
        for (float* value : {&lx1, &lx2, &ly1, &ly2, &rx1, &rx2, &ry1, &ry2}) settle(*value);
        left = {lx1, lx2, ly1, ly2};
        if (pair) right = {rx1, rx2, ry1, ry2};
    }
}

}  // namespace Engine
