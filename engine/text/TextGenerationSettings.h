// What the text generator lays a text out with. The canvas UI's text graphic
// fills one of these from its own settings and rectangle; see TextGenerator.h
// for the contract.
#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/text/TextEnums.h"

namespace Engine {

class Font;

struct TextGenerationSettings {
    std::shared_ptr<Font> font;  // null: the default font
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    int fontSize = 14;         // in the rectangle's units; 0 or less is logged and the font's size used
    float lineSpacing = 1.0f;  // multiplies the font's line height
    float tabSize = 4.0f;      // tab stops every this many spaces
    bool richText = true;
    float scaleFactor = 1.0f;  // raster pixels per unit of the rectangle (glyphs are drawn this much larger)
    FontStyle fontStyle = FontStyle::Normal;
    TextAnchor textAnchor = TextAnchor::UpperLeft;  // where the block sits in the rectangle, and how lines align
    bool resizeTextForBestFit = false;              // choose the largest size from min to max that fits the rectangle
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    Vector2 generationExtents;  // the rectangle's width and height
    Vector2 pivot{0.5f, 0.5f};  // the rectangle's origin, as a fraction of its size from the lower left
};

}  // namespace Engine
