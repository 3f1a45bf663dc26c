/*
 * Turns a string and its settings into glyph quads for drawing and into preferred sizes for
 * layout. The setters store a value and mark what it affects as dirty; drawing and measuring later
 * read the members back through GetGenerationSettings, so both work from the same settings.
 * Drawing fills m_Generator, while measuring uses m_LayoutGenerator, so asking for a size leaves
 * the drawn layout untouched. Each preferred size is kept with the inputs it was measured for and
 * measured again when one of them differs.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/Debug.h"
#include "engine/content/FieldCodecs.h"
#include "engine/text/Font.h"
#include "engine/text/FontFieldCodec.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIValueChecks.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

namespace {

/// A finite, non-negative size of a rectangle (0 otherwise).
float TextExtent(float value) { return std::isfinite(value) ? std::max(0.0f, value) : 0.0f; }

/// Best-fit bounds are whole sizes from 1 to the font's largest.
int TextBestFitBound(int size) { return std::clamp(size, 1, Font::kMaxPixelSize); }

}  // namespace

Text::Text() = default;
Text::~Text() = default;

void Text::setText(std::string value) { SetMeasuredProperty(m_Text, std::move(value)); }

// Compares the font as set, not as shown: replacing null with the default font itself still counts
// as a change. A new font dirties everything, not just the vertices and the layout.
void Text::setFont(std::shared_ptr<Font> font) {
    if (m_Font == font) return;
    m_Font = std::move(font);
    SetAllDirty();
}

std::shared_ptr<Font> Text::shownFont() const { return m_Font ? m_Font : Font::GetDefault(); }

// A refused size leaves the old one in place and dirties nothing.
void Text::setFontSize(int size) {
    if (size < 1) {
        Debug::LogErrorFormat("Text '{0}': the font size {1} is refused; it stays {2}.", name(), size, m_FontSize);
        return;
    }
    SetMeasuredProperty(m_FontSize, size);
}
void Text::setFontStyle(FontStyle style) { SetMeasuredProperty(m_FontStyle, style); }

void Text::setLineSpacing(float spacing) {
    // NaN never equals itself, so a stored one would pass the equality test in SetMeasuredProperty
    // on each call and keep the cached sizes from ever matching.
    if (!std::isfinite(spacing)) {
        UIValueChecks::ReportNonFinite(*this, "lineSpacing");
        return;
    }
    SetMeasuredProperty(m_LineSpacing, spacing);
}

void Text::setSupportRichText(bool richText) { SetMeasuredProperty(m_RichText, richText); }
void Text::setHorizontalOverflow(HorizontalWrapMode mode) { SetMeasuredProperty(m_HorizontalOverflow, mode); }

// These change where the glyphs go, not the sizes the text asks for.
void Text::setAlignment(TextAnchor alignment) {
    if (m_Alignment == alignment) return;
    m_Alignment = alignment;
    SetVerticesDirty();
}

void Text::setAlignByGeometry(bool value) {
    if (m_AlignByGeometry == value) return;
    m_AlignByGeometry = value;
    SetVerticesDirty();
}

void Text::setVerticalOverflow(VerticalWrapMode mode) {
    if (m_VerticalOverflow == mode) return;
    m_VerticalOverflow = mode;
    SetVerticesDirty();
}

void Text::setResizeTextForBestFit(bool value) { SetMeasuredProperty(m_BestFit, value); }
// Out-of-range bounds are clamped, not refused as in setFontSize: 0 becomes 1.
void Text::setResizeTextMinSize(int size) { SetMeasuredProperty(m_MinSize, TextBestFitBound(size)); }
void Text::setResizeTextMaxSize(int size) { SetMeasuredProperty(m_MaxSize, TextBestFitBound(size)); }

TextGenerationSettings Text::GetGenerationSettings(Vector2 extents) const {
    TextGenerationSettings settings;
    settings.font = shownFont();
    settings.color = m_Color;
    settings.fontSize = m_FontSize;
    settings.lineSpacing = m_LineSpacing;
    settings.richText = m_RichText;
    settings.scaleFactor = pixelsPerUnit();
    settings.fontStyle = m_FontStyle;
    settings.textAnchor = m_Alignment;
    settings.resizeTextForBestFit = m_BestFit;
    settings.resizeTextMinSize = m_MinSize;
    settings.resizeTextMaxSize = m_MaxSize;
    settings.horizontalOverflow = m_HorizontalOverflow;
    settings.verticalOverflow = m_VerticalOverflow;
    // A negative or non-finite extent becomes 0, so {-5, 20} is laid out as {0, 20}. This also
    // keeps NaN out of the width that Measure compares.
    settings.generationExtents = {TextExtent(extents.x), TextExtent(extents.y)};
    // Without a rectangle the pivot keeps the default of the settings struct.
    if (const RectTransform* rect = rectTransform()) settings.pivot = rect->pivot;
    return settings;
}

// The string is compared last, so a long text is only walked when the cheaper fields already
// agree. A setting that comes to affect measuring must be added both here and in Store, or a stale
// size is returned.
bool Text::Measure::Matches(const std::string& t, const TextGenerationSettings& s, const Font* f) const {
    return valid && font == f && size == s.fontSize && style == s.fontStyle && lineSpacing == s.lineSpacing &&
           richText == s.richText && wrap == (s.horizontalOverflow == HorizontalWrapMode::Wrap) &&
           width == s.generationExtents.x && text == t;
}

void Text::Measure::Store(const std::string& t, const TextGenerationSettings& s, const Font* f, float v) {
    valid = true;
    text = t;
    font = f;
    size = s.fontSize;
    style = s.fontStyle;
    lineSpacing = s.lineSpacing;
    richText = s.richText;
    wrap = s.horizontalOverflow == HorizontalWrapMode::Wrap;
    width = s.generationExtents.x;
    value = v;
}

float Text::preferredWidth() const {
    // Zero extents keep the stored width at 0, so resizing the rectangle doesn't cause a new
    // measurement.
    const TextGenerationSettings settings = GetGenerationSettings({0.0f, 0.0f});
    if (!m_PreferredWidth.Matches(m_Text, settings, settings.font.get()))
        m_PreferredWidth.Store(m_Text, settings, settings.font.get(),
                               m_LayoutGenerator.GetPreferredWidth(m_Text, settings));
    return m_PreferredWidth.value;
}

float Text::preferredHeight() const {
    const RectTransform* rect = rectTransform();
    // The height depends on the rectangle's present width, so a layout pass has to set the width
    // before it asks for the height. When the width goes from 200 to 150, Matches fails and the
    // text is measured again.
    const TextGenerationSettings settings = GetGenerationSettings({rect ? rect->rect().width : 0.0f, 0.0f});
    if (!m_PreferredHeight.Matches(m_Text, settings, settings.font.get()))
        m_PreferredHeight.Store(m_Text, settings, settings.font.get(),
                                m_LayoutGenerator.GetPreferredHeight(m_Text, settings));
    return m_PreferredHeight.value;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    // Cleared before the rectangle is checked, so a text without one draws nothing and keeps no
    // old quads.
    vh.Clear();
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) return;
    const TextGenerationSettings settings = GetGenerationSettings(rect->rect().size());
    m_Generator.Populate(m_Text, settings);
    // Must follow Populate, since the font and the atlas version noted are those the generator has
    // just used.
    NoteGlyphsBuilt(m_Generator.font(), m_Generator.atlasVersion(), settings.scaleFactor);
    const auto& verts = m_Generator.verts();
    // Four vertices make one glyph. Testing i + 3 skips an incomplete last group (10 vertices give
    // 2 quads) and holds for an empty list, where size() - 3 would wrap round.
    for (std::size_t i = 0; i + 3 < verts.size(); i += 4) {
        // The first vertex's colour is used for the whole quad.
        const Color color(verts[i].color);
        vh.AddQuad({verts[i].position, verts[i + 1].position, verts[i + 2].position, verts[i + 3].position}, color,
                   {verts[i].uv, verts[i + 1].uv, verts[i + 2].uv, verts[i + 3].uv});
    }
}

// Repeats the setters' checks on loaded values. There is no earlier value to stay with here, so a
// bad one gets a default: a font size of 0 is logged and becomes 14, and the line spacing falls
// back to 1.
void Text::OnAfterDeserialize() {
    GlyphGraphic::OnAfterDeserialize();
    UIValueChecks::Finite(m_LineSpacing, 1.0f, *this, "lineSpacing");
    if (m_FontSize < 1) {
        Debug::LogErrorFormat("Text '{0}': the font size {1} is refused; {2} is used.", name(), m_FontSize,
                              kDefaultFontSize);
        m_FontSize = kDefaultFontSize;
    }
    m_MinSize = TextBestFitBound(m_MinSize);
    m_MaxSize = TextBestFitBound(m_MaxSize);
}

// The table is given the members themselves, not the setters, so values written through it are
// neither checked nor mark anything dirty.
void Text::DescribeFields(FieldTable<Text>& f) {
    f.Field("text", &Text::m_Text);
    f.Field("font", &Text::m_Font);
    f.Field("fontSize", &Text::m_FontSize);
    f.Field("fontStyle", &Text::m_FontStyle);
    f.Field("lineSpacing", &Text::m_LineSpacing);
    f.Field("richText", &Text::m_RichText);
    f.Field("alignment", &Text::m_Alignment);
    f.Field("alignByGeometry", &Text::m_AlignByGeometry);
    f.Field("horizontalOverflow", &Text::m_HorizontalOverflow);
    f.Field("verticalOverflow", &Text::m_VerticalOverflow);
    f.Field("resizeTextForBestFit", &Text::m_BestFit);
    f.Field("resizeTextMinSize", &Text::m_MinSize);
    f.Field("resizeTextMaxSize", &Text::m_MaxSize);
}

}  // namespace Engine
