/*
 * Adds the styled button's events and a per-platform style mask to the engine's toggle. The
 * pointer, selection and submit overrides let the engine act first; those that raise an event then
 * go through RaiseIfInteractable. Value changes arrive by a subscription held while the toggle is
 * enabled and end in the virtual OnValueChanged, where subclasses can add their own reaction.
 */
#include "framework/meta/ui/toggles/TUIToggle.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/EventData.h"
#include "framework/meta/ui/styles/PlatformUtility.h"
#include "framework/meta/ui/styles/TUIStyleResource.h"

namespace Tamsel::UI {

void TUIToggle::RecomputeStyleMask() {
    // Without an entry for the current platform the default mask applies. Edits to either mask
    // take effect at the next recompute, for instance through SetStyle.
    const TUIStyleMask* platformMask = PlatformSpecificStyleMasks.Find(PlatformUtility::GetTargetPlatform());
    ActiveStyleMask = platformMask != nullptr ? *platformMask : DefaultStyleMask;
}

void TUIToggle::SetStyle(const std::shared_ptr<TUIStyleResource>& style) {
    _style = style;
    RecomputeStyleMask();
}

// A handler may destroy or disable the toggle, so `alive` is handed to the invocation and asked
// again at the end. The result says nothing about whether the event was raised: an enabled toggle
// that is not interactable still answers true.
bool TUIToggle::RaiseIfInteractable(ButtonEvent& event) {
    const Engine::Ref<TUIToggle> self(this);
    auto alive = [&self] { return self.get() != nullptr && self->isActiveAndEnabled(); };
    if (IsInteractable() && !event.Empty()) event.InvokeWhile(alive, this);
    return alive();
}

void TUIToggle::OnValueChanged(bool value) { ValueChanged.Invoke(value); }

void TUIToggle::Awake() {
    Toggle::Awake();
    // The call is virtual, so in a TUIToggleButton its SetStyle override runs here, before the
    // rest of that class's Awake.
    SetStyle(_style);
}

void TUIToggle::OnEnable() {
    Toggle::OnEnable();
    onValueChanged.Add({this, &TUIToggle::HandleValueChanged});
}

void TUIToggle::OnDisable() {
    onValueChanged.Remove({this, &TUIToggle::HandleValueChanged});
    Toggle::OnDisable();
}

void TUIToggle::OnDestroy() {
    Pressed.Clear();
    Released.Clear();
    Selected.Clear();
    Deselected.Clear();
    Toggle::OnDestroy();
}

void TUIToggle::OnPointerDown(Engine::PointerEventData& eventData) {
    const Engine::Ref<TUIToggle> self(this);
    Toggle::OnPointerDown(eventData);
    // `self` is tested first because the engine's handling may have destroyed the toggle, and
    // isActiveAndEnabled reads this object.
    if (self && isActiveAndEnabled()) RaiseIfInteractable(Pressed);
}

void TUIToggle::OnPointerUp(Engine::PointerEventData& eventData) {
    const Engine::Ref<TUIToggle> self(this);
    Toggle::OnPointerUp(eventData);
    // Pressing inside, leaving and then letting go raises nothing, since OnPointerExit has cleared
    // _isPointerInside.
    if (self && isActiveAndEnabled() && _isPointerInside && !eventData.dragging) RaiseIfInteractable(Released);
}

void TUIToggle::OnPointerEnter(Engine::PointerEventData& eventData) {
    Toggle::OnPointerEnter(eventData);
    _isPointerInside = true;
}

void TUIToggle::OnPointerExit(Engine::PointerEventData& eventData) {
    Toggle::OnPointerExit(eventData);
    _isPointerInside = false;
}

void TUIToggle::OnSelect(Engine::BaseEventData& eventData) {
    const Engine::Ref<TUIToggle> self(this);
    Toggle::OnSelect(eventData);
    if (self && isActiveAndEnabled()) RaiseIfInteractable(Selected);
}

void TUIToggle::OnDeselect(Engine::BaseEventData& eventData) {
    const Engine::Ref<TUIToggle> self(this);
    Toggle::OnDeselect(eventData);
    if (self && isActiveAndEnabled()) RaiseIfInteractable(Deselected);
}

void TUIToggle::OnSubmit(Engine::BaseEventData& eventData) {
    const Engine::Ref<TUIToggle> self(this);
    Toggle::OnSubmit(eventData);
    // A submit has no pointer position, so the inside and drag tests of OnPointerUp do not apply.
    if (self && isActiveAndEnabled()) RaiseIfInteractable(Released);
}

void TUIToggle::DescribeFields(Engine::FieldTable<TUIToggle>& f) {
    f.Field("DefaultStyleMask", &TUIToggle::DefaultStyleMask);
    f.Field("PlatformSpecificStyleMasks", &TUIToggle::PlatformSpecificStyleMasks);
    f.Field("_style", &TUIToggle::_style);
}

}  // namespace Tamsel::UI
