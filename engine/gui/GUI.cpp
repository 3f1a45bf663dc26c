/*
 * Draws immediate-mode controls over ImGui and hands each result back to the caller, who must pass
 * it in again on the next call, since no control value is kept here. Outside the drawing pass a
 * control returns its input unchanged, while groups, scroll views and windows still push their
 * scopes so that nesting is the same in the layout pass. In the drawing pass a control's rectangle
 * is checked, pointer input goes through ImGui, a GUIStyle or the image is drawn, and a record of
 * kind, screen rectangle and value is stored. Colours, matrix, skin, id seed, the changed flag and
 * the stacks of scopes and windows are shared through Pass(), so a setter affects the controls
 * called after it. Begin and End calls must nest, because an End closes only the innermost scope
 * and only when its kind matches.
 */
#include "engine/gui/GUI.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Debug.h"
#include "engine/Format.h"
#include "engine/gui/GUIInternal.h"
#include "engine/gui/GUILayoutEngine.h"
#include "engine/gui/GUISkin.h"
#include "engine/render/Texture.h"

namespace Engine::GUIInternal {

namespace {

// Scroll distance for one unit of ImGui's MouseWheel, in the scroll view's own units, so a zoomed
// matrix scales it on screen.
constexpr float kScrollWheelPixels = 20.0f;
// Keeps the thumb of a very long view large enough to grab. SlideValue still limits it to the
// track, so a track shorter than this is filled by its thumb and cannot be dragged.
constexpr float kMinScrollThumb = 8.0f;

/// What the pointer did to a control in the drawing pass.
struct GUIInteraction {
    // Stays 0 for what takes no pointer input, such as labels, boxes and textures.
    ImGuiID id = 0;
    ImRect screen;
    bool hovered = false;
    // True while the button is down after a press that began on the control, even once the pointer
    // has left it. Sliders rely on this to keep following the pointer.
    bool held = false;
    bool pressed = false;
};

// Registers the control with ImGui (only enabled controls in the drawing
// pass take the pointer) and runs ImGui's button logic: with the default
// flags a press counts on the release inside after a press inside.
GUIInteraction Interact(const Rect& position, eGUIControlKind kind, std::string_view label,
                        ImGuiButtonFlags flags = 0) {
    GUIInteraction result;
    // The id and screen rectangle are filled before the early returns, so a disabled, empty or
    // clipped control is still recorded with them while its pointer flags stay false.
    result.id = ControlId(kind, label);
    result.screen = ToScreen(position);
    if (!Interactive() || result.screen.GetWidth() <= 0.0f || result.screen.GetHeight() <= 0.0f) return result;
    // ItemAdd returns false for an item that ImGui clips away, which then gets no pointer
    // handling.
    if (!ImGui::ItemAdd(result.screen, result.id)) return result;
    // A held control stays active only while it is submitted each frame.
    ImGui::KeepAliveID(result.id);
    result.pressed = ImGui::ButtonBehavior(result.screen, result.id, &result.hovered, &result.held, flags);
    return result;
}

// These texts go into the control records as the value of buttons, toggles and cells.
const char* BoolText(bool value) { return value ? "True" : "False"; }

void RecordControl(eGUIControlKind kind, const GUIInteraction& interaction, std::string text, std::string value) {
    GUIControlRecord record;
    record.kind = kind;
    // ImRect holds two corners while Rect holds a corner and a size, hence the conversion. The
    // recorded rectangle is in screen coordinates, not in those of the current group.
    record.rect = Rect(interaction.screen.Min.x, interaction.screen.Min.y, interaction.screen.GetWidth(),
                       interaction.screen.GetHeight());
    record.text = std::move(text);
    record.value = std::move(value);
    record.id = interaction.id;
    Record(std::move(record));
}

// Labels and boxes: drawn, recorded, never pressed.
void DrawPassive(eGUIControlKind kind, const Rect& position, const GUIContent& content, const GUIStyle& style) {
    // Outside the drawing pass nothing is drawn or recorded. The kind's name is handed to
    // CheckRect to identify the control.
    if (!Drawing() || !CheckRect(position, EnumName(kind))) return;
    style.Draw(position, content, false, false, false, false);
    GUIInteraction shown;
    shown.screen = ToScreen(position);
    RecordControl(kind, shown, content.text, {});
}

bool PressButton(eGUIControlKind kind, const Rect& position, const GUIContent& content, const GUIStyle& style) {
    if (!Drawing() || !CheckRect(position, EnumName(kind))) return false;
    const GUIInteraction i = Interact(position, kind, content.text);
    style.Draw(position, content, i.hovered, i.held, false, false);
    // A button is true once, in the frame of the release. A repeat button is true in each frame
    // the pointer is held down on it, and pauses while the pointer is dragged off. Neither sets
    // the changed flag.
    const bool result = kind == eGUIControlKind::RepeatButton ? i.held && i.hovered : i.pressed;
    RecordControl(kind, i, content.text, BoolText(result));
    return result;
}

// Sliders and scroll bars: a thumb of `thumb` pixels along a track, at the
// value's place between `start` and `end`; holding the pointer on it puts
// the thumb's centre under the pointer.
float SlideValue(eGUIControlKind kind, const Rect& position, float value, float start, float end, float thumb,
                 bool horizontal, const GUIStyle& track, const GUIStyle& thumbStyle) {
    // Nothing is drawn for a non-finite number. The caller gets back the value if that is finite,
    // otherwise the start, otherwise 0, so NaN is never returned from here.
    if (!CheckValue(value, EnumName(kind)) || !CheckValue(start, EnumName(kind)) || !CheckValue(end, EnumName(kind)))
        return std::isfinite(value) ? value : (std::isfinite(start) ? start : 0.0f);
    if (!Drawing() || !CheckRect(position, EnumName(kind))) return value;
    const int axis = horizontal ? 0 : 1;
    const float origin = horizontal ? position.x : position.y;
    const float length = horizontal ? position.width : position.height;
    // A thumb longer than the track is cut to the track's length. The travel is then 0, and the
    // check before the division below skips dragging.
    thumb = std::clamp(thumb, 0.0f, std::max(0.0f, length));
    const float travel = std::max(0.0f, length - thumb);
    // Only the held flag decides the value, so the thumb jumps to the pointer as soon as the track
    // is pressed, not on the release.
    const GUIInteraction i = Interact(position, kind, {}, ImGuiButtonFlags_PressedOnClick);
    float result = value;
    if (i.held && travel > 0.0f) {
        const ImVec2 mouse = ImGui::GetIO().MousePos;
        // The pointer arrives in screen pixels while the position is in group coordinates, so it
        // must be converted before the two are compared.
        const Vector2 local = ScreenToLocal(Vector2(mouse.x, mouse.y));
        const float pointer = axis == 0 ? local.x : local.y;
        // Half a thumb is taken off so that the thumb's centre lands under the pointer. With
        // origin 10, length 110 and thumb 10 the travel is 100, and a pointer at 40 gives (40 - 10
        // - 5) / 100 = 0.25. The clamp holds the ends when the pointer is dragged past the track.
        const float t = Mathf::Clamp01((pointer - origin - thumb * 0.5f) / travel);
        // The end may be smaller than the start, in which case the value falls along the track.
        // From 0 to 8 a t of 0.25 gives 2, from 8 to 0 it gives 6.
        result = start + (end - start) * t;
        if (result != value) Pass().changed = true;
    }
    // The place is worked out again from the value because the control may not be held. A value
    // outside the range is drawn at the nearer end but returned as it came. Equal ends would
    // divide by zero, so the thumb then sits at the start.
    const float t = end != start ? Mathf::Clamp01((result - start) / (end - start)) : 0.0f;
    track.Draw(position, GUIContent::none, i.hovered, i.held, false, false);
    const Rect thumbRect = horizontal ? Rect(origin + t * travel, position.y, thumb, position.height)
                                      : Rect(position.x, origin + t * travel, position.width, thumb);
    thumbStyle.Draw(thumbRect, GUIContent::none, i.hovered, i.held, false, false);

    GUIControlRecord record;
    record.kind = kind;
    record.rect = Rect(i.screen.Min.x, i.screen.Min.y, i.screen.GetWidth(), i.screen.GetHeight());
    record.value = FormatValue(result);
    record.id = i.id;
    record.minValue = start;
    record.maxValue = end;
    // The recorded track ends are the points where the thumb's centre stands for the start and end
    // values, halfway across the track. With x 10, thumb 10 and travel 100 they lie at x 15 and
    // 115, so a pointer placed on the line between them gives the matching value.
    const Vector2 across = horizontal ? Vector2(0.0f, position.height * 0.5f) : Vector2(position.width * 0.5f, 0.0f);
    const Vector2 along = horizontal ? Vector2(1.0f, 0.0f) : Vector2(0.0f, 1.0f);
    const Vector2 first = Vector2(position.x, position.y) + across + along * (thumb * 0.5f);
    // A rectangle without size carries a single point through ToScreen, whose Min is then that
    // point on screen.
    const ImRect a = ToScreen(Rect(first.x, first.y, 0.0f, 0.0f));
    const ImRect b = ToScreen(Rect(first.x + along.x * travel, first.y + along.y * travel, 0.0f, 0.0f));
    record.trackStart = Vector2(a.Min.x, a.Min.y);
    record.trackEnd = Vector2(b.Min.x, b.Min.y);
    Record(std::move(record));
    return result;
}

float ThumbLength(const GUIStyle& thumb, const Rect& position, bool horizontal) {
    // The style's fixed size along the track wins when it is finite and positive. Otherwise the
    // track's thickness is used, which makes the thumb square.
    const float fixed = horizontal ? thumb.fixedWidth : thumb.fixedHeight;
    if (std::isfinite(fixed) && fixed > 0.0f) return fixed;
    return horizontal ? position.height : position.width;
}

// Toolbars and selection grids: cells of buttons, the selected one drawn on.
int SelectCell(eGUIControlKind kind, eGUIControlKind cellKind, const Rect& position, int selected,
               std::span<const GUIContent> contents, int xCount, const GUIStyle& style) {
    // The empty check has to come before the column check: a toolbar passes its number of cells as
    // the column count, so an empty one would otherwise be logged as an error.
    if (!Drawing() || contents.empty() || !CheckRect(position, EnumName(kind))) return selected;
    if (xCount <= 0) {
        LogFrameError(Tamsel::Format("GUI.{0}: a column count of {1} was refused.", EnumName(kind), xCount));
        return selected;
    }
    const int count = static_cast<int>(contents.size());
    // Rounds up so that a partly filled last row gets its height: 7 cells in 3 columns give (7 +
    // 2) / 3 = 3 rows.
    const int rows = (count + xCount - 1) / xCount;
    const float cellWidth = position.width / static_cast<float>(xCount);
    const float cellHeight = position.height / static_cast<float>(rows);
    int result = selected;
    for (int index = 0; index < count; ++index) {
        // Cells run left to right, then down. With 3 columns, index 5 is column 2 of row 1,
        // counted from 0.
        const Rect cell(position.x + static_cast<float>(index % xCount) * cellWidth,
                        position.y + static_cast<float>(index / xCount) * cellHeight, cellWidth, cellHeight);
        const GUIContent& content = contents[static_cast<std::size_t>(index)];
        const GUIInteraction i = Interact(cell, cellKind, content.text);
        // Pressing the cell that is already selected leaves the changed flag alone.
        if (i.pressed && result != index) {
            result = index;
            Pass().changed = true;
        }
        // The highlight follows the selection passed in, so a newly pressed cell shows as on only
        // once the caller passes the result back. An index outside the cells highlights none of
        // them.
        style.Draw(cell, content, i.hovered, i.held, index == selected, false);
        RecordControl(cellKind, i, content.text, BoolText(index == selected));
    }
    // The whole control is recorded after its cells, without an id and with the new index as its
    // value.
    GUIInteraction whole;
    whole.screen = ToScreen(position);
    RecordControl(kind, whole, {}, std::to_string(result));
    return result;
}

int SelectCell(eGUIControlKind kind, const Rect& position, int selected, std::span<const GUIContent> contents,
               int xCount, const GUIStyle& style) {
    // Each cell is recorded under a kind of its own, so cells can be told from the control that
    // holds them.
    const eGUIControlKind cellKind =
        kind == eGUIControlKind::Toolbar ? eGUIControlKind::ToolbarButton : eGUIControlKind::SelectionGridButton;
    return SelectCell(kind, cellKind, position, selected, contents, xCount, style);
}

// Keeps the field's text in a growable buffer while ImGui edits it.
int ResizeFieldBuffer(ImGuiInputTextCallbackData* data) {
    if (data->EventFlag != ImGuiInputTextFlags_CallbackResize) return 0;
    auto* buffer = static_cast<std::vector<char>*>(data->UserData);
    // BufTextLen does not count the terminating zero, hence the extra byte.
    buffer->resize(static_cast<std::size_t>(data->BufTextLen) + 1);
    // Resizing may move the vector's storage, so ImGui must be given the new address and size or
    // it would write through a stale pointer.
    data->Buf = buffer->data();
    data->BufSize = static_cast<int>(buffer->size());
    return 0;
}

// Cuts UTF-8 text to at most `bytes` bytes at a character boundary.
std::string LimitLength(std::string text, int maxLength) {
    // A negative limit means no limit. The limit counts bytes, not characters.
    if (maxLength < 0 || text.size() <= static_cast<std::size_t>(maxLength)) return text;
    // The byte at the cut is the first one dropped, and while it continues a character the cut
    // moves back to that character's start. For the bytes 61 C3 A9 and a limit of 2, A9 is a
    // continuation byte, so the cut moves to 1 and only 61 remains.
    std::size_t cut = static_cast<std::size_t>(maxLength);
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text;
}

/// Pops ImGui style changes when it goes.
struct GUIStylePushes {
    // The counts must match what was really pushed, as ImGui's stacks are shared by everything
    // drawn later.
    int colors = 0;
    int vars = 0;
    bool font = false;
    // Runs when the text field's scope ends, after the edit has been drawn with the pushed font,
    // padding and colours.
    ~GUIStylePushes() {
        if (colors > 0) ImGui::PopStyleColor(colors);
        if (vars > 0) ImGui::PopStyleVar(vars);
        if (font) ImGui::PopFont();
    }
};

ImGuiID WindowNameSeed(int id) {
    const PassState& p = Pass();
    // Mixing in the current seed gives the same window number a different hash when it is used
    // under another seed, for example inside another window's function, where Window has replaced
    // the seed.
    return ImHashData(&id, sizeof(id), p.seed ^ 0x57494E44u);
}

}  // namespace

}  // namespace Engine::GUIInternal

namespace Engine {

// State.

const GUISkin& GUI::skin() { return GUIInternal::CurrentSkin(); }
void GUI::setSkin(std::shared_ptr<const GUISkin> skin) {
    // Null selects the default skin, so the pass's skin is not cleared by it.
    GUIInternal::Pass().skin = skin ? std::move(skin) : GUISkin::Default();
}
Color GUI::color() { return GUIInternal::Pass().color; }
void GUI::setColor(Color color) { GUIInternal::Pass().color = color; }
Color GUI::backgroundColor() { return GUIInternal::Pass().backgroundColor; }
void GUI::setBackgroundColor(Color color) { GUIInternal::Pass().backgroundColor = color; }
Color GUI::contentColor() { return GUIInternal::Pass().contentColor; }
void GUI::setContentColor(Color color) { GUIInternal::Pass().contentColor = color; }
bool GUI::enabled() { return GUIInternal::Pass().enabled; }
void GUI::setEnabled(bool enabled) { GUIInternal::Pass().enabled = enabled; }
bool GUI::changed() { return GUIInternal::Pass().changed; }
void GUI::setChanged(bool changed) { GUIInternal::Pass().changed = changed; }
int GUI::depth() { return GUIInternal::Pass().depth; }
void GUI::setDepth(int depth) { GUIInternal::Pass().depth = depth; }
Matrix4x4 GUI::matrix() { return GUIInternal::Pass().matrix; }

void GUI::setMatrix(const Matrix4x4& matrix) {
    using namespace GUIInternal;
    // Only the diagonal scale and the translation feed the pass's scale and offset. The other
    // terms are kept in the stored matrix, where matrix() returns them.
    const float sx = matrix.m00;
    const float sy = matrix.m11;
    const float values[] = {sx, sy, matrix.m03, matrix.m13};
    // A scale near zero is refused because screen distances are divided by it, as in DragWindow. A
    // NaN fails these comparisons too, while an infinite scale passes them and is caught by the
    // loop below.
    bool usable = std::fabs(sx) > 1.0e-6f && std::fabs(sy) > 1.0e-6f;
    for (float v : values) usable = usable && std::isfinite(v);
    if (!usable) {
        LogFrameError(Tamsel::Format("GUI.matrix: a matrix with scale ({0}, {1}) was refused.", sx, sy));
        // The previous matrix, scale and translation all stay in force.
        return;
    }
    PassState& p = Pass();
    // The three fields are set together, as scale and translation are derived from this matrix.
    p.matrix = matrix;
    p.scale = Vector2(sx, sy);
    p.translation = Vector2(matrix.m03, matrix.m13);
}

// Controls.

void GUI::Label(const Rect& position, const GUIContent& content) { Label(position, content, skin().label); }
void GUI::Label(const Rect& position, const GUIContent& content, const GUIStyle& style) {
    using namespace GUIInternal;
    DrawPassive(eGUIControlKind::Label, position, content, style);
}
void GUI::Box(const Rect& position, const GUIContent& content) { Box(position, content, skin().box); }
void GUI::Box(const Rect& position, const GUIContent& content, const GUIStyle& style) {
    using namespace GUIInternal;
    DrawPassive(eGUIControlKind::Box, position, content, style);
}

bool GUI::Button(const Rect& position, const GUIContent& content) { return Button(position, content, skin().button); }
bool GUI::Button(const Rect& position, const GUIContent& content, const GUIStyle& style) {
    using namespace GUIInternal;
    return PressButton(eGUIControlKind::Button, position, content, style);
}
bool GUI::RepeatButton(const Rect& position, const GUIContent& content) {
    using namespace GUIInternal;
    return RepeatButton(position, content, skin().button);
}
bool GUI::RepeatButton(const Rect& position, const GUIContent& content, const GUIStyle& style) {
    using namespace GUIInternal;
    return PressButton(eGUIControlKind::RepeatButton, position, content, style);
}

bool GUI::Toggle(const Rect& position, bool value, const GUIContent& content) {
    using namespace GUIInternal;
    return Toggle(position, value, content, skin().toggle);
}
bool GUI::Toggle(const Rect& position, bool value, const GUIContent& content, const GUIStyle& style) {
    using namespace GUIInternal;
    if (!Drawing() || !CheckRect(position, "Toggle")) return value;
    const GUIInteraction i = Interact(position, eGUIControlKind::Toggle, content.text);
    // The style state below is chosen from this result, so the box shows its new state in the same
    // frame as the press.
    const bool result = i.pressed ? !value : value;
    if (result != value) Pass().changed = true;
    // The style's background is the check box, in the left padding; the text follows.
    const GUIStyleState& state = style.StateFor(i.hovered, i.held, result, false);
    // The box is a square no taller than one line, centred vertically: in a height of 30 with a
    // line height of 20 it is 20 wide and starts 5 below the top.
    const float box = std::min(position.height, style.lineHeight());
    style.DrawBackground(Rect(position.x, position.y + (position.height - box) * 0.5f, box, box), state);
    style.DrawContent(position, content, state);
    RecordControl(eGUIControlKind::Toggle, i, content.text, BoolText(result));
    return result;
}

std::string GUI::TextField(const Rect& position, std::string_view text, int maxLength) {
    using namespace GUIInternal;
    return TextField(position, text, maxLength, skin().textField);
}

std::string GUI::TextField(const Rect& position, std::string_view text, int maxLength, const GUIStyle& style) {
    using namespace GUIInternal;
    std::string current;
    // What is returned is the cleaned text even when nothing is drawn, so it can differ from the
    // argument if that held invalid UTF-8.
    SanitizeUtf8(text, current);
    if (!Drawing() || !CheckRect(position, "TextField")) return current;
    const PassState& p = Pass();
    const ImGuiID id = ControlId(eGUIControlKind::TextField, {});
    const ImRect screen = ToScreen(position);
    GUIInteraction shown;
    shown.id = id;
    shown.screen = screen;
    // A disabled or empty field is drawn as plain styled text and never reaches ImGui's editor, so
    // it cannot take the keyboard focus.
    if (!p.enabled || screen.GetWidth() <= 0.0f || screen.GetHeight() <= 0.0f) {
        style.Draw(position, GUIContent(current), false, false, false, false);
        RecordControl(eGUIControlKind::TextField, shown, current, current);
        return current;
    }
    // ImGui hides label text from the two hashes on but still hashes it for the id, which keeps
    // fields apart without showing a label.
    const std::string label = Tamsel::Format("##GUIField{0:X8}", id);
    // The background has to be drawn before the editor runs, so the focus is read from the state
    // before this call. A field that gains focus here looks focused from the next frame.
    const bool wasActive = ImGui::GetActiveID() == ImGui::GetID(label.c_str());
    style.DrawBackground(position, style.StateFor(false, false, false, wasActive));

    // ImGui edits the text over the style's background, with its font, padding and colour.
    const int pixels = static_cast<int>(std::lround(static_cast<float>(style.EffectiveFontSize()) * p.scale.y));
    // The font is requested at its final screen size, not stretched: size 13 at a vertical scale
    // of 1.5 is 19.5, which rounds to 20 pixels.
    ImFont* font = GUIFonts::Font(style.fontStyle, pixels);
    GUIStylePushes pushes;
    if (font != nullptr) {
        ImGui::PushFont(font);
        pushes.font = true;
    }
    // Read after the push so that it measures the field's font, or ImGui's current font when none
    // was found.
    const float fontHeight = ImGui::GetFontSize();
    // The vertical padding centres the line: a field 30 pixels high with a font of 20 gets 5 above
    // it. The limit at 0 covers a font taller than the field.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, ImVec2(static_cast<float>(style.padding.left) * p.scale.x,
                                                           std::max(0.0f, (screen.GetHeight() - fontHeight) * 0.5f)));
    pushes.vars = 1;
    const GUIStyleState& state = style.StateFor(false, false, false, wasActive);
    // ImGui's own frame is made fully transparent, otherwise it would cover the style's background
    // drawn above.
    ImGui::PushStyleColor(ImGuiCol_FrameBg, IM_COL32(0, 0, 0, 0));
    ImGui::PushStyleColor(ImGuiCol_Text, Tint(state.textColor, false));
    pushes.colors = 2;
    std::vector<char> buffer(current.begin(), current.end());
    // InputTextEx expects zero-terminated text. The buffer starts at exactly the size of the text
    // and grows through the resize callback as the user types.
    buffer.push_back('\0');
    ImGui::SetCursorScreenPos(screen.Min);
    ImGui::InputTextEx(label.c_str(), nullptr, buffer.data(), static_cast<int>(buffer.size()), screen.GetSize(),
                       ImGuiInputTextFlags_CallbackResize, &ResizeFieldBuffer, &buffer);
    // The vector can be longer than the text after a deletion, so the length is taken up to the
    // terminating zero. The limit is applied to the edited result.
    std::string result = LimitLength(std::string(buffer.data(), std::strlen(buffer.data())), maxLength);
    // The comparison is with the cleaned input, so cleaning alone does not count as a change,
    // whereas cutting an input that was already over the limit does.
    if (result != current) Pass().changed = true;
    RecordControl(eGUIControlKind::TextField, shown, result, result);
    return result;
}

float GUI::HorizontalSlider(const Rect& position, float value, float leftValue, float rightValue) {
    using namespace GUIInternal;
    return HorizontalSlider(position, value, leftValue, rightValue, skin().horizontalSlider,
                            skin().horizontalSliderThumb);
}
float GUI::HorizontalSlider(const Rect& position, float value, float leftValue, float rightValue,
                            const GUIStyle& slider, const GUIStyle& thumb) {
    using namespace GUIInternal;
    return SlideValue(eGUIControlKind::HorizontalSlider, position, value, leftValue, rightValue,
                      ThumbLength(thumb, position, true), true, slider, thumb);
}
float GUI::VerticalSlider(const Rect& position, float value, float topValue, float bottomValue) {
    using namespace GUIInternal;
    return VerticalSlider(position, value, topValue, bottomValue, skin().verticalSlider, skin().verticalSliderThumb);
}
float GUI::VerticalSlider(const Rect& position, float value, float topValue, float bottomValue, const GUIStyle& slider,
                          const GUIStyle& thumb) {
    using namespace GUIInternal;
    // The top value is the start of the track, so a slider that grows upwards passes its larger
    // number as the top value.
    return SlideValue(eGUIControlKind::VerticalSlider, position, value, topValue, bottomValue,
                      ThumbLength(thumb, position, false), false, slider, thumb);
}

int GUI::Toolbar(const Rect& position, int selected, std::span<const GUIContent> contents) {
    using namespace GUIInternal;
    return Toolbar(position, selected, contents, skin().button);
}
int GUI::Toolbar(const Rect& position, int selected, std::span<const GUIContent> contents, const GUIStyle& style) {
    using namespace GUIInternal;
    // As many columns as cells puts them all in one row.
    return SelectCell(eGUIControlKind::Toolbar, position, selected, contents, static_cast<int>(contents.size()), style);
}
int GUI::SelectionGrid(const Rect& position, int selected, std::span<const GUIContent> contents, int xCount) {
    using namespace GUIInternal;
    return SelectionGrid(position, selected, contents, xCount, skin().button);
}
int GUI::SelectionGrid(const Rect& position, int selected, std::span<const GUIContent> contents, int xCount,
                       const GUIStyle& style) {
    using namespace GUIInternal;
    return SelectCell(eGUIControlKind::SelectionGrid, position, selected, contents, xCount, style);
}

void GUI::DrawTexture(const Rect& position, const std::shared_ptr<Texture>& image, ScaleMode scaleMode) {
    using namespace GUIInternal;
    if (!Drawing() || !image || !CheckRect(position, "DrawTexture")) return;
    const float iw = static_cast<float>(image->width());
    const float ih = static_cast<float>(image->height());
    // The sizes are divisors or factors below, so an empty image or target is left out altogether,
    // without a record.
    if (iw <= 0.0f || ih <= 0.0f || position.width <= 0.0f || position.height <= 0.0f) return;
    Rect drawn = position;
    if (scaleMode != ScaleMode::StretchToFill) {
        // Fitting takes the smaller ratio and filling the larger. A 200 by 100 image in a 100 by
        // 100 area fits at 0.5, drawn 100 by 50 and 25 below the top, and fills at 1, drawn 200
        // wide and starting 50 left of the area.
        const float fit = std::min(position.width / iw, position.height / ih);
        const float fill = std::max(position.width / iw, position.height / ih);
        const float scale = scaleMode == ScaleMode::ScaleToFit ? fit : fill;
        drawn = Rect(position.x + (position.width - iw * scale) * 0.5f,
                     position.y + (position.height - ih * scale) * 0.5f, iw * scale, ih * scale);
    }
    const bool crop = scaleMode == ScaleMode::ScaleAndCrop;
    const ImRect clip = ToScreen(position);
    // A filled image sticks out of its area, so drawing is clipped to it. The last argument
    // intersects this with the clip already in force, which keeps the image inside an enclosing
    // group as well.
    if (crop) DrawList()->PushClipRect(clip.Min, clip.Max, true);
    PassState& p = Pass();
    Color tint = p.color;
    // Images are tinted with the general colour only, and a disabled GUI halves their opacity.
    if (!p.enabled) tint.a *= 0.5f;
    DrawImage(image, ToScreen(drawn), 0, 0, 0, 0, ToImColor(tint), true);
    if (crop) DrawList()->PopClipRect();
    GUIInteraction shown;
    // The record holds the requested area, not the scaled image's rectangle.
    shown.screen = clip;
    RecordControl(eGUIControlKind::Texture, shown, image->name(), {});
}

// Groups and scroll views.

void GUI::BeginGroup(const Rect& position) {
    using namespace GUIInternal;
    if (!CheckRect(position, "BeginGroup")) {
        // A refused rectangle still pushes a scope, because the caller will call EndGroup
        // regardless and would otherwise close an outer group. The origin stays where it was.
        PushScope(eScopeKind::Group, Rect(), ScopeOrigin());
        return;
    }
    // The position is relative to the enclosing scope, so it is converted to GUI space before its
    // corner becomes the origin for the controls inside.
    const Rect gui = ToGUI(position);
    PushScope(eScopeKind::Group, gui, Vector2(gui.x, gui.y));
}

void GUI::EndGroup() {
    using namespace GUIInternal;
    const PassState& p = Pass();
    // With another kind of scope innermost nothing is popped, so a stray call inside a scroll view
    // cannot close that view.
    if (p.scopes.empty() || p.scopes.back().kind != eScopeKind::Group) {
        LogFrameError("GUI: an EndGroup without its BeginGroup was ignored.");
        return;
    }
    PopScope();
}

Vector2 GUI::BeginScrollView(const Rect& position, Vector2 scrollPosition, const Rect& viewRect,
                             bool alwaysShowHorizontal, bool alwaysShowVertical) {
    using namespace GUIInternal;
    // NaN would pass through the clamp below and come back to the caller in every frame, so the
    // view restarts at the top left.
    if (!std::isfinite(scrollPosition.x) || !std::isfinite(scrollPosition.y)) scrollPosition = Vector2::zero;
    if (!CheckRect(position, "BeginScrollView") || !CheckRect(viewRect, "BeginScrollView")) {
        PushScope(eScopeKind::ScrollView, Rect(), ScopeOrigin());
        return scrollPosition;
    }
    const GUISkin& s = skin();
    const float barHeight = std::max(0.0f, s.horizontalScrollbar.fixedHeight);
    const float barWidth = std::max(0.0f, s.verticalScrollbar.fixedWidth);
    // Each bar takes room from the other direction. With a position of 100 by 100, bars of 16 and
    // a view of 120 by 90, the height fits at first, but the horizontal bar leaves only 84, so the
    // vertical bar is needed too.
    bool vertical = alwaysShowVertical || viewRect.height > position.height;
    const bool horizontal = alwaysShowHorizontal || viewRect.width > position.width - (vertical ? barWidth : 0.0f);
    if (horizontal && !vertical) vertical = viewRect.height > position.height - barHeight;
    const Rect clip(position.x, position.y, std::max(0.0f, position.width - (vertical ? barWidth : 0.0f)),
                    std::max(0.0f, position.height - (horizontal ? barHeight : 0.0f)));
    // The furthest scroll in each direction, 0 when the view fits. A visible part 84 high and a
    // view of 120 give 36.
    const Vector2 most(std::max(0.0f, viewRect.width - clip.width), std::max(0.0f, viewRect.height - clip.height));
    // Clamped in both passes, so a stored position that lies too far down is pulled back when the
    // content shrinks.
    Vector2 scroll(std::clamp(scrollPosition.x, 0.0f, most.x), std::clamp(scrollPosition.y, 0.0f, most.y));
    // The background and bars are drawn before the scope is pushed, as they belong to the outer
    // coordinates and must neither scroll nor be clipped with the content.
    if (Drawing()) {
        s.scrollView.Draw(position, GUIContent::none, false, false, false, false);
        const ImRect screen = ToScreen(clip);
        const ImGuiIO& io = ImGui::GetIO();
        // The wheel is applied before the bars, so the thumb already shows the new place. It moves
        // the view vertically only, and a positive wheel value moves towards the top.
        if (Interactive() && io.MouseWheel != 0.0f && ImGui::IsWindowHovered() && screen.Contains(io.MousePos))
            scroll.y = std::clamp(scroll.y - io.MouseWheel * kScrollWheelPixels, 0.0f, most.y);
        if (vertical) {
            const Rect bar(position.x + clip.width, position.y, barWidth, clip.height);
            // The thumb takes the share of the track that is visible of the view: 84 * 84 / 120 =
            // 58.8. The lower limit of 1 prevents a division by zero.
            const float thumb = std::max(kMinScrollThumb, clip.height * clip.height / std::max(1.0f, viewRect.height));
            scroll.y = SlideValue(eGUIControlKind::Scrollbar, bar, scroll.y, 0.0f, most.y, thumb, false,
                                  s.verticalScrollbar, s.verticalScrollbarThumb);
        }
        // This bar is as wide as the clip, which leaves the corner free when both bars are shown.
        if (horizontal) {
            const Rect bar(position.x, position.y + clip.height, clip.width, barHeight);
            const float thumb = std::max(kMinScrollThumb, clip.width * clip.width / std::max(1.0f, viewRect.width));
            scroll.x = SlideValue(eGUIControlKind::Scrollbar, bar, scroll.x, 0.0f, most.x, thumb, true,
                                  s.horizontalScrollbar, s.horizontalScrollbarThumb);
        }
        GUIInteraction shown;
        shown.screen = ToScreen(position);
        RecordControl(eGUIControlKind::ScrollView, shown, {}, Tamsel::Format("{0},{1}", scroll.x, scroll.y));
    }
    const Rect guiClip = ToGUI(clip);
    // The origin is shifted so that the view's point at the scroll position meets the clip's
    // corner. With the clip at y 50, a view starting at 0 and a scroll of 30, the origin is 20,
    // and content at y 30 appears at 50.
    PushScope(eScopeKind::ScrollView, guiClip,
              Vector2(guiClip.x - scroll.x - viewRect.x, guiClip.y - scroll.y - viewRect.y));
    return scroll;
}

void GUI::EndScrollView() {
    using namespace GUIInternal;
    const PassState& p = Pass();
    // Only a scroll view that is innermost is closed, so a group left open inside it makes this
    // call do nothing but log.
    if (p.scopes.empty() || p.scopes.back().kind != eScopeKind::ScrollView) {
        LogFrameError("GUI: an EndScrollView without its BeginScrollView was ignored.");
        return;
    }
    PopScope();
}

// Windows.

Rect GUI::Window(int id, const Rect& clientRect, const std::function<void(int)>& function, const GUIContent& title) {
    using namespace GUIInternal;
    return Window(id, clientRect, function, title, skin().window);
}

Rect GUI::Window(int id, const Rect& clientRect, const std::function<void(int)>& function, const GUIContent& title,
                 const GUIStyle& style) {
    using namespace GUIInternal;
    // Outside a pass there is nothing to draw or measure, so the rectangle comes back unmoved and
    // the function is not called.
    if (Pass().pass == ePass::None || !CheckRect(clientRect, "Window")) return clientRect;
    PassState& p = Pass();
    const bool drawing = Drawing();
    const ImGuiID seed = WindowNameSeed(id);
    const Rect screen = GUIToScreen(clientRect);
    bool focused = false;
    if (drawing) {
        // Position and size are set from the caller's rectangle in each drawing pass, so a window
        // moves only if the caller passes the returned rectangle back in.
        ImGui::SetNextWindowPos(ImVec2(screen.x, screen.y));
        ImGui::SetNextWindowSize(ImVec2(std::max(1.0f, screen.width), std::max(1.0f, screen.height)));
        // ImGui is left with focus and input order only: the style draws the background,
        // DragWindow does the moving, and nothing is written to ImGui's settings file.
        constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                            ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoSavedSettings |
                                            ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse;
        // The result of Begin is not used, since ImGui requires the matching End in either case.
        ImGui::Begin(Tamsel::Format("##GUIWindow{0:X8}", seed).c_str(), nullptr, kFlags);
        focused = ImGui::IsWindowFocused();
    }
    // Inside: the window's own coordinates and ids, and a layout root.
    const std::size_t scopes = p.scopes.size();
    // Kept so that controls after the window go on with the outer seed. The scope count above
    // serves the same purpose for the scope stack.
    const ImGuiID outerSeed = p.seed;
    // The second rectangle starts equal to the first and collects the drag movement, while the
    // first keeps the size used inside.
    p.windows.push_back({id, clientRect, clientRect, seed});
    p.seed = seed;
    PushScope(eScopeKind::Window, clientRect, Vector2(clientRect.x, clientRect.y));
    const Rect local(0.0f, 0.0f, clientRect.width, clientRect.height);
    style.DrawBackground(local, style.StateFor(false, false, focused, false));
    // The style's top padding is the title bar, both for the centred title and for the drag area.
    const float titleHeight = std::max(0.0f, static_cast<float>(style.padding.top));
    if (!title.text.empty() && drawing) {
        TextFormat format;
        format.size = style.EffectiveFontSize();
        format.style = style.fontStyle;
        format.richText = style.richText;
        format.scale = p.scale.y;
        const TextBlock block = LayoutText(title.text, format);
        DrawTextBlock(block, ToScreen(Rect(0.0f, 0.0f, clientRect.width, titleHeight)), TextAnchor::MiddleCenter,
                      style.StateFor(false, false, focused, false).textColor, true);
    }
    LayoutCache* layout = p.layout;
    // The pointer is held in a local so that the root is ended on the same layout it was begun on.
    if (layout != nullptr) layout->BeginRoot(clientRect.width, clientRect.height, style.padding);
    // Drops scopes that the function left open, such as a group without its EndGroup, but keeps
    // the window's own scope, which the title bar's DragWindow still needs for its coordinates.
    auto close = [&] {
        while (p.scopes.size() > scopes + 1) PopScope();
        if (layout != nullptr) layout->EndRoot();
    };
    // Undoes the setup once close has run. ImGui's End comes last, so the stacks are restored
    // while the window is still the current one.
    auto leave = [&] {
        while (p.scopes.size() > scopes) PopScope();
        p.seed = outerSeed;
        p.windows.pop_back();
        if (drawing) ImGui::End();
    };
    try {
        // Runs in the layout pass as well as in the drawing pass, so its code is called more than
        // once per frame. An empty function gives an empty window.
        if (function) function(id);
    } catch (...) {
        // An exception from the function must not leave the seed, the stacks or ImGui's Begin
        // unbalanced for the controls that follow, so everything is unwound before it is passed
        // on.
        close();
        leave();
        throw;
    }
    close();
    // The title bar drags the window; controls drawn in it came first and keep the pointer.
    DragWindow(Rect(0.0f, 0.0f, clientRect.width, titleHeight));
    // Copied before leave removes the entry it is read from.
    const Rect moved = p.windows.back().moved;
    leave();
    if (drawing) {
        GUIInteraction shown;
        shown.id = seed;
        // The record shows the rectangle drawn in this frame, while its value holds the moved one,
        // which takes effect with the next call.
        shown.screen = ImRect(screen.x, screen.y, screen.x + screen.width, screen.y + screen.height);
        RecordControl(eGUIControlKind::Window, shown, title.text,
                      Tamsel::Format("{0},{1},{2},{3}", moved.x, moved.y, moved.width, moved.height));
    }
    return moved;
}

void GUI::DragWindow(const Rect& position) {
    using namespace GUIInternal;
    PassState& p = Pass();
    if (p.windows.empty()) {
        LogFrameError("GUI.DragWindow: called outside a window's function; ignored.");
        return;
    }
    if (!Drawing() || !CheckRect(position, "DragWindow")) return;
    // Going through Interact means that a disabled GUI cannot be dragged, and that a control which
    // already took the press keeps it.
    const GUIInteraction i = Interact(position, eGUIControlKind::Window, "drag", ImGuiButtonFlags_PressedOnClick);
    // From the frame after the press on: the press's own movement is where the pointer came from.
    if (!i.held || ImGui::GetCurrentContext()->ActiveIdPreviousFrame != i.id) return;
    const ImVec2 delta = ImGui::GetIO().MouseDelta;
    WindowScope& window = p.windows.back();
    // The movement is in screen pixels and the rectangle in GUI units: 10 pixels at a scale of 2
    // move the window by 5.
    window.moved.x += delta.x / p.scale.x;
    window.moved.y += delta.y / p.scale.y;
}

void GUI::DragWindow() {
    using namespace GUIInternal;
    const PassState& p = Pass();
    if (p.windows.empty()) {
        LogFrameError("GUI.DragWindow: called outside a window's function; ignored.");
        return;
    }
    // The drag area covers the whole window from its own origin. Called after the window's
    // controls, it leaves them their presses.
    DragWindow(Rect(0.0f, 0.0f, p.windows.back().rect.width, p.windows.back().rect.height));
}

}  // namespace Engine
