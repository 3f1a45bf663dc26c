// The grid of debug buttons a scene lays over the screen in development
// builds: equal cells, a fixed count of columns and rows (wider screens than
// 4:3 get extra columns), and four drawing operations that each mode's
// subclass fills with its buttons and read-outs. The GUI pass of the grid
// (OnGUI) sizes the grid, then, in a development build, draws the permanent
// entries and, while the master switch "ShowDebug" is on (or the grid is
// always enabled), the production, device and editor entries. In a release
// build a grid destroys its own node as soon as it is created.
#pragma once

#include <optional>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/gui/GUIStyle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2Int.h"

namespace Tamsel::Racing {

class DebugButtonGrid : public Engine::Behaviour {
public:
    static constexpr std::string_view SAVE_KEY = "ShowDebug";
    static constexpr float DEFAULT_SCREEN_ASPECT = 1.3333334f;

    /// The master switch: false in release builds whatever is stored; else
    /// the debug-buttons toggle's reading of "ShowDebug" (absent means on).
    static bool DisplayDebugButtons();
    /// Stores 1 or 0 under "ShowDebug".
    static void SetDisplayDebugButtons(bool value);

    /// In a release build, destroys its own node.
    void Awake() override;
    /// The grid's GUI pass (see the header's comment).
    void OnGUI() override;

    float ButtonWidthRatio() const { return 1.0f / static_cast<float>(m_AdjustedNbGUIButtons.x); }
    float ButtonHeightRatio() const { return 1.0f / static_cast<float>(m_AdjustedNbGUIButtons.y); }
    void InitializeGrid(Engine::Vector2Int gridSize);
    /// Computes the grid used from the configured one and the screen's shape.
    void InitializeGrid();
    Engine::Vector2Int NbGUIButtons() const { return m_NbGUIButtons; }
    Engine::Vector2Int AdjustedNbGUIButtons() const { return m_AdjustedNbGUIButtons; }
    /// The cell at (column, row), row 0 at the top, spanning widthUnit x heightUnit cells.
    Engine::Rect GetButtonRect(int buttonIndexX, int buttonIndexY, float widthUnit = 1.0f,
                               float heightUnit = 1.0f) const;
    /// The cached style: the skin's button style at m_FontSizeRatio x the screen height.
    virtual const Engine::GUIStyle& GetButtonStyle();

    static void DescribeFields(Engine::FieldTable<DebugButtonGrid>& f);

protected:
    /// Subclasses' own set-up, after the base's creation hook.
    virtual void OnAwake() {}
    virtual void DrawPermanentDebug(const Engine::GUIStyle& style) { (void)style; }
    virtual void DrawProdDebug(const Engine::GUIStyle& style) { (void)style; }
    virtual void DrawDeviceDebug(const Engine::GUIStyle& style) { (void)style; }
    virtual void DrawEditorDebug(const Engine::GUIStyle& style) { (void)style; }
    /// Keeps the tap that pressed a debug button from reaching the game below.
    static void CancelAllTouches();

    Engine::Vector2Int m_NbGUIButtons{7, 14};
    Engine::Vector2Int m_AdjustedNbGUIButtons{7, 14};
    float m_FontSizeRatio = 0.02f;  // of the screen height
    bool m_AlwaysEnabled = false;   // draws without the master switch (development builds)
    std::optional<Engine::GUIStyle> m_BaseStyle;
};

}  // namespace Tamsel::Racing
