// The texture a font draws its glyphs from. Coverage bitmaps are packed on
// shelves into one Alpha8 texture (white, with the coverage as alpha), which
// grows by doubling up to a limit; a glyph keeps its pixel place when the
// atlas grows, but its texture coordinates change, so `version()` counts the
// growths and anything holding texture coordinates rebuilds when it moved on.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Texture2D;

class GlyphAtlas {
public:
    explicit GlyphAtlas(const std::string& name);
    ~GlyphAtlas();

    const std::shared_ptr<Texture2D>& texture() const { return m_Texture; }
    int width() const { return m_Width; }
    int height() const { return m_Height; }
    std::uint64_t version() const { return m_Version; }

    /// Copies a coverage bitmap (top row first) into the atlas and gives the
    /// texture pixel of its lower-left corner (row 0 is the bottom row).
    /// False when the atlas is full at its largest size.
    bool Add(int width, int height, const std::vector<std::uint8_t>& coverage, int& x, int& y);

    static constexpr int kInitialSize = 256;
    static constexpr int kMaxSize = 4096;
    static constexpr int kPadding = 1;

private:
    struct Shelf {
        int y = 0;       // bottom row
        int height = 0;  // rows it holds
        int used = 0;    // columns taken
    };
    bool Grow();
    void Upload(int x, int y, int width, int height);

    std::shared_ptr<Texture2D> m_Texture;
    std::vector<std::uint8_t> m_Coverage;  // the texture's alpha, row 0 first, kept to refill it on growth
    std::vector<Shelf> m_Shelves;
    int m_Width = kInitialSize;
    int m_Height = kInitialSize;
    std::uint64_t m_Version = 0;
};

}  // namespace Engine
