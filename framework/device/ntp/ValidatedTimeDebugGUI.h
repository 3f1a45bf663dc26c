// The validated clock's debug overlay: one box over the whole screen with
// the clock's text at its lower centre, green while the clock is trusted and
// red while it is not. Development builds carry it on the template
// "Templates/Debug/ValidatedTimeDebugGUI", put in the scene after the first
// scene has loaded and kept across scene loads, behind the preference
// "ValidatedTimeDebugGUI" (1 shows it; nothing sets it, it is a debug tool).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"

namespace Engine {
class GameObject;
class GUIStyle;
}  // namespace Engine

namespace Tamsel::Ntp {

class ValidatedTimeDebugGUI : public Engine::Behaviour {
public:
    static constexpr std::string_view TemplatePath = "Templates/Debug/ValidatedTimeDebugGUI";

    /// In development builds, the overlay's object made from the template
    /// (null otherwise, or logged when the template is missing).
    static Engine::GameObject* Install();
    ValidatedTimeDebugGUI();
    ~ValidatedTimeDebugGUI() override;

    /// A preference that must be 1 for the box to show; empty: always shown.
    std::string PreferenceKey;

    void OnGUI() override;
    static void DescribeFields(Engine::FieldTable<ValidatedTimeDebugGUI>& fields);

    /// The text the box shows now (the clock's text in its colour).
    static std::string BoxText();
    /// The box style, made once from the skin's box style.
    const Engine::GUIStyle& BoxStyle();

private:
    std::unique_ptr<Engine::GUIStyle> m_BoxStyle;
};

}  // namespace Tamsel::Ntp
