/*
 * Gates and lays out a grid of debug buttons. In development builds OnGUI refreshes the grid,
 * fetches the style and calls the drawing hooks; in other builds Awake destroys the object and
 * OnGUI draws nothing. GetButtonRect reads the column and row counts InitializeGrid worked out, so
 * the grid has to be initialised before rectangles are asked for.
 */
#include "game/debug/DebugButtonGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUISkin.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/logging/BuildInfo.h"
#include "framework/core/logging/DisplayDebugButtons.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/input/TouchManager.h"

namespace Tamsel::Racing {

bool DebugButtonGrid::DisplayDebugButtons() {
    // The stored switch alone is not enough: outside development builds the answer is false even
    // after SetDisplayDebugButtons(true).
    return Debugging::BuildInfo::IsDevelopmentBuild() && Debugging::DisplayDebugButtons::DisplayDebugButton();
}

void DebugButtonGrid::SetDisplayDebugButtons(bool value) {
    Debugging::DisplayDebugButtons::SetDisplayDebugButton(value);
}

void DebugButtonGrid::Awake() {
    if (!Debugging::BuildInfo::IsDevelopmentBuild()) {
        Engine::Object::Destroy(gameObject());
        return;
    }
    OnAwake();
}

void DebugButtonGrid::OnGUI() {
    if (!Debugging::BuildInfo::IsDevelopmentBuild()) return;
    // Repeated on each call so the grid follows a change of screen size or camera.
    InitializeGrid();
    const Engine::GUIStyle& style = GetButtonStyle();
    DrawPermanentDebug(style);
    // The permanent buttons are drawn before this test, so the switch hides only the three groups
    // below, and m_AlwaysEnabled overrides it.
    if (!m_AlwaysEnabled && !DisplayDebugButtons()) return;
    DrawProdDebug(style);
    DrawDeviceDebug(style);
    DrawEditorDebug(style);
}

void DebugButtonGrid::InitializeGrid(Engine::Vector2Int gridSize) {
    m_NbGUIButtons = gridSize;
    InitializeGrid();
}

void DebugButtonGrid::InitializeGrid() {
    float height = static_cast<float>(Engine::Screen::height());
    float width = static_cast<float>(Engine::Screen::width());
    if (!::Tamsel::Cameras::CameraManager::IsInstanceNull()) {
        if (Engine::Camera* gui = ::Tamsel::Cameras::CameraManager::Instance()->GUICamera()) {
            // orthographicSize is half the view height, hence the doubling. Only the ratio of
            // width to height is used below, so camera units and pixels both work.
            height = 2.0f * gui->orthographicSize;
            width = height * gui->aspect();
        }
    }
    int columns = m_NbGUIButtons.x;
    // A zero height or a non-finite ratio keeps the configured columns. Otherwise 4 columns on a
    // screen twice as wide as DEFAULT_SCREEN_ASPECT become 8.
    if (height > 0.0f && std::isfinite(width / height))
        columns =
            Engine::Mathf::RoundToInt(width / height / DEFAULT_SCREEN_ASPECT * static_cast<float>(m_NbGUIButtons.x));
    // A narrow screen gets no fewer columns than configured, and the floor of 1 covers a zero or
    // negative setting.
    m_AdjustedNbGUIButtons = {std::max({columns, m_NbGUIButtons.x, 1}), std::max(m_NbGUIButtons.y, 1)};
}

Engine::Rect DebugButtonGrid::GetButtonRect(int buttonIndexX, int buttonIndexY, float widthUnit,
                                            float heightUnit) const {
    const int screenWidth = Engine::Screen::width();
    const int screenHeight = Engine::Screen::height();
    const int columns = std::max(m_AdjustedNbGUIButtons.x, 1);
    const int rows = std::max(m_AdjustedNbGUIButtons.y, 1);
    // Multiplying before the integer division keeps the rounding loss under one pixel: column 6 of
    // 7 on a 1000 pixel wide screen starts at 6000 / 7 = 857, while dividing first would give 6 *
    // 142 = 852.
    const float x = static_cast<float>(buttonIndexX * screenWidth / columns);
    const float y = static_cast<float>(buttonIndexY * screenHeight / rows);
    return {x, y, static_cast<float>(screenWidth) / static_cast<float>(columns) * widthUnit,
            static_cast<float>(screenHeight) / static_cast<float>(rows) * heightUnit};
}

const Engine::GUIStyle& DebugButtonGrid::GetButtonStyle() {
    if (!m_BaseStyle) {
        m_BaseStyle = Engine::GUI::skin().button;
        const float size = m_FontSizeRatio * static_cast<float>(Engine::Screen::height());
        // Set on the first call and kept, so a later change of height does not resize the font. A
        // ratio of 0.02 at height 1080 gives 21.6, cut to 21. The checks come before the cast
        // because converting NaN or an out-of-range float to int is undefined.
        m_BaseStyle->fontSize = std::isfinite(size) && size > 0.0f ? static_cast<int>(std::min(size, 512.0f)) : 0;
    }
    return *m_BaseStyle;
}

void DebugButtonGrid::CancelAllTouches() {
    if (!::Tamsel::Input::TouchManager::IsInstanceNull()) ::Tamsel::Input::TouchManager::Instance()->CancelAllTouches();
}

void DebugButtonGrid::DescribeFields(Engine::FieldTable<DebugButtonGrid>& f) {
    f.Field("m_NbGUIButtons", &DebugButtonGrid::m_NbGUIButtons);
    f.Field("m_FontSizeRatio", &DebugButtonGrid::m_FontSizeRatio);
    f.Field("m_AlwaysEnabled", &DebugButtonGrid::m_AlwaysEnabled);
}

}  // namespace Tamsel::Racing
