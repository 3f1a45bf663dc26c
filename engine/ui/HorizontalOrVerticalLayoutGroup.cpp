/*
 * Measures and places children in one line, for a row or a column alike. CalcAlongAxis reduces the
 * children to minimum, preferred and flexible totals and stores them for the axis;
 * SetChildrenAlongAxis reads those totals back and shares the real size out, so it must run after
 * the measuring step for the same axis. Both get their per-child numbers from GetChildSizes, with
 * the same control, scale and expand flags, which keeps the totals and the placement in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIValueChecks.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::setSpacing(float value) {
    if (!UIValueChecks::Finite(value, 0.0f, *this, "spacing")) value = 0.0f;
    SetProperty(m_Spacing, value);
}

// An uncontrolled child reports its sizeDelta as both minimum and preferred. Force expand still
// makes its slot flexible, so the slot may grow while the child keeps its size.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool controlSize,
                                                    bool childForceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        min = child.sizeDelta[axis];
        preferred = min;
        flexible = 0.0f;
    } else {
        LayoutUtility::GetSizes(&child, axis, min, preferred, flexible);
    }
    if (childForceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0.0f;
    // True when this axis is not the main one: a row (false) on axis 1 gives true, a column (true)
    // on axis 1 gives false.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    for (const RectTransform* child : m_RectChildren) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (useScale) {
            const float scale = child->transform()->localScale()[axis];
            min *= scale;
            preferred *= scale;
            flexible *= scale;
        }
        if (alongOtherAxis) {
            // Across the line the largest child decides; along it the sizes add up.
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + m_Spacing;
            totalPreferred += preferred + m_Spacing;
            totalFlexible += flexible;
        }
    }
    // Each child added a spacing, one too many: minimums 50 and 70 with spacing 10 give 140 - 10 =
    // 130. An empty group added none, so its padding must stay untouched.
    if (!alongOtherAxis && !m_RectChildren.empty()) {
        totalMin -= m_Spacing;
        totalPreferred -= m_Spacing;
    }
    // Keeps the range ordered for the interpolation in SetChildrenAlongAxis.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const RectTransform* self = rectTransform();
    if (self == nullptr) return;
    const float size = std::max(0.0f, self->rect().size()[axis]);
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignmentOnAxis = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    const int count = static_cast<int>(m_RectChildren.size());
    auto childAt = [&](int i) -> RectTransform& {
        // Reversal changes which child takes slot i; the slots are still filled from the start of
        // the axis.
        return *m_RectChildren[static_cast<std::size_t>(reverseArrangement ? count - 1 - i : i)];
    };
    auto scaleOf = [&](const RectTransform& child) { return useScale ? child.transform()->localScale()[axis] : 1.0f; };

    if (alongOtherAxis) {
        const float innerSize = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (int i = 0; i < count; ++i) {
            RectTransform& child = childAt(i);
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            const float scaleFactor = scaleOf(child);
            // With minimum 30 and preferred 50, an inner size of 80 gives 50 and one of 20 gives
            // 30; a flexible child gets the full 80. The inner max keeps the upper bound from
            // falling below the minimum, which std::clamp requires.
            const float requiredSpace = std::clamp(innerSize, min, std::max(min, flexible > 0.0f ? size : preferred));
            const float startOffset = GetStartOffset(axis, requiredSpace * scaleFactor);
            if (controlSize) {
                SetChildAlongAxis(child, axis, startOffset, requiredSpace, scaleFactor);
            } else {
                // The child keeps its size and is aligned inside its slot: a slot of 100, a child
                // of 60 and an alignment of 0.5 give an offset of 20.
                const float offsetInCell = (requiredSpace - child.sizeDelta[axis]) * alignmentOnAxis;
                PlaceChildAlongAxis(child, axis, startOffset + offsetInCell, scaleFactor);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float itemFlexibleMultiplier = 0.0f;
    const float totalMin = GetTotalMinSize(axis);
    const float totalPreferred = GetTotalPreferredSize(axis);
    const float totalFlexible = GetTotalFlexibleSize(axis);
    const float surplusSpace = size - totalPreferred;
    // Without flexible children the whole block is moved by the alignment. Otherwise the surplus
    // is split by weight: 100 spare units over weights 1 and 3 give a multiplier of 25, so 25 and
    // 75.
    if (surplusSpace > 0.0f) {
        if (totalFlexible == 0.0f)
            pos = GetStartOffset(
                axis, totalPreferred - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical()));
        else if (totalFlexible > 0.0f)
            itemFlexibleMultiplier = surplusSpace / totalFlexible;
    }
    float minMaxLerp = 0.0f;
    // Short of the preferred total, all children sit at the same fraction of their own range: size
    // 150 between totals 100 and 200 gives 0.5. Equal totals are skipped to avoid dividing by
    // zero.
    if (totalMin != totalPreferred) minMaxLerp = Mathf::Clamp01((size - totalMin) / (totalPreferred - totalMin));
    for (int i = 0; i < count; ++i) {
        RectTransform& child = childAt(i);
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        const float scaleFactor = scaleOf(child);
        float childSize = Mathf::Lerp(min, preferred, minMaxLerp);
        // flexible is unscaled here although the total was scaled; the scale applied when pos
        // advances makes the shares add up to the surplus again.
        childSize += flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize, scaleFactor);
        } else {
            const float offsetInCell = (childSize - child.sizeDelta[axis]) * alignmentOnAxis;
            PlaceChildAlongAxis(child, axis, pos + offsetInCell, scaleFactor);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child does not
        // shift those after it.
        pos += childSize * scaleFactor + m_Spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::DescribeFields(FieldTable<HorizontalOrVerticalLayoutGroup>& f) {
    // Spacing is bound to its setter, which turns a non-finite value into 0; the flags are plain
    // fields.
    f.Property("spacing", &HorizontalOrVerticalLayoutGroup::spacing, &HorizontalOrVerticalLayoutGroup::setSpacing);
    f.Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth);
    f.Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight);
    f.Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth);
    f.Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
    f.Field("childScaleWidth", &HorizontalOrVerticalLayoutGroup::childScaleWidth);
    f.Field("childScaleHeight", &HorizontalOrVerticalLayoutGroup::childScaleHeight);
    f.Field("reverseArrangement", &HorizontalOrVerticalLayoutGroup::reverseArrangement);
}

}  // namespace Engine
