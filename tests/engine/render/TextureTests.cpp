/*
 * Fills textures with known texels and compares what comes back after encoding, rescaling,
 * blitting or drawing. Pattern gives neighbouring texels different colours, so a flipped row or a
 * lost channel shows up as a wrong value. PNG output is read by the engine's own decoder and also
 * by a separate Python script, because a writer and a reader that share one mistake would agree
 * with each other. Refusals are checked through the captured log as well as the result. The active
 * render target is shared state: Blit sets it, ReadPixels reads from it, and the blit test clears
 * it before releasing the target.
 */
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/render/Graphics.h"
#include "engine/render/PngCodec.h"
#include "engine/render/RenderPipeline.h"
#include "tests/engine/render/RenderTestUtil.h"

using namespace Engine;
using namespace RenderTesting;

namespace {

class TextureTest : public EngineTesting::EngineTest {};

// Builds the rows from y = 0, the bottom, upwards. Texel (0, 2) is (0, 140, 200, 215). Past x = 6
// or y = 3 the red and green products exceed 255 and wrap in the cast (7 * 40 = 280 becomes 24),
// so larger patterns should take their expected values from the texture and not from the formula.
std::shared_ptr<Texture2D> Pattern(int w, int h, TextureFormat format) {
    auto texture = std::make_shared<Texture2D>(w, h, format, false);
    std::vector<Color32> pixels;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pixels.emplace_back(static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 70),
                                static_cast<std::uint8_t>(200 - x * 10), static_cast<std::uint8_t>(255 - (x + y) * 20));
    texture->SetPixels32(pixels);
    texture->Apply();
    return texture;
}

// The explicit length matters: PNG data contains zero bytes, which would end a view built from the
// pointer alone.
bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    return FileUtil::WriteAllAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// Checks a PNG with nothing but the standard library: signature, chunk CRCs,
// the header, and the decompressed, unfiltered image; prints
// "width height colourType r,g,b[,a]" of the top-left pixel.
constexpr const char* kPngReader = R"PY(
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n', 'signature'
pos, idat, header = 8, b'', None
while pos < len(data):
    length, kind = struct.unpack('>I4s', data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    crc, = struct.unpack('>I', data[pos + 8 + length:pos + 12 + length])
    assert zlib.crc32(kind + body) & 0xffffffff == crc, 'crc of ' + kind.decode()
    if kind == b'IHDR': header = struct.unpack('>IIBBBBB', body)
    if kind == b'IDAT': idat += body
    if kind == b'IEND': break
    pos += 12 + length
width, height, depth, colour = header[:4]
assert depth == 8
channels = {2: 3, 6: 4}[colour]
raw = zlib.decompress(idat)
stride = width * channels
assert len(raw) == height * (stride + 1), 'size'
rows, prev = [], bytearray(stride)
for y in range(height):
    f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
    for i in range(stride):
        a = line[i - channels] if i >= channels else 0
        b, c = prev[i], prev[i - channels] if i >= channels else 0
        if f == 1: line[i] = (line[i] + a) & 255
        elif f == 2: line[i] = (line[i] + b) & 255
        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
        elif f == 4:
            p = a + b - c
            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
    rows.append(line)
    prev = line
print(width, height, colour, ','.join(str(v) for v in rows[0][:channels]))
)PY";

}  // namespace

TEST_F(TextureTest, PngWrittenAndReadBackIsEqual) {
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
        SCOPED_TRACE(EnumToString(format));
        auto original = Pattern(5, 3, format);
        const auto bytes = original->EncodeToPNG();
        ASSERT_FALSE(bytes.empty());
        // Starts at 1 x 1 so that LoadImage has to resize it. The unequal sides, 5 and 3, would
        // expose swapped dimensions.
        auto decoded = std::make_shared<Texture2D>(1, 1, format, false);
        ASSERT_TRUE(decoded->LoadImage(bytes));
        EXPECT_EQ(decoded->width(), 5);
        EXPECT_EQ(decoded->height(), 3);
        EXPECT_EQ(decoded->format(), format);
        // Compared with the original's own read-back and not with the pattern's input, since RGB24
        // has already dropped the alpha there.
        EXPECT_EQ(decoded->GetPixels32(), original->GetPixels32());
    }
}

TEST_F(TextureTest, PngIsReadableByAStandardTool) {
    if (std::system("python3 -c pass > /dev/null 2>&1") != 0) GTEST_SKIP() << "python3 is not installed";
    const auto script = dataDir() / "png_reader.py";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // script before Python opens it.
    std::ofstream(script) << kPngReader;
    struct Case {
        TextureFormat format;
        // PNG stores the top row first, so the reader prints texel (0, 2): red 0 * 40, green 2 *
        // 70 = 140, blue 200, alpha 255 - 2 * 20 = 215. The third number is the PNG colour type, 6
        // with alpha and 2 without.
        std::string expected;  // the top row is the texture's last row (y = 2)
    } cases[] = {{TextureFormat::RGBA32, "5 3 6 0,140,200,215"}, {TextureFormat::RGB24, "5 3 2 0,140,200"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(EnumToString(c.format));
        const auto png = dataDir() / "pattern.png";
        ASSERT_TRUE(WriteFile(png, Pattern(5, 3, c.format)->EncodeToPNG()));
        const auto out = dataDir() / "reader.txt";
        // The quotes keep paths with spaces whole. Standard error goes to the same file, so a
        // failed assertion in the script appears in the test's message.
        const std::string command =
            "python3 '" + script.string() + "' '" + png.string() + "' > '" + out.string() + "' 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << FileUtil::ReadAll(out).value_or("");
        std::string line = FileUtil::ReadAll(out).value_or("");
        while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
        EXPECT_EQ(line, c.expected);
    }
}

TEST_F(TextureTest, BadPngDataIsRefusedAndLeavesTheTextureAsItWas) {
    auto texture = Pattern(4, 4, TextureFormat::RGBA32);
    const auto before = texture->GetPixels32();
    auto bytes = texture->EncodeToPNG();
    bytes.resize(bytes.size() / 2);  // truncated
    ScopedLogCapture log;
    EXPECT_FALSE(texture->LoadImage(bytes));
    EXPECT_FALSE(texture->LoadImage(std::string_view("not a png")));
    // One error for each refused LoadImage. A second message for the same failure would break this
    // count too.
    EXPECT_EQ(log->Count(LogType::Error), 2u);
    EXPECT_EQ(texture->width(), 4);
    EXPECT_EQ(texture->GetPixels32(), before);

    // A header that claims a huge image is refused before anything is allocated.
    Png::Image image{1, 1, true, {1, 2, 3, 4}};
    auto tiny = Png::Encode(image);
    ASSERT_GT(tiny.size(), 24u);
    tiny[16] = 0x00;  // width 65536, with the header's checksum made right again
    tiny[17] = 0x01;
    tiny[18] = 0x00;
    tiny[19] = 0x00;
    // The signature takes bytes 0 to 7 and the chunk length 8 to 11. The checksum covers the chunk
    // type and its 13 header bytes, 17 bytes from offset 12, and is stored at 29 to 32. Left
    // stale, it could get the image refused for the wrong reason, without the width being looked
    // at.
    const uLong crc = crc32(0L, tiny.data() + 12, 17);
    // PNG integers are big-endian, so the shifts run 24, 16, 8, 0.
    for (int i = 0; i < 4; ++i) tiny[29 + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
    std::string error;
    EXPECT_FALSE(Png::Decode(tiny, &error).has_value());
    EXPECT_NE(error.find("too large"), std::string::npos) << error;
}

TEST_F(TextureTest, FormatsKeepTheirChannels) {
    auto rgb = std::make_shared<Texture2D>(1, 1, TextureFormat::RGB24, false);
    rgb->SetPixel(0, 0, Color(1, 0.5f, 0, 0.25f));
    // Half of 255 is 127.5, which rounds up to 128. The alpha of 0.25 has no place in RGB24 and
    // reads back as opaque.
    EXPECT_EQ(Color32(rgb->GetPixel(0, 0)), Color32(255, 128, 0, 255));
    auto alpha = std::make_shared<Texture2D>(1, 1, TextureFormat::Alpha8, false);
    alpha->SetPixel(0, 0, Color(0, 0, 0, 0.5f));
    EXPECT_EQ(Color32(alpha->GetPixel(0, 0)).a, 128);
    // Must come before the Apply below, which gives up the readable copy.
    EXPECT_EQ(rgb->GetRawTextureData(), (std::vector<std::uint8_t>{255, 128, 0}));
    // Unreadable textures refuse access with an error.
    rgb->Apply(false, true);
    ScopedLogCapture log;
    EXPECT_TRUE(rgb->GetPixels32().empty());
    EXPECT_TRUE(log->Contains(LogType::Error, "is not readable"));
}

TEST_F(TextureTest, RescaleWithPointAndBilinearFiltering) {
    auto texture = std::make_shared<Texture2D>(2, 1, TextureFormat::RGBA32, false);
    texture->SetPixels32({Color32(0, 0, 0, 255), Color32(255, 255, 255, 255)});
    // Rescale works in place, so each filter gets its own copy and the two-texel source stays
    // intact for the last check.
    auto point = std::make_shared<Texture2D>(*texture);
    point->Rescale(4, 1, FilterMode::Point);
    EXPECT_EQ(point->GetPixels32(),
              (std::vector<Color32>{{0, 0, 0, 255}, {0, 0, 0, 255}, {255, 255, 255, 255}, {255, 255, 255, 255}}));
    auto smooth = std::make_shared<Texture2D>(*texture);
    smooth->Rescale(4, 1, FilterMode::Bilinear);
    const auto pixels = smooth->GetPixels32();
    // Destination centres map to (i + 0.5) * 2 / 4 - 0.5 in source texels: -0.25, 0.25, 0.75 and
    // 1.25. The outer two clamp to the end texels, and the inner two give 255 * 0.25 = 63.75 and
    // 255 * 0.75 = 191.25.
    EXPECT_EQ(pixels[0].r, 0);   // edges clamp
    EXPECT_EQ(pixels[1].r, 64);  // a quarter of the way
    EXPECT_EQ(pixels[2].r, 191);
    EXPECT_EQ(pixels[3].r, 255);
    EXPECT_NEAR(texture->GetPixelBilinear(0.5f, 0.5f).r, 0.5f, 1e-4f);
}

TEST_F(TextureTest, BlitResizesThroughARenderTargetAndReadsBack) {
    // The thumbnail path: point-filtered copy into a smaller target, then read back.
    auto source = Pattern(8, 8, TextureFormat::RGBA32);
    // Bilinear filtering would mix neighbouring texels, and the result could no longer be compared
    // with a single one.
    source->setFilterMode(FilterMode::Point);
    auto small = RenderTexture::GetTemporary(4, 4, 0, RenderTextureFormat::ARGB32);
    Graphics::Blit(source.get(), small.get());
    // Blit leaves its destination active, and the ReadPixels below relies on that to read from the
    // small target.
    EXPECT_EQ(RenderTexture::active(), small.get());
    auto result = std::make_shared<Texture2D>(4, 4, TextureFormat::RGB24, false);
    result->ReadPixels(Rect(0, 0, 4, 4), 0, 0);
    RenderTexture::setActive(nullptr);
    RenderTexture::ReleaseTemporary(small);
    // Destination pixel 1's centre (0.375) falls on source texel 3.
    const Color32 expected = source->GetPixels32()[static_cast<std::size_t>(3) * 8 + 3];
    // Texel (3, 3) is (120, 210, 170, 135). Its alpha is lost in the RGB24 result, hence the 255.
    EXPECT_EQ(Color32(result->GetPixel(1, 1)), Color32(expected.r, expected.g, expected.b, 255));

    ScopedLogCapture log;
    result->ReadPixels(Rect(0, 0, 8, 8), 0, 0);  // larger than the destination
    EXPECT_TRUE(log->Contains(LogType::Error, "out of bounds"));
}

TEST_F(TextureTest, TemporaryTexturesAreReusedAndFreedWhenIdle) {
    auto a = RenderTexture::GetTemporary(32, 32, 24);
    auto b = RenderTexture::GetTemporary(32, 32, 24);
    EXPECT_NE(a, b);
    RenderTexture::ReleaseTemporary(a);
    EXPECT_EQ(RenderTexture::GetTemporary(32, 32, 24), a);
    // The returned pointer is dropped here, but the texture still counts as handed out because
    // ReleaseTemporary is not called for it.
    EXPECT_NE(RenderTexture::GetTemporary(32, 32, 16), a);  // another description
    EXPECT_EQ(RenderTexture::TemporaryCount(), 3);
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(b);
    // Enough frames for the two released textures to be freed, even though a and b still point to
    // them.
    Frames(20);
    EXPECT_EQ(RenderTexture::TemporaryCount(), 1);  // the 16-bit one is still out

    ScopedLogCapture log;
    RenderTexture own(8, 8, 0);
    RenderTexture::ReleaseTemporary(&own);
    EXPECT_TRUE(log->Contains(LogType::Error, "not gotten as a temporary"));
}

TEST_F(TextureTest, RenderTextureDescriptionIsFixedOnceCreated) {
    RenderTexture texture(16, 8, 24, RenderTextureFormat::Default);
    EXPECT_EQ(texture.format(), RenderTextureFormat::ARGB32);
    // The size can still change here because nothing has been created yet. After Create the same
    // call logs an error and keeps 32.
    texture.setWidth(32);
    EXPECT_TRUE(texture.Create());
    ScopedLogCapture log;
    texture.setWidth(64);
    EXPECT_EQ(texture.width(), 32);
    EXPECT_TRUE(log->Contains(LogType::Error, "already created"));
    texture.Release();
    EXPECT_FALSE(texture.IsCreated());
    RenderTexture invalid(0, 8, 0);
    EXPECT_FALSE(invalid.Create());
}

// Pixel reads and the rasteriser's sampling address texels through the same
// wrap: a quad whose u runs over three widths of a 4 x 1 texture shows, at
// each pixel, the texel GetPixel reads there.
TEST_F(TextureTest, WrapModesAddressTheSameTexelsForPixelReadsAndTheRasteriser) {
    const Color32 texels[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    auto texture = std::make_shared<Texture2D>(4, 1, TextureFormat::RGBA32, false);
    texture->SetPixels32({texels[0], texels[1], texels[2], texels[3]});
    texture->Apply();
    texture->setFilterMode(FilterMode::Point);
    const int xs[] = {-5, -4, -1, 0, 3, 4, 5, 8};
    struct Row {
        TextureWrapMode mode;
        int texel[8];  // for each of xs
    };
    // Mirror repeats every 8 texels with the second half reversed: -5 becomes 3, while 5 becomes 7
    // - 5 = 2. MirrorOnce reflects about zero only and then clamps, so 5 and 8 both give 3.
    const Row rows[] = {
        {TextureWrapMode::Repeat, {3, 0, 3, 0, 3, 0, 1, 0}},
        {TextureWrapMode::Clamp, {0, 0, 0, 0, 3, 3, 3, 3}},
        {TextureWrapMode::Mirror, {3, 3, 0, 0, 3, 3, 2, 0}},
        {TextureWrapMode::MirrorOnce, {3, 3, 0, 0, 3, 3, 3, 3}},
    };
    auto mesh = MakeQuad(-1, -1, 1, 1);  // the camera's whole view
    // The first two vertices take u = -1 and the last two u = 2, so u grows from left to right. A
    // v of 0.5 is the middle of the only row.
    mesh->setUv({{-1, 0.5f}, {-1, 0.5f}, {2, 0.5f}, {2, 0.5f}});
    auto material = MakeMaterial(Color::white, "Unlit/Texture");
    material->setMainTexture(texture);
    auto target = std::make_shared<RenderTexture>(64, 64, 24);
    Camera* camera = MakeCamera(true, target);
    AddDrawable("Quad", mesh, material);
    for (const Row& row : rows) {
        SCOPED_TRACE(EnumToString(row.mode));
        texture->setWrapMode(row.mode);
        for (int i = 0; i < 8; ++i) {
            // The table checks the index function and GetPixel. The drawn pixels are then compared
            // with GetPixel, which ties all three together.
            EXPECT_EQ(Texture::WrapIndex(xs[i], 4, row.mode), row.texel[i]) << "x " << xs[i];
            EXPECT_TRUE(SameColor(Color32(texture->GetPixel(xs[i], 0)), texels[row.texel[i]])) << "x " << xs[i];
        }
        camera->Render();
        for (int px = 0; px < 64; ++px) {
            // Repeats the interpolation of u at the pixel's centre, so x runs from -4 to 7. Pixel
            // 0 gives -3.9, which floor takes to -4; a plain cast would round towards zero to -3
            // and name the wrong texel.
            const int x = static_cast<int>(std::floor((-1.0f + 3.0f * (px + 0.5f) / 64.0f) * 4.0f));
            EXPECT_TRUE(SameColor(PixelAt(*target, px, 32), Color32(texture->GetPixel(x, 0)))) << "pixel " << px;
        }
    }
}
