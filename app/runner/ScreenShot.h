// One screen as the crawl saw it: the picture, how much of it is one colour,
// and the contact sheet that lays every screen's picture out in a grid.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Tamsel::Racing {

struct ScreenShot {
    /// The share of pixels (0 to 1) in the most common colour, each channel
    /// quantised to 16 levels, at which a screen reads as "nearly one colour".
    static constexpr double ONE_COLOUR_SHARE = 0.97;
    /// The mean brightness (0 to 255) below which a screen reads as black.
    static constexpr double BLACK_BRIGHTNESS = 6.0;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb;  // top row first
    double oneColourShare = 0;      // the share of the most common quantised colour
    double brightness = 0;          // the mean of the channels
    std::uint64_t hash = 0;         // of the pixels, to tell two pictures apart

    /// The screen as it stands (rendered now when nothing drew it this frame).
    static ScreenShot Capture();

    bool IsBlack() const { return brightness < BLACK_BRIGHTNESS; }
    bool IsNearlyOneColour() const { return oneColourShare >= ONE_COLOUR_SHARE; }
};

class ContactSheet {
public:
    /// Cells of `cellWidth` pixels wide, `columns` a row.
    ContactSheet(int cellWidth, int columns) : m_CellWidth(cellWidth), m_Columns(columns) {}

    /// Adds a picture in the next cell; its index in the sheet is returned.
    int Add(const ScreenShot& shot);
    int Count() const { return static_cast<int>(m_Cells.size()); }

    /// Writes the sheet as a PNG; false with the reason in `error`.
    bool Write(const std::filesystem::path& path, std::string& error) const;

private:
    int m_CellWidth;
    int m_Columns;
    int m_CellHeight = 0;                            // from the first picture's aspect
    std::vector<std::vector<std::uint8_t>> m_Cells;  // each m_CellWidth x m_CellHeight RGB
};

}  // namespace Tamsel::Racing
