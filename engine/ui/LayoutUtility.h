// The layout sizes of a rectangle: for each of minimum, preferred and
// flexible, the value of the enabled layout elements (behaviours) on its object with the
// highest priority (the largest among equals), negative values left out;
// an element that ignores layout counts for nothing. The preferred size is
// never below the minimum. No rectangle: 0.
#pragma once

#include <functional>

namespace Engine {

class ILayoutElement;
class RectTransform;

class LayoutUtility {
public:
    LayoutUtility() = delete;

    static float GetMinSize(const RectTransform* rect, int axis);
    static float GetPreferredSize(const RectTransform* rect, int axis);
    static float GetFlexibleSize(const RectTransform* rect, int axis);
    static float GetMinWidth(const RectTransform* rect);
    static float GetPreferredWidth(const RectTransform* rect);
    static float GetFlexibleWidth(const RectTransform* rect);
    static float GetMinHeight(const RectTransform* rect);
    static float GetPreferredHeight(const RectTransform* rect);
    static float GetFlexibleHeight(const RectTransform* rect);

    /// The minimum, preferred and flexible sizes along one axis in one look
    /// at the object's elements (the same values as the getters above).
    static void GetSizes(const RectTransform* rect, int axis, float& min, float& preferred, float& flexible);

    /// The value `property` gives, chosen as above; `defaultValue` when no
    /// element gives one. `source` (when given) receives the element chosen.
    static float GetLayoutProperty(const RectTransform* rect,
                                   const std::function<float(const ILayoutElement&)>& property, float defaultValue,
                                   const ILayoutElement** source = nullptr);
};

}  // namespace Engine
