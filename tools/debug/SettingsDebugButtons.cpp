/*
 * Draws toggle buttons that show a switch's present state and set the opposite when pressed. The
 * master switch is drawn by the permanent pass, apart from the switches of the device pass, and so
 * is not among the entries it governs. No state is kept here: each draw reads it from its owner.
 */
#include "tools/debug/SettingsDebugButtons.h"

#include <string>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/gui/GUI.h"
#include "game/debug/FPSLabel.h"
#include "game/stage/initialization/LapforgeInitializer.h"
#include "game/stage/status/GameStatus.h"
#include "tools/debug/GameStatusDebuggingInitializer.h"

namespace Tamsel::Racing::MainMenu {

namespace {

const char* SwitchText(bool on) { return on ? "ON" : "OFF"; }

}  // namespace

void SettingsDebugButtons::DrawPermanentDebug(const Engine::GUIStyle& style) {
    if (!::Tamsel::Initialization::LapforgeInitializer::ShowDebugButtons()) return;
    // Read once, so the text and the value set by a press come from the same state.
    const bool shown = DisplayDebugButtons();
    if (Engine::GUI::Button(GetButtonRect(0, 3), std::string("Debugs :") + SwitchText(shown), style))
        SetDisplayDebugButtons(!shown);
}

void SettingsDebugButtons::DrawDeviceDebug(const Engine::GUIStyle& style) {
    const bool fps = FPSLabel::IsEnabled();
    if (Engine::GUI::Button(GetButtonRect(0, 6), std::string("FPS:") + SwitchText(fps), style))
        FPSLabel::SetFPSLabelEnabled(!fps);
    // The frame-rate switch above works without a game status; the two below need one.
    if (GameStatus::IsInstanceNull()) return;
    GameStatus* status = GameStatus::Instance();
    const bool info = status->IsDebugInfoEnabled();
    if (Engine::GUI::Button(GetButtonRect(0, 7), std::string("Game Status Info\n") + SwitchText(info), style))
        status->SetIsDebugInfoEnabled(!info);
    const bool menu = status->IsDebugMenuEnabled();
    if (Engine::GUI::Button(GetButtonRect(0, 8), std::string("Game Status Menu\n") + SwitchText(menu), style)) {
        // The game status gets its time controls with its first switch-on when start-up gave it none.
        if (!menu && status->Debugging() == nullptr) GameStatusDebuggingInitializer::AttachToGameStatus();
        // Runs after the attach, so controls added by this press are in place before the menu is
        // switched on. Where the attach returns null, the switch is still set.
        status->SetIsDebugMenuEnabled(!menu);
    }
}

void SettingsDebugButtons::DescribeFields(Engine::FieldTable<SettingsDebugButtons>& fields) { (void)fields; }

}  // namespace Tamsel::Racing::MainMenu
