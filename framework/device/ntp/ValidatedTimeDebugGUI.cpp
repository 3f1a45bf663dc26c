#include "framework/device/ntp/ValidatedTimeDebugGUI.h"

#include <cmath>

#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/gui/GUIStyle.h"
#include "engine/render/Screen.h"
#include "framework/device/ntp/ValidatedTime.h"

namespace Tamsel::Ntp {

ValidatedTimeDebugGUI::ValidatedTimeDebugGUI() = default;

ValidatedTimeDebugGUI::~ValidatedTimeDebugGUI() = default;

std::string ValidatedTimeDebugGUI::BoxText() {
    const std::string text = ValidatedTime::IsInstanceNull() ? std::string() : ValidatedTime::Instance()->ToString();
    return std::string(ValidatedTime::IsTrusted() ? "<color=green>" : "<color=red>") + text + "</color>";
}

const Engine::GUIStyle& ValidatedTimeDebugGUI::BoxStyle() {
    if (!m_BoxStyle) {
        m_BoxStyle = std::make_unique<Engine::GUIStyle>(Engine::GUI::skin().box);
        m_BoxStyle->alignment = Engine::TextAnchor::LowerCenter;
        m_BoxStyle->richText = true;
        m_BoxStyle->fontStyle = Engine::FontStyle::Bold;
        m_BoxStyle->fontSize = static_cast<int>(std::nearbyint(static_cast<float>(Engine::Screen::height()) / 50.0f));
    }
    return *m_BoxStyle;
}

void ValidatedTimeDebugGUI::OnGUI() {
    const Engine::Rect screen(0.0f, 0.0f, static_cast<float>(Engine::Screen::width()),
                              static_cast<float>(Engine::Screen::height()));
    Engine::GUI::Box(screen, Engine::GUIContent(BoxText()), BoxStyle());
}

}  // namespace Tamsel::Ntp
