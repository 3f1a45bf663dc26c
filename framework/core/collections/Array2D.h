// A rectangular two-dimensional array indexed [x, y]: the first index counts
// columns (0 to Width - 1), the second rows (0 to Height - 1). Cells are
// stored column by column.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <vector>

namespace Tamsel::Collections {

template <typename T>
class Array2D {
public:
    Array2D() = default;
    /// Width columns by Height rows, every cell `fill`.
    Array2D(int width, int height, const T& fill = T{})
        : m_Width(width < 0 ? 0 : width),
          m_Height(height < 0 ? 0 : height),
          m_Cells(static_cast<std::size_t>(m_Width) * static_cast<std::size_t>(m_Height), fill) {}

    int Width() const noexcept { return m_Width; }
    int Height() const noexcept { return m_Height; }
    /// The number of columns (dimension 0) or rows (dimension 1).
    int GetLength(int dimension) const {
        if (dimension == 0) return m_Width;
        if (dimension == 1) return m_Height;
        throw std::out_of_range("Array2D has two dimensions.");
    }
    /// The number of cells.
    std::size_t Length() const noexcept { return m_Cells.size(); }

    /// The cell [x, y], unchecked.
    T& operator()(int x, int y) { return m_Cells[Index(x, y)]; }
    const T& operator()(int x, int y) const { return m_Cells[Index(x, y)]; }

    /// The cell [x, y]; std::out_of_range outside the array.
    T& At(int x, int y) {
        Check(x, y);
        return (*this)(x, y);
    }
    const T& At(int x, int y) const {
        Check(x, y);
        return (*this)(x, y);
    }

    friend bool operator==(const Array2D&, const Array2D&) = default;

private:
    std::size_t Index(int x, int y) const noexcept {
        return static_cast<std::size_t>(x) * static_cast<std::size_t>(m_Height) + static_cast<std::size_t>(y);
    }
    void Check(int x, int y) const {
        if (x < 0 || x >= m_Width || y < 0 || y >= m_Height) throw std::out_of_range("Array2D index out of range.");
    }

    int m_Width = 0;
    int m_Height = 0;
    std::vector<T> m_Cells;
};

}  // namespace Tamsel::Collections
