/*
 * Turns a fit mode per axis into a size for the object's own rectangle. A changed mode, being
 * enabled or a change of the rectangle's dimensions marks the rectangle for a layout rebuild;
 * nothing is resized at that moment. The size is written in HandleSelfFittingAlongAxis, which both
 * layout callbacks share, passing 0 for horizontal and 1 for vertical.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void ContentSizeFitter::setHorizontalFit(FitMode mode) {
    if (m_HorizontalFit == mode) return;
    m_HorizontalFit = mode;
    SetDirty();
}

void ContentSizeFitter::setVerticalFit(FitMode mode) {
    if (m_VerticalFit == mode) return;
    m_VerticalFit = mode;
    SetDirty();
}

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    const FitMode fitting = axis == 0 ? m_HorizontalFit : m_VerticalFit;
    RectTransform* rect = rectTransform();
    // An unconstrained axis is left as it is, so its size can still be set by hand.
    if (fitting == FitMode::Unconstrained || rect == nullptr) return;
    const float size = fitting == FitMode::MinSize ? LayoutUtility::GetMinSize(rect, axis)
                                                   : LayoutUtility::GetPreferredSize(rect, axis);
    rect->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

void ContentSizeFitter::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Marks the rectangle directly, since the IsActive check in SetDirty could drop the request while
// the component is being switched off.
void ContentSizeFitter::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void ContentSizeFitter::DescribeFields(FieldTable<ContentSizeFitter>& f) {
    f.Property("horizontalFit", &ContentSizeFitter::horizontalFit, &ContentSizeFitter::setHorizontalFit);
    f.Property("verticalFit", &ContentSizeFitter::verticalFit, &ContentSizeFitter::setVerticalFit);
}

}  // namespace Engine
