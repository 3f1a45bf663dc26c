// The small on-screen button that opens and closes the ad console's window:
// drawn by the GUI pass in development builds while the debug buttons are on,
// centred at the top of the screen (a tenth of its width wide, a sixteenth
// high, 10 pixels down), captioned "Show Ad\nConsole" or "Hide Ad\nConsole".
// A press cancels every touch and flips the window.
#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Rect.h"

namespace Tamsel::Advertisement {

class ToggleAdvertisementConsoleButton : public Engine::Behaviour {
public:
    static constexpr std::string_view SHOW_CAPTION = "Show Ad\nConsole";
    static constexpr std::string_view HIDE_CAPTION = "Hide Ad\nConsole";
    static constexpr int FONT_SIZE = 13;

    /// In development builds, activates or deactivates the button's object.
    void SetVisible(bool show);
    static bool IsEnabled() { return false; }
    /// Where the button lies on a screen of that width (GUI pixels from the top left).
    static Engine::Rect ButtonRect(int screenWidth);

    static void DescribeFields(Engine::FieldTable<ToggleAdvertisementConsoleButton>& /*f*/) {}

protected:
    void OnGUI() override;
};

}  // namespace Tamsel::Advertisement
