/*
 * Computes a UI rectangle and its position from anchors, pivot and size delta, relative to the
 * parent's rectangle. Nothing is cached: rect asks the parent for its rect, up to the top of the
 * chain, so a change in an ancestor shows in the next call. Positions live in the Transform alone;
 * the anchored getters and setters subtract or add the anchor reference point.
 */
#include "engine/RectTransform.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/ui/Canvas.h"

namespace Engine {

namespace {

// Looks at the direct parent only: an object without a RectTransform in between ends the chain,
// and the element below it counts as a top one.
const RectTransform* ParentRect(const Component& self) {
    const Transform* transform = self.transform();
    const Transform* parent = transform ? transform->parent() : nullptr;
    return parent ? parent->gameObject()->GetComponent<RectTransform>() : nullptr;
}

Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

/// The size of the parent's rectangle (none: zero).
Vector2 ParentSize(const Component& self) {
    const RectTransform* parent = ParentRect(self);
    return parent ? parent->rect().size() : Vector2{0.0f, 0.0f};
}

}  // namespace

Rect RectTransform::rect() const {
    // With a parent 800 wide, anchors 0 and 1 and a size delta of -20, the width is -20 + 1 * 800
    // = 780.
    Vector2 size = sizeDelta + (anchorMax - anchorMin) * ParentSize(*this);
    // A canvas at the top of its rectangles decides its own size.
    if (ParentRect(*this) == nullptr && IsAlive(gameObject()))
        if (const Canvas* canvas = gameObject()->GetComponent<Canvas>()) size = canvas->size();
    // Places the pivot at the origin: 100 by 50 with pivot (0.5, 0.5) starts at (-50, -25).
    return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect(*this);
    if (parent == nullptr) return {0.0f, 0.0f};
    const Rect parentRect = parent->rect();
    // The pivot picks a point between the anchors on each axis. For a parent from x = -400 with
    // width 800, anchors 0.25 and 0.75 and pivot 0, it is -400 + 0.25 * 800 = -200.
    return parentRect.position() + Lerp(anchorMin, anchorMax, pivot) * parentRect.size();
}

Vector3 RectTransform::anchoredPosition3D() const {
    const Vector3 local = transform() ? transform()->localPosition() : Vector3{};
    const Vector2 reference = AnchorReference();
    return {local.x - reference.x, local.y - reference.y, local.z};
}

void RectTransform::setAnchoredPosition3D(Vector3 position) {
    if (transform() == nullptr) return;
    const Vector2 reference = AnchorReference();
    // The exact inverse of the getter; z has no anchor and passes through unchanged.
    transform()->setLocalPosition({position.x + reference.x, position.y + reference.y, position.z});
}

Vector2 RectTransform::anchoredPosition() const {
    const Vector3 p = anchoredPosition3D();
    return {p.x, p.y};
}

void RectTransform::setAnchoredPosition(Vector2 position) {
    // Reads the current z first, so a 2D move keeps the element's depth.
    const float z = transform() ? transform()->localPosition().z : 0.0f;
    setAnchoredPosition3D({position.x, position.y, z});
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    // Solves the size formula of rect for the delta: for a parent 800 wide, anchors 0.25 and 0.75
    // and a wanted 500, it stores 500 - 400 = 100. Where a canvas decides the size, rect does not
    // use this value.
    sizeDelta[i] = size - (anchorMax[i] - anchorMin[i]) * ParentSize(*this)[i];
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMax(), 0.0f},
            Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // Without a transform the local corners are returned as they are.
    std::array<Vector3, 4> corners = GetLocalCorners();
    if (const Transform* t = transform())
        for (Vector3& corner : corners) corner = t->TransformPoint(corner);
    return corners;
}

// The anchored position is not among the fields, since it is derived from the transform's local
// position.
void RectTransform::DescribeFields(FieldTable<RectTransform>& f) {
    f.Field("anchorMin", &RectTransform::anchorMin);
    f.Field("anchorMax", &RectTransform::anchorMax);
    f.Field("pivot", &RectTransform::pivot);
    f.Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace Engine
