/*
 * Draws a button whose label shows an on/off preference and whose press inverts it. The state
 * lives in PlayerPrefs alone, so the static methods work without an instance, and OnGUI reaches
 * them only in development builds.
 */
#include "framework/core/logging/DisplayDebugButtons.h"

#include <algorithm>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/PlayerPrefs.h"
#include "engine/content/FieldCodecs.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/render/Screen.h"
#include "framework/core/logging/BuildInfo.h"

namespace Tamsel::Debugging {

// Just the value 1 counts as on: a stored 2 reads as off, and the next Press writes 1.
bool DisplayDebugButtons::DisplayDebugButton() { return Engine::PlayerPrefs::GetInt(SaveKey, 1) == 1; }

void DisplayDebugButtons::SetDisplayDebugButton(bool value) { Engine::PlayerPrefs::SetInt(SaveKey, value ? 1 : 0); }

std::string DisplayDebugButtons::ButtonLabel() {
    return std::string("Debug Buttons: ") + (DisplayDebugButton() ? "ON" : "OFF");
}

void DisplayDebugButtons::Press() { SetDisplayDebugButton(!DisplayDebugButton()); }

void DisplayDebugButtons::OnGUI() {
    if (!BuildInfo::IsDevelopmentBuild()) return;
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    // A copy: the skin's own button style keeps its size for every other button.
    Engine::GUIStyle style = Engine::GUI::skin().button;
    const float fontSize = FontSize * width;
    // The cap comes before the cast so that the value fits an int; a non-finite or non-positive
    // product becomes 0. A width of 1920 with the default 0.02 gives 38.4, stored as 38.
    style.fontSize = std::isfinite(fontSize) && fontSize > 0.0f ? static_cast<int>(std::min(fontSize, 512.0f)) : 0;
    const Engine::Rect rect(ScreenSpacePosition.x * width, ScreenSpacePosition.y * height,
                            ScreenPercentageSize.x * width, ScreenPercentageSize.y * height);
    // The label is built before the press is handled, so the new state shows from the next call.
    if (Engine::GUI::Button(rect, ButtonLabel(), style)) Press();
}

void DisplayDebugButtons::DescribeFields(Engine::FieldTable<DisplayDebugButtons>& f) {
    f.Field("ScreenSpacePosition", &DisplayDebugButtons::ScreenSpacePosition);
    f.Field("ScreenPercentageSize", &DisplayDebugButtons::ScreenPercentageSize);
    f.Field("FontSize", &DisplayDebugButtons::FontSize);
}

}  // namespace Tamsel::Debugging
