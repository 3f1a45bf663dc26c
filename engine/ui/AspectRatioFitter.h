// Keeps its own rectangle at an aspect ratio (width over height): the width
// follows the height, the height the width, or the rectangle fits inside or
// covers its parent. An aspect ratio that is not a finite number above 0
// gives sizes of 0 on the controlled axis.
#pragma once

#include "engine/content/EnumNames.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class AspectRatioFitter final : public UIBehaviour, public ILayoutSelfController {
public:
#define ENGINE_ASPECT_MODE(X) \
    X(None, 0) X(WidthControlsHeight, 1) X(HeightControlsWidth, 2) X(FitInParent, 3) X(EnvelopeParent, 4)
    ENGINE_NESTED_ENUM(AspectMode, int, ENGINE_ASPECT_MODE)

    AspectMode aspectMode() const { return m_AspectMode; }
    void setAspectMode(AspectMode mode);
    float aspectRatio() const { return m_AspectRatio; }
    void setAspectRatio(float ratio);

    /// Sets the rectangle by the mode now.
    void UpdateRect();

    void SetLayoutHorizontal() override { UpdateRect(); }
    void SetLayoutVertical() override {}

    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

    static void DescribeFields(FieldTable<AspectRatioFitter>& f);

private:
    void SetDirty();

    AspectMode m_AspectMode = AspectMode::None;
    float m_AspectRatio = 1.0f;
    bool m_Updating = false;  // UpdateRect runs (its own size changes call back)
};

}  // namespace Engine
