// The rectangle of a UI element, kept beside its object's transform: anchors
// (fractions of the parent's rectangle that the element's corners follow), a
// pivot (the fraction of its own rectangle its position is measured at) and
// a size delta (its size beyond what the anchors span). The anchored
// position is the transform's local position seen from the anchor reference
// point: the point of the parent's rectangle that the anchors and the pivot
// pick (the parent's origin when the parent has no rectangle). A rectangle at
// the top of its tree whose object carries a canvas is sized by the canvas.
#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/content/FieldTable.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class RectTransform final : public Component {
public:
    /// The two axes of a rectangle.
    enum class Axis { Horizontal = 0, Vertical = 1 };

    Vector2 anchorMin{0.5f, 0.5f};      // lower-left anchor, as a fraction of the parent's rectangle
    Vector2 anchorMax{0.5f, 0.5f};      // upper-right anchor, as a fraction of the parent's rectangle
    Vector2 pivot{0.5f, 0.5f};          // where in its own rectangle the element is placed
    Vector2 sizeDelta{100.0f, 100.0f};  // size beyond the span of the anchors

    /// The element's rectangle in its own local space (the pivot at the origin).
    Rect rect() const;
    /// The local position relative to the anchor reference point.
    Vector3 anchoredPosition3D() const;
    void setAnchoredPosition3D(Vector3 position);
    Vector2 anchoredPosition() const;
    void setAnchoredPosition(Vector2 position);

    /// Sets the size along one axis, keeping the current anchors: the size
    /// delta takes up what the anchors' span of the parent does not give.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// The rectangle's corners in its local space: lower-left, upper-left,
    /// upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    /// The same corners in world space, through the object's transform.
    std::array<Vector3, 4> GetWorldCorners() const;

    static void DescribeFields(FieldTable<RectTransform>& f);

private:
    /// The anchor reference point in the parent's local space.
    Vector2 AnchorReference() const;
};

}  // namespace Engine
