/*
 * Turns the screen into an RGB picture with its measures, and tiles such pictures into one PNG.
 * Capture gathers pixels, colour bins, brightness and hash in a single pass; Add scales a picture
 * into a cell kept in memory; Write lays the cells out and encodes them. The first Add fixes the
 * cell height for the whole sheet, so a later picture of another aspect is stretched to fit.
 */
#include "app/runner/ScreenShot.h"

#include <algorithm>
#include <unordered_map>

#include "engine/FileUtil.h"
#include "engine/render/PngCodec.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture2D.h"

namespace Tamsel::Racing {

namespace {

constexpr int kGap = 4;  // pixels between the sheet's cells

}  // namespace

ScreenShot ScreenShot::Capture() {
    ScreenShot shot;
    const auto texture = Engine::ScreenCapture::CaptureScreenshotAsTexture();
    // Without a texture the shot keeps its defaults: 0 x 0 with brightness 0, which reads as black
    // but not as nearly one colour.
    if (!texture) return shot;
    shot.width = texture->width();
    shot.height = texture->height();
    const std::vector<Engine::Color32> pixels = texture->GetPixels32();
    shot.rgb.resize(static_cast<std::size_t>(shot.width) * shot.height * 3);
    std::unordered_map<std::uint32_t, std::size_t> bins;
    double sum = 0;
    std::uint64_t hash = 1469598103934665603ull;
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x) {
            // Textures keep their bottom row first; the picture is top row first.
            const Engine::Color32& c = pixels[static_cast<std::size_t>(shot.height - 1 - y) * shot.width + x];
            std::uint8_t* out = &shot.rgb[(static_cast<std::size_t>(y) * shot.width + x) * 3];
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
            sum += c.r + c.g + c.b;
            // The top four bits of each channel form a 12-bit key: (255, 128, 16) falls in bin
            // 0xF81. Shades within one step of 16 count as the same colour.
            ++bins[(static_cast<std::uint32_t>(c.r >> 4) << 8) | (static_cast<std::uint32_t>(c.g >> 4) << 4) |
                   static_cast<std::uint32_t>(c.b >> 4)];
            // Multiplying after each byte makes the hash depend on the order of the bytes, not
            // just on which occur.
            for (int i = 0; i < 3; ++i) hash = (hash ^ out[i]) * 1099511628211ull;
        }
    const std::size_t count = static_cast<std::size_t>(shot.width) * shot.height;
    // An empty picture leaves here, before the divisions by count.
    if (count == 0) return shot;
    std::size_t most = 0;
    for (const auto& [bin, n] : bins) most = std::max(most, n);
    shot.oneColourShare = static_cast<double>(most) / static_cast<double>(count);
    shot.brightness = sum / static_cast<double>(count * 3);
    shot.hash = hash;
    return shot;
}

int ContactSheet::Add(const ScreenShot& shot) {
    // A 320 wide cell and a 1920 x 1080 picture give a height of 180; a picture without width
    // falls back to 16:9.
    if (m_CellHeight == 0)
        m_CellHeight = shot.width > 0 ? std::max(1, m_CellWidth * shot.height / shot.width) : m_CellWidth * 9 / 16;
    // The cell starts black, so an empty shot still takes a cell and an index.
    std::vector<std::uint8_t> cell(static_cast<std::size_t>(m_CellWidth) * m_CellHeight * 3, 0);
    if (shot.width > 0 && shot.height > 0)
        for (int y = 0; y < m_CellHeight; ++y)
            for (int x = 0; x < m_CellWidth; ++x) {
                const int sx = x * shot.width / m_CellWidth;
                const int sy = y * shot.height / m_CellHeight;
                const std::uint8_t* in = &shot.rgb[(static_cast<std::size_t>(sy) * shot.width + sx) * 3];
                std::copy(in, in + 3, &cell[(static_cast<std::size_t>(y) * m_CellWidth + x) * 3]);
            }
    m_Cells.push_back(std::move(cell));
    return Count() - 1;
}

bool ContactSheet::Write(const std::filesystem::path& path, std::string& error) const {
    // Fewer cells than columns narrow the sheet, and the floor of 1 keeps an empty sheet from
    // dividing by zero.
    const int columns = std::max(1, std::min(m_Columns, Count()));
    // Rounds up: 7 cells in 3 columns need 3 rows.
    const int rows = std::max(1, (Count() + columns - 1) / columns);
    const int cellHeight = std::max(1, m_CellHeight);
    Engine::Png::Image image;
    image.hasAlpha = false;
    image.width = columns * (m_CellWidth + kGap) + kGap;
    image.height = rows * (cellHeight + kGap) + kGap;
    image.pixels.assign(static_cast<std::size_t>(image.width) * image.height * 3, 64);
    for (int i = 0; i < Count(); ++i) {
        const int left = kGap + (i % columns) * (m_CellWidth + kGap);
        const int top = kGap + (i / columns) * (cellHeight + kGap);
        for (int y = 0; y < m_CellHeight; ++y)
            std::copy_n(&m_Cells[i][static_cast<std::size_t>(y) * m_CellWidth * 3], m_CellWidth * 3,
                        &image.pixels[(static_cast<std::size_t>(top + y) * image.width + left) * 3]);
    }
    const std::vector<std::uint8_t> png = Engine::Png::Encode(image, &error);
    if (png.empty()) return false;
    return Engine::FileUtil::WriteAllAtomic(path, std::string(png.begin(), png.end()), &error);
}

}  // namespace Tamsel::Racing
