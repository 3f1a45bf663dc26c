/*
 * Chooses one size for a rectangle among the layout elements that compete on its object. The
 * single getters each walk the components through LayoutPropertyOf, while GetSizes feeds three
 * LayoutChoice records in one walk. The rule of choice and the filter on components are written
 * out in both paths, so a change to one must be made in the other or their results drift apart.
 * Axis 0 means width and any other value height.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

// Suppose three elements give 100 at priority 0, then 60 and 80 at priority 1. The 100 is taken
// first, 60 replaces it on priority although smaller, and 80 beats 60 as the larger among equals.
// The result is 80 in whatever order the components stand.
template <typename Property>
float LayoutPropertyOf(const RectTransform* rect, Property property, float defaultValue,
                       const ILayoutElement** source) {
    // Cleared before any return, so the caller never reads an element left from an earlier call.
    if (source) *source = nullptr;
    // The result here is 0 whatever defaultValue is; the default serves an object on which no
    // element answers.
    if (rect == nullptr || !IsAlive(rect->gameObject())) return 0.0f;
    float best = defaultValue;
    // Starting at the lowest int lets an element with any higher priority replace the default,
    // even with a smaller value: a default of 50 gives way to 20.
    int bestPriority = INT_MIN;
    for (const auto& component : rect->gameObject()->components()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (behaviour == nullptr || component->IsDestroyed() || !behaviour->isActiveAndEnabled()) continue;
        const auto* element = dynamic_cast<const ILayoutElement*>(behaviour);
        if (element == nullptr) continue;
        if (const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(behaviour); ignorer && ignorer->ignoreLayout())
            continue;
        const int priority = element->layoutPriority();
        if (priority < bestPriority) continue;
        const float value = property(*element);
        // Skipped before bestPriority is raised, so an unset value does not block weaker elements:
        // -1 at priority 1 and 30 at priority 0 give 30.
        if (!(value >= 0.0f)) continue;  // negative (unset) and NaN values give nothing
        if (priority > bestPriority || value > best) {
            best = value;
            bestPriority = priority;
            if (source) *source = element;
        }
    }
    return best;
}

/// One property's choice among the elements, fed element by element.
struct LayoutChoice {
    float best;
    int bestPriority = INT_MIN;

    // Each property keeps its own bestPriority. An element of high priority that sets only a
    // minimum therefore leaves the preferred size to a lower one.
    void Offer(float value, int priority) {
        if (priority < bestPriority || !(value >= 0.0f)) return;
        if (priority > bestPriority || value > best) {
            best = value;
            bestPriority = priority;
        }
    }
};

}  // namespace

void LayoutUtility::GetSizes(const RectTransform* rect, int axis, float& min, float& preferred, float& flexible) {
    // Zeroed first, so the early return below leaves defined values in all three outputs.
    min = preferred = flexible = 0.0f;
    if (rect == nullptr || !IsAlive(rect->gameObject())) return;
    LayoutChoice minChoice{0.0f}, preferredChoice{0.0f}, flexibleChoice{0.0f};
    for (const auto& component : rect->gameObject()->components()) {
        const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
        if (behaviour == nullptr || component->IsDestroyed() || !behaviour->isActiveAndEnabled()) continue;
        const auto* element = dynamic_cast<const ILayoutElement*>(behaviour);
        if (element == nullptr) continue;
        if (const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(behaviour); ignorer && ignorer->ignoreLayout())
            continue;
        const int priority = element->layoutPriority();
        minChoice.Offer(axis == 0 ? element->minWidth() : element->minHeight(), priority);
        preferredChoice.Offer(axis == 0 ? element->preferredWidth() : element->preferredHeight(), priority);
        flexibleChoice.Offer(axis == 0 ? element->flexibleWidth() : element->flexibleHeight(), priority);
    }
    min = minChoice.best;
    // The two may come from different elements, so the floor is applied after both are chosen: a
    // minimum of 120 with a preferred size of 80 gives 120.
    preferred = std::max(minChoice.best, preferredChoice.best);
    flexible = flexibleChoice.best;
}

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
    // Costs two walks over the components, one for each operand; GetSizes suits callers that need
    // several sizes.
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
    // The minimum is chosen by its own walk, so it can come from another element than the
    // preferred height.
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
