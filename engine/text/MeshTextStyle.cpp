/*
 * Passes a style's values on to the layout settings and names its fields for documents.
 */
#include "engine/text/MeshTextStyle.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/text/FontFieldCodec.h"
#include "engine/text/MeshTextLayout.h"

namespace Engine {

// Writes only these seven settings, so the caller may fill in the font, extents, colour and units
// before or after the call. The outline has no counterpart in the settings and is left out.
void MeshTextStyle::ApplyTo(MeshTextLayoutSettings& settings) const {
    settings.fontSize = fontSize;
    settings.autoSize = autoSize;
    settings.fontSizeMin = fontSizeMin;
    settings.fontSizeMax = fontSizeMax;
    settings.richText = richText;
    settings.wordWrapping = wordWrapping;
    settings.alignment = alignment;
}

// Documents find the values by these strings, so a renamed member must keep its string.
void MeshTextStyle::DescribeFields(FieldTable<MeshTextStyle>& f) {
    f.Field("m_Font", &MeshTextStyle::font);
    f.Field("m_FontSize", &MeshTextStyle::fontSize);
    f.Field("m_AutoSize", &MeshTextStyle::autoSize);
    f.Field("m_FontSizeMin", &MeshTextStyle::fontSizeMin);
    f.Field("m_FontSizeMax", &MeshTextStyle::fontSizeMax);
    f.Field("m_OutlineColor", &MeshTextStyle::outlineColor);
    f.Field("m_OutlineWidth", &MeshTextStyle::outlineWidth);
    f.Field("m_RichText", &MeshTextStyle::richText);
    f.Field("m_Alignment", &MeshTextStyle::alignment);
    f.Field("m_WordWrapping", &MeshTextStyle::wordWrapping);
}

}  // namespace Engine
