// Pictures from bytes: our own PNG and JPEG read back, TGA and GIF from
// small hand-made files, the texture formats a picture keeps, and bad input
// (truncated, damaged, oversized) failing without touching the texture.
// Where Debian's djpeg is installed, our JPEG pixels are checked against it.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/render/ImageCodec.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/RenderTestUtil.h"

using namespace Engine;
using namespace RenderTesting;

namespace {

class ImageCodecTest : public EngineTesting::EngineTest {};

using Bytes = std::vector<std::uint8_t>;

/// A smooth picture (JPEG keeps smooth pictures close).
std::shared_ptr<Texture2D> Gradient(int w, int h, TextureFormat format = TextureFormat::RGB24) {
    // Red climbs from 0 to 255 left to right and green from row 0 to the last row, while blue
    // stays at 128, so a mirrored or flipped result shows up as a large difference. Both sides
    // must be at least 2, because the ramps divide by w - 1 and h - 1.
    auto texture = std::make_shared<Texture2D>(w, h, format, false);
    std::vector<Color32> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.emplace_back(static_cast<std::uint8_t>(x * 255 / (w - 1)),
                                static_cast<std::uint8_t>(y * 255 / (h - 1)), 128, 255);
    texture->SetPixels32(pixels);
    texture->Apply(false);
    return texture;
}

// Compares red, green and blue pixel by pixel and leaves alpha out. The loop runs over the first
// picture's count, so both must have the same number of pixels. The channels widen to int before
// subtracting, so 10 - 20 gives -10 and then 10, not a wrapped byte.
int MaxDifference(const Texture2D& a, const Texture2D& b) {
    int worst = 0;
    const auto& pa = a.PixelData();
    const auto& pb = b.PixelData();
    for (std::size_t i = 0; i < pa.size(); ++i)
        worst =
            std::max({worst, std::abs(pa[i].r - pb[i].r), std::abs(pa[i].g - pb[i].g), std::abs(pa[i].b - pb[i].b)});
    return worst;
}

/// An uncompressed 24-bit TGA of red pixels, or its run-length form; with
/// `grey`, an 8-bit grey one of value 200.
Bytes Tga(int w, int h, bool rle, bool grey = false) {
    // The 18 header bytes start at zero, which also means no colour map, no id text and rows
    // stored from the bottom up.
    Bytes b(18, 0);
    // Type 2 is true colour and 3 is grey; adding 8 gives the run-length variants 10 and 11.
    b[2] = static_cast<std::uint8_t>((grey ? 3 : 2) + (rle ? 8 : 0));
    // Sizes are stored low byte first: a width of 300 would become 0x2C, 0x01.
    b[12] = static_cast<std::uint8_t>(w);
    b[13] = static_cast<std::uint8_t>(w >> 8);
    b[14] = static_cast<std::uint8_t>(h);
    b[15] = static_cast<std::uint8_t>(h >> 8);
    b[16] = grey ? 8 : 24;
    // A colour pixel takes 3 bytes raw and 4 in the run-length form, since each has its own packet
    // byte. The truncated cases further down count on these sizes.
    for (int i = 0; i < w * h; ++i) {
        if (rle) b.push_back(0x00);  // a raw packet of one pixel
        if (grey)
            b.push_back(200);
        else
            b.insert(b.end(), {0x00, 0x00, 0xFF});  // BGR: red
    }
    return b;
}

/// The first `keep` bytes.
Bytes Cut(const Bytes& bytes, std::size_t keep) {
    // `keep` must not exceed the size of `bytes`, or the end iterator would lie outside the
    // vector.
    return Bytes(bytes.begin(), bytes.begin() + static_cast<long>(keep));
}

/// A 1 x 1 GIF whose only pixel is red.
const Bytes kGif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 0xFF, 0, 0, 0,  0,
                    0,   ',', 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 0x44, 1, 0, ';'};

/// A PNG whose header announces the size (with correct checksums) and has no data.
Bytes PngHeader(std::uint32_t w, std::uint32_t h) {
    Bytes b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // PNG numbers are stored high byte first: 100000 becomes 00 01 86 A0.
    for (std::uint32_t v : {w, h})
        for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(v >> s));
    // Bit depth 8 and colour type 6 (RGBA), followed by zeros for compression, filter and
    // interlacing.
    b.insert(b.end(), {8, 6, 0, 0, 0});
    // The checksum covers the chunk's type and its 13 data bytes but not its length, hence the
    // start at 12 (8 signature bytes and 4 length bytes) and the count of 17. With a wrong
    // checksum the picture could be refused for that instead of for its size.
    const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, b.data() + 12, 17));
    for (int s = 24; s >= 0; s -= 8) b.push_back(static_cast<std::uint8_t>(crc >> s));
    return b;
}

/// The JPEG with its frame header's size replaced.
Bytes WithJpegSize(Bytes jpeg, int w, int h) {
    // Starts after the two-byte start marker and stops at the first baseline (C0) or progressive
    // (C2) frame header. The bound i + 8 keeps the four writes inside the vector; if no header is
    // found, the bytes come back unchanged. The parameter is a copy, so the caller's JPEG stays
    // intact.
    for (std::size_t i = 2; i + 8 < jpeg.size(); ++i)
        if (jpeg[i] == 0xFF && (jpeg[i + 1] == 0xC0 || jpeg[i + 1] == 0xC2)) {
            // Marker, length and precision take the first five bytes, then the height comes before
            // the width, both high byte first.
            jpeg[i + 5] = static_cast<std::uint8_t>(h >> 8);
            jpeg[i + 6] = static_cast<std::uint8_t>(h);
            jpeg[i + 7] = static_cast<std::uint8_t>(w >> 8);
            jpeg[i + 8] = static_cast<std::uint8_t>(w);
            break;
        }
    return jpeg;
}

TEST_F(ImageCodecTest, OwnPngAndJpegDecodeBack) {
    const auto source = Gradient(64, 48);
    // The target starts at 1 x 1, so a successful load must also resize it.
    auto png = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32, false);
    ASSERT_TRUE(png->LoadImage(source->EncodeToPNG()));
    // PNG is lossless, so not even a difference of one is allowed.
    EXPECT_EQ(MaxDifference(*source, *png), 0);

    const Bytes jpeg = ImageCodec::EncodeToJPG(*source, 95);
    ASSERT_EQ(ImageCodec::Sniff(jpeg), ImageCodec::eImageFormat::Jpeg);
    auto decoded = std::make_shared<Texture2D>(1, 1, TextureFormat::RGB24, false);
    ASSERT_TRUE(decoded->LoadImage(jpeg));
    EXPECT_EQ(decoded->width(), 64);
    EXPECT_EQ(decoded->height(), 48);
    EXPECT_LE(MaxDifference(*source, *decoded), 12) << "a smooth picture survives JPEG at quality 95";
    // Row 0 is the bottom: the green ramp grows upwards after the round trip.
    EXPECT_LT(decoded->GetPixel(0, 0).g, 0.1f);
    EXPECT_GT(decoded->GetPixel(0, 47).g, 0.9f);
}

TEST_F(ImageCodecTest, ShippedTestPictureAgreesAsPngAndJpeg) {
    const auto png = RenderAssets::LoadTexture("Textures/TestPicture/Picture");
    const auto jpeg = RenderAssets::LoadTexture("Textures/TestPicture/PictureJpeg");
    ASSERT_TRUE(png);
    ASSERT_TRUE(jpeg);
    // The size is settled first because the pixel comparison needs equal counts.
    ASSERT_EQ(jpeg->width(), 32);
    ASSERT_EQ(jpeg->height(), 32);
    EXPECT_LE(MaxDifference(*png, *jpeg), 3) << "flat blocks survive JPEG but for the colour conversion's rounding";
    // Row 0 is the bottom, so the top-left pixel of a 32 x 32 picture is the first one of row 31,
    // at index 31 * 32 = 992.
    EXPECT_TRUE(SameColor(png->GetPixels32()[static_cast<std::size_t>(31) * 32], Color32(230, 40, 40, 255)))
        << "the top-left block is red";
}

TEST_F(ImageCodecTest, TgaAndGifDecode) {
    struct Case {
        const char* name;
        Bytes bytes;
        int w;
        int h;
    };
    const Case cases[] = {
        {"raw TGA", Tga(3, 2, false), 3, 2}, {"run-length TGA", Tga(3, 2, true), 3, 2}, {"GIF", kGif, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto texture = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32, false);
        ASSERT_TRUE(texture->LoadImage(c.bytes));
        EXPECT_EQ(texture->width(), c.w);
        EXPECT_EQ(texture->height(), c.h);
        // The TGA stores blue first, so a loader that kept the byte order would give blue here.
        EXPECT_TRUE(SameColor(texture->GetPixels32().front(), Color32(255, 0, 0, 255)));
    }
}

TEST_F(ImageCodecTest, PictureKeepsTheFormatsThatHoldIt) {
    const Bytes rgbJpeg = ImageCodec::EncodeToJPG(*Gradient(8, 8));
    const Bytes greyTga = Tga(8, 8, false, true);
    // Every alpha in this picture is 255, so the last case in the table shows that RGB24 gives way
    // even when no pixel is transparent.
    const Bytes rgbaPng = Gradient(8, 8, TextureFormat::RGBA32)->EncodeToPNG();
    struct Case {
        const char* name;
        const Bytes* bytes;
        TextureFormat before;
        TextureFormat after;
    };
    // A texture keeps its format when that can hold the picture, and otherwise becomes RGBA32:
    // Alpha8 can take grey but not colour, and RGB24 has no room for alpha.
    const Case cases[] = {
        {"JPEG into RGB24", &rgbJpeg, TextureFormat::RGB24, TextureFormat::RGB24},
        {"JPEG into RGB565", &rgbJpeg, TextureFormat::RGB565, TextureFormat::RGB565},
        {"JPEG into RGBA32", &rgbJpeg, TextureFormat::RGBA32, TextureFormat::RGBA32},
        {"grey TGA into Alpha8", &greyTga, TextureFormat::Alpha8, TextureFormat::Alpha8},
        {"colour JPEG into Alpha8", &rgbJpeg, TextureFormat::Alpha8, TextureFormat::RGBA32},
        {"RGBA PNG into RGB24", &rgbaPng, TextureFormat::RGB24, TextureFormat::RGBA32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Texture2D texture(1, 1, c.before, false);
        ASSERT_TRUE(texture.LoadImage(*c.bytes));
        EXPECT_EQ(texture.format(), c.after);
    }
    Texture2D alpha(1, 1, TextureFormat::Alpha8, false);
    ASSERT_TRUE(alpha.LoadImage(greyTga));
    // Grey 200 should read as an alpha of about 0.784; the tolerance of 0.02 is about five steps
    // of 255.
    EXPECT_NEAR(alpha.GetPixel(3, 3).a, 200.0f / 255.0f, 0.02f) << "the grey becomes the alpha";
}

TEST_F(ImageCodecTest, BadPicturesFailAndLeaveTheTexture) {
    const Bytes jpeg = ImageCodec::EncodeToJPG(*Gradient(16, 16));
    Bytes damagedJpeg = jpeg;
    // Only the first table is damaged: its length becomes 65535, far more than the file holds.
    for (std::size_t i = 2; i + 3 < damagedJpeg.size(); ++i)
        if (damagedJpeg[i] == 0xFF && damagedJpeg[i + 1] == 0xDB) {  // a quantisation table's length past the end
            damagedJpeg[i + 2] = 0xFF;
            damagedJpeg[i + 3] = 0xFF;
            break;
        }
    // The last byte of the GIF is its trailer ';', so everything but the end mark is present.
    const Bytes gifNoTrailer = Cut(kGif, kGif.size() - 1);
    Bytes tgaHuge = Tga(1, 1, false);
    // Both sizes become 65535 while the data still holds a single pixel.
    tgaHuge[12] = tgaHuge[13] = tgaHuge[14] = tgaHuge[15] = 0xFF;
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // The cuts fall inside the data. The raw TGA keeps 61 of 66 bytes, losing the last pixel and
    // part of the one before; the run-length one keeps 80 of 82, so its last packet has one colour
    // byte of three. The GIF's 12 bytes end within its 13-byte opening block.
    const Case cases[] = {
        {"empty", {}},
        {"truncated JPEG", Cut(jpeg, jpeg.size() * 2 / 3)},
        {"JPEG cut in its headers", Cut(jpeg, 30)},
        {"damaged JPEG", damagedJpeg},
        {"JPEG of 65535 x 65535", WithJpegSize(jpeg, 65535, 65535)},
        {"truncated TGA", Cut(Tga(4, 4, false), 18 + 16 * 3 - 5)},
        {"truncated run-length TGA", Cut(Tga(4, 4, true), 18 + 16 * 4 - 2)},
        {"TGA of 65535 x 65535", tgaHuge},
        {"GIF without trailer", gifNoTrailer},
        {"truncated GIF", Cut(kGif, 12)},
        {"PNG of 100000 x 100000", PngHeader(100000, 100000)},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case starts the error count at zero, and it has to exist before
        // the load that logs.
        ScopedLogCapture capture;
        // No case announces 5 x 7, so a size taken from the bad picture would be noticed.
        auto texture = Gradient(5, 7);
        const Color32 before = texture->GetPixels32()[3];
        EXPECT_FALSE(texture->LoadImage(c.bytes));
        EXPECT_EQ(texture->width(), 5);
        EXPECT_EQ(texture->height(), 7);
        EXPECT_EQ(texture->GetPixels32()[3], before);
        // One failed load logs exactly one error, however far decoding got.
        EXPECT_EQ(capture->Count(LogType::Error), 1u);
    }
}

// Debian's djpeg (libjpeg-turbo-progs) as the oracle for our decoding of a
// JPEG we wrote; skipped where it is not installed.
TEST_F(ImageCodecTest, JpegPixelsMatchDjpeg) {
    // The shell's `command -v` returns zero only when it finds the program.
    if (std::system("command -v djpeg >/dev/null 2>&1") != 0) GTEST_SKIP() << "djpeg is not installed";
    const Bytes jpeg = ImageCodec::EncodeToJPG(*Gradient(32, 24), 80);
    const auto dir = dataDir();
    ASSERT_TRUE(FileUtil::WriteAllAtomic(dir / "in.jpg",
                                         std::string_view(reinterpret_cast<const char*>(jpeg.data()), jpeg.size())));
    // The single quotes keep a path with spaces in one piece for the shell.
    const std::string command =
        "djpeg -pnm -outfile '" + (dir / "out.ppm").string() + "' '" + (dir / "in.jpg").string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(dir / "out.ppm", std::ios::binary);
    std::string magic;
    int w = 0, h = 0, max = 0;
    in >> magic >> w >> h >> max;
    // Reading `max` stops in front of the single whitespace byte that ends the PPM header. Without
    // this get() it would count as the first sample, and every colour would be shifted by one
    // byte.
    in.get();
    ASSERT_EQ(magic, "P6");
    Bytes ppm(static_cast<std::size_t>(w) * h * 3);
    in.read(reinterpret_cast<char*>(ppm.data()), static_cast<std::streamsize>(ppm.size()));
    const auto ours = ImageCodec::Decode(jpeg);
    ASSERT_TRUE(ours);
    ASSERT_EQ(ours->width, w);
    ASSERT_EQ(ours->height, h);
    int worst = 0;
    // Comparing index by index needs both sides laid out alike: three bytes per pixel in RGB
    // order, top row first as in a PPM. For 32 x 24 that is 2304 samples.
    for (std::size_t i = 0; i < ppm.size(); ++i) worst = std::max(worst, std::abs(ours->pixels[i] - ppm[i]));
    EXPECT_LE(worst, 3) << "decoders may differ by rounding in the colour conversion and upsampling";
}

}  // namespace
