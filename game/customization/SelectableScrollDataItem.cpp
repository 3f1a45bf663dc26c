/*
 * Switches a swatch between its resting and selected pose. OnEnable records the resting scale and
 * depth, SetSelected moves between the two, and OnDisable deselects so that the next OnEnable does
 * not record the enlarged pose as the resting one.
 */
#include "game/customization/SelectableScrollDataItem.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"

namespace Tamsel::Racing {

void SelectableScrollDataItem::OnEnable() {
    if (Engine::Transform* t = _toScaleSelected.get()) {
        _defaultScale = t->localScale();
        _defaultZOffset = t->localPosition().z;
    }
}

void SelectableScrollDataItem::OnDisable() {
    // Without a transform to scale, the selected flag and the highlight are left as they are.
    if (_toScaleSelected.get() != nullptr) SetSelected(false);
}

void SelectableScrollDataItem::SetSelected(bool selected) {
    _isSelected = selected;
    if (Engine::GameObject* visuals = _selectedVisuals.get()) visuals->SetActive(selected);
    Engine::Transform* t = _toScaleSelected.get();
    if (t == nullptr) return;
    t->setLocalScale(selected ? _selectedScale : _defaultScale);
    // Only z is replaced, so x and y stay: (3, 4, 0) with a selected offset of -1 becomes (3, 4,
    // -1).
    Engine::Vector3 position = t->localPosition();
    position.z = selected ? _selectedZOffset : _defaultZOffset;
    t->setLocalPosition(position);
}

void SelectableScrollDataItem::DescribeFields(Engine::FieldTable<SelectableScrollDataItem>& f) {
    using S = SelectableScrollDataItem;
    f.Field("_selectedVisuals", &S::_selectedVisuals);
    f.Field("_toScaleSelected", &S::_toScaleSelected);
    f.Field("_selectedScale", &S::_selectedScale);
    f.Field("_selectedZOffset", &S::_selectedZOffset);
}

}  // namespace Tamsel::Racing
