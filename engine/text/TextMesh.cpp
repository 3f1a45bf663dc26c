/*
 * Lays out a string with a font and turns it into a glyph mesh in local space. Setters compare,
 * store and set m_Dirty without rebuilding; the work waits until SourceMesh() or mesh() is read,
 * so several changes in a row cost one Rebuild(). The rebuild writes into the same Mesh object,
 * and it also notes the font and atlas version used, which SourceMesh() compares later.
 */
#include "engine/text/TextMesh.h"

#include <algorithm>
#include <cmath>
#include <vector>
#include "engine/content/FieldTable.h"

#include "engine/Debug.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/Mesh.h"
#include "engine/text/Font.h"
#include "engine/text/FontFieldCodec.h"
#include "engine/text/GlyphMesh.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace Engine {

TextMesh::TextMesh() : m_Mesh(std::make_shared<Mesh>()) {
    m_Mesh->setName("TextMesh");
    m_Mesh->MarkDynamic();
}

TextMesh::~TextMesh() = default;

void TextMesh::DescribeFields(FieldTable<TextMesh>& f) {
    // Properties go through the setters, so a value written by way of this table gets the same
    // checks and dirty mark as one set from code.
    f.Property("m_Text", &TextMesh::text, &TextMesh::setText);
    f.Property("m_CharacterSize", &TextMesh::characterSize, &TextMesh::setCharacterSize);
    f.Property("m_FontSize", &TextMesh::fontSize, &TextMesh::setFontSize);
    f.Property("m_Anchor", &TextMesh::anchor, &TextMesh::setAnchor);
    f.Property("m_Alignment", &TextMesh::alignment, &TextMesh::setAlignment);
    f.Property("m_LineSpacing", &TextMesh::lineSpacing, &TextMesh::setLineSpacing);
    f.Property("m_TabSize", &TextMesh::tabSize, &TextMesh::setTabSize);
    f.Property("m_RichText", &TextMesh::richText, &TextMesh::setRichText);
    f.Property("m_Color", &TextMesh::color, &TextMesh::setColor);
    // Reads m_Font itself and not font(), so an unset font stays null here instead of turning into
    // the default font.
    f.Property(
        "m_Font", [](const TextMesh& t) { return t.m_Font; },
        [](TextMesh& t, std::shared_ptr<Font> font) { t.setFont(std::move(font)); });
    f.Property("m_FontStyle", &TextMesh::fontStyle, &TextMesh::setFontStyle);
}

void TextMesh::setText(std::string text) {
    if (text == m_Text) return;
    m_Text = std::move(text);
    // Bad text is kept and still shown; the equality test above means setting the same bad text
    // again does not repeat the warning.
    if (!Utf8::IsValid(m_Text))
        Debug::LogWarningFormat("TextMesh '{0}': the text is not valid UTF-8; its bad bytes show as U+FFFD.", name());
    m_Dirty = true;
}

void TextMesh::setCharacterSize(float size) {
    if (size == m_CharacterSize) return;
    m_CharacterSize = size;
    m_Dirty = true;
}

void TextMesh::setFontSize(int size) {
    if (size < 0) {
        Debug::LogErrorFormat("TextMesh '{0}': the font size {1} is not valid; the font's own size is used.", name(),
                              size);
        // Clamped before the comparison: -3 on a text already at 0 logs the error but causes no
        // rebuild.
        size = 0;
    }
    if (size == m_FontSize) return;
    m_FontSize = size;
    m_Dirty = true;
}

void TextMesh::setAnchor(TextAnchor anchor) {
    if (anchor == m_Anchor) return;
    m_Anchor = anchor;
    m_Dirty = true;
}

void TextMesh::setAlignment(TextAlignment alignment) {
    if (alignment == m_Alignment) return;
    m_Alignment = alignment;
    m_Dirty = true;
}

void TextMesh::setLineSpacing(float spacing) {
    if (spacing == m_LineSpacing) return;
    m_LineSpacing = spacing;
    m_Dirty = true;
}

void TextMesh::setTabSize(float size) {
    if (size == m_TabSize) return;
    m_TabSize = size;
    m_Dirty = true;
}

void TextMesh::setRichText(bool richText) {
    if (richText == m_RichText) return;
    m_RichText = richText;
    m_Dirty = true;
}

void TextMesh::setColor(Color color) {
    if (color == m_Color) return;
    m_Color = color;
    m_Dirty = true;
}

std::shared_ptr<Font> TextMesh::font() const { return m_Font ? m_Font : Font::GetDefault(); }

void TextMesh::setFont(std::shared_ptr<Font> font) {
    if (font == m_Font) return;
    m_Font = std::move(font);
    // The parameter hides the method of the same name and has been moved from, hence this->font().
    // A null m_Font yields the default font's material.
    UseFontMaterial(*this, *this->font());
    m_Dirty = true;
}

void TextMesh::setFontStyle(FontStyle style) {
    if (style == m_FontStyle) return;
    m_FontStyle = style;
    m_Dirty = true;
}

void TextMesh::EngineAwake() { EngineActivated(); }
void TextMesh::EngineActivated() { EnsureGlyphRenderer(*this, *font()); }

std::shared_ptr<Mesh> TextMesh::SourceMesh() const {
    // m_Dirty must be tested first: after setFont() the raw m_BuiltFont may point to a font that
    // has been released, and the short circuit keeps it from being read.
    if (m_Dirty || (m_BuiltFont != nullptr && m_BuiltFont->atlasVersion() != m_BuiltAtlasVersion)) Rebuild();
    return m_Mesh;
}

const Mesh& TextMesh::mesh() const {
    if (m_Dirty) Rebuild();
    return *m_Mesh;
}

void TextMesh::Rebuild() const {
    m_Dirty = false;
    m_Mesh->Clear();
    // Stays null for an empty text, which has no glyphs that an atlas change could make stale.
    m_BuiltFont = nullptr;
    if (m_Text.empty()) {
        m_Mesh->setBounds(Bounds());
        return;
    }
    // Holds a reference to the font for the whole rebuild.
    const auto shownFont = font();
    Font& f = *shownFont;
    TextLayoutSettings settings;
    settings.font = &f;
    settings.fontSize = f.ResolveSize(m_FontSize);
    settings.fontStyle = m_FontStyle;
    settings.lineSpacing = m_LineSpacing;
    settings.tabSize = m_TabSize;
    settings.richText = m_RichText;
    const TextLayout layout = LayOutText(m_Text, settings);

    const float width = layout.width, height = layout.height;
    // The box's top left corner in pixels, with y pointing up. A factor of 0.5 and a width of 100
    // give left = -50, centring the box on the origin.
    const float left = -AnchorX(m_Anchor) * width;
    const float top = AnchorYFromTop(m_Anchor) * height;
    const float alignment = static_cast<float>(static_cast<int>(m_Alignment)) * 0.5f;
    std::vector<Vector2> origins;
    origins.reserve(layout.lines.size());
    for (const auto& line : layout.lines)
        origins.push_back({left + alignment * (width - line.width), top - line.top - line.baseline});
    const auto glyphs = PlaceTextGlyphs(layout, f, origins, 1.0f, m_Color);
    m_BuiltFont = &f;
    // Read after the glyphs are placed, so an atlas change during placement does not count as a
    // later one and force another rebuild.
    m_BuiltAtlasVersion = f.atlasVersion();

    const float scale = m_CharacterSize * kWorldUnitsPerPixel;
    Bounds bounds;
    bounds.center = {(left + width * 0.5f) * scale, (top - height * 0.5f) * scale, 0.0f};
    // abs keeps the extents from going negative with a negative character size. At size 1, a width
    // of 100 pixels gives 100 x 0.1 x 0.5 = 5.
    bounds.extents = {std::abs(width * scale) * 0.5f, std::abs(height * scale) * 0.5f, 0.0f};
    FillGlyphMesh(*m_Mesh, glyphs, scale, bounds);
}

}  // namespace Engine
