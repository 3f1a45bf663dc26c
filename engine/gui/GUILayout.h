// The automatic layout over the GUI's controls: controls are placed one after
// another in horizontal and vertical groups inside areas (or the screen), each
// sized from its text by its style and by the options given, with flexible
// space taking what is left. The layout pass of each frame measures; the
// drawing pass then places every control at its measured rectangle. A group
// or area left open by OnGUI is closed by the engine (logged).
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "engine/gui/GUIContent.h"
#include "engine/gui/GUIStyle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {

/// A size rule for one control or group.
struct GUILayoutOption {
    enum class eType { Width, Height, MinWidth, MaxWidth, MinHeight, MaxHeight, ExpandWidth, ExpandHeight };
    eType type;
    float value;
};

using GUILayoutOptions = std::initializer_list<GUILayoutOption>;

class GUILayout {
public:
    GUILayout() = delete;

    // Options.
    static GUILayoutOption Width(float width) { return {GUILayoutOption::eType::Width, width}; }
    static GUILayoutOption Height(float height) { return {GUILayoutOption::eType::Height, height}; }
    static GUILayoutOption MinWidth(float width) { return {GUILayoutOption::eType::MinWidth, width}; }
    static GUILayoutOption MaxWidth(float width) { return {GUILayoutOption::eType::MaxWidth, width}; }
    static GUILayoutOption MinHeight(float height) { return {GUILayoutOption::eType::MinHeight, height}; }
    static GUILayoutOption MaxHeight(float height) { return {GUILayoutOption::eType::MaxHeight, height}; }
    static GUILayoutOption ExpandWidth(bool expand) {
        return {GUILayoutOption::eType::ExpandWidth, expand ? 1.f : 0.f};
    }
    static GUILayoutOption ExpandHeight(bool expand) {
        return {GUILayoutOption::eType::ExpandHeight, expand ? 1.f : 0.f};
    }

    // Areas and groups.
    static void BeginArea(const Rect& screenRect);
    static void BeginArea(const Rect& screenRect, const GUIContent& content, const GUIStyle& style);
    static void EndArea();
    static void BeginHorizontal(GUILayoutOptions options = {});
    static void BeginHorizontal(const GUIStyle& style, GUILayoutOptions options = {});
    static void EndHorizontal();
    static void BeginVertical(GUILayoutOptions options = {});
    static void BeginVertical(const GUIStyle& style, GUILayoutOptions options = {});
    static void EndVertical();
    static Vector2 BeginScrollView(Vector2 scrollPosition, GUILayoutOptions options = {});
    static Vector2 BeginScrollView(Vector2 scrollPosition, bool alwaysShowHorizontal, bool alwaysShowVertical,
                                   GUILayoutOptions options = {});
    static void EndScrollView();

    /// Space that takes what the group has left (shared with the other flexible spaces).
    static void FlexibleSpace();
    /// Fixed space along the group's direction.
    static void Space(float pixels);

    // Controls.
    static void Label(const GUIContent& content, GUILayoutOptions options = {});
    static void Label(const GUIContent& content, const GUIStyle& style, GUILayoutOptions options = {});
    static void Box(const GUIContent& content, GUILayoutOptions options = {});
    static void Box(const GUIContent& content, const GUIStyle& style, GUILayoutOptions options = {});
    static bool Button(const GUIContent& content, GUILayoutOptions options = {});
    static bool Button(const GUIContent& content, const GUIStyle& style, GUILayoutOptions options = {});
    static bool RepeatButton(const GUIContent& content, GUILayoutOptions options = {});
    static bool RepeatButton(const GUIContent& content, const GUIStyle& style, GUILayoutOptions options = {});
    static bool Toggle(bool value, const GUIContent& content, GUILayoutOptions options = {});
    static bool Toggle(bool value, const GUIContent& content, const GUIStyle& style, GUILayoutOptions options = {});
    static std::string TextField(std::string_view text, GUILayoutOptions options = {});
    static std::string TextField(std::string_view text, int maxLength, const GUIStyle& style,
                                 GUILayoutOptions options = {});
    static float HorizontalSlider(float value, float leftValue, float rightValue, GUILayoutOptions options = {});
    static float VerticalSlider(float value, float topValue, float bottomValue, GUILayoutOptions options = {});
    static int Toolbar(int selected, std::span<const GUIContent> contents, GUILayoutOptions options = {});
    static int Toolbar(int selected, std::span<const GUIContent> contents, const GUIStyle& style,
                       GUILayoutOptions options = {});
    static int SelectionGrid(int selected, std::span<const GUIContent> contents, int xCount,
                             GUILayoutOptions options = {});
};

class GUILayoutUtility {
public:
    GUILayoutUtility() = delete;

    /// A rectangle for content of the style, from the automatic layout.
    static Rect GetRect(const GUIContent& content, const GUIStyle& style, GUILayoutOptions options = {});
    /// A rectangle of the given size (the options may change it).
    static Rect GetRect(float width, float height, const GUIStyle& style, GUILayoutOptions options = {});
    /// The rectangle of the last control or group laid out (in the drawing pass).
    static Rect GetLastRect();
};

}  // namespace Engine
