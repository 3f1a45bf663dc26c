/*
 * Puts the clock's state on screen as one coloured box. Install clones the template into an object
 * that outlives scene loads, and OnGUI then asks the clock for its text and trust at each draw, so
 * nothing shown is cached except the style.
 */
#include "framework/device/ntp/ValidatedTimeDebugGUI.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/Instantiate.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/gui/GUIStyle.h"
#include "engine/render/Screen.h"
#include "framework/core/logging/BuildInfo.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/device/ntp/ValidatedTime.h"

namespace Tamsel::Ntp {

ValidatedTimeDebugGUI::ValidatedTimeDebugGUI() = default;

Engine::GameObject* ValidatedTimeDebugGUI::Install() {
    if (!Debugging::BuildInfo::IsDevelopmentBuild()) return nullptr;
    Engine::GameObject* overlay = nullptr;
    if (Engine::GameObject* source = Engine::Content::LoadTemplate(TemplatePath)) overlay = Engine::Instantiate(source);
    if (overlay == nullptr) {
        Detamsel::LogError(ValidatedTime::LogTag, "The validated time's overlay template could not be loaded.");
        return nullptr;
    }
    Engine::Object::DontDestroyOnLoad(overlay);
    return overlay;
}

// Defined here, where GUIStyle is complete: the header only declares it, and the unique_ptr needs
// the full type to delete it.
ValidatedTimeDebugGUI::~ValidatedTimeDebugGUI() = default;

std::string ValidatedTimeDebugGUI::BoxText() {
    // The text needs an instance but the trust is static, so before the instance exists the box is
    // drawn without text.
    const std::string text = ValidatedTime::IsInstanceNull() ? std::string() : ValidatedTime::Instance()->ToString();
    return std::string(ValidatedTime::IsTrusted() ? "<color=green>" : "<color=red>") + text + "</color>";
}

const Engine::GUIStyle& ValidatedTimeDebugGUI::BoxStyle() {
    if (!m_BoxStyle) {
        // A copy, so the changes below leave the skin's own box style alone. The font size is
        // fixed at the first draw: a height of 1080 gives 21.6, rounded to 22, and a later change
        // of resolution does not alter it.
        m_BoxStyle = std::make_unique<Engine::GUIStyle>(Engine::GUI::skin().box);
        m_BoxStyle->alignment = Engine::TextAnchor::LowerCenter;
        m_BoxStyle->richText = true;
        m_BoxStyle->fontStyle = Engine::FontStyle::Bold;
        m_BoxStyle->fontSize = static_cast<int>(std::nearbyint(static_cast<float>(Engine::Screen::height()) / 50.0f));
    }
    return *m_BoxStyle;
}

void ValidatedTimeDebugGUI::DescribeFields(Engine::FieldTable<ValidatedTimeDebugGUI>& fields) {
    fields.Field("PreferenceKey", &ValidatedTimeDebugGUI::PreferenceKey);
}

void ValidatedTimeDebugGUI::OnGUI() {
    // A preference never set reads as 0 and hides the box.
    if (!PreferenceKey.empty() && Engine::PlayerPrefs::GetInt(PreferenceKey, 0) != 1) return;
    const Engine::Rect screen(0.0f, 0.0f, static_cast<float>(Engine::Screen::width()),
                              static_cast<float>(Engine::Screen::height()));
    Engine::GUI::Box(screen, Engine::GUIContent(BoxText()), BoxStyle());
}

}  // namespace Tamsel::Ntp
