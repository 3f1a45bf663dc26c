// The one set of layout rules behind every text of the engine (the 3D text,
// the text generator and the mesh text). A UTF-8 text is decoded (bad bytes
// show U+FFFD) and laid out in font pixels:
//   - "\n" ends a line; tabs advance to the next multiple of `tabSize` spaces;
//   - a line is (ascender - descender + gap) of the font at the line's
//     largest size tall, times the font's and the text's line spacing;
//   - with rich text on, the tags of RichTextTag take no width and are not
//     drawn; a malformed or unknown tag is text;
//   - with wrapping on, a line breaks after a space or a zero-width space, or
//     between two wide East Asian characters; a word longer than the line
//     breaks inside it. Every line holds at least one character, so layout
//     always ends, even in a width narrower than one glyph;
//   - advances are the font's per code point, without kerning.
// Every character of the text is listed (tags and newlines included), in
// order, so indices into the list are character indices of the text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Vector2.h"
#include "engine/text/TextEnums.h"

namespace Engine {

class Font;

struct TextLayoutSettings {
    Font* font = nullptr;  // must be set
    int fontSize = 16;     // pixel size (already resolved: positive)
    FontStyle fontStyle = FontStyle::Normal;
    float lineSpacing = 1.0f;  // multiplies the font's own line spacing
    float tabSize = 4.0f;      // tab stops every this many spaces
    bool richText = false;
    bool linkTags = false;  // also <link=…> (the mesh text's)
    bool wrap = false;
    float wrapWidth = 0.0f;  // pixels
};

struct TextLayoutCharacter {
    char32_t code = 0;
    std::uint32_t byteOffset = 0;  // where its bytes start in the text
    int line = 0;
    float x = 0.0f;        // pen position from the line's start (pixels)
    float advance = 0.0f;  // 0 for tags, newlines and missing characters
    int size = 0;          // pixel size
    FontStyle style = FontStyle::Normal;
    bool isTag = false;
    bool hasColor = false;  // inside <color=…>
    Color32 color;
    int link = -1;  // index into the links, inside <link=…>
};

struct TextLayoutLine {
    int firstCharacter = 0;
    int characterCount = 0;
    float width = 0.0f;      // the line's advances; a line ended by wrapping leaves out its trailing spaces
    float top = 0.0f;        // from the block's top down to the line's top
    float height = 0.0f;     // line height with spacing
    float baseline = 0.0f;   // from the line's top down to its baseline
    float ascender = 0.0f;   // of its largest size
    float descender = 0.0f;  // (negative)
    bool endedByWrap = false;
};

struct TextLayoutLink {
    std::string id;
    int firstCharacter = 0;  // the first character inside the link (an index into characters)
    int characterCount = 0;  // characters inside it, tags included
};

struct TextLayout {
    std::vector<TextLayoutCharacter> characters;
    std::vector<TextLayoutLine> lines;
    std::vector<TextLayoutLink> links;
    float width = 0.0f;   // the widest line
    float height = 0.0f;  // every line
};

/// One drawn glyph of a layout: its box and texture corners (y up) and colour.
struct TextGlyph {
    int character = 0;  // index into the layout's characters
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
    Vector2 uvMin;
    Vector2 uvMax;
    Color32 color;
};

/// Lays out the text; a null font gives an empty layout.
TextLayout LayOutText(std::string_view text, const TextLayoutSettings& settings);

/// The glyphs of the first `lineOrigins.size()` lines, each line's pen
/// starting at its origin (x, baseline y; y up, in the layout's pixels).
/// Glyphs are drawn into the font's atlas at `rasterScale` times their size
/// (boxes stay in layout pixels); characters with a <color> tag take its
/// colour, with its alpha times the base colour's. Texture corners are
/// current for the atlas as it is on return.
std::vector<TextGlyph> PlaceTextGlyphs(const TextLayout& layout, Font& font, const std::vector<Vector2>& lineOrigins,
                                       float rasterScale, Color baseColor);

/// Where a layout's lines go in a rectangle of `extents` whose origin is at
/// `pivot` (a fraction of its size from the lower left; y up): the anchor
/// places the block and aligns each line; with `truncate`, the lines that
/// would reach below the rectangle are left out.
struct TextBlockPlacement {
    std::size_t visibleLines = 0;
    std::vector<Vector2> lineOrigins;  // pen start on the baseline, per visible line
    std::vector<float> lineTops;       // y of each visible line's top
    float left = 0.0f;                 // the block's box (advances, line heights)
    float top = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool fits = true;  // nothing truncated, no line wider than the rectangle
};
TextBlockPlacement PlaceTextBlock(const TextLayout& layout, Vector2 extents, Vector2 pivot, TextAnchor anchor,
                                  bool truncate);

/// The largest whole size from minSize to maxSize (bounded to the font's
/// limit) at which the text's layout fits the extents; minSize when none does.
int FindBestFitSize(std::string_view text, TextLayoutSettings settings, int minSize, int maxSize, Vector2 extents);

/// True for the wide characters of East Asian scripts (ideographs, kana,
/// hangul, full-width forms), between which a line may break.
bool IsWideCharacter(char32_t code);

}  // namespace Engine
