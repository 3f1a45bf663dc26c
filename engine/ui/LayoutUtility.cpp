#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/LayoutInterfaces.h"

namespace Engine {

namespace {

template <typename Property>
float LayoutPropertyOf(const RectTransform* rect, Property property, float defaultValue,
                       const ILayoutElement** source) {
    if (source) *source = nullptr;
    if (rect == nullptr || !IsAlive(rect->gameObject())) return 0.0f;
    float best = defaultValue;
    int bestPriority = INT_MIN;
    for (const auto& component : rect->gameObject()->components()) {
        const auto* element = dynamic_cast<const ILayoutElement*>(component.get());
        if (element == nullptr || component->IsDestroyed()) continue;
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
            behaviour && !behaviour->isActiveAndEnabled())
            continue;
        if (const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component.get());
            ignorer && ignorer->ignoreLayout())
            continue;
        const int priority = element->layoutPriority();
        if (priority < bestPriority) continue;
        const float value = property(*element);
        if (!(value >= 0.0f)) continue;  // negative (unset) and NaN values give nothing
        if (priority > bestPriority || value > best) {
            best = value;
            bestPriority = priority;
            if (source) *source = element;
        }
    }
    return best;
}

}  // namespace

float LayoutUtility::GetLayoutProperty(const RectTransform* rect,
                                       const std::function<float(const ILayoutElement&)>& property, float defaultValue,
                                       const ILayoutElement** source) {
    return LayoutPropertyOf(rect, property, defaultValue, source);
}

float LayoutUtility::GetMinWidth(const RectTransform* rect) {
    return LayoutPropertyOf(
        rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0.0f, nullptr);
}
float LayoutUtility::GetPreferredWidth(const RectTransform* rect) {
    return std::max(GetMinWidth(rect),
                    LayoutPropertyOf(
                        rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0.0f, nullptr));
}
float LayoutUtility::GetFlexibleWidth(const RectTransform* rect) {
    return LayoutPropertyOf(
        rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0.0f, nullptr);
}
float LayoutUtility::GetMinHeight(const RectTransform* rect) {
    return LayoutPropertyOf(
        rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0.0f, nullptr);
}
float LayoutUtility::GetPreferredHeight(const RectTransform* rect) {
    return std::max(GetMinHeight(rect),
                    LayoutPropertyOf(
                        rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0.0f, nullptr));
}
float LayoutUtility::GetFlexibleHeight(const RectTransform* rect) {
    return LayoutPropertyOf(
        rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0.0f, nullptr);
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetMinWidth(rect) : GetMinHeight(rect);
}
float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetPreferredWidth(rect) : GetPreferredHeight(rect);
}
float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
    return axis == 0 ? GetFlexibleWidth(rect) : GetFlexibleHeight(rect);
}

}  // namespace Engine
