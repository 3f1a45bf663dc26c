/*
 * Turns a text and its settings into lines, character positions and textured vertices, kept in
 * members until the next Populate. Populate resolves the font and size, lets best fit replace that
 * size if asked, then lays the text out, places the block in the rectangle and places the glyphs,
 * each step feeding the next. The two preferred-size queries stop after the layout and leave the
 * members alone. They share the settings helper with Populate, so measuring and drawing follow the
 * same rules.
 */
#include "engine/text/TextGenerator.h"

#include <algorithm>

#include "engine/Debug.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace Engine {

namespace {

// linkTags keeps its default of false, so link tags stay plain text here. A negative rectangle
// width becomes 0, which still puts one character on a line.
TextLayoutSettings TextGeneratorLayoutSettings(const TextGenerationSettings& settings, Font& font, int size,
                                               bool wrap) {
    TextLayoutSettings out;
    out.font = &font;
    out.fontSize = size;
    out.fontStyle = settings.fontStyle;
    out.lineSpacing = settings.lineSpacing;
    out.tabSize = settings.tabSize;
    out.richText = settings.richText;
    out.wrap = wrap;
    out.wrapWidth = std::max(0.0f, settings.generationExtents.x);
    return out;
}

}  // namespace

std::shared_ptr<Font> TextGenerator::ResolveFont(const TextGenerationSettings& settings) {
    return settings.font ? settings.font : Font::GetDefault();
}

int TextGenerator::ResolveFontSize(const TextGenerationSettings& settings, Font& font) {
    if (settings.fontSize <= 0) {
        Debug::LogErrorFormat("TextGenerator: the font size {0} is not valid; the font's size {1} is used.",
                              settings.fontSize, font.fontSize());
        return font.fontSize();
    }
    return std::min(settings.fontSize, Font::kMaxPixelSize);
}

bool TextGenerator::Populate(std::string_view text, const TextGenerationSettings& settings) {
    m_Lines.clear();
    m_Characters.clear();
    m_Vertices.clear();
    m_VisibleCharacters = 0;
    m_Font = ResolveFont(settings);
    Font& font = *m_Font;
    if (!Utf8::IsValid(text))
        Debug::LogWarning("TextGenerator: the text is not valid UTF-8; its bad bytes show as U+FFFD.");
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    int size = ResolveFontSize(settings, font);
    // The size already in the layout settings has no effect on the search, which overwrites it at
    // each trial. With best fit on, fontSize therefore doesn't influence the result, though an
    // invalid one is still logged.
    if (settings.resizeTextForBestFit)
        size = FindBestFitSize(text, TextGeneratorLayoutSettings(settings, font, size, wrap),
                               settings.resizeTextMinSize, settings.resizeTextMaxSize, settings.generationExtents);
    m_FontSizeUsed = size;

    const TextLayout layout = LayOutText(text, TextGeneratorLayoutSettings(settings, font, size, wrap));
    const TextBlockPlacement placement =
        PlaceTextBlock(layout, settings.generationExtents, settings.pivot, settings.textAnchor,
                       settings.verticalOverflow == VerticalWrapMode::Truncate);
    for (std::size_t l = 0; l < placement.visibleLines; ++l) {
        const auto& line = layout.lines[l];
        const float x = placement.lineOrigins[l].x, top = placement.lineTops[l];
        m_Lines.push_back({line.firstCharacter, line.height, top});
        // characterCount takes in tags and the closing newline, so these get entries too and
        // indices into m_Characters match character indices of the text.
        for (int k = line.firstCharacter; k < line.firstCharacter + line.characterCount; ++k) {
            const auto& c = layout.characters[static_cast<std::size_t>(k)];
            m_Characters.push_back({{x + c.x, top}, c.advance});
            if (!c.isTag && c.code != '\n') ++m_VisibleCharacters;
        }
    }
    m_Extents = Rect(placement.left, placement.top - placement.height, placement.width, placement.height);

    m_AtlasVersion = font.atlasVersion();
    // Origins exist just for the visible lines, so truncated lines produce no glyphs.
    const auto glyphs = PlaceTextGlyphs(layout, font, placement.lineOrigins, settings.scaleFactor, settings.color);
    // Read after the glyphs are placed, because placing them can grow the atlas and change its
    // version; an earlier value would make fresh vertices look outdated.
    m_AtlasVersion = font.atlasVersion();
    m_Vertices.reserve(glyphs.size() * 4);
    for (const auto& g : glyphs) {
        m_Vertices.push_back({{g.minX, g.maxY, 0.0f}, g.color, {g.uvMin.x, g.uvMax.y}});
        m_Vertices.push_back({{g.maxX, g.maxY, 0.0f}, g.color, {g.uvMax.x, g.uvMax.y}});
        m_Vertices.push_back({{g.maxX, g.minY, 0.0f}, g.color, {g.uvMax.x, g.uvMin.y}});
        m_Vertices.push_back({{g.minX, g.minY, 0.0f}, g.color, {g.uvMin.x, g.uvMin.y}});
    }
    return placement.fits && font.hasFaces();
}

float TextGenerator::GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings) {
    auto font = ResolveFont(settings);
    // Wrapping is off, so the rectangle's width plays no part and lines end at newlines alone.
    return LayOutText(text, TextGeneratorLayoutSettings(settings, *font, ResolveFontSize(settings, *font), false))
        .width;
}

float TextGenerator::GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings) {
    auto font = ResolveFont(settings);
    const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap;
    return LayOutText(text, TextGeneratorLayoutSettings(settings, *font, ResolveFontSize(settings, *font), wrap))
        .height;
}

}  // namespace Engine
