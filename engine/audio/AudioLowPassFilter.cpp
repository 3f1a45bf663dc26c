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
    if (m_MadeCutoff == m_Cutoff && m_MadeResonance == m_Resonance && m_MadeRate == sampleRate) return;
    m_MadeCutoff = m_Cutoff;
    m_MadeResonance = m_Resonance;
    m_MadeRate = sampleRate;
    // A resonant two-pole low-pass (the audio cookbook's biquad), kept below half the rate.
    const double cutoff = std::min<double>(m_Cutoff, 0.49 * sampleRate);
    const double w0 = 2.0 * std::numbers::pi * cutoff / sampleRate;
    const double alpha = std::sin(w0) / (2.0 * m_Resonance);
    const double cosine = std::cos(w0);
    const double a0 = 1.0 + alpha;
    m_B0 = static_cast<float>((1.0 - cosine) / 2.0 / a0);
    m_B1 = static_cast<float>((1.0 - cosine) / a0);
    m_B2 = m_B0;
    m_A1 = static_cast<float>(-2.0 * cosine / a0);
    m_A2 = static_cast<float>((1.0 - alpha) / a0);
}

void AudioLowPassFilter::OnAudioFilterRead(std::span<float> data, int channels) {
    if (channels < 1) return;
    UpdateCoefficients(AudioSettings::outputSampleRate());
    const int filtered = std::min(channels, kMaxFilterChannels);
    const std::size_t frames = data.size() / static_cast<std::size_t>(channels);
    for (int c = 0; c < filtered; ++c) {
        auto& [x1, x2, y1, y2] = m_State[static_cast<std::size_t>(c)];
        for (std::size_t i = 0; i < frames; ++i) {
            float& sample = data[i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)];
            const float x = sample;
            float y = m_B0 * x + m_B1 * x1 + m_B2 * x2 - m_A1 * y1 - m_A2 * y2;
            if (std::fabs(y) < 1e-20f) y = 0.0f;  // no denormals in a decaying tail
            x2 = x1;
            x1 = x;
            y2 = y1;
            y1 = y;
            sample = y;
        }
    }
}

}  // namespace Engine
