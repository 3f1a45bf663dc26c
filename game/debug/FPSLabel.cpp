#include "game/debug/FPSLabel.h"

#include <numeric>

#include "engine/PlayerPrefs.h"
#include "engine/Time.h"

namespace Tamsel::Racing {

FPSLabel::FPSLabel() {
    m_FrameTimes.fill(0.01f);
    m_Enabled = Engine::PlayerPrefs::GetInt(ENABLED_PREF_KEY, 0) > 0;
}

void FPSLabel::Update() { AddFrameTime(Engine::Time::deltaTime()); }

void FPSLabel::AddFrameTime(float seconds) {
    m_FrameTimes[m_Next] = seconds;
    m_Next = (m_Next + 1) % FRAME_COUNT;
}

float FPSLabel::AverageFrameTime() const {
    return std::accumulate(m_FrameTimes.begin(), m_FrameTimes.end(), 0.0f) / static_cast<float>(FRAME_COUNT);
}

float FPSLabel::FramesPerSecond() const {
    const float mean = AverageFrameTime();
    return mean > 0.0f ? 1.0f / mean : 0.0f;
}

}  // namespace Tamsel::Racing
