// One face file read with FreeType: which characters it has, their metrics
// at a pixel size and their coverage bitmaps. Faces are shared by every font
// that names the same file and are read once. A face never reads past its
// file's bytes (FreeType works on a copy held in memory); a file that is
// missing, too large, unreadable or not a scalable face with a Unicode map
// gives no face and a logged error naming it. Bold and italic can be made
// from an upright face (the outline thickened or slanted) when a font has
// no face of its own for them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// A glyph's size in pixels at one pixel size; y grows upwards from the baseline.
struct FaceGlyphMetrics {
    float advance = 0.0f;  // pen advance (unhinted, unkerned)
    int minX = 0;          // box of the outline, rounded outwards
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
};

/// A glyph's coverage bitmap: `width` x `height` bytes, top row first, placed
/// with its top-left corner at (left, top) from the pen on the baseline.
struct FaceGlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
    std::vector<std::uint8_t> coverage;
};

/// The vertical metrics of a face at a pixel size (descender negative).
struct FaceLineMetrics {
    float ascender = 0.0f;
    float descender = 0.0f;
    float lineGap = 0.0f;
};

class FontFace {
public:
    /// The face of the file (shared with other callers); null, with an error
    /// naming the file, when it cannot be used.
    static std::shared_ptr<FontFace> Load(const std::filesystem::path& file);
    /// Forgets the shared faces (holders keep theirs).
    static void ClearCache();

    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::filesystem::path& file() const { return m_File; }
    /// The family name the file gives.
    const std::string& familyName() const { return m_FamilyName; }
    bool HasGlyph(char32_t code) const;

    /// False when the face lacks the character or its outline cannot be read.
    bool GetGlyphMetrics(char32_t code, int pixelSize, bool emboldened, bool slanted, FaceGlyphMetrics& out);
    bool RenderGlyph(char32_t code, int pixelSize, bool emboldened, bool slanted, FaceGlyphBitmap& out);
    FaceLineMetrics GetLineMetrics(int pixelSize) const;

    /// The largest file read as a face (larger ones are refused).
    static constexpr std::uintmax_t kMaxFileSize = 64u * 1024u * 1024u;

private:
    struct Impl;
    explicit FontFace(std::unique_ptr<Impl> impl, std::filesystem::path file);
    bool LoadOutline(char32_t code, int pixelSize, bool emboldened, bool slanted, float& advance);

    std::unique_ptr<Impl> m_Impl;
    std::filesystem::path m_File;
    std::string m_FamilyName;
    bool m_ReportedBadGlyph = false;  // a glyph that failed to load was logged once
};

}  // namespace Engine
