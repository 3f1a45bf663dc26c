/*
 * Averages recent frame times and draws the resulting rate as a label. Update feeds the ring
 * whether or not the readout is on, so the mean is already current when it is switched on. The
 * switch is static: all labels share it, and each construction reloads it from the preferences.
 */
#include "game/debug/FPSLabel.h"

#include <cmath>
#include <numeric>

#include "engine/Format.h"
#include "engine/PlayerPrefs.h"
#include "engine/Time.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/render/Screen.h"

namespace Tamsel::Racing {

FPSLabel::FPSLabel() {
    // A non-zero fill gives a usable rate before the ring has filled: 0.01 s in each slot reads as
    // about 100 FPS.
    m_FrameTimes.fill(0.01f);
    m_IsEnabled = Engine::PlayerPrefs::GetInt(PLAYER_PREF_SAVE_KEY, 0) > 0;
}

void FPSLabel::SetFPSLabelEnabled(bool enabled) {
    m_IsEnabled = enabled;
    Engine::PlayerPrefs::SetInt(PLAYER_PREF_SAVE_KEY, enabled ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

void FPSLabel::Update() { AddFrameTime(Engine::Time::deltaTime()); }

void FPSLabel::AddFrameTime(float seconds) {
    m_FrameTimes[m_CurrentIndex] = seconds;
    m_CurrentIndex = (m_CurrentIndex + 1) % FRAME_COUNT;
}

float FPSLabel::AverageFrameTime() const {
    return std::accumulate(m_FrameTimes.begin(), m_FrameTimes.end(), 0.0f) / static_cast<float>(FRAME_COUNT);
}

float FPSLabel::FramesPerSecond() const {
    const float mean = AverageFrameTime();
    // Inverting the mean time counts long frames in full: half at 0.01 s and half at 0.03 s give
    // 50, not the 67 of averaged rates.
    return mean > 0.0f ? 1.0f / mean : 0.0f;
}

std::optional<Engine::Rect> FPSLabel::Draw(const Engine::Rect& rect) {
    if (!m_IsEnabled) return std::nullopt;
    if (!m_LabelStyle) {
        m_LabelStyle = Engine::GUI::skin().label;
        m_LabelStyle->fontSize = static_cast<int>(std::ceil(static_cast<float>(Engine::Screen::height()) * 0.025f));
        m_LabelStyle->fontStyle = Engine::FontStyle::Bold;
        m_LabelStyle->normal.textColor = Engine::Color(0.0f, 1.0f, 0.0f, 1.0f);
        m_LabelStyle->alignment = Engine::TextAnchor::LowerLeft;
    }
    const float height = 3.0f * static_cast<float>(m_LabelStyle->fontSize);
    const Engine::Rect label{rect.x, rect.y - height, rect.width, height};
    m_LabelText = Tamsel::Format(LABEL_FORMAT, Engine::Screen::width(), Engine::Screen::height(),
                                 Tamsel::Format("{0:F1}", FramesPerSecond()));
    Engine::GUI::Label(label, m_LabelText, *m_LabelStyle);
    return label;
}

}  // namespace Tamsel::Racing
