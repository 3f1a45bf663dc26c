// The style of a mesh text, in the world (MeshText.h) and on a canvas
// (engine/ui/CanvasMeshText.h): the font, the size and its auto-sizing
// range, the outline, rich text, the alignment and word wrapping. Both keep
// it whole and take its field table in beside their own fields ("m_Font",
// "m_FontSize", ... as documents name them).
#pragma once

#include <memory>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color32.h"
#include "engine/text/TextEnums.h"

namespace Engine {

class Font;
struct MeshTextLayoutSettings;

struct MeshTextStyle {
    std::shared_ptr<Font> font;  // null: the text's default font
    float fontSize = 36.0f;
    bool autoSize = false;  // the largest size from min to max that fits the rectangle
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;
    Color32 outlineColor{0, 0, 0, 255};  // kept for the callers; glyphs draw in the face colour
    float outlineWidth = 0.0f;
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wordWrapping = true;

    /// The style's part of a layout's settings (the font is the caller's: the one shown).
    void ApplyTo(MeshTextLayoutSettings& settings) const;

    static void DescribeFields(FieldTable<MeshTextStyle>& f);
};

}  // namespace Engine
