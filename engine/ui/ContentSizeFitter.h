// Sizes its own rectangle to the layout sizes of its object (its minimum or
// its preferred size, per axis), keeping its anchors: a panel that follows
// its text's preferred height, a list that grows with its children.
#pragma once

#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class ContentSizeFitter final : public UIBehaviour, public ILayoutSelfController {
public:
#define ENGINE_FIT_MODE(X) X(Unconstrained, 0) X(MinSize, 1) X(PreferredSize, 2)
    ENGINE_NESTED_ENUM(FitMode, int, ENGINE_FIT_MODE)

    FitMode horizontalFit() const { return m_HorizontalFit; }
    void setHorizontalFit(FitMode mode);
    FitMode verticalFit() const { return m_VerticalFit; }
    void setVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { HandleSelfFittingAlongAxis(0); }
    void SetLayoutVertical() override { HandleSelfFittingAlongAxis(1); }

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

    static void DescribeFields(FieldTable<ContentSizeFitter>& f);

private:
    void HandleSelfFittingAlongAxis(int axis);
    void SetDirty();

    FitMode m_HorizontalFit = FitMode::Unconstrained;
    FitMode m_VerticalFit = FitMode::Unconstrained;
};

}  // namespace Engine
