/*
 * Lays a text out in a rectangle and describes the result twice: as glyphs in layout pixels for
 * drawing, and as character, line and link records in local units for callers. The general layout
 * and placement functions do the measuring; this code picks the size, then translates their
 * character indices, which count tags, into indices of shown characters. FindMeshTextLink later
 * reads only those records, projecting each link character's box to the screen.
 */
#include "engine/text/MeshTextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/text/Font.h"

namespace Engine {

namespace {

/// Whether the point lies in the quad (corners in order, either winding).
bool MeshTextQuadContains(const Vector2 (&quad)[4], Vector2 point) {
    // The cross product's sign tells on which side of an edge the point lies; inside, no two edges
    // disagree. For the square (0,0), (0,2), (2,2), (2,0), the point (1,1) gives -2 four times and
    // is in; (3,1) gives -6 on the first edge but 2 on the third and is out. A zero counts for
    // neither side, so a point on the border is in.
    bool anyPositive = false, anyNegative = false;
    for (int i = 0; i < 4; ++i) {
        const Vector2 a = quad[i], b = quad[(i + 1) % 4];
        const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        anyPositive = anyPositive || cross > 0.0f;
        anyNegative = anyNegative || cross < 0.0f;
    }
    return anyPositive != anyNegative;  // a point on a degenerate (zero-width) quad is not in it
}

}  // namespace

int MeshTextPixelSize(float size) {
    // The non-finite case is replaced before rounding, and clamping comes last: 17.6 gives 18,
    // while 0.2 rounds to 0 and is raised to 1.
    return std::clamp(static_cast<int>(std::lround(std::isfinite(size) ? size : 0.0f)), 1, Font::kMaxPixelSize);
}

MeshTextLayoutResult LayOutMeshText(std::string_view text, const MeshTextLayoutSettings& s) {
    MeshTextLayoutResult out;
    // Set before the early return, so an empty text still reports a size, taken from fontSize even
    // with auto sizing on.
    out.fontSizeUsed = static_cast<float>(MeshTextPixelSize(s.fontSize));
    if (text.empty() || s.font == nullptr) return out;
    Font& font = *s.font;
    // Negative, NaN and infinite extents all become zero before they reach the wrapping and
    // fitting.
    const Vector2 extents{std::isfinite(s.extents.x) ? std::max(0.0f, s.extents.x) : 0.0f,
                          std::isfinite(s.extents.y) ? std::max(0.0f, s.extents.y) : 0.0f};
    TextLayoutSettings settings;
    settings.font = &font;
    settings.fontSize = MeshTextPixelSize(s.fontSize);
    settings.richText = s.richText;
    settings.linkTags = s.richText;
    settings.wrap = s.wordWrapping;
    settings.wrapWidth = extents.x;
    // Must follow the wrap and tag settings, since the fit is searched with them; its result
    // replaces the fixed size for both layouts below.
    if (s.autoSize)
        settings.fontSize = FindBestFitSize(text, settings, MeshTextPixelSize(s.fontSizeMin),
                                            MeshTextPixelSize(s.fontSizeMax), extents);
    out.fontSizeUsed = static_cast<float>(settings.fontSize);
    const TextLayout layout = LayOutText(text, settings);
    // A second layout at the same size, with only wrapping off, gives the preferred width; the
    // height comes from the wrapped one.
    TextLayoutSettings oneLine = settings;
    oneLine.wrap = false;
    const float u = s.unitsPerPixel;
    out.preferredWidth = LayOutText(text, oneLine).width * u;
    out.preferredHeight = layout.height * u;

    const TextBlockPlacement placement = PlaceTextBlock(layout, extents, s.pivot, s.alignment, false);
    out.glyphs = PlaceTextGlyphs(layout, font, placement.lineOrigins, s.rasterScale, s.color);

    // The text info: shown characters only, with their advance boxes.
    MeshTextInfo& info = out.info;
    // Maps a layout character to its place in characterInfo, or -1 when it is not shown. One shown
    // character, three tag characters and another shown one give 0, -1, -1, -1, 1.
    std::vector<int> shownIndex(layout.characters.size(), -1);
    std::vector<bool> drawn(layout.characters.size(), false);
    // A character without a placed glyph still gets an advance box below, but isVisible stays
    // false.
    for (const auto& g : out.glyphs) drawn[static_cast<std::size_t>(g.character)] = true;
    // Characters on lines past visibleLines keep -1, so they appear neither in the info nor in a
    // link's length.
    for (std::size_t l = 0; l < placement.visibleLines; ++l) {
        const auto& line = layout.lines[l];
        MeshTextLineInfo lineInfo;
        lineInfo.firstCharacterIndex = info.characterCount();
        lineInfo.width = line.width * u;
        lineInfo.lineHeight = line.height * u;
        const float top = placement.lineTops[l], bottom = top - line.height, x0 = placement.lineOrigins[l].x;
        for (int k = line.firstCharacter; k < line.firstCharacter + line.characterCount; ++k) {
            const auto& c = layout.characters[static_cast<std::size_t>(k)];
            if (c.isTag) continue;
            shownIndex[static_cast<std::size_t>(k)] = info.characterCount();
            MeshTextCharacterInfo character;
            character.character = c.code;
            character.index = k;
            character.lineNumber = static_cast<int>(l);
            character.isVisible = drawn[static_cast<std::size_t>(k)];
            const float left = (x0 + c.x) * u, right = (x0 + c.x + c.advance) * u;
            character.bottomLeft = {left, bottom * u, 0.0f};
            character.topLeft = {left, top * u, 0.0f};
            character.topRight = {right, top * u, 0.0f};
            character.bottomRight = {right, bottom * u, 0.0f};
            info.characterInfo.push_back(character);
        }
        lineInfo.characterCount = info.characterCount() - lineInfo.firstCharacterIndex;
        // Three characters from index 5 end at 7. An empty line reports its first index as its
        // last, so check characterCount before using either.
        lineInfo.lastCharacterIndex = lineInfo.firstCharacterIndex + std::max(0, lineInfo.characterCount - 1);
        info.lineInfo.push_back(lineInfo);
    }
    for (const auto& link : layout.links) {
        MeshTextLinkInfo linkInfo;
        linkInfo.linkId = link.id;
        // Stays in place for a link with no shown characters: one past the end, with length 0,
        // which the search below passes over.
        linkInfo.linkTextfirstCharacterIndex = info.characterCount();
        bool first = true;
        for (int k = link.firstCharacter; k < link.firstCharacter + link.characterCount; ++k) {
            const int shown = shownIndex[static_cast<std::size_t>(k)];
            if (shown < 0) continue;
            if (first) linkInfo.linkTextfirstCharacterIndex = shown;
            first = false;
            ++linkInfo.linkTextLength;
        }
        info.linkInfo.push_back(linkInfo);
    }

    // Centre and half sizes, with y pointing up: left -50, top 20, width 100 and height 40 at 0.1
    // units per pixel give centre (0, 0) and extents (5, 2).
    out.textBounds.center = {(placement.left + placement.width * 0.5f) * u,
                             (placement.top - placement.height * 0.5f) * u, 0.0f};
    out.textBounds.extents = {placement.width * u * 0.5f, placement.height * u * 0.5f, 0.0f};
    return out;
}

int FindMeshTextLink(const MeshTextInfo& info, Vector2 screenPoint,
                     const std::function<Vector2(const Vector3&)>& toScreen) {
    // Testing character by character keeps the gaps of a link wrapped over several lines from
    // counting as hits. Where boxes overlap on the screen, the earlier link wins.
    for (std::size_t i = 0; i < info.linkInfo.size(); ++i) {
        const auto& link = info.linkInfo[i];
        for (int k = link.linkTextfirstCharacterIndex;
             k < link.linkTextfirstCharacterIndex + link.linkTextLength && k < info.characterCount(); ++k) {
            if (k < 0) continue;
            const auto& c = info.characterInfo[static_cast<std::size_t>(k)];
            // Listed around the box, as the containment test takes neighbouring entries for edges.
            const Vector3 corners[4] = {c.bottomLeft, c.topLeft, c.topRight, c.bottomRight};
            Vector2 quad[4];
            for (int j = 0; j < 4; ++j) quad[j] = toScreen(corners[j]);
            if (MeshTextQuadContains(quad, screenPoint)) return static_cast<int>(i);
        }
    }
    return -1;
}

}  // namespace Engine
