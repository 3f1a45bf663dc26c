/*
 * Colours a toggle's background and label to match its state. SetStyle fills two colour blocks
 * from the style resource, and ApplyColors fades each target to the block entry for a given state,
 * touching only the parts that ActiveStyleMask allows. ApplyRestingColors picks the state to
 * return to when no interaction is showing. The event overrides run the base class first, which
 * may call outside handlers, and recolour afterwards.
 */
#include "framework/meta/ui/toggles/TUIToggleButton.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/meta/ui/styles/TUIStyleResource.h"
#include "framework/meta/ui/texts/TUIText.h"

namespace Tamsel::UI {

namespace {

// The numbers are ColorState values cast to int in ApplyColors, so these cases must stay in step
// with that enum. Any other value gives the normal colour. The reference points into `block`.
const Engine::Color& Entry(const Engine::ColorBlock& block, int state) {
    switch (state) {
        case 1:
            return block.highlightedColor;
        case 2:
            return block.pressedColor;
        default:
            return block.normalColor;
    }
}

}  // namespace

void TUIToggleButton::SetLabel(TUIText* label) { _text = label; }

std::string TUIToggleButton::Text() const { return _text ? _text->text() : std::string(); }

void TUIToggleButton::SetText(std::string value) {
    if (TUIText* label = _text.get()) label->SetValue(std::move(value));
}

std::shared_ptr<Engine::Font> TUIToggleButton::Font() const { return _text ? _text->font() : nullptr; }

// Reads the style being shown, not the one requested: after SetFontStyle(Bold) in a "ja" locale
// this answers Normal.
Engine::FontStyle TUIToggleButton::FontStyle() const { return _text ? _text->FontStyle() : Engine::FontStyle::Normal; }

void TUIToggleButton::SetFontStyle(Engine::FontStyle value) {
    if (TUIText* label = _text.get()) label->SetStyle(value);
}

void TUIToggleButton::ApplyColors(ColorState state, bool immediate) {
    const int index = static_cast<int>(state);
    if (Engine::Graphic* target = targetGraphic();
        target != nullptr && HasStyleBits(ActiveStyleMask, TUIStyleMask::Background))
        target->CrossFadeColor(Entry(_backgroundColors, index), immediate ? 0.0f : _backgroundColors.fadeDuration, true,
                               true);
    if (TUIText* label = _text.get(); label != nullptr && HasStyleBits(ActiveStyleMask, TUIStyleMask::Text)) {
        // Replaces any colour set directly on the label, so a lasting label colour has to come
        // from _textColors.
        label->setColor(Engine::Color::white);
        label->CrossFadeColor(Entry(_textColors, index), immediate ? 0.0f : _textColors.fadeDuration, true, true);
    }
}

void TUIToggleButton::ApplyRestingColors(bool immediate) {
    // A toggle that is on rests in the pressed colour, which is how its value stays visible after
    // the pointer leaves.
    ApplyColors(isOn() ? ColorState::Pressed : ColorState::Normal, immediate);
}

void TUIToggleButton::SetStyle(const std::shared_ptr<TUIStyleResource>& style) {
    // Must come first: it recomputes ActiveStyleMask, which the tests below read.
    TUIToggle::SetStyle(style);
    // A null style is still stored by the base call, but the colours already in use stay.
    if (!style) return;
    _backgroundColors = HasStyleBits(ActiveStyleMask, TUIStyleMask::Background)
                            ? style->ToggleButtonColors()
                            : Engine::ColorBlock::defaultColorBlock();
    if (HasStyleBits(ActiveStyleMask, TUIStyleMask::Text)) {
        _textColors = style->ToggleButtonTextColors();
        if (TUIText* label = _text.get()) {
            label->setColor(Engine::Color::white);
            // The zero duration puts the label at its normal colour at once; ApplyRestingColors
            // below then takes it to the pressed colour if the toggle is on.
            label->CrossFadeColor(_textColors.normalColor, 0.0f, true, true);
        }
    }
    ApplyRestingColors();
}

void TUIToggleButton::Awake() {
    TUIToggle::Awake();
    _backgroundColors = colors();
}

void TUIToggleButton::OnEnable() {
    TUIToggle::OnEnable();
    // The value handler is unsubscribed while disabled, so a change made in that time recoloured
    // nothing; this catches up.
    ApplyRestingColors();
}

void TUIToggleButton::OnPointerEnter(Engine::PointerEventData& eventData) {
    TUIToggle::OnPointerEnter(eventData);
    // Hovering shows the highlight even on a toggle that is on; OnPointerExit brings back the
    // resting colour.
    ApplyColors(ColorState::Highlighted);
}

void TUIToggleButton::OnPointerExit(Engine::PointerEventData& eventData) {
    TUIToggle::OnPointerExit(eventData);
    ApplyRestingColors();
}

void TUIToggleButton::OnPointerDown(Engine::PointerEventData& eventData) {
    // The base method's own reference ends with its call, so a separate one is needed to learn
    // whether a Pressed handler destroyed this object before the colours are touched.
    const Engine::Ref<TUIToggleButton> self(this);
    TUIToggle::OnPointerDown(eventData);
    if (self && isActiveAndEnabled()) ApplyColors(ColorState::Pressed);
}

void TUIToggleButton::OnPointerUp(Engine::PointerEventData& eventData) {
    const Engine::Ref<TUIToggleButton> self(this);
    TUIToggle::OnPointerUp(eventData);
    if (self && isActiveAndEnabled()) ApplyRestingColors();
}

void TUIToggleButton::OnSelect(Engine::BaseEventData& eventData) {
    const Engine::Ref<TUIToggleButton> self(this);
    TUIToggle::OnSelect(eventData);
    if (self && isActiveAndEnabled()) ApplyColors(ColorState::Highlighted);
}

void TUIToggleButton::OnDeselect(Engine::BaseEventData& eventData) {
    const Engine::Ref<TUIToggleButton> self(this);
    TUIToggle::OnDeselect(eventData);
    // Passing true makes the fade duration zero, so losing the selection recolours at once.
    if (self && isActiveAndEnabled()) ApplyRestingColors(true);
}

void TUIToggleButton::OnSubmit(Engine::BaseEventData& eventData) {
    const Engine::Ref<TUIToggleButton> self(this);
    TUIToggle::OnSubmit(eventData);
    // Applied after the base call, so the pressed colour replaces whatever a value change during
    // that call has set.
    if (self && isActiveAndEnabled()) ApplyColors(ColorState::Pressed);
}

void TUIToggleButton::OnValueChanged(bool value) {
    const Engine::Ref<TUIToggleButton> self(this);
    TUIToggle::OnValueChanged(value);
    // Handlers of ValueChanged have already run here and may have destroyed the toggle, hence the
    // check.
    if (self) ApplyRestingColors();
}

void TUIToggleButton::DoStateTransition(SelectionState state, bool instant) {
    TUIToggle::DoStateTransition(state, instant);
    // Being on outranks the engine's state: an on toggle gets the pressed colour even when the
    // state is Highlighted. When off, states other than Highlighted and Pressed fall to the normal
    // colour.
    if (isOn())
        ApplyColors(ColorState::Pressed, instant);
    else if (state == SelectionState::Highlighted)
        ApplyColors(ColorState::Highlighted, instant);
    else if (state == SelectionState::Pressed)
        ApplyColors(ColorState::Pressed, instant);
    else
        ApplyColors(ColorState::Normal, instant);
}

void TUIToggleButton::DescribeFields(Engine::FieldTable<TUIToggleButton>& f) {
    f.Field("_text", &TUIToggleButton::_text);
    f.Field("_backgroundColors", &TUIToggleButton::_backgroundColors);
    f.Field("_textColors", &TUIToggleButton::_textColors);
}

}  // namespace Tamsel::UI
