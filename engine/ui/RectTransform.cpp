/*
 * Works out a UI element's rectangle from its anchors, pivot, size delta and the parent's
 * rectangle, and keeps the transform's local position in step with the stored anchored position.
 * SyncPosition is the hub: it compares the transform with what was placed last time, decides which
 * side moved, and writes the other. Position reads and setters pass through it before they use or
 * replace m_Anchored, so a const read can move the transform; the sync and parent caches are
 * mutable for that reason. Size setters finish with NotifyIfChanged, which compares against the
 * last rectangle seen and walks down the child rectangles.
 */
#include "engine/ui/RectTransform.h"

#include <vector>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIValueChecks.h"

namespace Engine {

namespace {

const RectTransform* ParentRect(const RectTransform& self) { return self.parentRect(); }

// Each axis has its own t, which lets the pivot serve directly as the blend between the two
// anchors.
Vector2 Lerp(Vector2 a, Vector2 b, Vector2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

/// The size of the parent's rectangle (none: zero).
Vector2 ParentRectSize(const RectTransform& self) {
    // Calls the parent's rect(), which asks for its own parent's size in turn, so the cost grows
    // with the depth of nested rectangles.
    const RectTransform* parent = ParentRect(self);
    return parent ? parent->rect().size() : Vector2{0.0f, 0.0f};
}

/// Which children are active, folded into one number.
std::uint64_t RectActiveChildrenSignature(const Transform& transform) {
    std::uint64_t signature = static_cast<std::uint64_t>(transform.childCount()) * 0x9E3779B97F4A7C15ull;
    for (int i = 0; i < transform.childCount(); ++i) {
        const GameObject* child = transform.GetChild(i)->gameObject();
        // Multiplying between children makes the order count. An inactive child still mixes in its
        // instance ID below, so toggling, reordering or swapping a child all feed into the number.
        signature = (signature ^ (child->activeSelf() ? 0x1234567ull + static_cast<std::uint64_t>(i) : 0ull)) *
                    0x100000001B3ull;
        signature ^= static_cast<std::uint64_t>(child->GetInstanceID());
    }
    return signature;
}

/// Tells the enabled UI behaviours of an object through `call`.
template <typename Call>
void TellRectUIBehaviours(const GameObject& object, Call call) {
    // Listeners are gathered before the first call, so a callback that adds or removes components
    // does not disturb the walk over the component list. Each one is checked again just before its
    // turn, as an earlier callback may have disabled it.
    std::vector<Ref<UIBehaviour>> listeners;
    for (const auto& component : object.components())
        if (auto* behaviour = dynamic_cast<UIBehaviour*>(component.get()))
            if (!behaviour->IsDestroyed() && behaviour->isActiveAndEnabled()) listeners.emplace_back(behaviour);
    for (const Ref<UIBehaviour>& listener : listeners)
        if (listener && listener->isActiveAndEnabled()) call(*listener);
}

}  // namespace

const RectTransform* RectTransform::parentRect() const {
    const Transform* t = transform();
    const Transform* parent = t ? t->parent() : nullptr;
    if (parent == nullptr) return nullptr;
    // The parent's components are looked through again only when they changed.
    const GameObject* object = parent->gameObject();
    const std::size_t count = object->components().size();
    // A null result is not remembered: a parent without a rectangle is searched again on each
    // call.
    if (parent != m_ParentCacheTransform || count != m_ParentCacheCount || !m_ParentCacheRect) {
        m_ParentCacheTransform = parent;
        m_ParentCacheCount = count;
        m_ParentCacheRect = object->GetComponent<RectTransform>();
    }
    return m_ParentCacheRect.get();
}

Rect RectTransform::rect() const {
    // With a parent 800 wide, anchors at 0.25 and 0.75 and a size delta of 20, the width is 20 +
    // 0.5 * 800 = 420.
    Vector2 size = sizeDelta + (anchorMax - anchorMin) * ParentRectSize(*this);
    // A screen-space canvas at the top of its rectangles decides its own size.
    if (ParentRect(*this) == nullptr && IsAlive(gameObject()))
        if (const Canvas* canvas = gameObject()->GetComponent<Canvas>(); canvas && canvas->SizesRootRect())
            size = canvas->size();
    // The pivot lands on the origin: a width of 100 with pivot 0.25 spans -25 to 75.
    return Rect(-pivot.x * size.x, -pivot.y * size.y, size.x, size.y);
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect(*this);
    if (parent == nullptr) return {0.0f, 0.0f};
    const Rect parentRect = parent->rect();
    // For a 200 x 100 parent with a centred pivot, both anchors at 0 give (-100, -50); anchors 0
    // and 1 with pivot 0.5 give (0, 0).
    return parentRect.position() + Lerp(anchorMin, anchorMax, pivot) * parentRect.size();
}

// Say the reference was 50 and the anchored x 10, so local x was placed at 60. If the reference
// becomes 80 and local x is still 60, the anchored x stays 10 and local x becomes 90. If the
// transform had been set to 75 meanwhile, the anchored x becomes 75 - 50 = 25 and local x 105.
void RectTransform::SyncPosition() const {
    Transform* t = transform();
    if (t == nullptr) return;
    const Transform* parent = t->parent();
    const Vector2 reference = AnchorReference();
    const Vector3 local = t->localPosition();
    const Vector2 localXY{local.x, local.y};
    if (!m_Synced) {
        // At the first look the transform's present place wins, unless a stored anchored position
        // is waiting to be applied.
        if (!m_AnchoredFromData) m_Anchored = localXY - reference;
    } else if (parent != m_SyncParent) {
        m_Anchored = localXY - reference;  // a new parent keeps the local placement
    } else if (localXY != m_SyncLocal) {
        // Measured from the old reference, because the new one would mix the parent's change into
        // the move.
        m_Anchored = localXY - m_SyncReference;  // the transform was moved directly
    }
    m_AnchoredFromData = false;
    m_Synced = true;
    const Vector2 placed = reference + m_Anchored;
    if (placed != localXY) t->setLocalPosition({placed.x, placed.y, local.z});
    m_SyncReference = reference;
    // Remembering the placed value keeps the next call from taking this write for a direct move.
    m_SyncLocal = placed;
    m_SyncParent = parent;
}

void RectTransform::PlaceAt(Vector2 anchored) {
    // Refreshes m_SyncReference, which the placement below adds to; a stale one would put the
    // element where its old anchors were.
    SyncPosition();
    Transform* t = transform();
    if (t == nullptr) {
        m_Anchored = anchored;
        return;
    }
    m_Anchored = anchored;
    const Vector2 placed = m_SyncReference + anchored;
    const Vector3 local = t->localPosition();
    t->setLocalPosition({placed.x, placed.y, local.z});
    m_SyncLocal = placed;
}

Vector3 RectTransform::anchoredPosition3D() const {
    SyncPosition();
    const float z = transform() ? transform()->localPosition().z : 0.0f;
    return {m_Anchored.x, m_Anchored.y, z};
}

void RectTransform::setAnchoredPosition3D(Vector3 position) {
    PlaceAt({position.x, position.y});
    if (Transform* t = transform()) {
        // Read again after PlaceAt, which has just written x and y and kept the old z.
        Vector3 local = t->localPosition();
        local.z = position.z;
        t->setLocalPosition(local);
    }
}

Vector2 RectTransform::anchoredPosition() const {
    SyncPosition();
    return m_Anchored;
}

void RectTransform::setAnchoredPosition(Vector2 position) { PlaceAt(position); }

Vector2 RectTransform::StoredAnchoredPosition() const {
    if (transform() != nullptr) SyncPosition();
    return m_Anchored;
}

void RectTransform::SetStoredAnchoredPosition(Vector2 position) {
    m_Anchored = position;
    m_AnchoredFromData = true;
    // Only the first-look branch of SyncPosition reads m_AnchoredFromData, so the placement waits
    // until that branch runs again.
    m_Synced = false;
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition() - Vector2::Scale(sizeDelta, pivot); }

// Moves the lower-left corner and leaves offsetMax where it is. With anchored x 10, size delta 100
// and pivot 0.5 the offsets are -40 and 60; setting the minimum to -20 gives size delta 80 and
// anchored x 20, so the maximum is still 60.
void RectTransform::setOffsetMin(Vector2 offset) {
    const Vector2 change = offset - offsetMin();
    sizeDelta -= change;
    const Vector2 anchored = anchoredPosition() + Vector2::Scale(change, Vector2::one - pivot);
    PlaceAt(anchored);
    NotifyIfChanged(true, false);
}

Vector2 RectTransform::offsetMax() const {
    return anchoredPosition() + Vector2::Scale(sizeDelta, Vector2::one - pivot);
}

// The mirror case: the anchored position shifts by the pivot's share of the change, which holds
// offsetMin still.
void RectTransform::setOffsetMax(Vector2 offset) {
    const Vector2 change = offset - offsetMax();
    sizeDelta += change;
    const Vector2 anchored = anchoredPosition() + Vector2::Scale(change, pivot);
    PlaceAt(anchored);
    NotifyIfChanged(true, false);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    SyncPosition();
    // With a parent 800 wide and anchors 0 and 0.5, a size of 300 needs a size delta of 300 - 400
    // = -100. The anchored position is untouched, so the element grows or shrinks around its
    // pivot.
    sizeDelta[i] = size - (anchorMax[i] - anchorMin[i]) * ParentRectSize(*this)[i];
    NotifyIfChanged(true, false);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    // Must come before the anchors change, so that a direct move of the transform is still
    // measured from the old reference. The other axis keeps its anchored value.
    SyncPosition();
    anchorMin[axis] = anchor;
    anchorMax[axis] = anchor;
    sizeDelta[axis] = size;
    Vector2 anchored = m_Anchored;
    // For the right edge with inset 10, size 100 and pivot 0.5 this is -10 - 50 = -60, which puts
    // the element's right side 10 inside the parent's.
    anchored[axis] = fromEnd ? -inset - size * (1.0f - pivot[axis]) : inset + size * pivot[axis];
    // The anchors moved: the reference is taken again before placing.
    m_SyncReference = AnchorReference();
    m_Anchored = anchored;
    if (Transform* t = transform()) {
        const Vector3 local = t->localPosition();
        const Vector2 placed = m_SyncReference + anchored;
        t->setLocalPosition({placed.x, placed.y, local.z});
        m_SyncLocal = placed;
    }
    NotifyIfChanged(true, false);
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3{r.xMin(), r.yMin(), 0.0f}, Vector3{r.xMin(), r.yMax(), 0.0f}, Vector3{r.xMax(), r.yMax(), 0.0f},
            Vector3{r.xMax(), r.yMin(), 0.0f}};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    // Every rectangle above follows its anchors first, so the corners are current.
    std::vector<const RectTransform*> chain;
    // The chain stops at the first ancestor without a rectangle. SyncPosition places one rectangle
    // only, so an ancestor left out would still carry its old position into the corners.
    for (const RectTransform* r = this; r != nullptr; r = ParentRect(*r)) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SyncPosition();
    std::array<Vector3, 4> corners = GetLocalCorners();
    if (const Transform* t = transform())
        for (Vector3& corner : corners) corner = t->TransformPoint(corner);
    return corners;
}

void RectTransform::ForceUpdateRectTransforms() {
    SyncPosition();
    NotifyIfChanged(true, true);
}

void RectTransform::NotifyIfChanged(bool recurse, bool checkChildren) {
    GameObject* object = gameObject();
    if (!IsAlive(object)) return;
    const Rect current = rect();
    if (!m_HasLastRect) {
        m_HasLastRect = true;
        m_LastRect = current;
    } else if (current != m_LastRect) {
        // Stored before the listeners run, so a listener that comes back here does not announce
        // the same change again. The rectangle is in its own space, so a mere move is not a
        // change.
        m_LastRect = current;
        TellRectUIBehaviours(*object, [](UIBehaviour& b) { b.OnRectTransformDimensionsChange(); });
    }
    const Transform* t = transform();
    if (checkChildren && t != nullptr) {
        const std::uint64_t signature = RectActiveChildrenSignature(*t);
        if (signature != m_LastChildren) {
            const bool first = m_LastChildren == 0;
            m_LastChildren = signature;
            if (!first) TellRectUIBehaviours(*object, [](UIBehaviour& b) { b.OnTransformChildrenChanged(); });
        }
    }
    if (!recurse || t == nullptr) return;
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        // A child without a rectangle ends the walk on its branch; rectangles further below it are
        // not reached from here.
        if (RectTransform* childRect = child->GetComponent<RectTransform>()) {
            childRect->SyncPosition();
            childRect->NotifyIfChanged(true, checkChildren);
        }
    }
}

void RectTransform::OnAfterDeserialize() {
    using UIValueChecks::Finite;
    Finite(anchorMin, {0.5f, 0.5f}, *this, "anchorMin");
    Finite(anchorMax, {0.5f, 0.5f}, *this, "anchorMax");
    Finite(pivot, {0.5f, 0.5f}, *this, "pivot");
    Finite(sizeDelta, {0.0f, 0.0f}, *this, "sizeDelta");
    Finite(m_Anchored, {0.0f, 0.0f}, *this, "anchoredPosition");
    // Read or copied: the anchored position (0, 0 when the document leaves it
    // out) places the transform at the element's first look.
    m_AnchoredFromData = true;
    m_Synced = false;
}

void RectTransform::DescribeFields(FieldTable<RectTransform>& f) {
    f.Field("anchorMin", &RectTransform::anchorMin);
    f.Field("anchorMax", &RectTransform::anchorMax);
    f.Field("pivot", &RectTransform::pivot);
    f.Field("sizeDelta", &RectTransform::sizeDelta);
    // Goes through accessors rather than the member: writing a document syncs first, and reading
    // one only records the value for later placement.
    f.Property("anchoredPosition", &RectTransform::StoredAnchoredPosition, &RectTransform::SetStoredAnchoredPosition);
}

}  // namespace Engine
