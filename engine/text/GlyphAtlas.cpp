/*
 * Packs glyph bitmaps into one texture on horizontal shelves, keeping a copy of the coverage in
 * memory with the bottom row first. Add finds or opens a shelf, growing the atlas until the glyph
 * fits or the size limit is reached, then writes the copy and uploads just that rectangle. The
 * copy must stay complete, since Grow refills the enlarged texture from it.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/math/Color32.h"
#include "engine/render/IMeshSource.h"
#include "engine/render/Texture2D.h"

namespace Engine {

GlyphAtlas::GlyphAtlas(const std::string& name)
    : m_Texture(std::make_shared<Texture2D>(kInitialSize, kInitialSize, TextureFormat::Alpha8, false)),
      m_Coverage(static_cast<std::size_t>(kInitialSize) * kInitialSize, 0) {
    m_Texture->setName(name);
    m_Texture->setFilterMode(FilterMode::Bilinear);
    m_Texture->setWrapMode(TextureWrapMode::Clamp);
    // A new alpha texture already holds white at no coverage everywhere,
    // which is the atlas's clear colour: nothing is written before a glyph.
    m_Texture->Apply(false);
}

GlyphAtlas::~GlyphAtlas() = default;

bool GlyphAtlas::Grow() {
    if (m_Width >= kMaxSize && m_Height >= kMaxSize) return false;
    const int oldWidth = m_Width;
    std::vector<std::uint8_t> old = std::move(m_Coverage);
    // Taller first: shelves keep their rows, so nothing moves in pixels.
    if (m_Height <= m_Width && m_Height < kMaxSize)
        m_Height *= 2;
    else
        m_Width *= 2;
    // A wider atlas has longer rows, so each old row is copied to its new start. Pixel positions
    // hold, but texture coordinates are fractions of the size and change, hence the new version.
    m_Coverage.assign(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), 0);
    for (std::size_t row = 0; row < old.size() / static_cast<std::size_t>(oldWidth); ++row)
        std::copy_n(old.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(oldWidth)), oldWidth,
                    m_Coverage.begin() + static_cast<std::ptrdiff_t>(row * static_cast<std::size_t>(m_Width)));
    m_Texture->Reinitialize(m_Width, m_Height);
    Upload(0, 0, m_Width, m_Height);
    ++m_Version;
    IMeshSource::NoteSourcesMoved();
    return true;
}

// The rectangle must lie inside the atlas. Texels are white with the coverage as alpha.
void GlyphAtlas::Upload(int x, int y, int width, int height) {
    std::vector<Color32> block(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
            block[static_cast<std::size_t>(row * width + column)] =
                Color32(255, 255, 255,
                        m_Coverage[static_cast<std::size_t>(y + row) * static_cast<std::size_t>(m_Width) +
                                   static_cast<std::size_t>(x + column)]);
    m_Texture->SetPixels32(x, y, width, height, block);
    m_Texture->Apply(false);
}

bool GlyphAtlas::Add(int width, int height, const std::vector<std::uint8_t>& coverage, int& x, int& y) {
    x = y = 0;
    if (width <= 0 || height <= 0) return true;
    if (coverage.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) return false;
    // Bilinear sampling at a glyph's edge also reads the texels beside it; the padding puts clear
    // ones there instead of a neighbour's.
    const int w = width + 2 * kPadding;
    const int h = height + 2 * kPadding;
    if (w > kMaxSize || h > kMaxSize) return false;
    for (;;) {
        Shelf* chosen = nullptr;
        // The first shelf that fits is taken, unless it is much too tall: a padded height of 20
        // accepts shelves from 20 to 32, so small glyphs do not use up tall rows.
        for (auto& shelf : m_Shelves)
            if (shelf.height >= h && shelf.height <= h + h / 2 + 2 && shelf.used + w <= m_Width) {
                chosen = &shelf;
                break;
            }
        if (!chosen) {
            // New shelves go on top of the last one, so the list stays ordered from the bottom up.
            const int top = m_Shelves.empty() ? 0 : m_Shelves.back().y + m_Shelves.back().height;
            if (top + h <= m_Height && w <= m_Width) {
                m_Shelves.push_back({top, h, 0});
                chosen = &m_Shelves.back();
            }
        }
        if (chosen) {
            x = chosen->used + kPadding;
            y = chosen->y + kPadding;
            chosen->used += w;
            break;
        }
        if (!Grow()) return false;
    }
    // Glyph rows come top first and are flipped here: with height 20 and y 5, row 0 lands in atlas
    // row 24 and row 19 in row 5.
    for (int row = 0; row < height; ++row)
        std::copy_n(coverage.begin() + static_cast<std::ptrdiff_t>(row) * width, width,
                    m_Coverage.begin() + static_cast<std::ptrdiff_t>(y + height - 1 - row) * m_Width + x);
    Upload(x, y, width, height);
    return true;
}

}  // namespace Engine
