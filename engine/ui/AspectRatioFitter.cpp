/*
 * Sizes a rectangle from its aspect ratio, either from one of its own sides or from its parent's
 * size. Changes go through SetDirty(), which queues a layout rebuild, or applies the size at once
 * when one is already running. The horizontal layout pass then calls UpdateRect(), which sets
 * whichever axis the mode controls, so the vertical pass has nothing to do.
 */
#include "engine/ui/AspectRatioFitter.h"

#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIValueChecks.h"

namespace Engine {

namespace {

// Gives zero when there is no parent or the parent has no RectTransform.
Vector2 AspectParentSize(const RectTransform& rect) {
    const Transform* parent = rect.transform() ? rect.transform()->parent() : nullptr;
    const RectTransform* parentRect = parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
    return parentRect ? parentRect->rect().size() : Vector2::zero;
}

}  // namespace

void AspectRatioFitter::setAspectMode(AspectMode mode) {
    if (m_AspectMode == mode) return;
    m_AspectMode = mode;
    SetDirty();
}

void AspectRatioFitter::setAspectRatio(float ratio) {
    UIValueChecks::Finite(ratio, 1.0f, *this, "aspectRatio");
    if (m_AspectRatio == ratio) return;
    m_AspectRatio = ratio;
    SetDirty();
}

void AspectRatioFitter::UpdateRect() {
    RectTransform* rect = rectTransform();
    if (rect == nullptr || !IsActive() || m_Updating) return;
    m_Updating = true;
    // Clears the flag on every return below; left set, it would block all later updates.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_Updating};
    const bool usable = std::isfinite(m_AspectRatio) && m_AspectRatio > 0.0f;
    const float ratio = usable ? m_AspectRatio : 0.0f;
    switch (m_AspectMode) {
        case AspectMode::None:
            return;
        case AspectMode::HeightControlsWidth:
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, rect->rect().height * ratio);
            return;
        case AspectMode::WidthControlsHeight:
            // Dividing by the ratio needs the check, while the multiplication above gives 0 by
            // itself.
            rect->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, usable ? rect->rect().width / ratio : 0.0f);
            return;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            // With the anchors spread over the whole parent, sizeDelta is the difference from the
            // parent's size.
            rect->anchorMin = Vector2::zero;
            rect->anchorMax = Vector2::one;
            rect->setAnchoredPosition(Vector2::zero);
            const Vector2 parentSize = AspectParentSize(*rect);
            Vector2 sizeDelta = Vector2::zero;
            // For a 200 x 100 parent and ratio 1, FitInParent takes the last branch: x = 100 - 200
            // = -100, a 100 x 100 rectangle. EnvelopeParent takes the middle one: y = 200 - 100 =
            // 100, a 200 x 200 rectangle.
            if (!usable) {
                sizeDelta = -parentSize;  // no aspect: no size
            } else if ((parentSize.y * ratio < parentSize.x) != (m_AspectMode == AspectMode::FitInParent)) {
                sizeDelta.y = parentSize.x / ratio - parentSize.y;
            } else {
                sizeDelta.x = parentSize.y * ratio - parentSize.x;
            }
            rect->sizeDelta = sizeDelta;
            // The anchors and sizeDelta were written directly as fields, so the change is
            // announced once after all are set.
            rect->NotifyIfChanged(true, false);
            return;
        }
    }
}

void AspectRatioFitter::SetDirty() {
    if (!IsActive()) return;
    if (CanvasUpdateRegistry::IsRebuildingLayout()) {
        UpdateRect();
        return;
    }
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

// Marks directly, since SetDirty() does nothing once the component is inactive.
void AspectRatioFitter::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void AspectRatioFitter::DescribeFields(FieldTable<AspectRatioFitter>& f) {
    f.Property("aspectMode", &AspectRatioFitter::aspectMode, &AspectRatioFitter::setAspectMode);
    f.Property("aspectRatio", &AspectRatioFitter::aspectRatio, &AspectRatioFitter::setAspectRatio);
}

}  // namespace Engine
