// The main menu's debug buttons: "Next Day" (a new day for the validated
// time, then the main menu again) and the way to the debug menu scene.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/debug/DebugButtonGrid.h"

namespace Tamsel::Racing {

class MainMenuDebugButtons : public DebugButtonGrid {
public:
    static void DescribeFields(Engine::FieldTable<MainMenuDebugButtons>& fields);

protected:
    void DrawProdDebug(const Engine::GUIStyle& style) override;
    void DrawDeviceDebug(const Engine::GUIStyle& style) override;
};

}  // namespace Tamsel::Racing
