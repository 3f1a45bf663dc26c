// The settings screen's debug switches: the master switch of the debug
// buttons (shown only while the preference "ShowButtons" is 1), the
// frame-rate label, and the game status's info and time-control menu.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/debug/DebugButtonGrid.h"

namespace Tamsel::Racing::MainMenu {

class SettingsDebugButtons : public DebugButtonGrid {
public:
    static void DescribeFields(Engine::FieldTable<SettingsDebugButtons>& fields);

protected:
    void DrawPermanentDebug(const Engine::GUIStyle& style) override;
    void DrawDeviceDebug(const Engine::GUIStyle& style) override;
};

}  // namespace Tamsel::Racing::MainMenu
