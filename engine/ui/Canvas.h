// The root of a UI: marks the rectangle tree below it as one drawn interface.
// A canvas at the top of its rectangles is sized by the canvas (its reference
// size, or the screen when none is set); elements anywhere below a canvas
// are "under a canvas".
#pragma once

#include "engine/Behaviour.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Component;

class Canvas final : public Behaviour {
public:
    Vector2 referenceSize{0.0f, 0.0f};  // the canvas's size in units; zero on an axis follows the screen

    /// The size the canvas gives its root rectangle: the reference size, or
    /// the screen's width and height in pixels on an axis where it is zero.
    Vector2 size() const;

    /// The nearest canvas on the component's object or above it (inactive
    /// ones included), or null.
    static Canvas* Of(const Component& component);
    /// True when the component's object is, or is below, a canvas.
    static bool IsUnderCanvas(const Component& component) { return Of(component) != nullptr; }

    static void DescribeFields(FieldTable<Canvas>& f);
};

}  // namespace Engine
