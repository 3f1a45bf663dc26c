/*
 * Computes the padded clipping rectangle in local space and tests raycast points against it.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIValueChecks.h"

namespace Engine {

Rect RectMask2D::ClipRect() const {
    const RectTransform* rect = rectTransform();
    if (rect == nullptr) return Rect();
    const Rect r = rect->rect();
    // A rectangle from (0, 0) to (100, 50) with padding (10, 5, 20, 0) clips to (10, 5) to (80,
    // 50). Negative padding widens it.
    return Rect::MinMaxRect(r.xMin() + padding.x, r.yMin() + padding.y, r.xMax() - padding.z, r.yMax() - padding.w);
}

bool RectMask2D::IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const {
    const RectTransform* rect = rectTransform();
    if (!isActiveAndEnabled() || rect == nullptr) return true;
    Vector2 local;
    // A point with no local counterpart counts as outside, while a disabled mask lets every point
    // through.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, eventCamera, local)) return false;
    return ClipRect().Contains(local);
}

void RectMask2D::OnAfterDeserialize() { UIValueChecks::Finite(padding, {0.0f, 0.0f, 0.0f, 0.0f}, *this, "padding"); }

void RectMask2D::DescribeFields(FieldTable<RectMask2D>& f) { f.Field("padding", &RectMask2D::padding); }

}  // namespace Engine
