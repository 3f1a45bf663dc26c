/*
 * Works the widgets of the gate screen: it switches groups of objects on and off to form the
 * layout a challenge asks for, wraps the keypad buttons for the challenges, and plays the failure
 * feedback. Widget references are bound through the field table or the setters and are checked for
 * null before use, so a screen may leave some out. The layout methods write straight to the same
 * shared objects and keep no record of the current layout, so where two of them touch one object
 * the later call wins. Releases of the three close buttons, hooked up while the component is
 * enabled, end in the single CloseButtonAction callback.
 */
#include "framework/meta/agegates/AgeGateViewUi.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/RectTransform.h"
#include "framework/audio/AudioManager.h"
#include "framework/meta/agegates/AgeGateKeypad.h"
#include "framework/meta/agegates/AgeGateLabels.h"
#include "framework/meta/agegates/ChallengePromptDebugUI.h"
#include "framework/meta/agegates/ExitGateGraphics.h"
#include "framework/meta/ui/buttons/TUIButton.h"
#include "framework/meta/ui/controls/TUIWrappers.h"
#include "framework/meta/ui/graphics/TUIImage.h"
#include "framework/meta/ui/texts/TUIText.h"

namespace Tamsel::AgeGates {

/// A keypad button as the challenges write it.
class AgeGateViewUi::ButtonSlot final : public IAgeGateChallengeButton {
public:
    explicit ButtonSlot(UI::TUIButton* button) : m_Button(button) {}

    UI::TUIButton* Button() const { return m_Button.get(); }

    // A missing button counts as inactive, and so does one whose keypad group has been hidden by a
    // layout method.
    bool IsActiveInHierarchy() const override {
        return m_Button.get() != nullptr && m_Button.get()->gameObject()->activeInHierarchy();
    }
    // Does nothing when the button is missing or has no label.
    void SetText(std::string_view text) override {
        if (UI::TUIButton* button = m_Button.get())
            if (UI::TUIText* label = button->Text()) label->SetValue(std::string(text));
    }
    // The target graphic must be a TUIImage; any other graphic, or none, leaves the button
    // untouched.
    void SetPicture(std::string_view resourcePath, const Engine::Color& tint) override {
        UI::TUIButton* button = m_Button.get();
        auto* image = button != nullptr ? dynamic_cast<UI::TUIImage*>(button->targetGraphic()) : nullptr;
        if (image == nullptr) return;
        if (std::shared_ptr<Engine::Texture2D> texture = Engine::Resources::Load<Engine::Texture2D>(resourcePath))
            image->SetTexture(texture);
        // Applied even when the texture was not found, so the button then keeps its old picture
        // under the new tint.
        image->setColor(tint);
    }
    bool HasShirtGraphic() const override { return Shirt() != nullptr; }
    // Returns the last segment of the path as the name of the picture now shown: "shirts/red"
    // gives "red", and a path without a slash comes back whole. An empty string means nothing
    // changed, because the button has no shirt graphic or the texture did not load.
    std::string SetShirtPicture(std::string_view resourcePath) override {
        ExitGateShirtGraphic* shirt = Shirt();
        std::shared_ptr<Engine::Texture2D> texture = Engine::Resources::Load<Engine::Texture2D>(resourcePath);
        if (shirt == nullptr || !texture) return {};
        shirt->SetSprite(texture);
        const std::size_t slash = resourcePath.find_last_of('/');
        return std::string(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1));
    }
    void SetShirtAlpha(float alpha) override {
        if (ExitGateShirtGraphic* shirt = Shirt()) shirt->SetAlpha(alpha);
    }

private:
    // Looked up on each call instead of being cached, so callers must handle null every time.
    ExitGateShirtGraphic* Shirt() const {
        UI::TUIButton* button = m_Button.get();
        return button != nullptr ? button->GetComponent<ExitGateShirtGraphic>() : nullptr;
    }

    // May be null, since a slot is made for an empty keypad entry too.
    Engine::Ref<UI::TUIButton> m_Button;
};

// The constructor and destructor are defined here, after ButtonSlot is complete, so that the slots
// held in _slots can be destroyed.
AgeGateViewUi::AgeGateViewUi() = default;
AgeGateViewUi::~AgeGateViewUi() = default;

// Registers the widget references and display flags under string keys equal to the member names.
// The keys are separate text, so renaming a member does not rename its key. Runtime state, such as
// the close callback, the tween and the button slots, is left out.
void AgeGateViewUi::DescribeFields(Engine::FieldTable<AgeGateViewUi>& f) {
    f.Field("_closeButton", &AgeGateViewUi::_closeButton);
    f.Field("_fullScreenCloseButton", &AgeGateViewUi::_fullScreenCloseButton);
    f.Field("_exitGateBackButton", &AgeGateViewUi::_exitGateBackButton);
    f.Field("_dropDownConfirmButton", &AgeGateViewUi::_dropDownConfirmButton);
    f.Field("_closeButtonGraphic", &AgeGateViewUi::_closeButtonGraphic);
    f.Field("_leavingAppDisclaimerText", &AgeGateViewUi::_leavingAppDisclaimerText);
    f.Field("_showLeavingAppDisclaimer", &AgeGateViewUi::_showLeavingAppDisclaimer);
    f.Field("_showCloseButton", &AgeGateViewUi::_showCloseButton);
    f.Field("_showChallengeMessage", &AgeGateViewUi::_showChallengeMessage);
    f.Field("_showTitle", &AgeGateViewUi::_showTitle);
    f.Field("_fullScreenCloseButtonEnabled", &AgeGateViewUi::_fullScreenCloseButtonEnabled);
    f.Field("_challengeMessage", &AgeGateViewUi::_challengeMessage);
    f.Field("_titleText", &AgeGateViewUi::_titleText);
    f.Field("_challengePromptText", &AgeGateViewUi::_challengePromptText);
    f.Field("_userInputField", &AgeGateViewUi::_userInputField);
    f.Field("_keypadNumbers", &AgeGateViewUi::_keypadNumbers);
    f.Field("_inputLayout", &AgeGateViewUi::_inputLayout);
    f.Field("_detailedMessage", &AgeGateViewUi::_detailedMessage);
    f.Field("_titleLayoutElement", &AgeGateViewUi::_titleLayoutElement);
    f.Field("_keypadShapes", &AgeGateViewUi::_keypadShapes);
    f.Field("_keypadTShirt", &AgeGateViewUi::_keypadTShirt);
    f.Field("_exitGateContent", &AgeGateViewUi::_exitGateContent);
    f.Field("_exitGateESRBLogo", &AgeGateViewUi::_exitGateESRBLogo);
    f.Field("_topSectionBackground", &AgeGateViewUi::_topSectionBackground);
    f.Field("_appImage", &AgeGateViewUi::_appImage);
    f.Field("_titleBackground", &AgeGateViewUi::_titleBackground);
    f.Field("_exitGateAppImage", &AgeGateViewUi::_exitGateAppImage);
    f.Field("_backgroundGrayscaleImage", &AgeGateViewUi::_backgroundGrayscaleImage);
    f.Field("_keypadBackground", &AgeGateViewUi::_keypadBackground);
    f.Field("_background", &AgeGateViewUi::_background);
    f.Field("_keypad", &AgeGateViewUi::_keypad);
    f.Field("_labels", &AgeGateViewUi::_labels);
    f.Field("_debugPromptText", &AgeGateViewUi::_debugPromptText);
    f.Field("_ageGateFailShakeTransform", &AgeGateViewUi::_ageGateFailShakeTransform);
    f.Field("_exitGateTitleText", &AgeGateViewUi::_exitGateTitleText);
    f.Field("_exitGateFailSFX", &AgeGateViewUi::_exitGateFailSFX);
    f.Field("_dropdown", &AgeGateViewUi::_dropdown);
}

// Null-tolerant switch for references to game objects. References to components, such as the
// buttons, need their own null check and then go through gameObject().
void AgeGateViewUi::SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.get()) o->SetActive(active);
}

// Pairs with OnDisable, which has to remove the same object and method pair from the same three
// buttons. Replace a button through SetCloseButtons so that this pairing holds.
void AgeGateViewUi::OnEnable() {
    for (const auto* button : {&_closeButton, &_exitGateBackButton, &_fullScreenCloseButton})
        if (UI::TUIButton* b = button->get()) b->Released.Add({this, &AgeGateViewUi::OnCloseReleased});
}

void AgeGateViewUi::OnDisable() {
    for (const auto* button : {&_closeButton, &_exitGateBackButton, &_fullScreenCloseButton})
        if (UI::TUIButton* b = button->get()) b->Released.Remove({this, &AgeGateViewUi::OnCloseReleased});
    // Stops a running shake so that it does not go on moving the transform while the component is
    // disabled.
    _punchTween.Kill();
}

// Swaps the close buttons at any time; null is accepted for each.
void AgeGateViewUi::SetCloseButtons(UI::TUIButton* closeButton, UI::TUIButton* fullScreenCloseButton,
                                    UI::TUIButton* exitGateBackButton) {
    const bool subscribed = isActiveAndEnabled();
    // Must come before the references change: OnDisable finds the buttons through them, and the
    // old ones would otherwise keep calling this object. It also ends a fail shake in progress.
    // When the component is not enabled, the next OnEnable subscribes the new buttons.
    if (subscribed) OnDisable();
    _closeButton = Engine::Ref<UI::TUIButton>(closeButton);
    _fullScreenCloseButton = Engine::Ref<UI::TUIButton>(fullScreenCloseButton);
    _exitGateBackButton = Engine::Ref<UI::TUIButton>(exitGateBackButton);
    if (subscribed) OnEnable();
}

void AgeGateViewUi::SetFailFeedback(Engine::Transform* shakeTransform, std::shared_ptr<Engine::AudioClip> sound) {
    _ageGateFailShakeTransform = Engine::Ref<Engine::Transform>(shakeTransform);
    _exitGateFailSFX = std::move(sound);
}

// The button argument is ignored, so the listener cannot tell which of the three was released.
// With no action set, the release is dropped.
void AgeGateViewUi::OnCloseReleased(UI::Interfaces::ITUIButton*) {
    if (CloseButtonAction) CloseButtonAction();
}

// Enables or disables the button component only; its game object stays as it is, unlike in
// SetShowCloseButton.
void AgeGateViewUi::SetFullScreenCloseButtonEnabled(bool enabled) {
    _fullScreenCloseButtonEnabled = enabled;
    if (UI::TUIButton* button = _fullScreenCloseButton.get()) button->setEnabled(enabled);
}

void AgeGateViewUi::SetShowChallengeMessage(bool show) {
    _showChallengeMessage = show;
    SetActive(_challengeMessage, show);
}

void AgeGateViewUi::SetShowCloseButton(bool show) {
    _showCloseButton = show;
    if (UI::TUIButton* button = _closeButton.get()) button->gameObject()->SetActive(show);
}

// Switches the parent of the text, so whatever else sits under that parent appears and disappears
// with it. A text without a parent is left alone, though the flag is still recorded.
void AgeGateViewUi::SetShowLeavingAppDisclaimer(bool show) {
    _showLeavingAppDisclaimer = show;
    if (UI::TUIText* text = _leavingAppDisclaimerText.get())
        if (Engine::Transform* parent = text->transform()->parent()) parent->gameObject()->SetActive(show);
}

void AgeGateViewUi::SetShowTitle(bool show) {
    _showTitle = show;
    SetActive(_titleText, show);
}

void AgeGateViewUi::SetShowExitGateESRBLogo(bool visible) { SetActive(_exitGateESRBLogo, visible); }

// The detailed message and the title layout element replace each other: exactly one is switched
// on. Both must exist, otherwise neither changes, so the title is not hidden with nothing in its
// place.
void AgeGateViewUi::SetDetailedMessageActive(bool active) {
    if (_detailedMessage.get() == nullptr || _titleLayoutElement.get() == nullptr) return;
    SetActive(_detailedMessage, active);
    SetActive(_titleLayoutElement, !active);
}

// Covers the controls of several challenge types at once, so true shows the number keypad, the
// shapes and the dropdown together. Callers then narrow that down, as SetDropdownLayout does.
// _inputLayout is not part of the set.
void AgeGateViewUi::SetInteractiveUIElementsActive(bool active) {
    SetActive(_challengePromptText, active);
    SetActive(_userInputField, active);
    SetActive(_keypadNumbers, active);
    if (AgeGateKeypad* keypad = _keypad.get()) keypad->gameObject()->SetActive(active);
    SetActive(_keypadShapes, active);
    if (UI::TUIDropdown* dropdown = _dropdown.get()) dropdown->gameObject()->SetActive(active);
    if (UI::TUIButton* confirm = _dropDownConfirmButton.get()) confirm->gameObject()->SetActive(active);
}

// The returned pointers are owned by _slots and die at the next call, so do not keep them across
// calls. They follow the order of the keypad's buttons, and the result is empty without a keypad.
std::vector<IAgeGateChallengeButton*> AgeGateViewUi::KeypadButtons() {
    _slots.clear();
    std::vector<IAgeGateChallengeButton*> buttons;
    if (AgeGateKeypad* keypad = _keypad.get())
        for (const auto& button : keypad->Buttons()) {
            // Each slot is its own heap object, so pointers already handed out stay valid while
            // _slots grows. An empty entry still gets a slot, which keeps indexes in step with the
            // keypad.
            _slots.push_back(std::make_unique<ButtonSlot>(button.get()));
            buttons.push_back(_slots.back().get());
        }
    return buttons;
}

Engine::Transform* AgeGateViewUi::LayerRoot() { return transform(); }

// Shows the shapes in place of the prompt, input field and number keypad; false reverses each
// switch. Only the image component of the top section is toggled, so its game object and children
// stay active.
void AgeGateViewUi::SetShapeLayout(bool active) {
    SetActive(_challengePromptText, !active);
    SetActive(_userInputField, !active);
    SetActive(_keypadNumbers, !active);
    SetActive(_inputLayout, !active);
    SetActive(_keypadShapes, active);
    if (UI::TUIImage* top = _topSectionBackground.get()) top->setEnabled(!active);
}

// Without a target or an image nothing changes, so a missing picture does not bring up an empty
// image. The texture is set before the object is activated, so an older picture is not shown
// first.
void AgeGateViewUi::ShowAppImage(const Engine::Ref<UI::TUIImage>& target,
                                 const std::shared_ptr<Engine::Texture2D>& image) {
    UI::TUIImage* app = target.get();
    if (app == nullptr || !image) return;
    app->SetTexture(image);
    app->gameObject()->SetActive(true);
}

// Starts from the plain shape layout and adjusts it for an app picture. The mask is not used.
void AgeGateViewUi::SetShapeImageLayout(const std::shared_ptr<Engine::Texture2D>& image,
                                        const std::shared_ptr<Engine::Texture2D>& /*mask*/) {
    SetShapeLayout(true);
    if (UI::TUIImage* title = _titleBackground.get()) title->setEnabled(false);
    ShowAppImage(_appImage, image);
    if (UI::TUIImage* top = _topSectionBackground.get()) top->setEnabled(false);
    if (UI::TUIImage* keypad = _keypadBackground.get()) keypad->setEnabled(true);
    SetShowLeavingAppDisclaimer(true);
    // The position is assigned, not added to, so applying the layout again does not shift the
    // graphic further.
    if (Engine::RectTransform* graphic = _closeButtonGraphic.get()) graphic->setAnchoredPosition({-25.0f, -25.0f});
}

// The exit content and shirt keypad take the place of the normal input, the grey background and
// the close button. The close button's object is switched directly and _showCloseButton keeps its
// value, so the flag does not tell whether the button is visible after this call.
void AgeGateViewUi::SetExitLayout(bool active) {
    if (UI::TUIImage* grey = _backgroundGrayscaleImage.get()) grey->gameObject()->SetActive(!active);
    if (UI::TUIButton* close = _closeButton.get()) close->gameObject()->SetActive(!active);
    SetActive(_challengePromptText, !active);
    SetActive(_userInputField, !active);
    SetActive(_keypadNumbers, !active);
    SetActive(_inputLayout, !active);
    if (UI::TUIImage* top = _topSectionBackground.get()) top->setEnabled(!active);
    SetActive(_keypadTShirt, active);
    SetActive(_exitGateContent, active);
}

// Counterpart of SetShapeImageLayout for the exit gate: it fills the exit gate's own image and
// hides the disclaimer that the shape version shows. The mask is not used.
void AgeGateViewUi::SetExitImageLayout(const std::shared_ptr<Engine::Texture2D>& image,
                                       const std::shared_ptr<Engine::Texture2D>& /*mask*/) {
    SetExitLayout(true);
    if (UI::TUIImage* title = _titleBackground.get()) title->setEnabled(false);
    ShowAppImage(_exitGateAppImage, image);
    if (UI::TUIImage* top = _topSectionBackground.get()) top->setEnabled(false);
    SetShowLeavingAppDisclaimer(false);
}

// Leaves the prompt and the top section as they are, unlike SetShapeLayout, so coming from another
// layout these may need SetPromptVisible or a further layout call.
void AgeGateViewUi::SetNumberLayout(bool active) {
    SetActive(_userInputField, active);
    SetActive(_keypadNumbers, active);
    SetActive(_inputLayout, active);
    SetActive(_keypadShapes, !active);
}

void AgeGateViewUi::SetDropdownLayout(bool active) {
    // Has to run first, because it also switches the dropdown and its confirm button. With active
    // true it hides all the controls and the last two lines bring those two back; in the reverse
    // order they would end up hidden.
    SetInteractiveUIElementsActive(!active);
    SetShowLeavingAppDisclaimer(!active);
    if (UI::TUIDropdown* dropdown = _dropdown.get()) dropdown->gameObject()->SetActive(active);
    if (UI::TUIButton* confirm = _dropDownConfirmButton.get()) confirm->gameObject()->SetActive(active);
}

void AgeGateViewUi::SetPromptVisible(bool visible) { SetActive(_challengePromptText, visible); }

// Changes only the vertical anchors; the horizontal ones keep their values. Both numbers are
// written as given, with no clamping or check that minY is below maxY.
void AgeGateViewUi::StretchBackground(float minY, float maxY) {
    if (Engine::RectTransform* background = _background.get()) {
        background->anchorMin.y = minY;
        background->anchorMax.y = maxY;
    }
}

void AgeGateViewUi::AddDropdownOptions(const std::vector<std::string>& options) {
    if (UI::TUIDropdown* dropdown = _dropdown.get()) dropdown->AddOptions(options);
}

// The index is passed on without a range check here.
void AgeGateViewUi::SelectDropdownOption(int index) {
    if (UI::TUIDropdown* dropdown = _dropdown.get()) dropdown->setValue(index);
}

// Fills in the four parts before activating the title, so it does not appear with its previous
// text.
void AgeGateViewUi::SetExitTitle(std::string_view firstPart, std::string_view appName, std::string_view middlePart,
                                 std::string_view endPart) {
    if (ExitGateTitleText* title = _exitGateTitleText.get()) {
        title->SetText(firstPart, appName, middlePart, endPart);
        title->gameObject()->SetActive(true);
    }
}

// The shake and the sound are independent: either one still happens when the other's object is
// missing.
void AgeGateViewUi::DoFailFeedback() {
    if (Engine::Transform* shake = _ageGateFailShakeTransform.get()) {
        // A second failure during a shake must end the first one, or two tweens would write the
        // same position at once.
        _punchTween.Kill();
        // Punches 30 units along x for 0.7 seconds, with a vibrato of 10 and an elasticity of 0.3;
        // y and z get no punch.
        _punchTween = Engine::Tweening::DOPunchPosition(shake, {30.0f, 0.0f, 0.0f}, 0.7f, 10, 0.3f);
    }
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlaySFX(_exitGateFailSFX);
}

}  // namespace Tamsel::AgeGates
