/*
 * Turns digits released on a keypad into a lit check mark, an attempt and a saved pass. Key
 * releases grow UserInput; once the challenge accepts that input, the delay timer or a full input
 * lights the validate button, whose release hands the digits to AttemptChallenge. Clear, and a
 * Backspace that empties the input, stop the timer and put the first look back. That look has to
 * be captured before the lit one is applied, because restoring copies the captured values onto the
 * button.
 */
#include "framework/meta/agegates/MixedAudienceAgeGate.h"

#include <charconv>

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Sprite.h"
#include "engine/ui/SpriteAssets.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/timing/AutoTimer.h"
#include "framework/meta/agegates/AgeGateConfiguration.h"
#include "framework/meta/agegates/AgeGateKeypad.h"
#include "framework/meta/agegates/UserInfo.h"
#include "framework/meta/ui/buttons/TUIButton.h"
#include "framework/meta/ui/graphics/TUIImage.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::AgeGates {

MixedAudienceAgeGate::MixedAudienceAgeGate() { SetChallengeType(AgeGateChallengeType::Age); }
// Defaulted here rather than in the header because destroying the unique_ptr needs the complete
// AutoTimer type, which this file includes.
MixedAudienceAgeGate::~MixedAudienceAgeGate() = default;

void MixedAudienceAgeGate::DescribeFields(Engine::FieldTable<MixedAudienceAgeGate>& f) {
    f.Field("_clearButton", &MixedAudienceAgeGate::_clearButton);
    f.Field("_validateButton", &MixedAudienceAgeGate::_validateButton);
    f.Field("_validateButtonImage", &MixedAudienceAgeGate::_validateButtonImage);
    f.Field("_validatedCheckmarkSpriteUnpressed", &MixedAudienceAgeGate::_validatedCheckmarkSpriteUnpressed);
    f.Field("_validatedCheckmarkSpritePressed", &MixedAudienceAgeGate::_validatedCheckmarkSpritePressed);
    f.Field("_validatedCheckmarkSpritePressedColor", &MixedAudienceAgeGate::_validatedCheckmarkSpritePressedColor);
}

void MixedAudienceAgeGate::Awake() {
    AgeGate::Awake();
    CaptureInitialLook();
    // The delay is read once, so a configuration changed after Awake does not reach the timer.
    // Without a configuration it is zero.
    const float delay = Configuration ? Configuration->AgeEnteredDelay : 0.0f;
    _validAgeTimer = std::make_unique<Timing::AutoTimer>(delay);
    _validAgeTimer->Completed().Add({this, &MixedAudienceAgeGate::OnValidAgeTimerCompleted});
    _hasSucceededGate = false;
}

void MixedAudienceAgeGate::OnDestroy() {
    AgeGate::OnDestroy();
    if (_validAgeTimer) {
        // The handler is detached before the timer is disposed, so a late completion cannot call
        // into an object that is being destroyed.
        _validAgeTimer->Completed().Remove({this, &MixedAudienceAgeGate::OnValidAgeTimerCompleted});
        _validAgeTimer->Dispose();
        _validAgeTimer.reset();
    }
    // Logged on each destruction, also when no age was entered. The result is "True" only for an
    // age above the adulthood age, so a younger player who passed is logged as "False".
    Analytics::TamselTelemetry::LogEvent("AgeGate.UserType",
                                         Analytics::EventParameters{{"result", _hasSucceededGate ? "True" : "False"}});
}

void MixedAudienceAgeGate::SetButtons(UI::TUIButton* clearButton, UI::TUIButton* validateButton,
                                      UI::TUIImage* validateButtonImage) {
    const bool enabled = isActiveAndEnabled();
    // An enabled gate must let go of the old buttons while the references still point at them;
    // afterwards the handlers could no longer be removed. The same condition guards the
    // registration below, which keeps Add and Remove paired.
    if (enabled) UnregisterDelegates();
    _clearButton = Engine::Ref<UI::TUIButton>(clearButton);
    _validateButton = Engine::Ref<UI::TUIButton>(validateButton);
    _validateButtonImage = Engine::Ref<UI::TUIImage>(validateButtonImage);
    // Clearing the flag makes the capture read the new button and image instead of keeping the
    // look of the replaced ones.
    _lookCaptured = false;
    CaptureInitialLook();
    if (enabled) RegisterDelegates();
}

// Only stores the look. It shows at the next SetValidateButtonActive; a check mark that is already
// lit keeps its present pictures.
void MixedAudienceAgeGate::SetValidatedLook(std::shared_ptr<Engine::Sprite> unpressed,
                                            std::shared_ptr<Engine::Sprite> pressed, Engine::Color color) {
    _validatedCheckmarkSpriteUnpressed = std::move(unpressed);
    _validatedCheckmarkSpritePressed = std::move(pressed);
    _validatedCheckmarkSpritePressedColor = color;
}

void MixedAudienceAgeGate::CaptureInitialLook() {
    UI::TUIButton* button = _validateButton.get();
    UI::TUIImage* image = _validateButtonImage.get();
    // Captures once per pair of button and image, since a second capture while the check mark is
    // lit would record the lit look as the original. If either is null the flag stays false and a
    // later call can still capture.
    if (button == nullptr || image == nullptr || _lookCaptured) return;
    _checkmarkSpriteUnpressed = image->sprite();
    _checkmarkSpritePressed = button->spriteState().pressedSprite;
    _checkmarkSpriteUnPressedColor = image->color();
    _lookCaptured = true;
}

void MixedAudienceAgeGate::SetValidateButtonActive() {
    UI::TUIButton* button = _validateButton.get();
    UI::TUIImage* image = _validateButtonImage.get();
    if (button == nullptr || image == nullptr) return;
    // The sprite state is copied, changed and written back, so the pictures of the button's other
    // states are kept.
    Engine::SpriteState state = button->spriteState();
    state.pressedSprite = _validatedCheckmarkSpritePressed;
    button->setSpriteState(state);
    image->setSprite(_validatedCheckmarkSpriteUnpressed);
    image->setColor(_validatedCheckmarkSpritePressedColor);
    _validLook = true;
}

void MixedAudienceAgeGate::RestoreInitialLook() {
    UI::TUIButton* button = _validateButton.get();
    UI::TUIImage* image = _validateButtonImage.get();
    if (button == nullptr || image == nullptr) return;
    Engine::SpriteState state = button->spriteState();
    state.pressedSprite = _checkmarkSpritePressed;
    button->setSpriteState(state);
    image->setSprite(_checkmarkSpriteUnpressed);
    image->setColor(_checkmarkSpriteUnPressedColor);
    _validLook = false;
}

void MixedAudienceAgeGate::RegisterDelegates() {
    AgeGate::RegisterDelegates();
    if (IAgeGateKeypad* keypad = Keypad())
        keypad->ButtonReleased.Add({this, &MixedAudienceAgeGate::OnKeypadButtonReleased});
    if (UI::TUIButton* clear = _clearButton.get())
        clear->Released.Add({this, &MixedAudienceAgeGate::OnClearButtonReleased});
    if (UI::TUIButton* validate = _validateButton.get())
        validate->Released.Add({this, &MixedAudienceAgeGate::OnValidateButtonReleased});
}

// Mirrors RegisterDelegates entry by entry; a handler added there needs its Remove here, or it
// would be added again at the next registration.
void MixedAudienceAgeGate::UnregisterDelegates() {
    AgeGate::UnregisterDelegates();
    if (IAgeGateKeypad* keypad = Keypad())
        keypad->ButtonReleased.Remove({this, &MixedAudienceAgeGate::OnKeypadButtonReleased});
    if (UI::TUIButton* clear = _clearButton.get())
        clear->Released.Remove({this, &MixedAudienceAgeGate::OnClearButtonReleased});
    if (UI::TUIButton* validate = _validateButton.get())
        validate->Released.Remove({this, &MixedAudienceAgeGate::OnValidateButtonReleased});
}

void MixedAudienceAgeGate::OnButtonReleased(std::string value, std::string) {
    // An empty value and any key after the third digit are ignored. With "12" typed, "0" gives
    // "120" and locks the keypad below.
    if (value.empty() || static_cast<int>(UserInput.size()) >= MaxDigits) return;
    UserInput += value;
    ShowInput();
    if (static_cast<int>(UserInput.size()) >= MaxDigits) LockKeypad();
}

void MixedAudienceAgeGate::OnKeypadButtonReleased(std::string, std::string) {
    if (!Challenge || !Challenge->IsValidResponse(UserInput)) return;
    // The wait restarts with each accepted input, so the delay counts from the last such key and
    // not from the first.
    if (_validAgeTimer) {
        _validAgeTimer->Stop();
        _validAgeTimer->Reset();
    }
    // No further digit can follow a full input, so there is nothing to wait for and the check mark
    // lights at once.
    if (static_cast<int>(UserInput.size()) >= MaxDigits) {
        SetValidateButtonActive();
    } else if (_validAgeTimer) {
        _validAgeTimer->Start();
    }
}

void MixedAudienceAgeGate::OnValidAgeTimerCompleted(Timing::ITimer&) { SetValidateButtonActive(); }

void MixedAudienceAgeGate::OnValidateButtonReleased(UI::Interfaces::ITUIButton*) {
    if (_validateButton.get() == nullptr || _validateButtonImage.get() == nullptr) return;
    AttemptChallenge(UserInput);
}

void MixedAudienceAgeGate::OnClearButtonReleased(UI::Interfaces::ITUIButton*) {
    ClearUserInput();
    // A timer left running would light the check mark over an empty input.
    if (_validAgeTimer) _validAgeTimer->Stop();
    RestoreInitialLook();
    UnlockKeypad();
}

void MixedAudienceAgeGate::Backspace() {
    AgeGate::Backspace();
    // Two digits or fewer leave room for another, so the lock set at the third digit is lifted.
    // The length is tested after the base has handled the key.
    if (static_cast<int>(UserInput.size()) <= MaxDigits - 1) UnlockKeypad();
    if (UserInput.empty()) {
        if (_validAgeTimer) _validAgeTimer->Stop();
        RestoreInitialLook();
    }
}

void MixedAudienceAgeGate::OnChallengeSucceeded() {
    // The age is read before the success message clears the input.
    int age = 0;
    const std::string typed = UserInput;
    const auto [stop, error] = std::from_chars(typed.data(), typed.data() + typed.size(), age);
    // The whole text must parse as a number, so an empty input is not adult. The comparison is
    // strict: with an adulthood age of 18, 18 gives false and 19 gives true.
    const bool adult = error == std::errc() && stop == typed.data() + typed.size() && age > GetUserInfo().AdulthoodAge;
    AgeGate::OnChallengeSucceeded();
    // The pass is saved for every accepted age, adult or not; only _hasSucceededGate tells the two
    // apart.
    if (!Saving::SaveManager::IsInstanceNull())
        Saving::SaveManager::Instance()->Save(PassedMixedAudienceAgeGate, 1, true);
    _hasSucceededGate = adult;
}

}  // namespace Tamsel::AgeGates
