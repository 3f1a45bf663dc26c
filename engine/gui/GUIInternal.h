// What the GUI's files share and nothing outside engine/gui uses: the state
// of the running GUI pass (the GUI variables, the group scopes, control ids),
// the fonts and text layout over Dear ImGui's font atlas, and the drawing
// helpers that put backgrounds, texts and textures into ImGui's draw lists.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <imgui/imgui.h>
#include <imgui/imgui_internal.h>

#include "engine/gui/GUIEnums.h"
#include "engine/gui/GUIRecording.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {
class GUISkin;
class GUIStyle;
class Texture;
class Texture2D;
}  // namespace Engine

namespace Engine::GUIInternal {

class LayoutCache;

enum class ePass { None, Layout, Draw };

/// A clipped scope that moves the coordinates: a group, a scroll view or a window.
enum class eScopeKind { Group, ScrollView, Window };

struct Scope {
    eScopeKind kind = eScopeKind::Group;
    Rect clip;                // GUI space (before the matrix): what the scope shows
    Vector2 origin;           // GUI space of the scope's local (0, 0)
    bool clipPushed = false;  // whether ImGui's clip stack holds it
};

/// A window whose function is running.
struct WindowScope {
    int id = 0;
    Rect rect;         // GUI space, as given
    Rect moved;        // the rectangle the window returns
    ImGuiID seed = 0;  // id seed of the window's controls
};

/// The state of the running GUI pass.
struct PassState {
    ePass pass = ePass::None;
    // The GUI variables (reset per behaviour).
    std::shared_ptr<const GUISkin> skin;
    Color color = Color::white;
    Color backgroundColor = Color::white;
    Color contentColor = Color::white;
    bool enabled = true;
    bool changed = false;
    int depth = 0;
    Matrix4x4 matrix = Matrix4x4::identity;
    Vector2 scale{1.0f, 1.0f};  // the matrix's scale
    Vector2 translation;        // the matrix's translation
    std::vector<Scope> scopes;
    std::vector<WindowScope> windows;
    ImGuiID seed = 0;                              // id seed of the running behaviour (or window)
    std::unordered_map<ImGuiID, int> occurrences;  // controls of this pass per kind and label
    LayoutCache* layout = nullptr;                 // the running behaviour's automatic layout
    Vector2 pointer{-1.0f, -1.0f};                 // GUI screen space of the pointer
    bool pointerValid = false;
    std::vector<GUIControlRecord>* records = nullptr;  // where the drawing pass records
};

PassState& Pass();
/// The ImGui context of the GUI, made on first use.
ImGuiContext& Context();
inline bool Drawing() { return Pass().pass == ePass::Draw; }
inline bool Measuring() { return Pass().pass == ePass::Layout; }
/// Drawing and enabled: controls react to the pointer.
inline bool Interactive() { return Pass().pass == ePass::Draw && Pass().enabled; }

/// The current scope's origin and clip in GUI space.
Vector2 ScopeOrigin();
Rect ScopeClip();
/// A rectangle of the current scope in GUI space, and in screen pixels.
Rect ToGUI(const Rect& local);
Rect GUIToScreen(const Rect& gui);
ImRect ToScreen(const Rect& local);
Vector2 ScreenToLocal(Vector2 screen);

/// Logs once per GUI frame (drawing pass only) and message.
void LogFrameError(std::string message);
/// Finite and within a sane range; else logged (`control` names the caller) and false.
bool CheckRect(const Rect& rect, std::string_view control);
bool CheckValue(float value, std::string_view control);

/// The id of the next control of a kind with a label: equal labels count up.
ImGuiID ControlId(eGUIControlKind kind, std::string_view label);
/// Records a control of the drawing pass.
void Record(GUIControlRecord record);
std::string FormatValue(float value);

/// Enters a clipped scope (GUI space); leaving pops it.
void PushScope(eScopeKind kind, const Rect& clip, Vector2 origin);
void PopScope();

/// The skin of the pass (the default skin outside one).
const GUISkin& CurrentSkin();

// Colours.
ImU32 ToImColor(Color color);
/// A style colour with the GUI's tints: `background` takes backgroundColor,
/// otherwise contentColor; both take color, and disabled controls fade.
ImU32 Tint(Color color, bool background);

// Drawing into the current ImGui window (drawing pass only).
ImDrawList* DrawList();
/// A texture stretched over a screen rectangle, kept at its border in nine
/// slices. The borders are in texels; on screen each is `borderScale` pixels
/// a texel wide (the GUI matrix's scale).
void DrawImage(const std::shared_ptr<Texture>& texture, const ImRect& screen, int borderLeft, int borderRight,
               int borderTop, int borderBottom, ImU32 tint, bool engineRows, ImVec2 borderScale = ImVec2(1.0f, 1.0f));
/// Keeps a texture alive until the frame is drawn; returns ImGui's id for it.
ImTextureID TextureId(const std::shared_ptr<Texture>& texture);
std::shared_ptr<Texture> TextureForId(ImTextureID id);

// Fonts and text.
class GUIFonts {
public:
    /// The font for a style and pixel size: the exact size once it is
    /// baked; while the atlas is in use by a frame, the nearest baked size
    /// (drawn scaled) and the size is baked before the next frame.
    static ImFont* Font(FontStyle style, int pixelSize);
    /// Bakes the sizes asked for and loads the skin's faces (between frames).
    static void PrepareFrame(const GUISkin& skin);
    static const std::shared_ptr<Texture2D>& AtlasTexture();
    static void Reset();
};

/// One run of text on a line.
struct TextPiece {
    ImFont* font = nullptr;
    float size = 0.0f;      // drawn size, pixels
    std::size_t begin = 0;  // bytes of the block's text
    std::size_t end = 0;
    float x = 0.0f;  // from the line's start
    float width = 0.0f;
    std::optional<Color> color;  // a rich-text colour
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0.0f;
    float height = 0.0f;
};

/// Laid-out text: valid UTF-8 (bad bytes replaced), lines and its size.
struct TextBlock {
    std::string text;
    std::vector<TextLine> lines;
    float width = 0.0f;
    float height = 0.0f;
    float longestWord = 0.0f;
    bool replaced = false;  // the text was not valid UTF-8
};

struct TextFormat {
    int size = 13;
    FontStyle style = FontStyle::Normal;
    bool richText = false;
    float wrapWidth = 0.0f;  // 0: no wrapping
    float scale = 1.0f;      // sizes and widths are multiplied by it (GUI to screen)
};

TextBlock LayoutText(std::string_view text, const TextFormat& format);
/// Draws a block into a screen rectangle with the style's alignment.
/// `color` is the style's colour; the GUI's tints apply to it and to rich-text colours.
void DrawTextBlock(const TextBlock& block, const ImRect& screen, TextAnchor alignment, Color color, bool clip);
/// Logs, once per text for the run, that a text shown is not valid UTF-8.
void ReportInvalidUtf8(std::string_view text);
/// Valid UTF-8 with bad bytes replaced by U+FFFD; false when something was replaced.
bool SanitizeUtf8(std::string_view text, std::string& out);

}  // namespace Engine::GUIInternal
