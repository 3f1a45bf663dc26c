// The colours a colour-tint transition fades its target graphic to, one per
// state, times a multiplier, over a fade duration in seconds.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "engine/math/Color.h"

namespace Engine {

struct ColorBlock {
    Color normalColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color highlightedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color pressedColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 1.0f};
    Color selectedColor{245.0f / 255.0f, 245.0f / 255.0f, 245.0f / 255.0f, 1.0f};
    Color disabledColor{200.0f / 255.0f, 200.0f / 255.0f, 200.0f / 255.0f, 128.0f / 255.0f};
    float colorMultiplier = 1.0f;  // 1 to 5
    float fadeDuration = 0.1f;

    static ColorBlock defaultColorBlock() { return ColorBlock{}; }
    friend bool operator==(const ColorBlock&, const ColorBlock&) = default;

    static void DescribeFields(FieldTable<ColorBlock>& f);
};

}  // namespace Engine
