// The toggle for the game's debug buttons, drawn by the GUI pass in
// development builds at a place and size given as fractions of the screen.
// Its state is the preference "ShowDebug" (absent means on); pressing the
// button flips it.
#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"

namespace Tamsel::Debugging {

class DisplayDebugButtons : public Engine::Behaviour {
public:
    static constexpr std::string_view SaveKey = "ShowDebug";

    /// Position of the button as fractions of the screen.
    Engine::Vector2 ScreenSpacePosition{0.75f, 0.0f};
    /// Size of the button as fractions of the screen.
    Engine::Vector2 ScreenPercentageSize{0.25f, 0.1f};
    /// Font size as a fraction of the screen width.
    float FontSize = 0.02f;

    /// The preference "ShowDebug" read with default 1, equal to 1.
    static bool DisplayDebugButton();
    static void SetDisplayDebugButton(bool value);

    /// "Debug Buttons: ON" or "Debug Buttons: OFF".
    static std::string ButtonLabel();
    /// What pressing the button does: flips the preference.
    static void Press();

    /// The button, in development builds, with a copy of the skin's button
    /// style whose font size is FontSize x the screen width (truncated).
    void OnGUI() override;

    static void DescribeFields(Engine::FieldTable<DisplayDebugButtons>& f);
};

}  // namespace Tamsel::Debugging
