/*
 * Loads face files through FreeType, keeps one shared object per normalised path, and turns code
 * points into metrics and coverage bitmaps. Metrics and rendering both start in LoadOutline, which
 * leaves the sized and styled outline in the face's one glyph slot, so the caller has to read it
 * before the next load overwrites it. The slot, the remembered size and the cache are changed
 * without a lock, so calls must not overlap between threads.
 */
#include "engine/text/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include "engine/Debug.h"

namespace Engine {

namespace {

/// The FreeType library, shared by every face so that it outlives them.
struct FreeTypeLibrary {
    FT_Library library = nullptr;
    // On failure the object stays, with a null library. It is built once, so each later Load that
    // gets as far as the library fails too.
    FreeTypeLibrary() {
        if (FT_Init_FreeType(&library) != 0) {
            library = nullptr;
            Debug::LogError("FreeType could not be initialised; no font face can be read.");
        }
    }
    ~FreeTypeLibrary() {
        if (library) FT_Done_FreeType(library);
    }
};

std::shared_ptr<FreeTypeLibrary> FontFaceLibrary() {
    static std::shared_ptr<FreeTypeLibrary> s_Library = std::make_shared<FreeTypeLibrary>();
    return s_Library;
}

std::map<std::string, std::shared_ptr<FontFace>>& FontFaceCache() {
    static std::map<std::string, std::shared_ptr<FontFace>> s_Faces;
    return s_Faces;
}

// A slant of about 12 degrees for italics made from an upright face (16.16).
constexpr FT_Fixed kFontFaceSlant = 0x0366A;
// Glyph bitmaps larger than this on a side are not drawn.
constexpr unsigned kFontFaceMaxBitmapSide = 2048;

}  // namespace

struct FontFace::Impl {
    // The destructor body releases the face while its bytes still exist; members then go in
    // reverse order, the library reference last. Because each face holds the library, cached faces
    // can still be released at exit after the static pointer is gone.
    std::shared_ptr<FreeTypeLibrary> library;
    std::vector<FT_Byte> data;  // the file's bytes; FreeType reads the face from here
    FT_Face face = nullptr;
    int pixelSize = -1;  // the size last set on the face

    ~Impl() {
        if (face) FT_Done_Face(face);
    }

    // pixelSize changes only on success, so a size that failed is tried again on the next call.
    bool SetSize(int size) {
        if (size == pixelSize) return true;
        if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(size)) != 0) return false;
        pixelSize = size;
        return true;
    }
};

FontFace::FontFace(std::unique_ptr<Impl> impl, std::filesystem::path file)
    : m_Impl(std::move(impl)), m_File(std::move(file)) {
    if (m_Impl->face->family_name) m_FamilyName = m_Impl->face->family_name;
}

FontFace::~FontFace() = default;

std::shared_ptr<FontFace> FontFace::Load(const std::filesystem::path& file) {
    auto& cache = FontFaceCache();
    // Normalising is textual: "fonts/a/../b.ttf" and "fonts/b.ttf" share an entry. Only faces that
    // load are stored, so a bad file is tried and logged again on each call.
    const std::string key = file.lexically_normal().string();
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    auto fail = [&](std::string_view why) {
        Debug::LogErrorFormat("Font face '{0}' cannot be used: {1}.", key, why);
        return std::shared_ptr<FontFace>();
    };
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return fail("no such file");
    const auto size = std::filesystem::file_size(file, ec);
    if (ec) return fail("its size cannot be read");
    if (size == 0) return fail("the file is empty");
    if (size > kMaxFileSize) return fail("the file is too large");

    auto impl = std::make_unique<Impl>();
    impl->library = FontFaceLibrary();
    if (!impl->library->library) return fail("FreeType is not available");
    impl->data.resize(static_cast<std::size_t>(size));
    std::ifstream in(file, std::ios::binary);
    // Fewer bytes than file_size gave, or a file that cannot be opened, fails here, so no
    // half-filled buffer reaches FreeType.
    if (!in.read(reinterpret_cast<char*>(impl->data.data()), static_cast<std::streamsize>(size)))
        return fail("the file cannot be read");
    // FreeType keeps a pointer into data, not a copy, so the vector must not be resized while the
    // face exists.
    if (FT_New_Memory_Face(impl->library->library, impl->data.data(), static_cast<FT_Long>(impl->data.size()), 0,
                           &impl->face) != 0) {
        impl->face = nullptr;
        return fail("it is not a font face FreeType can read");
    }
    if (!FT_IS_SCALABLE(impl->face)) return fail("it is not a scalable face");
    if (FT_Select_Charmap(impl->face, FT_ENCODING_UNICODE) != 0) return fail("it has no Unicode character map");
    // GetLineMetrics divides by the em size.
    if (impl->face->units_per_EM == 0) return fail("its em size is zero");

    std::shared_ptr<FontFace> face(new FontFace(std::move(impl), file));
    cache[key] = face;
    return face;
}

void FontFace::ClearCache() { FontFaceCache().clear(); }

// Glyph index 0 is FreeType's answer for a character the map lacks.
bool FontFace::HasGlyph(char32_t code) const { return FT_Get_Char_Index(m_Impl->face, code) != 0; }

// A missing character or a size below 1 returns false silently; a glyph that fails to load is
// logged, once per face. The advance is written only on success.
bool FontFace::LoadOutline(char32_t code, int pixelSize, bool emboldened, bool slanted, float& advance) {
    FT_Face face = m_Impl->face;
    const FT_UInt index = FT_Get_Char_Index(face, code);
    if (index == 0 || pixelSize < 1) return false;
    const bool loaded =
        m_Impl->SetSize(pixelSize) && FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0;
    if (!loaded || face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) {
        if (!m_ReportedBadGlyph)
            Debug::LogErrorFormat("Font face '{0}': the glyph of {1} cannot be read; it is shown as missing.",
                                  m_File.string(), fmt::format("U+{:04X}", static_cast<std::uint32_t>(code)));
        m_ReportedBadGlyph = true;
        return false;
    }
    FT_GlyphSlot slot = face->glyph;
    advance = static_cast<float>(slot->linearHoriAdvance) / 65536.0f;
    if (emboldened) {
        // The em height in 26.6 pixels, over 24: at 48 pixels that is 3072 / 24 = 128, so the
        // advance grows by 2 pixels.
        const FT_Pos strength = FT_MulFix(face->units_per_EM, face->size->metrics.y_scale) / 24;
        FT_Outline_Embolden(&slot->outline, strength);
        advance += static_cast<float>(strength) / 64.0f;
    }
    if (slanted) {
        // Points move right by about 0.21 of their height: 21 pixels at 100 above the baseline.
        // The baseline and the advance stay as they are.
        FT_Matrix shear{0x10000, kFontFaceSlant, 0, 0x10000};
        FT_Outline_Transform(&slot->outline, &shear);
    }
    return true;
}

bool FontFace::GetGlyphMetrics(char32_t code, int pixelSize, bool emboldened, bool slanted, FaceGlyphMetrics& out) {
    out = {};
    float advance = 0.0f;
    if (!LoadOutline(code, pixelSize, emboldened, slanted, advance)) return false;
    out.advance = advance;
    const FT_Outline& outline = m_Impl->face->glyph->outline;
    if (outline.n_points > 0) {
        FT_BBox box;
        FT_Outline_Get_CBox(&outline, &box);
        // Box values are 26.6: xMin -10 is -0.16 and becomes -1, xMax 650 is 10.16 and becomes 11.
        // A plain cast would turn -0.16 into 0 and cut the edge.
        out.minX = static_cast<int>(std::floor(static_cast<double>(box.xMin) / 64.0));
        out.maxX = static_cast<int>(std::ceil(static_cast<double>(box.xMax) / 64.0));
        out.minY = static_cast<int>(std::floor(static_cast<double>(box.yMin) / 64.0));
        out.maxY = static_cast<int>(std::ceil(static_cast<double>(box.yMax) / 64.0));
    }
    return true;
}

bool FontFace::RenderGlyph(char32_t code, int pixelSize, bool emboldened, bool slanted, FaceGlyphBitmap& out) {
    out = {};
    float advance = 0.0f;
    if (!LoadOutline(code, pixelSize, emboldened, slanted, advance)) return false;
    FT_GlyphSlot slot = m_Impl->face->glyph;
    if (slot->outline.n_points == 0) return true;  // nothing to draw (a space)
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bitmap = slot->bitmap;
    // An empty bitmap is a success with nothing to draw; an oversized one returns false, with out
    // still empty.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY || bitmap.width > kFontFaceMaxBitmapSide ||
        bitmap.rows > kFontFaceMaxBitmapSide || bitmap.buffer == nullptr)
        return bitmap.width == 0 || bitmap.rows == 0;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.coverage.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    // Source rows may be padded beyond the width, so they step by pitch while coverage is packed
    // tightly.
    const int pitch = std::abs(bitmap.pitch);
    for (int row = 0; row < out.height; ++row) {
        // A negative pitch stores the rows bottom first.
        const int sourceRow = bitmap.pitch >= 0 ? row : out.height - 1 - row;
        const FT_Byte* source = bitmap.buffer + static_cast<std::ptrdiff_t>(sourceRow) * pitch;
        std::copy(source, source + out.width, out.coverage.begin() + static_cast<std::ptrdiff_t>(row) * out.width);
    }
    return true;
}

FaceLineMetrics FontFace::GetLineMetrics(int pixelSize) const {
    const FT_Face face = m_Impl->face;
    // With 2000 units per em, 20 pixels give a scale of 0.01: ascender 1900, descender -500 and
    // height 2500 become 19, -5 and 25, leaving a line gap of 1. A size of 0 or less gives zeros.
    const float scale = static_cast<float>(std::max(pixelSize, 0)) / static_cast<float>(face->units_per_EM);
    FaceLineMetrics out;
    out.ascender = static_cast<float>(face->ascender) * scale;
    out.descender = static_cast<float>(face->descender) * scale;
    out.lineGap = std::max(0.0f, static_cast<float>(face->height) * scale - (out.ascender - out.descender));
    return out;
}

}  // namespace Engine
