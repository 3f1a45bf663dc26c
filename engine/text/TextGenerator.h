// Lays a text out in a rectangle for the canvas UI, and answers how large a
// text wants to be. The contract, for the canvas text graphic and any other
// caller:
//   - Populate(text, settings) lays the UTF-8 text out by the engine's one
//     set of layout rules (TextLayout.h) in the rectangle
//     `settings.generationExtents` whose origin is at `settings.pivot`; all
//     positions are in the rectangle's units, relative to that origin, y up.
//   - With horizontal Wrap, lines break at the rectangle's width (after
//     spaces and zero-width spaces, between two wide East Asian characters,
//     inside a word longer than the line); every line holds at least one
//     character. With vertical Truncate, lines that would reach below the
//     rectangle are dropped (possibly all of them).
//   - The nine-way `textAnchor` places the block in the rectangle and
//     aligns each line left, centre or right.
//   - With best fit, the size is the largest from resizeTextMinSize to
//     resizeTextMaxSize (bounded, at most 1024) whose layout fits the
//     rectangle's width and height, else the minimum; fontSizeUsedForBestFit
//     says which.
//   - lines(): the visible lines, each with the index of its first
//     character in the text (characters are code points, counted as
//     Utf8::Decode counts them: tags and newlines included), its height and
//     the y of its top. characters(): every character of the visible lines,
//     with its pen position (x, top of its line) and its advance.
//   - verts(): four vertices per drawn glyph (upper left, upper right, lower
//     right, lower left), textured from `font->material()`'s main texture,
//     the font's atlas; they are current while `font->atlasVersion()` stays
//     what `atlasVersion()` says (redraw when it moved on).
//   - Nothing it does can loop without end or read past the text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/text/TextGenerationSettings.h"

namespace Engine {

struct TextLineInfo {
    int startCharIdx = 0;  // the first character of the line
    float height = 0.0f;   // line height with spacing
    float topY = 0.0f;     // y of the line's top
};

struct TextCharInfo {
    Vector2 cursorPos;       // pen x and the y of its line's top
    float charWidth = 0.0f;  // its advance (0 for tags, newlines, missing characters)
};

struct TextVertex {
    Vector3 position;
    Color32 color;
    Vector2 uv;
};

class TextGenerator {
public:
    /// Lays the text out; false when some of it did not fit (truncated lines,
    /// a line wider than the rectangle, or no usable font).
    bool Populate(std::string_view text, const TextGenerationSettings& settings);

    /// The width the text takes on one line per paragraph (no wrapping), and
    /// the height it takes wrapped at the rectangle's width (without
    /// truncation), at the settings' size.
    float GetPreferredWidth(std::string_view text, const TextGenerationSettings& settings);
    float GetPreferredHeight(std::string_view text, const TextGenerationSettings& settings);

    const std::vector<TextLineInfo>& lines() const { return m_Lines; }
    const std::vector<TextCharInfo>& characters() const { return m_Characters; }
    const std::vector<TextVertex>& verts() const { return m_Vertices; }
    int lineCount() const { return static_cast<int>(m_Lines.size()); }
    int characterCount() const { return static_cast<int>(m_Characters.size()); }
    /// Characters drawn or laid out on visible lines, tags and newlines left out.
    int characterCountVisible() const { return m_VisibleCharacters; }
    int fontSizeUsedForBestFit() const { return m_FontSizeUsed; }
    /// The box of the laid-out block (advances, line heights).
    const Rect& rectExtents() const { return m_Extents; }
    /// The font the last layout used (the default when the settings had none).
    const std::shared_ptr<Font>& font() const { return m_Font; }
    /// The font's atlas version the vertices were made for.
    std::uint64_t atlasVersion() const { return m_AtlasVersion; }

    /// Sizes and font as the settings mean them (logged when invalid).
    static std::shared_ptr<Font> ResolveFont(const TextGenerationSettings& settings);
    static int ResolveFontSize(const TextGenerationSettings& settings, Font& font);

private:
    std::vector<TextLineInfo> m_Lines;
    std::vector<TextCharInfo> m_Characters;
    std::vector<TextVertex> m_Vertices;
    std::shared_ptr<Font> m_Font;
    Rect m_Extents;
    int m_VisibleCharacters = 0;
    int m_FontSizeUsed = 0;
    std::uint64_t m_AtlasVersion = 0;
};

}  // namespace Engine
