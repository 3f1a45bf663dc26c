// The rectangle of a UI element, kept beside its object's transform: anchors
// (fractions of the parent's rectangle that the element's corners follow), a
// pivot (the fraction of its own rectangle its position is measured at) and
// a size delta (its size beyond what the anchors span). The anchored
// position is the transform's local position seen from the anchor reference
// point: the point of the parent's rectangle that the anchors and the pivot
// pick (the parent's origin when the parent has no rectangle). A rectangle at
// the top of its tree whose object carries a canvas is sized by the canvas.
//
// The anchored position is what a rectangle keeps: when the parent's
// rectangle, the anchors or the pivot change, the transform's local position
// follows on the next read of the anchored position or the world corners,
// and at the canvas update of every frame; moving the transform directly
// moves the anchored position with it. A rectangle read from a document or
// copied places its transform by its anchored position ("anchoredPosition",
// (0, 0) when left out) once it is under its parent; its transform's local
// x and y in the document do not count.
//
// When the rectangle's size or placement in its own space changes, the UI
// behaviours on its object hear of it (OnRectTransformDimensionsChange): at
// once for changes made through the setters below, at the next canvas update
// for changes made to the public fields or to a parent.
#pragma once

#include <array>
#include <cstdint>

#include "engine/Component.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class Transform;

class RectTransform final : public Component {
public:
    /// The two axes of a rectangle.
    enum class Axis { Horizontal = 0, Vertical = 1 };
    /// The edges of the parent's rectangle.
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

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

    /// The lower-left corner relative to the lower-left anchor.
    Vector2 offsetMin() const;
    void setOffsetMin(Vector2 offset);
    /// The upper-right corner relative to the upper-right anchor.
    Vector2 offsetMax() const;
    void setOffsetMax(Vector2 offset);

    /// Sets the size along one axis, keeping the current anchors: the size
    /// delta takes up what the anchors' span of the parent does not give.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    /// Anchors the element to one edge of its parent, `inset` from it and
    /// `size` long across it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    /// The rectangle's corners in its local space: lower-left, upper-left,
    /// upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    /// The same corners in world space, through the object's transform.
    std::array<Vector3, 4> GetWorldCorners() const;

    /// The rectangle of the parent object, or null.
    const RectTransform* parentRect() const;

    /// Puts the transform where the anchored position says and tells the UI
    /// behaviours when the rectangle changed since the last look.
    void ForceUpdateRectTransforms();

    // Engine use: the canvas update's look at every rectangle.
    /// Tells the object's UI behaviours when the rectangle (or, with
    /// `checkChildren`, the set of active children) changed since the last
    /// look; `recurse` looks at the rectangles below too.
    void NotifyIfChanged(bool recurse, bool checkChildren);
    /// Follows the anchored position (see the top of this file).
    void SyncPosition() const;

    /// Values that are not finite numbers are refused (logged) after a read.
    void OnAfterDeserialize();

    static void DescribeFields(FieldTable<RectTransform>& f);

private:
    /// The anchor reference point in the parent's local space.
    Vector2 AnchorReference() const;
    /// The anchored position for the documents: set, it places the transform
    /// at the element's first look.
    Vector2 StoredAnchoredPosition() const;
    void SetStoredAnchoredPosition(Vector2 position);
    /// Sets the anchored position's x and y, keeping z.
    void PlaceAt(Vector2 anchored);

    // What the position follows (SyncPosition).
    mutable Vector2 m_Anchored{0.0f, 0.0f};       // the kept anchored position
    mutable bool m_AnchoredFromData = false;      // m_Anchored came from a document, not yet placed
    mutable bool m_Synced = false;                // the caches below are set
    mutable Vector2 m_SyncReference{0.0f, 0.0f};  // anchor reference at the last look
    mutable Vector2 m_SyncLocal{0.0f, 0.0f};      // local x, y placed at the last look
    mutable const Transform* m_SyncParent = nullptr;

    // The parent's rectangle, looked up again when the parent or its components change.
    mutable const Transform* m_ParentCacheTransform = nullptr;
    mutable std::size_t m_ParentCacheCount = 0;
    mutable Ref<RectTransform> m_ParentCacheRect;

    // What the change notices compare with.
    bool m_HasLastRect = false;
    Rect m_LastRect;
    std::uint64_t m_LastChildren = 0;  // active children's signature
};

}  // namespace Engine
