/*
 * Copies a block of text settings onto an engine text in one go and names those settings as data
 * fields.
 */
#include "framework/meta/ui/graphics/FontData.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/text/FontFieldCodec.h"
#include "engine/ui/Text.h"

namespace Tamsel::UI {

// A one-time copy: later changes to this struct reach the text only through another call. No
// setting is skipped, so values set on the text before are overwritten, and the minimum and
// maximum sizes are written even when bestFit is off. A null font is passed on as it is.
void FontData::ApplyTo(Engine::Text& text) const {
    text.setAlignByGeometry(alignByGeometry);
    text.setAlignment(alignment);
    text.setFont(font);
    text.setFontSize(fontSize);
    text.setFontStyle(fontStyle);
    text.setHorizontalOverflow(horizontalOverflow);
    text.setLineSpacing(lineSpacing);
    text.setResizeTextForBestFit(bestFit);
    text.setResizeTextMaxSize(maxSize);
    text.setResizeTextMinSize(minSize);
    text.setSupportRichText(richText);
    text.setVerticalOverflow(verticalOverflow);
}

// A setting added to the struct needs a line here to be described as a field, and one in ApplyTo
// to reach the text.
void FontData::DescribeFields(Engine::FieldTable<FontData>& f) {
    f.Field("font", &FontData::font);
    f.Field("fontSize", &FontData::fontSize);
    f.Field("fontStyle", &FontData::fontStyle);
    f.Field("alignment", &FontData::alignment);
    f.Field("alignByGeometry", &FontData::alignByGeometry);
    f.Field("horizontalOverflow", &FontData::horizontalOverflow);
    f.Field("verticalOverflow", &FontData::verticalOverflow);
    f.Field("lineSpacing", &FontData::lineSpacing);
    f.Field("bestFit", &FontData::bestFit);
    f.Field("minSize", &FontData::minSize);
    f.Field("maxSize", &FontData::maxSize);
    f.Field("richText", &FontData::richText);
}

}  // namespace Tamsel::UI
