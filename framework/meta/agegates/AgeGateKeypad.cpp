/*
 * Turns releases of the gate screen's buttons into the keypad's three events, and spreads its
 * interactable and shown settings over those buttons. OnEnable attaches a handler to each button
 * and OnDisable detaches the same ones, so a disabled keypad reports nothing. SetButtons swaps the
 * buttons and keeps that pairing intact. Button references may be null throughout, and a missing
 * button is skipped.
 */
#include "framework/meta/agegates/AgeGateKeypad.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/EventData.h"
#include "engine/ui/EventSystem.h"
#include "framework/meta/ui/texts/TUIText.h"

namespace Tamsel::AgeGates {

void AgeGateKeypadButton::DescribeFields(Engine::FieldTable<AgeGateKeypadButton>& f) {
    f.Field("_buttonNumber", &AgeGateKeypadButton::_buttonNumber);
}

void AgeGateKeypad::DescribeFields(Engine::FieldTable<AgeGateKeypad>& f) {
    f.Field("_buttons", &AgeGateKeypad::_buttons);
    f.Field("_buttonDigitTexts", &AgeGateKeypad::_buttonDigitTexts);
    f.Field("_resetInputButton", &AgeGateKeypad::_resetInputButton);
    f.Field("_okButton", &AgeGateKeypad::_okButton);
    f.Field("_isInteractable", &AgeGateKeypad::_isInteractable);
    f.Field("_enableResetInputButton", &AgeGateKeypad::_enableResetInputButton);
    f.Field("_enableOkButton", &AgeGateKeypad::_enableOkButton);
}

// Each handler is the pair of this object and a method; OnDisable has to pass the same pair to
// take it off again.
void AgeGateKeypad::OnEnable() {
    for (const auto& button : _buttons)
        if (UI::TUIButton* b = button.get()) b->Released.Add({this, &AgeGateKeypad::OnButtonReleased});
    if (UI::TUIButton* ok = _okButton.get()) ok->Released.Add({this, &AgeGateKeypad::OnOkReleased});
    if (UI::TUIButton* reset = _resetInputButton.get()) reset->Released.Add({this, &AgeGateKeypad::OnResetReleased});
}

void AgeGateKeypad::OnDisable() {
    for (const auto& button : _buttons)
        if (UI::TUIButton* b = button.get()) b->Released.Remove({this, &AgeGateKeypad::OnButtonReleased});
    if (UI::TUIButton* ok = _okButton.get()) ok->Released.Remove({this, &AgeGateKeypad::OnOkReleased});
    if (UI::TUIButton* reset = _resetInputButton.get()) reset->Released.Remove({this, &AgeGateKeypad::OnResetReleased});
}

void AgeGateKeypad::SetButtons(std::vector<UI::TUIButton*> buttons, UI::TUIButton* okButton,
                               UI::TUIButton* resetInputButton) {
    // A live keypad detaches while the members still hold the old buttons; replacing them first
    // would leave the old buttons calling this object.
    const bool subscribed = isActiveAndEnabled();
    if (subscribed) OnDisable();
    _buttons.clear();
    for (UI::TUIButton* button : buttons) _buttons.emplace_back(button);
    _okButton = Engine::Ref<UI::TUIButton>(okButton);
    _resetInputButton = Engine::Ref<UI::TUIButton>(resetInputButton);
    if (subscribed) OnEnable();
}

void AgeGateKeypad::SetInteractable(bool interactable) {
    _isInteractable = interactable;
    for (const auto& button : _buttons)
        if (UI::TUIButton* b = button.get()) b->SetInteractable(interactable);
    if (UI::TUIButton* ok = _okButton.get()) ok->SetInteractable(interactable);
    if (UI::TUIButton* reset = _resetInputButton.get()) reset->SetInteractable(interactable);
}

void AgeGateKeypad::SetEnableOkButton(bool enable) {
    // The flag is stored even without an OK button, so EnableOkButton reports the request and not
    // the object's state.
    _enableOkButton = enable;
    if (UI::TUIButton* ok = _okButton.get()) ok->gameObject()->SetActive(enable);
}

void AgeGateKeypad::SetEnableResetInputButton(bool enable) {
    _enableResetInputButton = enable;
    if (UI::TUIButton* reset = _resetInputButton.get()) reset->gameObject()->SetActive(enable);
}

void AgeGateKeypad::OnButtonReleased(UI::Interfaces::ITUIButton* released) {
    auto* button = dynamic_cast<UI::TUIButton*>(released);
    if (button == nullptr) return;
    const std::string text = button->Text() != nullptr ? button->Text()->Value() : std::string();
    // A digit button numbered 7 sends "7" with its label as the second value, so the answer does
    // not depend on localised digits; another button with the text "XL" sends "XL" and an empty
    // second value.
    if (const auto* digit = dynamic_cast<AgeGateKeypadButton*>(button))
        ButtonReleased.Invoke(std::to_string(digit->ButtonNumber()), text);
    else
        ButtonReleased.Invoke(text, std::string());
}

void AgeGateKeypad::OnOkReleased(UI::Interfaces::ITUIButton*) { OkButtonReleased.Invoke(); }

void AgeGateKeypad::OnResetReleased(UI::Interfaces::ITUIButton*) { ResetInputButtonReleased.Invoke(); }

void AgeGateKeypad::PressButton(int index) {
    // An index outside the list is ignored, as is an empty slot; with 10 buttons, 0 to 9 are
    // accepted.
    if (index < 0 || index >= static_cast<int>(_buttons.size())) return;
    UI::TUIButton* button = _buttons[static_cast<std::size_t>(index)].get();
    if (button == nullptr) return;
    Engine::EventSystem* events = Engine::EventSystem::current();
    // Without an event system the selection is skipped, but the button still gets its tap.
    if (events != nullptr) events->SetSelectedGameObject(button->gameObject());
    Engine::PointerEventData pointer(events);
    // The tap goes through the button's own pointer handlers, not straight to OnButtonReleased.
    button->OnPointerEnter(pointer);
    button->OnPointerDown(pointer);
    button->OnPointerUp(pointer);
}

}  // namespace Tamsel::AgeGates
