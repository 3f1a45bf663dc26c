/*
 * Turns the engine's pointer, selection and submit callbacks into colour fades and the events
 * Pressed, Released, Selected and Deselected. Each callback lets the engine's button act first,
 * then updates the pointer state, raises its event and tints background and label. Handlers may
 * disable or destroy the button, so a callback holds a Ref to itself and stops once the button is
 * gone. Pointer up and pointer click can both complete a tap; a shared flag keeps the click from
 * raising Released again.
 */
#include "framework/meta/ui/buttons/TUIButton.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "framework/meta/ui/input/TUIEventSystem.h"
#include "framework/meta/ui/styles/PlatformUtility.h"
#include "framework/meta/ui/texts/TUIText.h"

namespace Tamsel::UI {

namespace {

// The index is a ColorState cast to int in ApplyColors: 1, 2 and 3 pick highlighted, pressed and
// disabled, and anything else falls back to normal.
const Engine::Color& Entry(const Engine::ColorBlock& block, int state) {
    switch (state) {
        case 1:
            return block.highlightedColor;
        case 2:
            return block.pressedColor;
        case 3:
            return block.disabledColor;
        default:
            return block.normalColor;
    }
}

}  // namespace

TUIStyleMask TUIButton::ActiveStyleMask() {
    if (!_isStyleMaskInitialized) {
        // Looked up once and cached. A platform with no entry gets the default mask, and masks
        // edited after the first call are not seen while the flag stands.
        const TUIStyleMask* platformMask = PlatformSpecificStyleMasks.Find(PlatformUtility::GetTargetPlatform());
        _activeStyleMask = platformMask != nullptr ? *platformMask : DefaultStyleMask;
        _isStyleMaskInitialized = true;
    }
    return _activeStyleMask;
}

void TUIButton::SetInteractable(bool value) {
    if (interactable() == value) return;
    setInteractable(value);
    // Only switching on recolours here, because ApplyColors returns at once while interactable()
    // is false.
    if (value) ApplyColors(ColorState::Normal);
}

void TUIButton::SetLabel(TUIText* label) { _text = label; }

void TUIButton::SetForegroundColors(const Engine::ColorBlock& value) {
    _textColors = value;
    ApplyColors(ColorState::Normal);
}

bool TUIButton::IsEventSystemEnabled() {
    const Engine::EventSystem* system = Engine::EventSystem::current();
    return system != nullptr && system->enabled();
}

bool TUIButton::IsBelowDragThreshold() const {
    const auto* system = dynamic_cast<const TUIEventSystem*>(Engine::EventSystem::current());
    if (system == nullptr) return false;
    // Strictly less: with a threshold of 10, a move from (0, 0) to (3, 4) measures 5 and counts as
    // a tap, while one to (6, 8) measures exactly 10 and does not.
    return Engine::Vector2::Distance(_pointerDownPosition, _pointerUpPosition) <
           static_cast<float>(system->pixelDragThreshold());
}

bool TUIButton::RaiseIfInteractable(ButtonEvent& event) {
    const Engine::Ref<TUIButton> self(this);
    auto alive = [&self] { return self.get() != nullptr && self->isActiveAndEnabled(); };
    if (IsInteractable() && !event.Empty()) event.InvokeWhile(alive, this);
    // The result tells whether the button is still alive and enabled, not whether an event went
    // out: an enabled button that is not interactable raises nothing and still returns true.
    return alive();
}

void TUIButton::ApplyColors(ColorState state) {
    if (!interactable()) return;
    const int index = static_cast<int>(state);
    const float fade = colors().fadeDuration;
    if (Engine::Graphic* target = targetGraphic();
        target != nullptr && HasStyleBits(ActiveStyleMask(), TUIStyleMask::Background))
        target->CrossFadeColor(Entry(colors(), index), fade, true, true);
    if (TUIText* label = _text.get(); label != nullptr && _isTextStyled) {
        // White replaces the label's own colour on each call, so a colour set elsewhere does not
        // last while the label is styled.
        label->setColor(Engine::Color::white);
        label->CrossFadeColor(Entry(_textColors, index), fade, true, true);
    }
}

void TUIButton::DoStateTransition(SelectionState state, bool instant) {
    Button::DoStateTransition(state, instant);
    switch (state) {
        case SelectionState::Highlighted:
            ApplyColors(ColorState::Highlighted);
            break;
        case SelectionState::Pressed:
            ApplyColors(ColorState::Pressed);
            break;
        case SelectionState::Disabled:
            ApplyColors(ColorState::Disabled);
            break;
        case SelectionState::Normal:
        case SelectionState::Selected:
            ApplyColors(ColorState::Normal);
            break;
    }
}

void TUIButton::OnPointerEnter(Engine::PointerEventData& eventData) {
    const Engine::Ref<TUIButton> self(this);
    Button::OnPointerEnter(eventData);
    // The base call may run code that destroys this button, so members are touched only after this
    // test.
    if (!self) return;
    _isPointerInside = true;
    ApplyColors(ColorState::Highlighted);
    RaiseIfInteractable(Selected);
}

void TUIButton::OnPointerExit(Engine::PointerEventData& eventData) {
    const Engine::Ref<TUIButton> self(this);
    Button::OnPointerExit(eventData);
    if (!self) return;
    _isPointerInside = false;
    ApplyColors(ColorState::Normal);
    if (!RaiseIfInteractable(Deselected)) return;
    TUIEventSystem::SetSelectedSceneNode(nullptr);
}

void TUIButton::OnSelect(Engine::BaseEventData& eventData) {
    const Engine::Ref<TUIButton> self(this);
    Button::OnSelect(eventData);
    if (!self) return;
    _isPointerInside = true;
    if (!RaiseIfInteractable(Selected)) return;
    ApplyColors(ColorState::Highlighted);
}

void TUIButton::OnDeselect(Engine::BaseEventData& eventData) {
    const Engine::Ref<TUIButton> self(this);
    Button::OnDeselect(eventData);
    if (!self) return;
    _isPointerInside = false;
    if (!RaiseIfInteractable(Deselected)) return;
    ApplyColors(ColorState::Normal);
}

void TUIButton::OnPointerDown(Engine::PointerEventData& eventData) {
    const Engine::Ref<TUIButton> self(this);
    Button::OnPointerDown(eventData);
    if (!self || !isActiveAndEnabled()) return;
    _pointerDownPosition = eventData.position;
    if (_isPointerInside && !RaiseIfInteractable(Pressed)) return;
    ApplyColors(ColorState::Pressed);
}

void TUIButton::OnPointerUp(Engine::PointerEventData& eventData) {
    const Engine::Ref<TUIButton> self(this);
    Button::OnPointerUp(eventData);
    if (!self || !isActiveAndEnabled()) return;
    _pointerUpPosition = eventData.position;
    if (_isPointerInside && IsBelowDragThreshold() && IsEventSystemEnabled()) {
        // Tells the click that follows the same tap that Released has been dealt with;
        // OnPointerClick resets the flag and returns.
        _didPointerUpHandleReleasedAction = true;
        if (!RaiseIfInteractable(Released)) return;
        TUIEventSystem::SetSelectedSceneNode(nullptr);
        // Clearing the selection can bring on OnDeselect, whose handlers may also disable or
        // destroy the button.
        if (!self || !isActiveAndEnabled()) return;
    }
    _pointerDownPosition = Engine::Vector2::zero;
    _pointerUpPosition = Engine::Vector2::zero;
    ApplyColors(ColorState::Normal);
}

void TUIButton::OnPointerClick(Engine::PointerEventData& eventData) {
    const Engine::Ref<TUIButton> self(this);
    Button::OnPointerClick(eventData);
    if (!self || !isActiveAndEnabled()) return;
    if (_didPointerUpHandleReleasedAction) {
        _didPointerUpHandleReleasedAction = false;
        return;
    }
    // Reached when pointer up did not take the tap, for example when the current event system is
    // not a TUIEventSystem and the drag test answered false.
    if (!IsEventSystemEnabled()) return;
    if (!RaiseIfInteractable(Released)) return;
    TUIEventSystem::SetSelectedSceneNode(nullptr);
}

void TUIButton::OnSubmit(Engine::BaseEventData& eventData) {
    const Engine::Ref<TUIButton> self(this);
    Button::OnSubmit(eventData);
    if (!self || !isActiveAndEnabled()) return;
    _isPointerInside = true;
    if (!IsEventSystemEnabled()) return;
    if (!RaiseIfInteractable(Released)) return;
    ApplyColors(ColorState::Pressed);
}

void TUIButton::OnDestroy() {
    // Cleared before the base teardown, so handlers hear nothing from a button that is being taken
    // down.
    Pressed.Clear();
    Released.Clear();
    Selected.Clear();
    Deselected.Clear();
    Button::OnDestroy();
}

void TUIButton::DescribeFields(Engine::FieldTable<TUIButton>& f) {
    f.Field("DefaultStyleMask", &TUIButton::DefaultStyleMask);
    f.Field("PlatformSpecificStyleMasks", &TUIButton::PlatformSpecificStyleMasks);
    f.Field("_text", &TUIButton::_text);
    f.Field("_isTextStyled", &TUIButton::_isTextStyled);
    f.Field("_textColors", &TUIButton::_textColors);
}

}  // namespace Tamsel::UI
