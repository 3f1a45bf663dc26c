// A rectangle of integer cells by position (minimum corner) and
// size. A cell p is inside when min <= p < max on both axes.
#pragma once

#include "engine/math/Mathf.h"
#include "engine/math/Vector2Int.h"

namespace Engine {

// Width and height may be negative: the edge accessors sort each axis, so Contains and Overlaps
// treat a mirrored rectangle like its upright twin.
struct RectInt {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    constexpr RectInt() = default;
    constexpr RectInt(int x_, int y_, int width_, int height_) : x(x_), y(y_), width(width_), height(height_) {}
    constexpr RectInt(Vector2Int position, Vector2Int size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    // With x = 5 and width = -3 the edges are 2 and 5, so cells 2, 3 and 4 are inside on this
    // axis.
    constexpr int xMin() const { return Mathf::Min(x, x + width); }
    constexpr int yMin() const { return Mathf::Min(y, y + height); }
    constexpr int xMax() const { return Mathf::Max(x, x + width); }
    constexpr int yMax() const { return Mathf::Max(y, y + height); }
    // The stored corner, which differs from min() when a size is negative.
    constexpr Vector2Int position() const { return {x, y}; }
    constexpr Vector2Int size() const { return {width, height}; }
    constexpr Vector2Int min() const { return {xMin(), yMin()}; }
    constexpr Vector2Int max() const { return {xMax(), yMax()}; }
    constexpr void SetMinMax(Vector2Int min, Vector2Int max) {
        x = min.x;
        y = min.y;
        width = max.x - min.x;
        height = max.y - min.y;
    }

    // Half-open: the max edges are outside.
    constexpr bool Contains(Vector2Int p) const {
        return p.x >= xMin() && p.y >= yMin() && p.x < xMax() && p.y < yMax();
    }
    // Strict comparisons, so rectangles that only share an edge do not overlap.
    constexpr bool Overlaps(const RectInt& other) const {
        return other.xMin() < xMax() && other.xMax() > xMin() && other.yMin() < yMax() && other.yMax() > yMin();
    }
};

// Compares the stored fields, so x = 5, width = -3 is unequal to x = 2, width = 3 although both
// span the same cells.
constexpr bool operator==(const RectInt& a, const RectInt& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
constexpr bool operator!=(const RectInt& a, const RectInt& b) { return !(a == b); }

}  // namespace Engine
