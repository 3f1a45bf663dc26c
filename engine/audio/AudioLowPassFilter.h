// A low-pass filter beside an audio source: a two-pole resonant filter
// (cutoff 10 to 22,000 Hz, resonance Q 1 to 10) applied to the source's
// sound while the component is enabled. Its state carries from block to
// block, so the filtered signal runs on without clicks.
#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/audio/IAudioFilter.h"

namespace Engine {

class AudioLowPassFilter final : public Behaviour, public IAudioFilter {
public:
    static constexpr float kMinCutoff = 10.0f;
    static constexpr float kMaxCutoff = 22000.0f;
    static constexpr float kMinResonance = 1.0f;
    static constexpr float kMaxResonance = 10.0f;

    float cutoffFrequency() const { return m_Cutoff; }
    /// Clamped to 10..22000 Hz (and below half the output rate when filtering); NaN refused.
    void setCutoffFrequency(float hertz);
    float lowpassResonanceQ() const { return m_Resonance; }
    /// Clamped to 1..10; NaN refused.
    void setLowpassResonanceQ(float q);

    void OnAudioFilterRead(std::span<float> data, int channels) override;

private:
    void UpdateCoefficients(int sampleRate);

    float m_Cutoff = 5000.0f;
    float m_Resonance = 1.0f;
    // Biquad coefficients for the cutoff, resonance and rate they were made for.
    float m_B0 = 1.0f, m_B1 = 0.0f, m_B2 = 0.0f, m_A1 = 0.0f, m_A2 = 0.0f;
    float m_MadeCutoff = -1.0f, m_MadeResonance = -1.0f;
    int m_MadeRate = 0;
    // Per channel: the last two inputs and outputs.
    static constexpr int kMaxFilterChannels = 8;
    std::array<std::array<float, 4>, kMaxFilterChannels> m_State{};
};

}  // namespace Engine
