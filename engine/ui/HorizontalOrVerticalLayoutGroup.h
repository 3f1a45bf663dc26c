// A row or a column of children. Along the main axis the children get sizes
// between their minimum and preferred sizes as the room allows, and the room
// beyond the preferred sizes goes to them by their flexible sizes; across it
// each child fills the room up to its preferred size (or all of it when
// flexible). With `childControl*` off a child keeps its own size;
// `childForceExpand*` makes every child at least flexible 1; `childScale*`
// measures children with their scale.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_Spacing; }
    void setSpacing(float value);
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

    static void DescribeFields(FieldTable<HorizontalOrVerticalLayoutGroup>& f);

protected:
    /// The input step of one axis; `isVertical` says which axis is the main one.
    void CalcAlongAxis(int axis, bool isVertical);
    /// The placement step of one axis.
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool controlSize, bool childForceExpand, float& min,
                       float& preferred, float& flexible) const;

    float m_Spacing = 0.0f;
};

}  // namespace Engine
