// The base of the layout groups, which place and size their children: the
// children taken are the active child rectangles not left out by a layout
// element. A group is a layout element itself (its sizes come from its
// children, with its padding), so groups nest. The steps are virtual, so a
// group can change how it measures or places (a split of two columns).
// A group rebuilds when enabled, when children come, go or switch on or off,
// and (at the top of a layout) when its own rectangle changes size.
#pragma once

#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "engine/math/RectOffset.h"
#include "engine/math/Vector2.h"
#include "engine/text/TextEnums.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class RectTransform;

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding;                                 // space kept free inside the edges
    TextAnchor childAlignment = TextAnchor::UpperLeft;  // where children sit when they do not fill the rectangle

    // ILayoutElement: the sizes the input steps computed.
    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return m_TotalMinSize.x; }
    float preferredWidth() const override { return m_TotalPreferredSize.x; }
    float flexibleWidth() const override { return m_TotalFlexibleSize.x; }
    float minHeight() const override { return m_TotalMinSize.y; }
    float preferredHeight() const override { return m_TotalPreferredSize.y; }
    float flexibleHeight() const override { return m_TotalFlexibleSize.y; }
    int layoutPriority() const override { return 0; }

    /// The children taken in the last input step.
    const std::vector<RectTransform*>& rectChildren() const { return m_RectChildren; }

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformChildrenChanged() override;

    static void DescribeFields(FieldTable<LayoutGroup>& f);

protected:
    /// Queues a layout rebuild (ignored while layouts rebuild: the rebuild
    /// running already covers this group).
    void SetDirty();
    /// Records the sizes of one axis.
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return m_TotalMinSize[axis]; }
    float GetTotalPreferredSize(int axis) const { return m_TotalPreferredSize[axis]; }
    float GetTotalFlexibleSize(int axis) const { return m_TotalFlexibleSize[axis]; }
    /// Where content of the given size starts along the axis, by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// The alignment along the axis: 0 (left, top), 0.5 or 1 (right, bottom).
    float GetAlignmentOnAxis(int axis) const;
    /// Places a child `pos` units from the left (axis 0) or top (axis 1)
    /// edge, sized `size`, its scale taken into account.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor = 1.0f);
    /// The same, keeping the child's size.
    void PlaceChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor = 1.0f);
    /// Whether no group above controls this one.
    bool isRootLayoutGroup() const;

    /// Changes a setting and rebuilds when it changed.
    template <typename T>
    void SetProperty(T& field, T value) {
        if (field == value) return;
        field = value;
        SetDirty();
    }

    std::vector<RectTransform*> m_RectChildren;

private:
    Vector2 m_TotalMinSize{0.0f, 0.0f};
    Vector2 m_TotalPreferredSize{0.0f, 0.0f};
    Vector2 m_TotalFlexibleSize{0.0f, 0.0f};
};

}  // namespace Engine
