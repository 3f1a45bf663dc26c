/*
 * Collects the children a group lays out and supplies the arithmetic for placing them.
 * CalculateLayoutInputHorizontal refills m_RectChildren, and the totals stored through
 * SetLayoutInputForAxis are what the size getters report. GetStartOffset turns alignment and
 * padding into a first position, and SetChildAlongAxis writes a position and size into a child's
 * rectangle. Enabling, resizing and child changes go through SetDirty to the LayoutRebuilder,
 * while disabling calls it directly.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>
#include "engine/content/FieldTable.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

/// True when an enabled ignorer on the child leaves it out of the layout.
bool LayoutIgnores(const GameObject& child) {
    bool any = false;
    bool keeps = false;
    for (const auto& component : child.components()) {
        const auto* ignorer = dynamic_cast<const ILayoutIgnorer*>(component.get());
        if (ignorer == nullptr || component->IsDestroyed()) continue;
        if (const auto* behaviour = dynamic_cast<const Behaviour*>(component.get()); behaviour && !behaviour->enabled())
            continue;
        any = true;
        keeps = keeps || !ignorer->ignoreLayout();
    }
    // One enabled ignorer that answers false keeps the child, even if another answers true; a
    // child with no enabled ignorer is kept as well.
    return any && !keeps;
}

/// A finite size of zero or more.
float LayoutSafeSize(float size) { return std::isfinite(size) && size > 0.0f ? size : 0.0f; }

}  // namespace

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // Cleared before the transform check, so a group without a transform ends with an empty list
    // and not the children of the last pass.
    m_RectChildren.clear();
    const Transform* t = transform();
    if (t == nullptr) return;
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        RectTransform* rect = child->GetComponent<RectTransform>();
        if (rect == nullptr || !child->activeInHierarchy() || LayoutIgnores(*child)) continue;
        m_RectChildren.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    m_TotalMinSize[axis] = totalMin;
    m_TotalPreferredSize[axis] = totalPreferred;
    m_TotalFlexibleSize[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment);
    // Reads the anchor as a cell of a grid three wide, numbered row by row: value 5 gives 5 % 3 =
    // 2, so 1.0 across, and 5 / 3 = 1, so 0.5 down.
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float requiredSpace =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    const RectTransform* rect = rectTransform();
    const float availableSpace = rect ? LayoutSafeSize(rect->rect().size()[axis]) : 0.0f;
    const float surplusSpace = availableSpace - requiredSpace;
    // With 200 available, 10 of padding on each side and 100 of content, the surplus is 80, and
    // centred content starts at 10 + 40 = 50. The surplus may be negative: with 100 available it
    // is -20 and the start moves back to 0.
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplusSpace * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size, float scaleFactor) {
    size = LayoutSafeSize(size);
    child.SyncPosition();
    // Both anchors sit on the parent's top left corner, so sizeDelta is the size itself and the
    // position counts from that corner.
    child.anchorMin = {0.0f, 1.0f};
    child.anchorMax = {0.0f, 1.0f};
    child.sizeDelta[axis] = size;
    Vector2 anchored = child.anchoredPosition();
    // The position belongs to the pivot, not the edge: pos 10, size 40, pivot 0.5 and scale 1 give
    // 30 across, or -30 down because y points up. The scale affects only the pivot's distance; the
    // stored size stays unscaled.
    anchored[axis] = axis == 0 ? pos + size * child.pivot[axis] * scaleFactor
                               : -pos - size * (1.0f - child.pivot[axis]) * scaleFactor;
    child.setAnchoredPosition(anchored);
    child.NotifyIfChanged(true, false);
}

void LayoutGroup::PlaceChildAlongAxis(RectTransform& child, int axis, float pos, float scaleFactor) {
    SetChildAlongAxis(child, axis, pos, child.sizeDelta[axis], scaleFactor);
}

bool LayoutGroup::isRootLayoutGroup() const {
    const Transform* t = transform();
    const Transform* parent = t ? t->parent() : nullptr;
    if (parent == nullptr) return true;
    for (const auto& component : parent->gameObject()->components())
        if (auto* group = dynamic_cast<const ILayoutGroup*>(component.get()); group && !component->IsDestroyed())
            if (auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
                behaviour == nullptr || behaviour->isActiveAndEnabled())
                return false;
    return true;
}

void LayoutGroup::SetDirty() {
    // Placing children during a rebuild can raise the very events that call this, so requests made
    // then are dropped.
    if (!IsActive() || CanvasUpdateRegistry::IsRebuildingLayout()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void LayoutGroup::OnEnable() { SetDirty(); }

// Skips the tests in SetDirty, so a group being switched off still asks for a rebuild of the
// layout it was part of.
void LayoutGroup::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(rectTransform()); }

void LayoutGroup::OnRectTransformDimensionsChange() {
    // A nested group is resized by the group above, whose own rebuild already goes on down to it.
    if (isRootLayoutGroup()) SetDirty();
}

void LayoutGroup::OnTransformChildrenChanged() { SetDirty(); }

void LayoutGroup::DescribeFields(FieldTable<LayoutGroup>& f) {
    f.Field("padding", &LayoutGroup::padding);
    f.Field("childAlignment", &LayoutGroup::childAlignment);
}

}  // namespace Engine
