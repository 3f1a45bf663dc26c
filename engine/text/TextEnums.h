// The enumerations of text layout shared by the 3D text, the text generator
// and the mesh text: font styles, nine-way anchors, line alignment and what
// happens to text that leaves its rectangle.
#pragma once

#include "engine/content/EnumNames.h"

namespace Engine {

#define ENGINE_FONT_STYLE(X) X(Normal, 0) X(Bold, 1) X(Italic, 2) X(BoldAndItalic, 3)
ENGINE_ENUM(FontStyle, int, ENGINE_FONT_STYLE)

inline bool IsBold(FontStyle style) { return style == FontStyle::Bold || style == FontStyle::BoldAndItalic; }
inline bool IsItalic(FontStyle style) { return style == FontStyle::Italic || style == FontStyle::BoldAndItalic; }
inline FontStyle MakeFontStyle(bool bold, bool italic) {
    return bold ? (italic ? FontStyle::BoldAndItalic : FontStyle::Bold)
                : (italic ? FontStyle::Italic : FontStyle::Normal);
}

#define ENGINE_TEXT_ANCHOR(X) \
    X(UpperLeft, 0)           \
    X(UpperCenter, 1)         \
    X(UpperRight, 2)          \
    X(MiddleLeft, 3) X(MiddleCenter, 4) X(MiddleRight, 5) X(LowerLeft, 6) X(LowerCenter, 7) X(LowerRight, 8)
ENGINE_ENUM(TextAnchor, int, ENGINE_TEXT_ANCHOR)

/// How the lines of a block line up with each other.
#define ENGINE_TEXT_ALIGNMENT(X) X(Left, 0) X(Center, 1) X(Right, 2)
ENGINE_ENUM(TextAlignment, int, ENGINE_TEXT_ALIGNMENT)

/// Wrap: lines break at the rectangle's width; Overflow: they run on.
#define ENGINE_HORIZONTAL_WRAP_MODE(X) X(Wrap, 0) X(Overflow, 1)
ENGINE_ENUM(HorizontalWrapMode, int, ENGINE_HORIZONTAL_WRAP_MODE)

/// Truncate: lines below the rectangle are dropped; Overflow: they are kept.
#define ENGINE_VERTICAL_WRAP_MODE(X) X(Truncate, 0) X(Overflow, 1)
ENGINE_ENUM(VerticalWrapMode, int, ENGINE_VERTICAL_WRAP_MODE)

/// The horizontal part of an anchor: 0 left, 0.5 centre, 1 right.
inline float AnchorX(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
/// The vertical part of an anchor measured from the top: 0 upper, 0.5 middle, 1 lower.
inline float AnchorYFromTop(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }
inline TextAlignment AlignmentOf(TextAnchor anchor) { return static_cast<TextAlignment>(static_cast<int>(anchor) % 3); }

}  // namespace Engine
