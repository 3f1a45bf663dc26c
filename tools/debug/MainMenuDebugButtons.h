// The main menu's debug buttons: "Next Day" (a new day for the validated
// time, then the main menu again) and the way to the debug menu scene, with
// the validated time's new-day panel at the left of the screen.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "game/debug/DebugButtonGrid.h"

namespace Tamsel::Racing {

class ValidatedTimeServiceDebugGUI;

class MainMenuDebugButtons : public DebugButtonGrid {
public:
    /// The new-day panel on the grid's node, which the grid draws with its
    /// production entries.
    ValidatedTimeServiceDebugGUI* NewDayPanel() const;

    static void DescribeFields(Engine::FieldTable<MainMenuDebugButtons>& fields);

protected:
    void OnAwake() override;
    void DrawProdDebug(const Engine::GUIStyle& style) override;
    void DrawDeviceDebug(const Engine::GUIStyle& style) override;
};

}  // namespace Tamsel::Racing
