/*
 * Draws one button in the GUI pass and flips the ad console's window when it is pressed. The
 * button stores no state: each pass asks the console whether its window is open, and takes both
 * the caption and the value to toggle to from that answer.
 */
#include "framework/crosspromo/ads/ToggleAdvertisementConsoleButton.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/gui/GUIStyle.h"
#include "engine/math/Matrix4x4.h"
#include "engine/render/Screen.h"
#include "framework/core/logging/DisplayDebugButtons.h"
#include "framework/crosspromo/ads/AdvertisementConsole.h"
#include "framework/crosspromo/network/BuildInfo.h"
#include "framework/flow_ui/input/TouchManager.h"

namespace Tamsel::Advertisement {

// In other builds the call does nothing and the object stays as active as it was.
void ToggleAdvertisementConsoleButton::SetVisible(bool show) {
    if (Network::BuildInfo::IsDevelopmentBuild()) gameObject()->SetActive(show);
}

// Integer division cuts fractions: a screen 1080 wide gives a button of 108 by 67 whose left edge
// is at 486.
Engine::Rect ToggleAdvertisementConsoleButton::ButtonRect(int screenWidth) {
    const int width = screenWidth / 10;
    const int height = screenWidth / 16;
    return {static_cast<float>((screenWidth - width) / 2), 10.0f, static_cast<float>(width),
            static_cast<float>(height)};
}

void ToggleAdvertisementConsoleButton::OnGUI() {
    if (!Network::BuildInfo::IsDevelopmentBuild() || !Debugging::DisplayDebugButtons::DisplayDebugButton()) return;
    const Engine::Matrix4x4 previous = Engine::GUI::matrix();
    // ButtonRect is in plain screen pixels, so a scale set by other GUI code must not apply. The
    // old matrix is put back before the early return below, so later drawing keeps it on either
    // path.
    Engine::GUI::setMatrix(Engine::Matrix4x4::identity);
    Engine::GUIStyle style = Engine::GUI::skin().button;
    style.fontSize = FONT_SIZE;
    const bool open = AdvertisementConsole::ShowGUIConsole();
    const bool pressed = Engine::GUI::Button(ButtonRect(Engine::Screen::width()),
                                             std::string(open ? HIDE_CAPTION : SHOW_CAPTION), style);
    Engine::GUI::setMatrix(previous);
    if (!pressed) return;
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->CancelAllTouches();
    AdvertisementConsole::ToggleGUIConsole(!open);
}

}  // namespace Tamsel::Advertisement
