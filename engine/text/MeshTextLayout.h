// What the world mesh text and the canvas mesh text share: their text info
// (every shown character with its advance box, every line, every
// <link="id">…</link> of the rich text), and laying a text out into that
// info and the glyph quads, in a rectangle given in layout pixels whose
// origin sits at a pivot. The caller scales pixels to its own units.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/text/TextEnums.h"
#include "engine/text/TextLayout.h"

namespace Engine {

class Font;

/// One shown character (tags left out), in local space.
struct MeshTextCharacterInfo {
    char32_t character = 0;
    int index = 0;  // its character index in the text (tags counted)
    int lineNumber = 0;
    bool isVisible = false;  // a glyph is drawn for it
    // Its advance box, line-height tall.
    Vector3 bottomLeft;
    Vector3 topLeft;
    Vector3 topRight;
    Vector3 bottomRight;
};

struct MeshTextLineInfo {
    int firstCharacterIndex = 0;  // into characterInfo
    int lastCharacterIndex = 0;
    int characterCount = 0;
    float width = 0.0f;  // local units
    float lineHeight = 0.0f;
};

struct MeshTextLinkInfo {
    std::string linkId;
    int linkTextfirstCharacterIndex = 0;  // into characterInfo
    int linkTextLength = 0;
    const std::string& GetLinkID() const { return linkId; }
};

struct MeshTextInfo {
    std::vector<MeshTextCharacterInfo> characterInfo;
    std::vector<MeshTextLineInfo> lineInfo;
    std::vector<MeshTextLinkInfo> linkInfo;
    int characterCount() const { return static_cast<int>(characterInfo.size()); }
    int lineCount() const { return static_cast<int>(lineInfo.size()); }
    int linkCount() const { return static_cast<int>(linkInfo.size()); }
};

/// How a mesh text is laid out.
struct MeshTextLayoutSettings {
    Font* font = nullptr;  // must be set
    float fontSize = 36.0f;
    bool autoSize = false;  // the largest size from min to max that fits the extents
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;
    bool richText = true;
    bool wordWrapping = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    Vector2 extents;            // the rectangle, in layout pixels
    Vector2 pivot{0.5f, 0.5f};  // its origin, as a fraction of its size from the lower left
    float rasterScale = 1.0f;   // atlas pixels per layout pixel
    Color color{1.0f, 1.0f, 1.0f, 1.0f};
    float unitsPerPixel = 1.0f;  // local units of one layout pixel, for the info and the bounds
};

/// The result: the info and bounds in local units, the glyphs in layout pixels.
struct MeshTextLayoutResult {
    MeshTextInfo info;
    std::vector<TextGlyph> glyphs;
    float fontSizeUsed = 0.0f;
    float preferredWidth = 0.0f;   // without wrapping, local units
    float preferredHeight = 0.0f;  // wrapped at the extents' width, local units
    Bounds textBounds;             // the box of the laid-out block, local units
};

/// The pixel size a mesh text's size asks for (1 to the font's limit; 1 for a non-finite size).
int MeshTextPixelSize(float size);

/// Lays the text out (an empty text gives an empty result).
MeshTextLayoutResult LayOutMeshText(std::string_view text, const MeshTextLayoutSettings& settings);

/// The index of the link whose characters' advance boxes, mapped to the
/// screen by `toScreen` (from local space), hold the screen point; -1 for none.
int FindMeshTextLink(const MeshTextInfo& info, Vector2 screenPoint,
                     const std::function<Vector2(const Vector3&)>& toScreen);

}  // namespace Engine
