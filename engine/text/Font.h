// A font asset: a face file per style, a default size, a line spacing and an
// ordered list of fallback fonts, read from a JSON document under
// resources/Fonts/ ("Fonts/DejaVuSans"):
//
//     {"faces": {"normal": "dejavu/DejaVuSans.ttf", "bold": "dejavu/DejaVuSans-Bold.ttf"},
//      "fontSize": 32, "lineSpacing": 1.0, "fallbacks": ["Fonts/DroidSansFallback"]}
//
// Face paths are relative to the fonts folder (FontsFolder(): $RALLUX_FONTS_DIR,
// else where the Debian font packages install, /usr/share/fonts/truetype);
// a path that would leave it is refused. The faces "italic" and
// "boldItalic" are optional: without them italics are slanted from the
// upright faces, and without "bold" bold is thickened from "normal".
//
// Metrics come from FreeType per code point, pixel size and style and are
// cached; kerning is off, so a text's width is the sum of its characters'
// advances. A character that no face of the chain (the font's own faces,
// then each fallback's, in order) has is missing: HasCharacter is false and
// GetCharacterInfo gives advance 0. A font whose upright face cannot be
// read logs an error naming the file and lays out with the default font
// ("Fonts/DejaVuSans") instead. Glyphs are drawn on demand into the font's
// atlas, the main texture of `material()`, glyphs of fallback faces
// included, so one material draws every text of the font.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/math/Vector2.h"
#include "engine/text/TextEnums.h"

namespace Engine {

class FontFace;
class GlyphAtlas;
class Material;
class Texture2D;

/// What a font tells of one character at one size and style, in pixels
/// (y grows upwards from the baseline; the box is the outline's, rounded out).
struct CharacterInfo {
    char32_t index = 0;  // the code point
    int size = 0;        // the pixel size asked for (the font's default for 0)
    FontStyle style = FontStyle::Normal;
    float advance = 0.0f;  // pen advance; 0 for a missing character
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    // Texture corners in the atlas, once the glyph is drawn there.
    Vector2 uvBottomLeft;
    Vector2 uvTopRight;

    int bearing() const { return minX; }
    int glyphWidth() const { return maxX - minX; }
    int glyphHeight() const { return maxY - minY; }
};

/// Where a glyph's bitmap is drawn: its box from the pen on the baseline
/// (pixels, y up) and its texture corners in the atlas.
struct GlyphQuad {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;
    Vector2 uvMin;
    Vector2 uvMax;
};

/// Vertical metrics of a font at a size, in pixels (descender negative).
struct FontLineMetrics {
    float ascender = 0.0f;
    float descender = 0.0f;
    float lineGap = 0.0f;
    /// The height of one line at line spacing 1.
    float height() const { return ascender - descender + lineGap; }
};

/// What a font is made from (the JSON document's fields).
struct FontDescription {
    std::string normal;  // face files, relative to the fonts folder
    std::string bold;
    std::string italic;
    std::string boldItalic;
    int fontSize = 16;                   // the size texts of size 0 get
    float lineSpacing = 1.0f;            // multiplies the line height of every text of the font
    std::vector<std::string> fallbacks;  // font resource paths, tried in order
    std::string shader = "UI/Default";   // the material's shader
};

class Font : public Object {
public:
    /// The font every text without one uses.
    static constexpr const char* DEFAULT_FONT = "Fonts/DejaVuSans";
    /// Pixel sizes above this are laid out and drawn at this size.
    static constexpr int kMaxPixelSize = 1024;

    /// The font of a resource path, loaded once (until an engine reset);
    /// null (logged) when the document is missing or malformed.
    static std::shared_ptr<Font> Load(std::string_view path);
    /// DEFAULT_FONT; when that cannot be loaded, an empty font without faces.
    static std::shared_ptr<Font> GetDefault();
    /// A font outside the resource cache.
    static std::shared_ptr<Font> Create(std::string name, const FontDescription& description);
    /// The resource path a loaded font came from.
    static std::optional<std::string> PathOf(const Font* font);

    static std::filesystem::path FontsFolder();
    static void SetFontsFolder(std::filesystem::path folder);

    explicit Font(std::string name, FontDescription description);
    ~Font() override;

    const FontDescription& description() const { return m_Description; }
    int fontSize() const { return m_Description.fontSize; }
    float lineSpacing() const { return m_Description.lineSpacing; }
    /// Draws with the atlas as its main texture.
    const std::shared_ptr<Material>& material() const { return m_Material; }
    const std::shared_ptr<Texture2D>& atlasTexture() const;
    /// Changes whenever glyphs already drawn move in texture coordinates
    /// (the atlas grew): texture corners read before are stale.
    std::uint64_t atlasVersion() const;
    /// False when no face of the font (nor of the default font standing in) could be read.
    bool hasFaces();

    /// The size a request means: `size` when positive, the font's default
    /// for 0, the default with a logged error for a negative size; at most kMaxPixelSize.
    int ResolveSize(int size) const;

    bool HasCharacter(char32_t code);
    /// False (advance 0) for a character no face of the chain has.
    bool GetCharacterInfo(char32_t code, CharacterInfo& out, int size = 0, FontStyle style = FontStyle::Normal);
    /// The character's advance (0 when missing).
    float GetAdvance(char32_t code, int size, FontStyle style);
    /// Draws the characters of a UTF-8 text into the atlas.
    void RequestCharactersInTexture(std::string_view characters, int size = 0, FontStyle style = FontStyle::Normal);
    /// Draws the glyph into the atlas if needed; false when it has nothing to draw.
    bool GetGlyphQuad(char32_t code, int size, FontStyle style, GlyphQuad& out);
    FontLineMetrics GetLineMetrics(int size);

private:
    struct State;
    void ResolveChain();

    FontDescription m_Description;
    std::unique_ptr<State> m_State;  // faces, chain, atlas and glyph cache
    std::shared_ptr<Material> m_Material;
};

}  // namespace Engine
