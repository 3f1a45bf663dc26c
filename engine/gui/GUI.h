// The immediate-mode GUI's controls at given rectangles. Behaviours draw
// them from OnGUI, which the engine calls once per frame after late update
// (see GUISystem.h). A control sits exactly at its rectangle, in GUI pixels
// from the top left of the current group (the screen, a group, a scroll
// view or a window), and the GUI matrix scales and moves everything drawn.
// A button reports a press on the release inside after a press inside;
// sliders, toggles, toolbars and fields return their new value. Controls
// with equal labels get distinct ids from their order, so each one can be
// pressed. Bad arguments (a rectangle or value that is not finite, a matrix
// without scale) are refused with a logged error and draw nothing.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/gui/GUIContent.h"
#include "engine/gui/GUIStyle.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {

class GUISkin;
class Texture;

class GUI {
public:
    GUI() = delete;

    // State, reset at the start of every behaviour's OnGUI.
    /// The skin the controls without a style argument use (the default skin unless set).
    static const GUISkin& skin();
    static void setSkin(std::shared_ptr<const GUISkin> skin);
    /// Tints backgrounds and texts.
    static Color color();
    static void setColor(Color color);
    /// Tints backgrounds only.
    static Color backgroundColor();
    static void setBackgroundColor(Color color);
    /// Tints texts only.
    static Color contentColor();
    static void setContentColor(Color color);
    /// Disabled controls draw faded and ignore the pointer.
    static bool enabled();
    static void setEnabled(bool enabled);
    /// Set when a control changed its value in this pass.
    static bool changed();
    static void setChanged(bool changed);
    /// Behaviours with a lower depth draw above the others and get the pointer first.
    static int depth();
    static void setDepth(int depth);
    /// Scale and translation applied to everything drawn (rotation is not
    /// supported). A matrix without scale or with values that are not finite
    /// is refused with a logged error.
    static Matrix4x4 matrix();
    static void setMatrix(const Matrix4x4& matrix);

    // Controls.
    static void Label(const Rect& position, const GUIContent& content);
    static void Label(const Rect& position, const GUIContent& content, const GUIStyle& style);
    static void Box(const Rect& position, const GUIContent& content);
    static void Box(const Rect& position, const GUIContent& content, const GUIStyle& style);
    static bool Button(const Rect& position, const GUIContent& content);
    static bool Button(const Rect& position, const GUIContent& content, const GUIStyle& style);
    /// True in every frame the control is held with the pointer on it.
    static bool RepeatButton(const Rect& position, const GUIContent& content);
    static bool RepeatButton(const Rect& position, const GUIContent& content, const GUIStyle& style);
    static bool Toggle(const Rect& position, bool value, const GUIContent& content);
    static bool Toggle(const Rect& position, bool value, const GUIContent& content, const GUIStyle& style);
    /// A one-line editable text; at most `maxLength` bytes (-1: no limit).
    static std::string TextField(const Rect& position, std::string_view text, int maxLength = -1);
    static std::string TextField(const Rect& position, std::string_view text, int maxLength, const GUIStyle& style);
    static float HorizontalSlider(const Rect& position, float value, float leftValue, float rightValue);
    static float HorizontalSlider(const Rect& position, float value, float leftValue, float rightValue,
                                  const GUIStyle& slider, const GUIStyle& thumb);
    static float VerticalSlider(const Rect& position, float value, float topValue, float bottomValue);
    static float VerticalSlider(const Rect& position, float value, float topValue, float bottomValue,
                                const GUIStyle& slider, const GUIStyle& thumb);
    /// A row of buttons of which one is selected; returns the selection.
    static int Toolbar(const Rect& position, int selected, std::span<const GUIContent> contents);
    static int Toolbar(const Rect& position, int selected, std::span<const GUIContent> contents, const GUIStyle& style);
    /// Buttons in rows of `xCount` of which one is selected.
    static int SelectionGrid(const Rect& position, int selected, std::span<const GUIContent> contents, int xCount);
    static int SelectionGrid(const Rect& position, int selected, std::span<const GUIContent> contents, int xCount,
                             const GUIStyle& style);
    /// Draws a texture into the rectangle, tinted by the colour.
    static void DrawTexture(const Rect& position, const std::shared_ptr<Texture>& image,
                            ScaleMode scaleMode = ScaleMode::StretchToFill);

    // Groups: later controls are placed inside `position` and clipped to it.
    static void BeginGroup(const Rect& position);
    static void EndGroup();
    /// A clipped view of `viewRect` through `position`, with scroll bars where
    /// the view is larger; returns the scroll position.
    static Vector2 BeginScrollView(const Rect& position, Vector2 scrollPosition, const Rect& viewRect,
                                   bool alwaysShowHorizontal = false, bool alwaysShowVertical = false);
    static void EndScrollView();

    /// A window: `function` draws its contents (coordinates from the window's
    /// top left; the automatic layout fills it inside the style's padding).
    /// It can be dragged by its title bar (the style's top padding) and by
    /// the areas given to DragWindow; returns the moved rectangle.
    static Rect Window(int id, const Rect& clientRect, const std::function<void(int)>& function,
                       const GUIContent& title);
    static Rect Window(int id, const Rect& clientRect, const std::function<void(int)>& function,
                       const GUIContent& title, const GUIStyle& style);
    /// Inside a window's function: the part of the window (in its coordinates)
    /// that drags it; without an argument the whole window.
    static void DragWindow(const Rect& position);
    static void DragWindow();
};

}  // namespace Engine
