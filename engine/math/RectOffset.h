// Space kept free on each side of a rectangle: a layout group's padding, a
// GUI style's padding, margin and border.
#pragma once

#include "engine/math/Rect.h"

namespace Engine {

template <typename T>
class FieldTable;

struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    /// The rectangle grown by the offsets, in screen rectangles (y down, `top` above).
    Rect Add(const Rect& rect) const;
    /// The rectangle shrunk by the offsets, in screen rectangles (y down, `top` above).
    Rect Remove(const Rect& rect) const;
    bool operator==(const RectOffset&) const = default;

    /// Described with the content model (engine/content/MathRecords.cpp).
    static void DescribeFields(FieldTable<RectOffset>& f);
};

}  // namespace Engine
