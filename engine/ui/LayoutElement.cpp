/*
 * Stores layout sizes and options, and asks for a layout rebuild only when a setter really changes
 * one of them.
 */
#include "engine/ui/LayoutElement.h"

#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UIValueChecks.h"

namespace Engine {

// Shared by the six size setters; `name` serves only the report.
void LayoutElement::Set(float& field, float value, const char* name) {
    if (!std::isfinite(value)) {
        UIValueChecks::ReportNonFinite(*this, name);
        value = -1.0f;
    }
    // Compared after the replacement by -1, so a refused value on an unset size causes no rebuild,
    // whereas NaN would never compare equal.
    if (field == value) return;
    field = value;
    SetDirty();
}

void LayoutElement::setIgnoreLayout(bool value) {
    if (m_IgnoreLayout == value) return;
    m_IgnoreLayout = value;
    SetDirty();
}

void LayoutElement::setLayoutPriority(int value) {
    if (m_LayoutPriority == value) return;
    m_LayoutPriority = value;
    SetDirty();
}

// Also reached from OnEnable and OnDisable; nothing is marked once the game object is no longer
// alive.
void LayoutElement::SetDirty() {
    // Also when switched off: the group above lays out without it.
    if (IsAlive(gameObject())) LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Goes through the setters, unlike a direct binding of members, so values set by way of the table
// get the same finite check and rebuild request.
void LayoutElement::DescribeFields(FieldTable<LayoutElement>& f) {
    f.Property("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::setIgnoreLayout);
    f.Property("minWidth", &LayoutElement::minWidth, &LayoutElement::setMinWidth);
    f.Property("minHeight", &LayoutElement::minHeight, &LayoutElement::setMinHeight);
    f.Property("preferredWidth", &LayoutElement::preferredWidth, &LayoutElement::setPreferredWidth);
    f.Property("preferredHeight", &LayoutElement::preferredHeight, &LayoutElement::setPreferredHeight);
    f.Property("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::setFlexibleWidth);
    f.Property("flexibleHeight", &LayoutElement::flexibleHeight, &LayoutElement::setFlexibleHeight);
    f.Property("layoutPriority", &LayoutElement::layoutPriority, &LayoutElement::setLayoutPriority);
}

}  // namespace Engine
