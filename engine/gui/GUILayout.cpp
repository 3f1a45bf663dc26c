/*
 * Turns each automatic-layout call into a rectangle from the current pass's LayoutCache and hands
 * that rectangle to the matching GUI call. Controls go through LayoutRect, toolbars and grids
 * through CellsRect, rows and columns through BeginLayoutGroup and EndLayoutGroup. In the layout
 * pass the cache records sizes and gives controls a default rectangle; in later passes the same
 * calls, made in the same order, get the solved ones. Without a cache, Begin and End calls open
 * and close nothing, while controls still reach GUI with a default rectangle.
 */
#include "engine/gui/GUILayout.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/gui/GUI.h"
#include "engine/gui/GUIInternal.h"
#include "engine/gui/GUILayoutEngine.h"
#include "engine/gui/GUISkin.h"

namespace Engine::GUIInternal {

namespace {

// The running behaviour's layout; outside a GUI pass there is none.
LayoutCache* ActiveLayout() {
    // A null layout is reported only when no pass is running. Inside a pass that has none it is
    // returned silently, so callers must test the pointer either way.
    LayoutCache* layout = Pass().layout;
    if (layout == nullptr && Pass().pass == ePass::None)
        Debug::LogError("GUILayout: called outside OnGUI; nothing is laid out.");
    return layout;
}

Rect LayoutRect(const GUIStyle& style, const GUIContent& content, GUILayoutOptions options) {
    LayoutCache* layout = ActiveLayout();
    return layout != nullptr ? layout->Control(style, content, options) : Rect();
}

// A row or grid of equal cells, each as large as the largest content.
Rect CellsRect(std::span<const GUIContent> contents, int columns, const GUIStyle& style, GUILayoutOptions options) {
    Vector2 cell;
    // Width and height are maximised separately, so contents of 40x20 and 30x25 give cells of
    // 40x25.
    for (const GUIContent& content : contents) {
        const Vector2 size = style.CalcSize(content);
        cell = Vector2(std::max(cell.x, size.x), std::max(cell.y, size.y));
    }
    const int count = static_cast<int>(contents.size());
    // An empty toolbar asks for zero columns and a grid may be given zero or less; at least one
    // column keeps the division below valid.
    const int across = std::max(1, columns);
    // Rounds up so that a partly filled last row gets its full height: 5 contents in 2 columns
    // give (5 + 2 - 1) / 2 = 3 rows. No contents give 0, which is raised to one row.
    const int rows = std::max(1, (count + across - 1) / across);
    LayoutCache* layout = ActiveLayout();
    return layout != nullptr
               ? layout->Sized(cell.x * static_cast<float>(across), cell.y * static_cast<float>(rows), style, options)
               : Rect();
}

void BeginLayoutGroup(bool vertical, const GUIStyle& style, GUILayoutOptions options) {
    LayoutCache* layout = ActiveLayout();
    if (layout == nullptr) return;
    const Rect rect = layout->BeginGroup(vertical, &style, options);
    // The background is drawn here, before the group's children issue their own calls, so they
    // appear on top of it. In the layout pass the rectangle is not solved yet and is not used.
    if (Drawing()) style.Draw(rect, GUIContent::none, false, false, false, false);
}

void EndLayoutGroup() {
    if (LayoutCache* layout = ActiveLayout()) layout->EndGroup();
}

}  // namespace

}  // namespace Engine::GUIInternal

namespace Engine {

void GUILayout::BeginArea(const Rect& screenRect) { BeginArea(screenRect, GUIContent::none, GUIStyle::none()); }

void GUILayout::BeginArea(const Rect& screenRect, const GUIContent& content, const GUIStyle& style) {
    using namespace GUIInternal;
    LayoutCache* layout = ActiveLayout();
    if (layout == nullptr) return;
    // The background has to be drawn before GUI::BeginGroup, because screenRect is given in the
    // coordinates outside the area.
    if (Drawing() && CheckRect(screenRect, "BeginArea")) style.Draw(screenRect, content, false, false, false, false);
    GUI::BeginGroup(screenRect);
    // The root's own coordinates start at zero, matching the GUI group just opened at screenRect.
    // The style's padding moves the children inwards from there, and a negative size counts as
    // zero.
    layout->BeginRoot(std::max(0.0f, screenRect.width), std::max(0.0f, screenRect.height), style.padding);
}

void GUILayout::EndArea() {
    using namespace GUIInternal;
    LayoutCache* layout = ActiveLayout();
    if (layout == nullptr) return;
    // Also pops the groups and scroll views still open inside the area, and in the layout pass
    // solves the area's tree.
    layout->EndRoot();
    const PassState& p = Pass();
    // Closes the GUI group opened by BeginArea. The test keeps GUI::EndGroup from being called
    // when the innermost open scope is of another kind.
    if (!p.scopes.empty() && p.scopes.back().kind == eScopeKind::Group) GUI::EndGroup();
}

void GUILayout::BeginHorizontal(GUILayoutOptions options) { BeginHorizontal(GUIStyle::none(), options); }
void GUILayout::BeginHorizontal(const GUIStyle& style, GUILayoutOptions options) {
    GUIInternal::BeginLayoutGroup(false, style, options);
}
void GUILayout::EndHorizontal() { GUIInternal::EndLayoutGroup(); }
void GUILayout::BeginVertical(GUILayoutOptions options) { BeginVertical(GUIStyle::none(), options); }
void GUILayout::BeginVertical(const GUIStyle& style, GUILayoutOptions options) {
    GUIInternal::BeginLayoutGroup(true, style, options);
}
void GUILayout::EndVertical() { GUIInternal::EndLayoutGroup(); }

Vector2 GUILayout::BeginScrollView(Vector2 scrollPosition, GUILayoutOptions options) {
    return BeginScrollView(scrollPosition, false, false, options);
}

// Reserves the view's rectangle from the layout, then lets GUI draw and scroll it. The returned
// position is the one the caller must pass in next time; with no layout it comes back unchanged.
Vector2 GUILayout::BeginScrollView(Vector2 scrollPosition, bool alwaysShowHorizontal, bool alwaysShowVertical,
                                   GUILayoutOptions options) {
    using namespace GUIInternal;
    LayoutCache* layout = ActiveLayout();
    if (layout == nullptr) return scrollPosition;
    const GUISkin& skin = GUI::skin();
    Vector2 content;
    // BeginScroll fills in content, so it has to run before the content rectangle below is built.
    // The bar thicknesses go along because a visible bar takes room from the view: a horizontal
    // bar costs height, a vertical one width.
    const Rect rect = layout->BeginScroll(options, content, std::max(0.0f, skin.horizontalScrollbar.fixedHeight),
                                          std::max(0.0f, skin.verticalScrollbar.fixedWidth));
    return GUI::BeginScrollView(rect, scrollPosition, Rect(0.0f, 0.0f, content.x, content.y), alwaysShowHorizontal,
                                alwaysShowVertical);
}

void GUILayout::EndScrollView() {
    using namespace GUIInternal;
    LayoutCache* layout = ActiveLayout();
    if (layout == nullptr) return;
    GUI::EndScrollView();
    layout->EndScroll();
}

void GUILayout::FlexibleSpace() {
    // The zero length is ignored for a flexible space, which starts empty and grows through its
    // stretch share.
    if (GUIInternal::LayoutCache* layout = GUIInternal::ActiveLayout()) layout->Space(0.0f, true);
}

void GUILayout::Space(float pixels) {
    if (GUIInternal::LayoutCache* layout = GUIInternal::ActiveLayout()) layout->Space(pixels, false);
}

void GUILayout::Label(const GUIContent& content, GUILayoutOptions options) {
    Label(content, GUI::skin().label, options);
}
void GUILayout::Label(const GUIContent& content, const GUIStyle& style, GUILayoutOptions options) {
    GUI::Label(GUIInternal::LayoutRect(style, content, options), content, style);
}
void GUILayout::Box(const GUIContent& content, GUILayoutOptions options) { Box(content, GUI::skin().box, options); }
void GUILayout::Box(const GUIContent& content, const GUIStyle& style, GUILayoutOptions options) {
    GUI::Box(GUIInternal::LayoutRect(style, content, options), content, style);
}
bool GUILayout::Button(const GUIContent& content, GUILayoutOptions options) {
    return Button(content, GUI::skin().button, options);
}
bool GUILayout::Button(const GUIContent& content, const GUIStyle& style, GUILayoutOptions options) {
    return GUI::Button(GUIInternal::LayoutRect(style, content, options), content, style);
}
bool GUILayout::RepeatButton(const GUIContent& content, GUILayoutOptions options) {
    return RepeatButton(content, GUI::skin().button, options);
}
bool GUILayout::RepeatButton(const GUIContent& content, const GUIStyle& style, GUILayoutOptions options) {
    return GUI::RepeatButton(GUIInternal::LayoutRect(style, content, options), content, style);
}
bool GUILayout::Toggle(bool value, const GUIContent& content, GUILayoutOptions options) {
    return Toggle(value, content, GUI::skin().toggle, options);
}
bool GUILayout::Toggle(bool value, const GUIContent& content, const GUIStyle& style, GUILayoutOptions options) {
    return GUI::Toggle(GUIInternal::LayoutRect(style, content, options), value, content, style);
}
std::string GUILayout::TextField(std::string_view text, GUILayoutOptions options) {
    return TextField(text, -1, GUI::skin().textField, options);
}
std::string GUILayout::TextField(std::string_view text, int maxLength, const GUIStyle& style,
                                 GUILayoutOptions options) {
    // The field is measured from the text passed in during the layout pass. Text typed in a later
    // pass changes the field's size at the next layout pass.
    return GUI::TextField(GUIInternal::LayoutRect(style, GUIContent(text), options), text, maxLength, style);
}
float GUILayout::HorizontalSlider(float value, float leftValue, float rightValue, GUILayoutOptions options) {
    const GUISkin& skin = GUI::skin();
    // With no content to measure, the slider's size comes from its track style and the options;
    // the thumb style plays no part in the layout.
    return GUI::HorizontalSlider(GUIInternal::LayoutRect(skin.horizontalSlider, GUIContent::none, options), value,
                                 leftValue, rightValue, skin.horizontalSlider, skin.horizontalSliderThumb);
}
float GUILayout::VerticalSlider(float value, float topValue, float bottomValue, GUILayoutOptions options) {
    const GUISkin& skin = GUI::skin();
    return GUI::VerticalSlider(GUIInternal::LayoutRect(skin.verticalSlider, GUIContent::none, options), value, topValue,
                               bottomValue, skin.verticalSlider, skin.verticalSliderThumb);
}
int GUILayout::Toolbar(int selected, std::span<const GUIContent> contents, GUILayoutOptions options) {
    return Toolbar(selected, contents, GUI::skin().button, options);
}
int GUILayout::Toolbar(int selected, std::span<const GUIContent> contents, const GUIStyle& style,
                       GUILayoutOptions options) {
    // As many columns as contents puts all cells in one row, each as wide as the widest content.
    const Rect rect = GUIInternal::CellsRect(contents, static_cast<int>(contents.size()), style, options);
    return GUI::Toolbar(rect, selected, contents, style);
}
int GUILayout::SelectionGrid(int selected, std::span<const GUIContent> contents, int xCount, GUILayoutOptions options) {
    const GUIStyle& style = GUI::skin().button;
    // The same xCount goes to the measuring and to the drawing call. If they differed, the
    // reserved rectangle would not fit the number of rows drawn.
    return GUI::SelectionGrid(GUIInternal::CellsRect(contents, xCount, style, options), selected, contents, xCount,
                              style);
}

Rect GUILayoutUtility::GetRect(const GUIContent& content, const GUIStyle& style, GUILayoutOptions options) {
    // Reserves a slot just as a control does, so the call must be made in the layout pass and in
    // every later pass, in the same place among its neighbours.
    return GUIInternal::LayoutRect(style, content, options);
}

Rect GUILayoutUtility::GetRect(float width, float height, const GUIStyle& style, GUILayoutOptions options) {
    GUIInternal::LayoutCache* layout = GUIInternal::ActiveLayout();
    return layout != nullptr ? layout->Sized(width, height, style, options) : Rect();
}

Rect GUILayoutUtility::GetLastRect() {
    // Reads the pass directly instead of through ActiveLayout, so asking outside a GUI pass gives
    // a default rectangle without an error.
    const GUIInternal::LayoutCache* layout = GUIInternal::Pass().layout;
    return layout != nullptr ? layout->lastRect() : Rect();
}

}  // namespace Engine
