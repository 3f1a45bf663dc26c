/*
 * Writes a bar's score and wheel count into its text components and reads the score back as a
 * number. The string handed to the score text is also kept in m_Shown, so Score parses what was
 * asked for and not what the component made of it. Initialize seeds that string from the
 * component's own text.
 */
#include "game/endless_screens/ScoreBar.h"

#include <charconv>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/text/TextMesh.h"
#include "framework/flow_ui/text/BoundedText.h"

namespace Tamsel::Racing {

void ScoreBar::DescribeFields(Engine::FieldTable<ScoreBar>& f) {
    f.Field("m_Text", &ScoreBar::m_Text);
    f.Field("m_WheelCountText", &ScoreBar::m_WheelCountText);
    f.Field("m_WheelPanel", &ScoreBar::m_WheelPanel);
}

void ScoreBar::Initialize() {
    if (UI::Components::Text::BoundedText* text = m_Text.get()) {
        if (!text->IsInitialized()) text->Initialize();
        m_Shown = text->CurrentText();
    }
}

void ScoreBar::SetText(int score) {
    m_Shown = std::to_string(score);
    if (UI::Components::Text::BoundedText* text = m_Text.get()) text->UpdateText(m_Shown);
}

void ScoreBar::SetWheelText(int wheels) {
    if (UI::Components::Text::BoundedText* text = m_WheelCountText.get())
        text->UpdateText(std::string("x").append(std::to_string(wheels)));
}

void ScoreBar::SetWheelPanelActive(bool active) {
    if (Engine::GameObject* panel = m_WheelPanel.get()) panel->SetActive(active);
}

int ScoreBar::Score() const {
    std::string shown = m_Shown;
    // With no string kept yet, the component's current text is tried first, then its mesh's.
    if (shown.empty())
        if (const UI::Components::Text::BoundedText* text = m_Text.get()) {
            shown = text->CurrentText();
            if (shown.empty())
                if (const Engine::TextMesh* mesh = text->TextMesh()) shown = mesh->text();
        }
    int value = 0;
    const char* end = shown.data() + shown.size();
    const auto [last, error] = std::from_chars(shown.data(), end, value);
    // The whole string has to be one number: "120" gives 120, while "12a" stops at the letter and
    // gives 0, as does a value too large for int.
    return error == std::errc() && last == end ? value : 0;
}

}  // namespace Tamsel::Racing
