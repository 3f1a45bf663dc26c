/*
 * Turns taps on the older screens' buttons into keypad input or a close request, and writes texts
 * and visibility back to the scene. The keypad and the view UI share one scheme: Observe registers
 * them with their buttons on enable and unregisters them on disable, and a flag records which
 * state holds. A tap arrives in OnNotify, which asks the buttons through IsFired whether the
 * notice is theirs. The labels take no part in this; they read and write text meshes on request.
 * Buttons have to be replaced through the setters, because these move the registration along with
 * them.
 */
#include "framework/meta/agegates/LegacyAgeGateControls.h"

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/text/TextMesh.h"
#include "framework/flow_ui/buttons/UIButton.h"

namespace Tamsel::AgeGates::Legacy::UI {

using Tamsel::UI::UIButton;

// ----- Keypad -----

void LegacyAgeGateKeypad::DescribeFields(Engine::FieldTable<LegacyAgeGateKeypad>& f) {
    f.Field("_uiButtons", &LegacyAgeGateKeypad::_uiButtons);
}

void LegacyAgeGateKeypad::Observe(bool observe) {
    // A repeated call does nothing, so SetButtons on an active keypad followed by OnEnable
    // registers with each button once rather than twice.
    if (observe == _observing) return;
    for (const Engine::Ref<UIButton>& ref : _uiButtons) {
        UIButton* button = ref.get();
        if (button == nullptr) continue;
        if (observe)
            button->RegisterObserver(this);
        else
            button->UnregisterObserver(this);
    }
    _observing = observe;
}

void LegacyAgeGateKeypad::SetButtons(const std::vector<UIButton*>& buttons) {
    // The state is saved first because Observe(false) clears the flag.
    const bool observing = _observing;
    // This has to come before the list is cleared: Observe walks _uiButtons, so after the clear
    // the old buttons would still hold this keypad as their observer.
    Observe(false);
    _uiButtons.clear();
    // Null pointers are stored too, so the positions match the caller's list and PressButton keeps
    // its numbering.
    for (UIButton* button : buttons) _uiButtons.emplace_back(button);
    // An inactive keypad that was not observing waits for OnEnable to register.
    if (observing || isActiveAndEnabled()) Observe(true);
}

void LegacyAgeGateKeypad::OnEnable() { Observe(true); }
void LegacyAgeGateKeypad::OnDisable() { Observe(false); }

void LegacyAgeGateKeypad::OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) {
    SubjectObserver::OnNotify(subject, args);
    for (const Engine::Ref<UIButton>& ref : _uiButtons) {
        UIButton* button = ref.get();
        // The first button that recognises the notice wins. A button with UIButtonID 7 reports "7"
        // and an empty second string. The return right after the event also matters when a handler
        // calls SetButtons: the loop does not continue over a list that has changed.
        if (button != nullptr && button->IsFired(subject, args)) {
            ButtonReleased.Invoke(std::to_string(button->UIButtonID), std::string());
            return;
        }
    }
}

void LegacyAgeGateKeypad::SetInteractable(bool interactable) {
    _isInteractable = interactable;
    for (const Engine::Ref<UIButton>& ref : _uiButtons)
        if (UIButton* button = ref.get()) button->SetEnabled(interactable);
}

void LegacyAgeGateKeypad::PressButton(int index) {
    // With three buttons, 0 to 2 are accepted, while -1 and 3 do nothing.
    if (index < 0 || index >= static_cast<int>(_uiButtons.size())) return;
    UIButton* button = _uiButtons[static_cast<std::size_t>(index)].get();
    if (button == nullptr) return;
    // A button that refuses the press gets neither the up nor the fire, so this path follows the
    // button's own decision as to whether it can be tapped.
    if (!button->OnButtonDown()) return;
    button->OnButtonUp();
    button->OnButtonFire();
}

// ----- Labels -----

void LegacyAgeGateLabels::DescribeFields(Engine::FieldTable<LegacyAgeGateLabels>& f) {
    f.Field("_challengePromptText", &LegacyAgeGateLabels::_challengePromptText);
    f.Field("_titleText", &LegacyAgeGateLabels::_titleText);
    f.Field("_userInputText", &LegacyAgeGateLabels::_userInputText);
    f.Field("_detailedMessage", &LegacyAgeGateLabels::_detailedMessage);
}

void LegacyAgeGateLabels::SetTexts(Engine::TextMesh* challengePrompt, Engine::TextMesh* title,
                                   Engine::TextMesh* userInput, Engine::TextMesh* detailedMessage) {
    _challengePromptText = Engine::Ref<Engine::TextMesh>(challengePrompt);
    _titleText = Engine::Ref<Engine::TextMesh>(title);
    _userInputText = Engine::Ref<Engine::TextMesh>(userInput);
    _detailedMessage = Engine::Ref<Engine::TextMesh>(detailedMessage);
}

// A text that is not set reads as empty, so a caller cannot tell it from a label whose text is
// empty.
std::string LegacyAgeGateLabels::Read(const Engine::Ref<Engine::TextMesh>& text) {
    const Engine::TextMesh* mesh = text.get();
    return mesh != nullptr ? mesh->text() : std::string();
}

void LegacyAgeGateLabels::Write(const Engine::Ref<Engine::TextMesh>& text, std::string_view value) {
    Engine::TextMesh* mesh = text.get();
    if (mesh == nullptr) return;
    mesh->setText(std::string(value));
    // Visibility follows the content: writing "5" shows the label's object, writing an empty
    // string hides it. Clearing the user input therefore hides that label until the next non-empty
    // value.
    mesh->gameObject()->SetActive(!value.empty());
}

// ----- View UI -----

void LegacyAgeGateViewUi::DescribeFields(Engine::FieldTable<LegacyAgeGateViewUi>& f) {
    f.Field("_closeButton", &LegacyAgeGateViewUi::_closeButton);
    f.Field("_fullScreenCloseButton", &LegacyAgeGateViewUi::_fullScreenCloseButton);
    f.Field("_leavingAppDisclaimerText", &LegacyAgeGateViewUi::_leavingAppDisclaimerText);
    f.Field("_titleText", &LegacyAgeGateViewUi::_titleText);
    f.Field("_challengeMessage", &LegacyAgeGateViewUi::_challengeMessage);
    // Of the five state flags only this one is a described field; the four show flags start from
    // their defaults in the header.
    f.Field("_fullScreenCloseButtonEnabled", &LegacyAgeGateViewUi::_fullScreenCloseButtonEnabled);
}

UIButton* LegacyAgeGateViewUi::CloseButton() const { return _closeButton.get(); }
UIButton* LegacyAgeGateViewUi::FullScreenCloseButton() const { return _fullScreenCloseButton.get(); }

void LegacyAgeGateViewUi::SetCloseButtons(UIButton* closeButton, UIButton* fullScreenCloseButton) {
    const bool observing = _observing;
    // As in the keypad, the old buttons have to be released while the members still point to them.
    Observe(false);
    _closeButton = Engine::Ref<UIButton>(closeButton);
    _fullScreenCloseButton = Engine::Ref<UIButton>(fullScreenCloseButton);
    if (observing || isActiveAndEnabled()) Observe(true);
}

void LegacyAgeGateViewUi::SetObjects(Engine::GameObject* leavingAppDisclaimer, Engine::GameObject* title,
                                     Engine::GameObject* challengeMessage) {
    _leavingAppDisclaimerText = Engine::Ref<Engine::GameObject>(leavingAppDisclaimer);
    _titleText = Engine::Ref<Engine::GameObject>(title);
    _challengeMessage = Engine::Ref<Engine::GameObject>(challengeMessage);
}

void LegacyAgeGateViewUi::Observe(bool observe) {
    if (observe == _observing) return;
    for (const Engine::Ref<UIButton>* ref : {&_closeButton, &_fullScreenCloseButton}) {
        UIButton* button = ref->get();
        if (button == nullptr) continue;
        if (observe)
            button->RegisterObserver(this);
        else
            button->UnregisterObserver(this);
    }
    // The flag changes even when both buttons are missing, so it records the wanted state and not
    // a number of registrations.
    _observing = observe;
}

void LegacyAgeGateViewUi::OnEnable() { Observe(true); }
void LegacyAgeGateViewUi::OnDisable() { Observe(false); }

void LegacyAgeGateViewUi::OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) {
    Observer::OnNotify(subject, args);
    const UIButton* close = _closeButton.get();
    const UIButton* fullScreen = _fullScreenCloseButton.get();
    // Both buttons lead to one call, so a notice that both recognise still asks for a single
    // close.
    if ((close != nullptr && close->IsFired(subject, args)) ||
        (fullScreen != nullptr && fullScreen->IsFired(subject, args)))
        OnCloseButtonReleased();
}

void LegacyAgeGateViewUi::OnCloseButtonReleased() {
    if (CloseButtonAction) CloseButtonAction();
}

namespace {

// An unset object is skipped. AgeGateView::Awake relies on this, as it passes null for the title
// and the challenge message.
void Show(const Engine::Ref<Engine::GameObject>& object, bool show) {
    if (Engine::GameObject* o = object.get()) o->SetActive(show);
}

}  // namespace

void LegacyAgeGateViewUi::SetShowChallengeMessage(bool show) {
    // The wish is recorded even when there is no object to show or hide.
    _showChallengeMessage = show;
    Show(_challengeMessage, show);
}

void LegacyAgeGateViewUi::SetShowCloseButton(bool show) {
    _showCloseButton = show;
    // This switches the button's whole game object, so its picture disappears along with its
    // input.
    if (UIButton* button = _closeButton.get()) button->gameObject()->SetActive(show);
}

void LegacyAgeGateViewUi::SetShowTitle(bool show) {
    _showTitle = show;
    Show(_titleText, show);
}

void LegacyAgeGateViewUi::SetShowLeavingAppDisclaimer(bool show) {
    _showLeavingAppDisclaimer = show;
    Show(_leavingAppDisclaimerText, show);
}

void LegacyAgeGateViewUi::SetFullScreenCloseButtonEnabled(bool enabled) {
    _fullScreenCloseButtonEnabled = enabled;
    // Here only the button component is switched and its game object stays active, in contrast to
    // SetShowCloseButton.
    if (UIButton* button = _fullScreenCloseButton.get()) button->setEnabled(enabled);
}

}  // namespace Tamsel::AgeGates::Legacy::UI
