/*
 * Decodes a text, lays it out in lines and places the result in a rectangle. LayOutText first
 * marks tags and gives the characters their style, size, colour and link, then breaks lines in one
 * forward walk that steps back when it wraps, and last computes heights and baselines from the
 * largest size on each line. PlaceTextBlock turns that layout into line origins, which
 * PlaceTextGlyphs needs to produce glyph boxes. FindBestFitSize runs the layout repeatedly at
 * different sizes. Positions in the layout run downwards from the block's top; the placement
 * functions flip them to y up.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/text/Font.h"
#include "engine/text/RichTextTag.h"
#include "engine/text/Utf8.h"

namespace Engine {

namespace {

constexpr char32_t kTextLayoutZeroWidthSpace = 0x200B;
constexpr char32_t kTextLayoutIdeographicSpace = 0x3000;

// Ranges of wide East Asian characters (inclusive).
constexpr std::array<std::pair<char32_t, char32_t>, 14> kTextLayoutWideRanges{{
    {0x1100, 0x115F},    // hangul leading consonants
    {0x2E80, 0x303E},    // radicals, ideographic description, CJK symbols and punctuation
    {0x3041, 0x33FF},    // kana, bopomofo, hangul compatibility, CJK compatibility
    {0x3400, 0x4DBF},    // CJK extension A
    {0x4E00, 0x9FFF},    // CJK unified ideographs
    {0xA000, 0xA4CF},    // Yi
    {0xAC00, 0xD7A3},    // hangul syllables
    {0xF900, 0xFAFF},    // CJK compatibility ideographs
    {0xFE30, 0xFE4F},    // CJK compatibility forms
    {0xFF00, 0xFF60},    // full-width forms
    {0xFFE0, 0xFFE6},    // full-width signs
    {0x20000, 0x2FFFD},  // CJK extensions B and later
    {0x30000, 0x3FFFD},  // CJK extension G and later
    {0x1F300, 0x1F64F},  // pictographs
}};

// Newline is left out on purpose: the layout loop handles it before asking. The ideographic space
// is also in the wide ranges, so it counts both as a space and as a wide character.
bool IsTextLayoutSpace(char32_t code) {
    return code == ' ' || code == '\t' || code == kTextLayoutZeroWidthSpace || code == kTextLayoutIdeographicSpace;
}

/// Reads the rich-text tags and gives every character its style, size, colour and link.
void MarkTextLayoutAttributes(const std::vector<Utf8::CodePoint>& decoded, const TextLayoutSettings& settings,
                              int baseSize, TextLayout& out) {
    const std::size_t count = decoded.size();
    // Bold and italic are depth counters and colours and sizes are stacks, so a closing tag
    // restores what the enclosing tag set. In "<b><b>x</b>y</b>" the y is still bold.
    int bold = 0, italic = 0, openLink = -1;
    std::vector<Color32> colors;
    std::vector<int> sizes;
    for (std::size_t i = 0; i < count;) {
        if (settings.richText && decoded[i].code == '<') {
            if (auto tag = RichTextTag::Parse(decoded, i, settings.linkTags)) {
                bool accepted = true;
                using K = RichTextTag::Kind;
                switch (tag->kind) {
                    case K::Bold:
                        ++bold;
                        break;
                    case K::Italic:
                        ++italic;
                        break;
                    case K::BoldEnd:
                        // The comma expression lowers the count only when a bold is open. A
                        // closing tag with no opener is not accepted and falls through to be laid
                        // out as text.
                        accepted = bold > 0 && (--bold, true);
                        break;
                    case K::ItalicEnd:
                        accepted = italic > 0 && (--italic, true);
                        break;
                    case K::Color:
                        colors.push_back(tag->color);
                        break;
                    case K::ColorEnd:
                        accepted = !colors.empty() && (colors.pop_back(), true);
                        break;
                    case K::Size:
                        sizes.push_back(std::clamp(static_cast<int>(std::lround(tag->size)), 1, Font::kMaxPixelSize));
                        break;
                    case K::SizeEnd:
                        accepted = !sizes.empty() && (sizes.pop_back(), true);
                        break;
                    case K::Link:
                        // Links don't nest: a new one ends the open one just before its own "<".
                        if (openLink >= 0) {
                            auto& previous = out.links[static_cast<std::size_t>(openLink)];
                            previous.characterCount = static_cast<int>(i) - previous.firstCharacter;
                        }
                        openLink = static_cast<int>(out.links.size());
                        // The link starts after its tag's ">". For <link="a">hi</link> the tag is
                        // 10 characters long, so firstCharacter is 10; the closing tag at 12 then
                        // makes the count 2.
                        out.links.push_back({tag->link, static_cast<int>(i) + tag->length, 0});
                        break;
                    case K::LinkEnd:
                        accepted = openLink >= 0;
                        if (accepted) {
                            auto& link = out.links[static_cast<std::size_t>(openLink)];
                            link.characterCount = static_cast<int>(i) - link.firstCharacter;
                            openLink = -1;
                        }
                        break;
                }
                if (accepted) {
                    for (int k = 0; k < tag->length; ++k) {
                        auto& c = out.characters[i + static_cast<std::size_t>(k)];
                        c.code = decoded[i + static_cast<std::size_t>(k)].code;
                        c.byteOffset = decoded[i + static_cast<std::size_t>(k)].byteOffset;
                        c.isTag = true;
                        c.size = sizes.empty() ? baseSize : sizes.back();
                    }
                    i += static_cast<std::size_t>(tag->length);
                    continue;
                }
            }
        }
        auto& c = out.characters[i];
        c.code = decoded[i].code;
        c.byteOffset = decoded[i].byteOffset;
        // The settings' style is combined with the tags, so a closing tag can't take away bold or
        // italic that the settings ask for.
        c.style = MakeFontStyle(IsBold(settings.fontStyle) || bold > 0, IsItalic(settings.fontStyle) || italic > 0);
        c.size = sizes.empty() ? baseSize : sizes.back();
        c.hasColor = !colors.empty();
        if (c.hasColor) c.color = colors.back();
        c.link = openLink;
        ++i;
    }
    // A link left open runs to the end of the text.
    if (openLink >= 0) {
        auto& link = out.links[static_cast<std::size_t>(openLink)];
        link.characterCount = static_cast<int>(count) - link.firstCharacter;
    }
}

}  // namespace

bool IsWideCharacter(char32_t code) {
    // The table is not in ascending order throughout (the pictographs come last), so a binary
    // search would need it sorted first.
    for (const auto& [low, high] : kTextLayoutWideRanges)
        if (code >= low && code <= high) return true;
    return false;
}

TextLayout LayOutText(std::string_view text, const TextLayoutSettings& settings) {
    TextLayout out;
    if (settings.font == nullptr) return out;
    Font& font = *settings.font;
    const int baseSize = std::clamp(settings.fontSize, 1, Font::kMaxPixelSize);
    const auto decoded = Utf8::Decode(text);
    const int count = static_cast<int>(decoded.size());
    out.characters.resize(decoded.size());
    MarkTextLayoutAttributes(decoded, settings, baseSize, out);

    auto& chars = out.characters;
    // Tabs stay at 0 here because their advance depends on the pen position, known only in the
    // line loop.
    for (auto& c : chars)
        if (!c.isTag && c.code != '\n' && c.code != '\t') c.advance = font.GetAdvance(c.code, c.size, c.style);
    // Tab stops use the base size and style, so a size or bold tag doesn't shift the columns.
    const float tabStop = std::max(0.0f, settings.tabSize) * font.GetAdvance(' ', baseSize, settings.fontStyle);
    const bool wrap = settings.wrap;
    // The small slack keeps a line that exactly fills the width from wrapping through float
    // rounding.
    const float wrapWidth = std::max(0.0f, settings.wrapWidth) + 1e-3f;

    auto endLine = [&](int first, int last, float width, bool byWrap) {
        TextLayoutLine line;
        line.firstCharacter = first;
        line.characterCount = last - first + 1;
        line.endedByWrap = byWrap;
        // Trailing spaces are taken off so that they don't push centred or right-aligned lines
        // aside. Tags among them are stepped over; their advance is 0.
        if (byWrap)
            for (int k = last; k >= first && (chars[k].isTag || IsTextLayoutSpace(chars[k].code)); --k)
                width -= chars[k].advance;
        line.width = std::max(0.0f, width);
        out.lines.push_back(line);
    };

    // lastBreak is the last character after which the line may break, and previousReal the last
    // one that is not a tag; -1 means none on this line. realCount counts the non-tag characters
    // placed on it.
    int lineStart = 0, realCount = 0, lastBreak = -1, previousReal = -1;
    float x = 0.0f;
    for (int i = 0; i < count;) {
        auto& c = chars[i];
        c.line = static_cast<int>(out.lines.size());
        // A tag leaves previousReal alone, so two wide characters with a tag between them can
        // still be parted.
        if (c.isTag) {
            c.x = x;
            ++i;
            continue;
        }
        if (c.code == '\n') {
            c.x = x;
            endLine(lineStart, i, x, false);
            lineStart = i + 1;
            x = 0.0f;
            realCount = 0;
            lastBreak = previousReal = -1;
            ++i;
            continue;
        }
        // Moves to the next stop strictly after x. With stops every 40, a tab at x = 50 advances
        // 30, and one at exactly 40 advances a full 40.
        if (c.code == '\t') c.advance = tabStop > 0.0f ? (std::floor(x / tabStop) + 1.0f) * tabStop - x : 0.0f;
        const bool space = IsTextLayoutSpace(c.code);
        if (previousReal >= 0 && IsWideCharacter(c.code) && IsWideCharacter(chars[previousReal].code))
            lastBreak = std::max(lastBreak, previousReal);
        // Spaces never cause a wrap; they hang past the edge. Requiring realCount > 0 leaves at
        // least one character on each wrapped line. With advances of 10 and a width of 45, "ab
        // cde" overflows at d: the break falls after the space, the line keeps "ab " with a
        // trimmed width of 20, and c starts the next line.
        if (wrap && !space && realCount > 0 && x + c.advance > wrapWidth) {
            const int breakAt = lastBreak >= lineStart ? lastBreak + 1 : i;
            float width = 0.0f;
            // Summed afresh because x may already include characters that move to the next line.
            for (int k = lineStart; k < breakAt; ++k) width += chars[k].advance;
            endLine(lineStart, breakAt - 1, width, true);
            // Goes back to the break and lays those characters out again, which also rewrites
            // their line and x. breakAt is always past the old lineStart, so the loop advances.
            lineStart = i = breakAt;
            x = 0.0f;
            realCount = 0;
            lastBreak = previousReal = -1;
            continue;
        }
        c.x = x;
        x += c.advance;
        ++realCount;
        previousReal = i;
        if (space) lastBreak = i;
        ++i;
    }
    // Also runs for an empty text or one ending in a newline, giving a last line with no
    // characters.
    endLine(lineStart, count - 1, x, false);

    float top = 0.0f;
    for (auto& line : out.lines) {
        int size = 0;
        for (int k = line.firstCharacter; k < line.firstCharacter + line.characterCount; ++k)
            if (!chars[k].isTag && chars[k].code != '\n') size = std::max(size, chars[k].size);
        // A line with nothing but tags or a newline gets the base size, so blank lines keep their
        // height.
        if (size == 0) size = baseSize;
        const FontLineMetrics metrics = font.GetLineMetrics(size);
        line.top = top;
        line.height = metrics.height() * font.lineSpacing() * settings.lineSpacing;
        line.ascender = metrics.ascender;
        line.descender = metrics.descender;
        // Extra spacing is split evenly above and below the glyphs. With a metrics height of 20,
        // an ascender of 15 and a line height of 30, the baseline is 5 + 15 = 20 below the line's
        // top.
        line.baseline = (line.height - metrics.height()) * 0.5f + metrics.ascender;
        top += line.height;
        out.width = std::max(out.width, line.width);
    }
    out.height = top;
    return out;
}

std::vector<TextGlyph> PlaceTextGlyphs(const TextLayout& layout, Font& font, const std::vector<Vector2>& lineOrigins,
                                       float rasterScale, Color baseColor) {
    std::vector<TextGlyph> out;
    const float scale = rasterScale > 0.0f ? rasterScale : 1.0f;
    const Color32 base(baseColor);
    // Drawing a glyph may grow the atlas, which moves the texture corners of
    // the glyphs placed before it: place again until a pass grows nothing.
    for (int pass = 0; pass < 3; ++pass) {
        out.clear();
        const std::uint64_t version = font.atlasVersion();
        for (std::size_t l = 0; l < layout.lines.size() && l < lineOrigins.size(); ++l) {
            const auto& line = layout.lines[l];
            for (int k = line.firstCharacter; k < line.firstCharacter + line.characterCount; ++k) {
                const auto& c = layout.characters[static_cast<std::size_t>(k)];
                if (c.isTag || c.code == '\n' || c.code == '\t' || c.code == ' ') continue;
                GlyphQuad quad;
                const int rasterSize = std::clamp(static_cast<int>(std::lround(static_cast<float>(c.size) * scale)), 1,
                                                  Font::kMaxPixelSize);
                if (!font.GetGlyphQuad(c.code, rasterSize, c.style, quad)) continue;
                // Brings the rasterized quad back to layout pixels, including what rounding or the
                // size limit changed. Size 15 at scale 1.5 is drawn at 23, and 15/23 undoes
                // exactly that.
                const float ratio = static_cast<float>(c.size) / static_cast<float>(rasterSize);
                const Vector2 origin = lineOrigins[l];
                TextGlyph glyph;
                glyph.character = k;
                glyph.minX = origin.x + c.x + quad.minX * ratio;
                glyph.maxX = origin.x + c.x + quad.maxX * ratio;
                glyph.minY = origin.y + quad.minY * ratio;
                glyph.maxY = origin.y + quad.maxY * ratio;
                glyph.uvMin = quad.uvMin;
                glyph.uvMax = quad.uvMax;
                // The tag replaces red, green and blue, while alpha is multiplied, so fading the
                // base colour fades tagged text too: 128 and 128 give 64.
                glyph.color = c.hasColor ? Color32(c.color.r, c.color.g, c.color.b,
                                                   static_cast<std::uint8_t>(c.color.a * base.a / 255))
                                         : base;
                out.push_back(glyph);
            }
        }
        // An unchanged version means no glyph of this pass altered the atlas after earlier corners
        // were read.
        if (font.atlasVersion() == version) break;
    }
    return out;
}

TextBlockPlacement PlaceTextBlock(const TextLayout& layout, Vector2 extents, Vector2 pivot, TextAnchor anchor,
                                  bool truncate) {
    constexpr float kSlack = 1e-3f;
    TextBlockPlacement out;
    const float width = std::max(0.0f, extents.x), height = std::max(0.0f, extents.y);
    out.visibleLines = layout.lines.size();
    if (truncate) {
        out.visibleLines = 0;
        while (out.visibleLines < layout.lines.size() &&
               layout.lines[out.visibleLines].top + layout.lines[out.visibleLines].height <= height + kSlack)
            ++out.visibleLines;
    }
    // Measured over the visible lines, as layout.width may come from a dropped one.
    for (std::size_t l = 0; l < out.visibleLines; ++l) out.width = std::max(out.width, layout.lines[l].width);
    if (out.visibleLines > 0)
        out.height = layout.lines[out.visibleLines - 1].top + layout.lines[out.visibleLines - 1].height;
    out.fits = out.visibleLines == layout.lines.size() && out.width <= width + kSlack;

    const float xMin = -pivot.x * width;
    const float anchorX = AnchorX(anchor);
    // Starts at the rectangle's top edge and moves down by the anchor's share of the spare height.
    // For height 100, pivot 0.5 and a middle-anchored block of 40, top is 50 - 0.5 * 60 = 20. A
    // block taller than the rectangle makes the spare height negative and sticks out on both
    // sides.
    out.top = (1.0f - pivot.y) * height - AnchorYFromTop(anchor) * (height - out.height);
    out.left = xMin + anchorX * (width - out.width);
    for (std::size_t l = 0; l < out.visibleLines; ++l) {
        const auto& line = layout.lines[l];
        // Lines are aligned against the rectangle, using their own widths.
        const float x = xMin + anchorX * (width - line.width);
        const float top = out.top - line.top;
        out.left = std::min(out.left, x);
        out.lineOrigins.push_back({x, top - line.baseline});
        out.lineTops.push_back(top);
    }
    return out;
}

int FindBestFitSize(std::string_view text, TextLayoutSettings settings, int minSize, int maxSize, Vector2 extents) {
    constexpr float kSlack = 1e-3f;
    int low = std::clamp(minSize, 1, Font::kMaxPixelSize);
    // Bounding from below by low makes a maximum under the minimum collapse to a single size.
    int high = std::clamp(maxSize, low, Font::kMaxPixelSize);
    int best = low;
    // A binary search over whole sizes: at most eleven layouts.
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        settings.fontSize = middle;
        const TextLayout trial = LayOutText(text, settings);
        // The search relies on larger sizes not fitting once a smaller one fails. From 10 to 40 it
        // tries 25; if that fits it goes on with 26 to 40, otherwise with 10 to 24. The width test
        // matters even with wrapping, since one glyph can be wider than the rectangle.
        if (trial.height <= extents.y + kSlack && trial.width <= extents.x + kSlack) {
            best = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    return best;
}

}  // namespace Engine
