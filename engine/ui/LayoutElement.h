// Sizes an object asks of the layout group above it, overriding what its
// other layout elements (images, texts) report: minimum, preferred and
// flexible width and height, each -1 when unset, at priority 1. With
// `ignoreLayout` the group leaves the object out. Values that are not finite
// numbers are refused (logged) and leave the size unset.
#pragma once

#include "engine/content/FieldTableFwd.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class LayoutElement : public UIBehaviour, public ILayoutElement, public ILayoutIgnorer {
public:
    bool ignoreLayout() const override { return m_IgnoreLayout; }
    void setIgnoreLayout(bool value);
    float minWidth() const override { return m_MinWidth; }
    void setMinWidth(float value) { Set(m_MinWidth, value, "minWidth"); }
    float minHeight() const override { return m_MinHeight; }
    void setMinHeight(float value) { Set(m_MinHeight, value, "minHeight"); }
    float preferredWidth() const override { return m_PreferredWidth; }
    void setPreferredWidth(float value) { Set(m_PreferredWidth, value, "preferredWidth"); }
    float preferredHeight() const override { return m_PreferredHeight; }
    void setPreferredHeight(float value) { Set(m_PreferredHeight, value, "preferredHeight"); }
    float flexibleWidth() const override { return m_FlexibleWidth; }
    void setFlexibleWidth(float value) { Set(m_FlexibleWidth, value, "flexibleWidth"); }
    float flexibleHeight() const override { return m_FlexibleHeight; }
    void setFlexibleHeight(float value) { Set(m_FlexibleHeight, value, "flexibleHeight"); }
    int layoutPriority() const override { return m_LayoutPriority; }
    void setLayoutPriority(int value);

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}

    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }

    static void DescribeFields(FieldTable<LayoutElement>& f);

private:
    void Set(float& field, float value, const char* name);
    /// The layout this object takes part in rebuilds.
    void SetDirty();

    bool m_IgnoreLayout = false;
    float m_MinWidth = -1.0f;
    float m_MinHeight = -1.0f;
    float m_PreferredWidth = -1.0f;
    float m_PreferredHeight = -1.0f;
    float m_FlexibleWidth = -1.0f;
    float m_FlexibleHeight = -1.0f;
    int m_LayoutPriority = 1;
};

}  // namespace Engine
