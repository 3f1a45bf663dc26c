// Font faces. Any bytes written as a face file give a face or none (with a
// logged error); a face answers for a few characters at a few sizes with
// metrics whose box is ordered and bitmaps holding exactly their pixels.
#include <array>
#include <fstream>

#include "engine/text/FontFace.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Latin, a space, an accented letter, a CJK ideograph, an emoji, and a code
// point no face maps.
constexpr std::array<char32_t, 6> kFontFaceCodes = {U'A', U' ', U'\u00e9', U'\u4e00', U'\U0001f600', 0x10ffff};
constexpr std::array<int, 3> kFontFaceSizes = {1, 16, 97};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path file = FuzzTesting::Environment() / "fuzz.ttf";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        const std::string_view bytes = FuzzTesting::Text(data, size);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    Engine::FontFace::ClearCache();  // the same file name holds new bytes every time
    const std::shared_ptr<Engine::FontFace> face = Engine::FontFace::Load(file);
    if (!face) return 0;
    for (int pixelSize : kFontFaceSizes) {
        const Engine::FaceLineMetrics line = face->GetLineMetrics(pixelSize);
        (void)line;
        for (char32_t code : kFontFaceCodes) {
            const bool has = face->HasGlyph(code);
            for (int style = 0; style < 4; ++style) {
                const bool bold = (style & 1) != 0;
                const bool slanted = (style & 2) != 0;
                Engine::FaceGlyphMetrics metrics;
                if (face->GetGlyphMetrics(code, pixelSize, bold, slanted, metrics)) {
                    FUZZ_CHECK(has);
                    FUZZ_CHECK(metrics.minX <= metrics.maxX && metrics.minY <= metrics.maxY);
                }
                Engine::FaceGlyphBitmap bitmap;
                if (face->RenderGlyph(code, pixelSize, bold, slanted, bitmap)) {
                    FUZZ_CHECK(has);
                    FUZZ_CHECK(bitmap.width >= 0 && bitmap.height >= 0);
                    FUZZ_CHECK(bitmap.coverage.size() ==
                               static_cast<std::size_t>(bitmap.width) * static_cast<std::size_t>(bitmap.height));
                }
            }
        }
    }
    return 0;
}
