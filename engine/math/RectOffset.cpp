/*
 * Grows or shrinks a rectangle by whole-number side offsets.
 */
#include "engine/math/RectOffset.h"

namespace Engine {

Rect RectOffset::Add(const Rect& rect) const {
    return Rect(rect.x - static_cast<float>(left), rect.y - static_cast<float>(top),
                rect.width + static_cast<float>(horizontal()), rect.height + static_cast<float>(vertical()));
}

Rect RectOffset::Remove(const Rect& rect) const {
    // The size is not stopped at zero: removing 6 on each side from a width of 10 leaves -2.
    return Rect(rect.x + static_cast<float>(left), rect.y + static_cast<float>(top),
                rect.width - static_cast<float>(horizontal()), rect.height - static_cast<float>(vertical()));
}

}  // namespace Engine
