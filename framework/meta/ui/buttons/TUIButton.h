// The styled button: the engine's button raising Pressed, Released,
// Selected and Deselected for the effects and screens that listen to it,
// with a label and two colour blocks (the engine button's own for the
// background, one for the label) cross-faded by state, and a style mask per
// platform that says which parts of a style it takes.
//
// One tap raises Released exactly once: on the pointer-up when the finger
// moved less than the styled event system's drag threshold, otherwise on the
// click that follows (when the finger lifts over the button it went down
// on). Nothing is raised while the button or a canvas group above it is not
// interactable, and no Released without an enabled current event system. A
// handler that disables or destroys the button (a screen closing) ends the
// gesture there: the rest of the event's listeners are skipped and nothing
// more is raised.
#pragma once

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorBlock.h"
#include "framework/meta/ui/buttons/TUIButtonEvents.h"
#include "framework/meta/ui/styles/PlatformStyleMaskDictionary.h"
#include "framework/meta/ui/styles/TUIStyleMask.h"

namespace Tamsel::UI {

class TUIText;

class TUIButton : public Engine::Button, public TUIButtonEvents {
public:
    TUIStyleMask DefaultStyleMask = static_cast<TUIStyleMask>(0);  // the mask where the platform has no entry
    PlatformStyleMaskDictionary PlatformSpecificStyleMasks;

    /// The platform's mask, else the default; resolved on first use and kept.
    TUIStyleMask ActiveStyleMask();

    bool Interactable() const { return interactable(); }
    /// Nothing when unchanged; becoming interactable applies the normal colours.
    void SetInteractable(bool value);

    /// The engine button's colour block.
    const Engine::ColorBlock& BackgroundColors() const { return colors(); }
    void SetBackgroundColors(const Engine::ColorBlock& value) { setColors(value); }
    /// The label's colour block; setting it applies the normal colours.
    const Engine::ColorBlock& ForegroundColors() const { return _textColors; }
    void SetForegroundColors(const Engine::ColorBlock& value);

    TUIText* Text() const { return _text.get(); }
    /// For code that builds a button: its label.
    void SetLabel(TUIText* label);

    void OnPointerEnter(Engine::PointerEventData& eventData) override;
    void OnPointerExit(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    void OnPointerClick(Engine::PointerEventData& eventData) override;
    void OnSelect(Engine::BaseEventData& eventData) override;
    void OnDeselect(Engine::BaseEventData& eventData) override;
    void OnSubmit(Engine::BaseEventData& eventData) override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<TUIButton>& f);

protected:
    enum class ColorState { Normal, Highlighted, Pressed, Disabled };

    void DoStateTransition(SelectionState state, bool instant) override;
    /// Cross-fades the background and the label to the state's colours.
    void ApplyColors(ColorState state);
    /// Raises the event when the button is interactable, while it stays alive
    /// and enabled; false when the button is gone or disabled afterwards.
    bool RaiseIfInteractable(ButtonEvent& event);
    /// A current event system exists and is enabled.
    static bool IsEventSystemEnabled();
    /// The press moved less than the styled event system's drag threshold.
    bool IsBelowDragThreshold() const;

private:
    Engine::Ref<TUIText> _text;
    bool _isTextStyled = true;
    Engine::ColorBlock _textColors;
    TUIStyleMask _activeStyleMask = static_cast<TUIStyleMask>(0);
    bool _isStyleMaskInitialized = false;
    bool _isPointerInside = false;
    bool _didPointerUpHandleReleasedAction = false;
    Engine::Vector2 _pointerDownPosition;
    Engine::Vector2 _pointerUpPosition;
};

}  // namespace Tamsel::UI
