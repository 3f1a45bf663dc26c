// Operations on UI rectangles: setting both sides of a rectangle's size at
// once while its anchors stay where they are. A null (or destroyed)
// rectangle throws ArgumentNullException("self").
#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace Tamsel::Extensions {

class RectTransformExtensions {
public:
    RectTransformExtensions() = delete;

    /// Sets the horizontal size to size.x, then the vertical size to size.y,
    /// each keeping the current anchors.
    static void SetSizeWithCurrentAnchors(Engine::RectTransform* self, Engine::Vector2 size);
    /// The same as SetSizeWithCurrentAnchors.
    static void SetSize(Engine::RectTransform* self, Engine::Vector2 size);
};

}  // namespace Tamsel::Extensions
