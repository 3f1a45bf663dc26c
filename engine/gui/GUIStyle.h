// How a GUI control looks: a background per state, the text's font size,
// style, colour, alignment, wrapping and rich-text tags, the padding inside
// and the margin outside, and the sizes the automatic layout gives it. Styles
// are plain values: a copy of a skin's style (`GUIStyle style =
// GUI::skin().label;`) keeps its own changes and never changes the skin.
// Coordinates are GUI pixels from the top left of the current group.
#pragma once

#include <memory>
#include <string>

#include "engine/gui/GUIContent.h"
#include "engine/gui/GUIEnums.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/RectOffset.h"
#include "engine/math/Vector2.h"

namespace Engine {

template <typename T>
class FieldTable;
class Texture2D;

/// The look of one state of a control.
struct GUIStyleState {
    Color textColor = Color::black;
    /// Drawn stretched behind the control, its edges kept at the style's
    /// border (nine slices); none draws no background.
    std::shared_ptr<Texture2D> background;
    /// The skin's description of its background image: the fill inside and
    /// the one-pixel edge; the skin makes `background` from them when it loads.
    Color backgroundFill = Color::clear;
    Color backgroundEdge = Color::clear;

    static void DescribeFields(FieldTable<GUIStyleState>& f);
};

class GUIStyle {
public:
    GUIStyle() = default;
    explicit GUIStyle(std::string name_) : name(std::move(name_)) {}

    std::string name;
    GUIStyleState normal, hover, active, focused;
    GUIStyleState onNormal, onHover, onActive, onFocused;
    RectOffset border;   // the background's edges that do not stretch
    RectOffset margin;   // space kept to neighbours by the automatic layout
    RectOffset padding;  // space between the rectangle and the content
    /// Pixels; 0 takes the skin's default size. Negative sizes are refused
    /// with a logged error (the default is used).
    int fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrap = false;
    /// Reads <b>, <i>, <size=N> and <color=...> tags in the text.
    bool richText = true;
    TextClipping clipping = TextClipping::Overflow;
    Vector2 contentOffset;
    /// Sizes above 0 replace the measured ones in the automatic layout.
    float fixedWidth = 0.0f;
    float fixedHeight = 0.0f;
    bool stretchWidth = true;
    bool stretchHeight = false;

    /// The size of one line of text.
    float lineHeight() const;
    /// The font size drawn: `fontSize`, or the skin's default for 0 or a refused size.
    int EffectiveFontSize() const;

    /// The content's size on one line, with the padding (fixed sizes win).
    Vector2 CalcSize(const GUIContent& content) const;
    /// The content's height at a width (wrapped when `wordWrap`), with the padding.
    float CalcHeight(const GUIContent& content, float width) const;
    /// The narrowest width the content fits in (its longest word when
    /// wrapped) and its width on one line, both with the padding.
    void CalcMinMaxWidth(const GUIContent& content, float& minWidth, float& maxWidth) const;

    /// Draws the background of the state the flags pick, then the content.
    void Draw(const Rect& position, const GUIContent& content, bool isHover, bool isActive, bool on,
              bool hasKeyboardFocus) const;
    /// The state the flags pick (on states when `on`; active, then hover, then focused, then normal).
    const GUIStyleState& StateFor(bool isHover, bool isActive, bool on, bool hasKeyboardFocus) const;
    /// The background of a state (the normal one's when the state has none).
    void DrawBackground(const Rect& position, const GUIStyleState& state) const;
    void DrawContent(const Rect& position, const GUIContent& content, const GUIStyleState& state) const;

    /// A style that draws nothing.
    static const GUIStyle& none();

    static void DescribeFields(FieldTable<GUIStyle>& f);
};

}  // namespace Engine
