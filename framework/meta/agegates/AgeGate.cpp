/*
 * Runs one question from creation to result. ActivateChallenge builds the challenge and
 * InitializeChallenge presents it; key presses, the OK button or the drop-down's confirm button
 * then lead to AttemptChallenge, whose response comes back through a callback. Each final or retry
 * response locks the keypad, stores a follow-up action and starts the wait timer, and only when
 * that timer completes is the result signalled or a new question asked. The view parts are
 * optional, so each use checks for them first.
 */
#include "framework/meta/agegates/AgeGate.h"

#include <cmath>
#include <utility>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/ui/Text.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/timing/AutoTimer.h"
#include "framework/meta/agegates/AccessCodeChallenge.h"
#include "framework/meta/agegates/AgeChallenges.h"
#include "framework/meta/agegates/AgeGateConfiguration.h"
#include "framework/meta/agegates/AgeGateEventSystemInitializer.h"
#include "framework/meta/agegates/AgeGateInitializer.h"
#include "framework/meta/agegates/AgeGateKeypad.h"
#include "framework/meta/agegates/AgeGateLabels.h"
#include "framework/meta/agegates/AgeGateUtilities.h"
#include "framework/meta/agegates/AgeGateViewUi.h"
#include "framework/meta/agegates/ChallengePromptDebugUI.h"
#include "framework/meta/agegates/NumberChallenges.h"
#include "framework/meta/agegates/PictureChallenges.h"
#include "framework/meta/agegates/UserInfo.h"
#include "framework/meta/ui/buttons/TUIButton.h"
#include "framework/meta/ui/controls/TUIWrappers.h"
#include "framework/meta/ui/texts/TUIText.h"

namespace Tamsel::AgeGates {

// The texts the gates and their questions show.
RALLUX_CONTENT_NAMES(Text, "AGEGATE_TRY", "AGEGATE_FAIL", "AGEGATE_VALID", "AGEGATE_LEAVING_APP", "AGEGATE_YOB",
                     "AGEGATE_DISABLE_ADS", "AGEGATE_AGE", "PARENTS_BIRTHDAYGATE_DOB", "AGEGATE_MULTIPLICATION",
                     "AGEGATE_NUMBERS", "AGEGATE_SHAPE_TITLE", "AGEGATE_SHAPE_TITLE_2");

namespace {

// Used when the user record holds no adulthood age of at least 1.
constexpr int kAdultAge = 18;

bool ApproximatelyEqual(float a, float b) {
    // The tolerance grows with the larger value but never drops below 1e-6, so comparing with -1
    // allows a difference of about one millionth.
    return std::fabs(a - b) <= 1e-6f * std::fmax(1.0f, std::fmax(std::fabs(a), std::fabs(b)));
}

/// A non-owning handle on a configuration an update handed over.
std::shared_ptr<AgeGateConfiguration> Handle(AgeGateConfiguration* configuration) {
    const std::shared_ptr<AgeGateConfiguration>& loaded = AgeGateInitializer::Configuration();
    // When the update is about the initializer's own configuration, sharing its pointer keeps that
    // object alive for as long as the gate holds it.
    if (loaded.get() == configuration) return loaded;
    // The aliasing constructor with an empty owner gives a pointer that is not null but owns
    // nothing and deletes nothing. Whoever sent the configuration must keep it alive while the
    // gate still refers to it.
    return std::shared_ptr<AgeGateConfiguration>(std::shared_ptr<void>(), configuration);
}

}  // namespace

AgeGate::AgeGate() = default;
AgeGate::~AgeGate() = default;

void AgeGate::DescribeFields(Engine::FieldTable<AgeGate>& f) {
    // The strings are separate from the member names, as this entry shows, so renaming a member
    // does not call for a new string.
    f.Field("EventSystemInitializer", &AgeGate::_eventSystemInitializer);
    f.Field("_challengeType", &AgeGate::_challengeType);
    f.Field("_messageDisplayDelayDuration", &AgeGate::_messageDisplayDelayDuration);
    f.Field("_saveBirthYear", &AgeGate::_saveBirthYear);
    f.Field("_showResultMessage", &AgeGate::_showResultMessage);
    f.Field("_ageGateViewUI", &AgeGate::_ageGateViewUI);
    f.Field("_dropdown", &AgeGate::_dropdown);
    f.Field("_dropdownConfirm", &AgeGate::_dropdownConfirm);
}

UserInfo& AgeGate::GetUserInfo() { return UserInfo::Shared(); }

AgeGateChallengeType AgeGate::GetChallengeType(std::string_view name) { return ChallengeTypeFromName(name); }

void AgeGate::Localize(AgeGateKeypad* keypad) {
    if (keypad == nullptr) return;
    const std::vector<Engine::Ref<UI::TUIText>>& digits = keypad->ButtonDigitTexts();
    // The position in the list is the digit: the label at index 3 gets "AGEGATE_DIGIT_3". The
    // keypad must therefore list its labels from 0 to 9; labels after the tenth are left alone and
    // empty slots are skipped.
    for (std::size_t i = 0; i < digits.size() && i < 10; ++i)
        if (UI::TUIText* text = digits[i].get()) text->SetLocalizationKey("AGEGATE_DIGIT_" + std::to_string(i));
}

// ----- Life cycle -----

void AgeGate::Awake() {
    // The zero duration is only a placeholder, because DisplayMessage sets the real delay before
    // each start.
    _waitTimer = std::make_unique<Timing::AutoTimer>(0.0f);
    _waitTimer->Completed().Add({this, &AgeGate::OnWaitTimerCompleted});
    // Must come before RegisterDelegates, which can only attach to a keypad that has been found.
    FindControls();
    AgeGateInitializer::ConfigurationUpdated().Add({this, &AgeGate::OnConfigurationUpdated});
    _subscribedToConfiguration = true;
    // The event reports later updates, so a configuration that is already loaded has to be fetched
    // here.
    Configuration = AgeGateInitializer::Configuration();
}

void AgeGate::FindControls() {
    _keypad = gameObject()->GetComponentInChildren<IAgeGateKeypad>(true);
    // The interface pointer alone cannot tell whether its component still exists. The Ref to the
    // same object is kept beside it, and Keypad() and Labels() hand out the raw pointer only while
    // that Ref resolves.
    _keypadComponent = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(_keypad));
    _labels = gameObject()->GetComponentInChildren<IAgeGateLabels>(true);
    _labelsComponent = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(_labels));
}

void AgeGate::OnEnable() { RegisterDelegates(); }
void AgeGate::OnDisable() { UnregisterDelegates(); }

void AgeGate::OnDestroy() {
    // A screen torn down with its scene may have lost its view UI first: its layout is gone with it.
    if (Challenge && (Challenge->UI() == nullptr || _ageGateViewUI.get() != nullptr)) Challenge->DisableUI();
    if (_waitTimer) {
        // The handler is removed before the timer goes away, so no completion can reach a gate
        // that is being destroyed.
        _waitTimer->Completed().Remove({this, &AgeGate::OnWaitTimerCompleted});
        _waitTimer->Dispose();
        _waitTimer.reset();
    }
    // The stored actions capture this gate and must not outlive it.
    _postWaitActions.clear();
    if (_subscribedToConfiguration)
        AgeGateInitializer::ConfigurationUpdated().Remove({this, &AgeGate::OnConfigurationUpdated});
    _subscribedToConfiguration = false;
}

void AgeGate::OnConfigurationUpdated(AgeGateConfiguration* configuration) {
    // A null update is ignored and the gate keeps its last configuration.
    if (configuration != nullptr) Configuration = Handle(configuration);
}

IAgeGateKeypad* AgeGate::Keypad() const { return _keypadComponent.get() != nullptr ? _keypad : nullptr; }
IAgeGateLabels* AgeGate::Labels() const { return _labelsComponent.get() != nullptr ? _labels : nullptr; }

void AgeGate::SetViewUi(AgeGateViewUi* viewUi) { _ageGateViewUI = Engine::Ref<AgeGateViewUi>(viewUi); }

void AgeGate::SetDropdown(UI::TUIDropdown* dropdown, UI::TUIButton* confirm) {
    const bool enabled = isActiveAndEnabled();
    // Handlers come off while the old confirm button is still known; after the swap there would be
    // no way to reach it. A disabled gate skips both steps and registers the new button in
    // OnEnable.
    if (enabled) UnregisterDelegates();
    _dropdown = Engine::Ref<UI::TUIDropdown>(dropdown);
    _dropdownConfirm = Engine::Ref<UI::TUIButton>(confirm);
    if (enabled) RegisterDelegates();
}

void AgeGate::RegisterDelegates() {
    if (IAgeGateKeypad* keypad = Keypad()) {
        keypad->ButtonReleased.Add({this, &AgeGate::OnButtonReleased});
        keypad->OkButtonReleased.Add({this, &AgeGate::OnOkButtonPressed});
        keypad->ResetInputButtonReleased.Add({this, &AgeGate::ClearUserInput});
    }
    // Both parts are needed, since the handler reads the selection from the drop-down.
    if (_dropdown.get() != nullptr && _dropdownConfirm.get() != nullptr)
        _dropdownConfirm->Released.Add({this, &AgeGate::OnDropdownConfirmPressed});
}

void AgeGate::UnregisterDelegates() {
    if (IAgeGateKeypad* keypad = Keypad()) {
        keypad->ButtonReleased.Remove({this, &AgeGate::OnButtonReleased});
        keypad->OkButtonReleased.Remove({this, &AgeGate::OnOkButtonPressed});
        keypad->ResetInputButtonReleased.Remove({this, &AgeGate::ClearUserInput});
    }
    // Asks only for the button, so the handler is removed even when the drop-down is already gone.
    if (_dropdownConfirm.get() != nullptr)
        _dropdownConfirm->Released.Remove({this, &AgeGate::OnDropdownConfirmPressed});
}

// ----- Challenges -----

void AgeGate::ActivateChallenge() {
    Challenge = CreateChallenge(_challengeType);
    // Comes before InitializeChallenge because DropdownChallenge fills its Title in EnableUI, and
    // the labels copy that title during initialization.
    if (Challenge) Challenge->EnableUI();
    if (AgeGateEventSystemInitializer* initializer = _eventSystemInitializer.get())
        initializer->Initialize(_challengeType);
    InitializeChallenge();
}

std::unique_ptr<AgeGateChallenge> AgeGate::CreateChallenge(AgeGateChallengeType type) {
    const AgeGateConfiguration* configuration = Configuration.get();
    const int minimum = configuration != nullptr ? configuration->MinimumAge : AgeGateChallenge::DefaultMinAge;
    const int maximum = configuration != nullptr ? configuration->MaximumAge : AgeGateChallenge::DefaultMaxAge;
    // Without a configuration the default images are used, just as the age limits above fall back
    // to the challenge's defaults.
    const std::vector<std::string> images =
        configuration != nullptr ? configuration->ExitGateImages : AgeGateConfiguration::Defaults::ExitGateImages();
    AgeGateViewUi* viewUi = _ageGateViewUI.get();
    const Flow::ParameterDictionary* parameters = ChallengeParameters.get();

    std::unique_ptr<AgeGateChallenge> challenge;
    switch (type) {
        // The mixed-audience gate's input rules (three digits, the validate
        // button, the adult check) fit only the age question.
        case AgeGateChallengeType::Age:
        case AgeGateChallengeType::CustomMixedAudienceGate: {
            auto age = std::make_unique<MixedAudienceChallenge>(viewUi);
            age->MaxAge = maximum;
            age->MinAge = minimum;
            challenge = std::move(age);
            break;
        }
        case AgeGateChallengeType::BirthYear: {
            auto year = std::make_unique<BirthYearChallenge>(viewUi);
            const int adulthood = GetUserInfo().AdulthoodAge;
            // A recorded adulthood age of 21 is used as it is, while 0 or a negative value gives
            // 18.
            year->AdultAge = adulthood >= 1 ? adulthood : kAdultAge;
            year->MaxAge = maximum;
            year->MinAge = minimum;
            // This flag switches the question's meaning: off, it asks for an adult; on, it takes
            // any age from the minimum up to the maximum and saves the year.
            year->MixedAudienceChallenge = _saveBirthYear;
            challenge = std::move(year);
            break;
        }
        case AgeGateChallengeType::Multiplication:
            challenge = std::make_unique<MultiplicationChallenge>(viewUi);
            break;
        case AgeGateChallengeType::Shape:
            challenge = std::make_unique<ShapeChallenge>(viewUi, parameters);
            break;
        case AgeGateChallengeType::ShapeImage:
            challenge = std::make_unique<ShapeImageChallenge>(viewUi, parameters);
            break;
        case AgeGateChallengeType::AccessCode:
            challenge = std::make_unique<AccessCodeChallenge>(viewUi);
            break;
        case AgeGateChallengeType::ExitGate:
            challenge = std::make_unique<ExitGateChallenge>(viewUi, images);
            break;
        case AgeGateChallengeType::ExitShapeImage:
            challenge = std::make_unique<ExitGateImageChallenge>(viewUi, images, parameters);
            // The logo shows unless a configuration turns it off.
            if (viewUi != nullptr)
                viewUi->SetShowExitGateESRBLogo(configuration == nullptr || configuration->ShowESRBLogoInExitGate);
            break;
        case AgeGateChallengeType::YearDropdownGate:
            // Throws when the age range or minimum age parameter is absent. ActivateChallenge then
            // never reaches its assignment, so the previous challenge stays in place.
            challenge = std::make_unique<DropdownChallenge>(viewUi, parameters);
            break;
        // Shares the sequence question, so a name that GetChallengeType does not know still leads
        // to a working gate.
        case AgeGateChallengeType::Default:
        case AgeGateChallengeType::Sequence:
            challenge = std::make_unique<SequenceChallenge>(viewUi, parameters);
            break;
    }
    // The debug label gets the challenge before its first Reset; InitializeChallenge refreshes it
    // once the question is set.
    if (viewUi != nullptr)
        if (ChallengePromptDebugUI* debug = viewUi->DebugPromptText()) debug->SetDebugDisplay(challenge.get());
    return challenge;
}

void AgeGate::RefreshDebugDisplay() {
    if (AgeGateViewUi* viewUi = _ageGateViewUI.get())
        if (ChallengePromptDebugUI* debug = viewUi->DebugPromptText()) debug->SetDebugDisplay(Challenge.get());
}

void AgeGate::InitializeChallenge() {
    if (Challenge) {
        // Reset prepares the question's texts, so it has to run before the debug label and the
        // labels below read them.
        Challenge->Reset();
        RefreshDebugDisplay();
        if (IAgeGateKeypad* keypad = Keypad()) {
            keypad->SetEnableOkButton(Challenge->EnableOkButton());
            keypad->SetEnableResetInputButton(Challenge->EnableResetInputButton());
        }
        if (AgeGateViewUi* viewUi = _ageGateViewUI.get()) Localize(viewUi->Keypad());
        if (IAgeGateLabels* labels = Labels()) {
            labels->SetChallengePrompt(Challenge->Prompt);
            // A title supplied for this gate goes to the detailed message, and the challenge's own
            // title is then not written.
            if (LocalizedTitle.empty()) {
                labels->SetTitle(Challenge->Title);
            } else {
                if (AgeGateViewUi* viewUi = _ageGateViewUI.get()) viewUi->SetDetailedMessageActive(true);
                labels->SetDetailedMessage(LocalizedTitle);
            }
            labels->SetTopTitle(Challenge->TopTitle);
            labels->SetMiddleTitle(Challenge->MiddleTitle);
        }
    }
    ClearUserInput();
    // Undoes the lock that DisplayMessage set before a retry. This also runs without a challenge.
    SetKeypadInteractable(true);
    // Told last, so the observer finds the labels filled, the input empty and the keypad open.
    if (ChallengeObserver) ChallengeObserver->OnChallengePresented(*this);
}

void AgeGate::AttemptChallenge(const std::string& value) {
    if (!Challenge || value.empty()) return;
    if (ChallengeObserver) {
        const auto* answerable = dynamic_cast<const IAnswerableChallenge*>(Challenge.get());
        // For a challenge with a known answer the observer hears only input of the answer's
        // length: with the answer "56", the first "5" is not reported. AccessCodeChallenge gives
        // an empty answer, and the value here is never empty, so a typed access code is not passed
        // to the observer.
        if (answerable == nullptr || answerable->Answer().size() == value.size())
            ChallengeObserver->OnChallengeAttempted(*this, value);
    }
    // The value is often UserInput itself, by reference, and showing a result message clears it
    // inside this callback. A challenge must therefore finish reading its input before it
    // responds. One that ignores the input makes no callback, and the gate simply waits for more.
    Challenge->Attempt(value, [this](AgeGateChallengeResponse response) { OnChallengeResponseReceived(response); });
}

void AgeGate::OnChallengeResponseReceived(AgeGateChallengeResponse response) {
    // Runs before the switch, so Result still holds its earlier value when the observer is told.
    if (ChallengeObserver) ChallengeObserver->OnChallengeResponseReceived(*this, response);
    switch (response) {
        case AgeGateChallengeResponse::Fail:
            OnChallengeFailed();
            break;
        case AgeGateChallengeResponse::Success:
            OnChallengeSucceeded();
            break;
        case AgeGateChallengeResponse::Retry:
            OnChallengeRetry();
            break;
        // Leaves the gate unchanged, with the keypad open and the input kept.
        case AgeGateChallengeResponse::None:
            break;
    }
}

void AgeGate::OnChallengeFailed() {
    // Result is stored at once, but listeners hear of it only after the message delay.
    Result = AgeGateChallengeResult::Failed;
    DisplayMessage("AGEGATE_FAIL", {[this] { SignalResult(); }});
}

void AgeGate::OnChallengeRetry() {
    // Keeps the same challenge object and leaves Result alone; InitializeChallenge resets the
    // challenge to ask again after the delay.
    DisplayMessage("AGEGATE_TRY", {[this] { InitializeChallenge(); }});
}

void AgeGate::OnChallengeSucceeded() {
    Result = AgeGateChallengeResult::Success;
    DisplayMessage("AGEGATE_VALID", {[this] { SignalResult(); }});
}

void AgeGate::SignalResult() { ResultReceived.Invoke(Result); }

void AgeGate::DisplayMessage(std::string_view messageKey, std::vector<std::function<void()>> actions) {
    // Keeps keys from adding input while the message stands. After a retry InitializeChallenge
    // unlocks the keypad; after success or failure nothing here does.
    SetKeypadInteractable(false);
    if (_showResultMessage) {
        ClearUserInput();
        // The message borrows the input label, so the typed text is cleared first and UserInput
        // stays empty beneath it. With messages turned off the input stays, but the delay still
        // applies.
        if (IAgeGateLabels* labels = Labels())
            labels->SetUserInput(AgeGateUtilities::GetLocalizedText(messageKey, messageKey));
    }
    // Replaces any actions still waiting, so only the latest response is followed up.
    _postWaitActions = std::move(actions);
    float delay = Challenge ? Challenge->MessageDisplayDelayDuration : -1.0f;
    // A challenge delay of -1 means the gate's own setting: -1 gives the default of 1 second,
    // while 2.5 is used as it is. The comparison allows for rounding.
    if (ApproximatelyEqual(delay, -1.0f)) delay = _messageDisplayDelayDuration;
    if (_waitTimer && !_postWaitActions.empty()) {
        // Stopping and resetting first makes a countdown that is already running start again with
        // the full new delay.
        _waitTimer->Stop();
        _waitTimer->SetDuration(delay);
        _waitTimer->Reset();
        _waitTimer->Start();
    }
}

void AgeGate::OnWaitTimerCompleted(Timing::ITimer&) {
    // The list is moved out before any action runs, because an action may lead to DisplayMessage,
    // which stores a new list. Running from the member would change the vector during the loop,
    // and clearing it afterwards would lose the new actions.
    std::vector<std::function<void()>> actions = std::move(_postWaitActions);
    _postWaitActions.clear();
    for (const std::function<void()>& action : actions)
        if (action) action();
}

// ----- Input -----

bool AgeGate::CanAppendToInput() const {
    if (!Challenge) return true;
    const int limit = Challenge->MaxInputLength();
    // A negative limit means no limit. With a limit of 4, "199" can still grow and "1990" cannot.
    // The size is counted in bytes.
    return limit < 0 || static_cast<int>(UserInput.size()) < limit;
}

void AgeGate::ShowInput() {
    // Localised digits are shown when there are some, but the challenge is always given the plain
    // UserInput.
    if (IAgeGateLabels* labels = Labels())
        labels->SetUserInput(LocalizedUserInput.empty() ? UserInput : LocalizedUserInput);
}

void AgeGate::OnButtonReleased(std::string value, std::string localizedValue) {
    if (value.empty() || !CanAppendToInput()) return;
    UserInput += value;
    LocalizedUserInput += localizedValue;
    ShowInput();
    // Challenges that judge on each key see every partial input and must ignore what is too short.
    // The others wait for the OK button.
    if (Challenge && Challenge->ChallengeOnButtonPress()) AttemptChallenge(UserInput);
}

namespace {

/// Drops the last character (a whole UTF-8 sequence); false when empty.
bool PopLastCharacter(std::string& text) {
    if (text.empty()) return false;
    // Steps back over UTF-8 continuation bytes to the start of the character: for the bytes C3 A9
    // it moves from A9 to C3 and erases both.
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    text.erase(end);
    return true;
}

}  // namespace

void AgeGate::Backspace() {
    const bool removed = PopLastCharacter(UserInput);
    // Kept as a separate statement so that both texts lose a character; joining the two calls with
    // a logical "or" would skip this one whenever the first succeeded.
    const bool removedLocalized = PopLastCharacter(LocalizedUserInput);
    if (!removed && !removedLocalized) return;
    ShowInput();
}

void AgeGate::ClearUserInput() {
    UserInput.clear();
    LocalizedUserInput.clear();
    if (IAgeGateLabels* labels = Labels()) labels->SetUserInput("");
}

void AgeGate::OnOkButtonPressed() { AttemptChallenge(UserInput); }

void AgeGate::OnDropdownConfirmPressed(UI::Interfaces::ITUIButton*) {
    // The selection goes straight to the challenge, bypassing UserInput and its length limit.
    if (UI::TUIDropdown* dropdown = _dropdown.get()) AttemptChallenge(dropdown->CurrentSelection());
}

void AgeGate::SetKeypadInteractable(bool interactable) {
    if (IAgeGateKeypad* keypad = Keypad()) keypad->SetInteractable(interactable);
}

void AgeGate::SetChallenge(std::unique_ptr<AgeGateChallenge> challenge) {
    // Only swaps the object. EnableUI and Reset are not called here, so the labels keep their old
    // texts until InitializeChallenge runs.
    Challenge = std::move(challenge);
    ClearUserInput();
}

int AgeGate::GetMaxRetryCount() const { return Challenge ? Challenge->MaxRetryCount() : 0; }

void AgeGate::SetMaxRetryCount(int value) {
    // Without a challenge the value is dropped, so call this after ActivateChallenge. That order
    // also matters because AccessCodeChallenge sets its limit back to 0 in Reset.
    if (Challenge) Challenge->SetMaxRetryCount(value);
}

// ----- Labels -----

void AgeGate::SetChallengePromptText(std::string_view text) {
    // This and the setters below write to the label only, not to the challenge, so the next
    // InitializeChallenge can replace the text.
    if (IAgeGateLabels* labels = Labels()) labels->SetChallengePrompt(text);
}
void AgeGate::SetTitleText(std::string_view text) {
    if (IAgeGateLabels* labels = Labels()) labels->SetTitle(text);
}
void AgeGate::SetTopTitleText(std::string_view text) {
    if (IAgeGateLabels* labels = Labels()) labels->SetTopTitle(text);
}
void AgeGate::SetMiddleTitleText(std::string_view text) {
    if (IAgeGateLabels* labels = Labels()) labels->SetMiddleTitle(text);
}
void AgeGate::SetUserInputText(std::string_view text) {
    if (IAgeGateLabels* labels = Labels()) labels->SetUserInput(text);
}
void AgeGate::SetDetailedMessage(std::string_view text) {
    // The message area is switched on before its text is set. A screen without the view UI skips
    // this step and still gets the text through its labels.
    if (AgeGateViewUi* viewUi = _ageGateViewUI.get()) viewUi->SetDetailedMessageActive(true);
    if (IAgeGateLabels* labels = Labels()) labels->SetDetailedMessage(text);
}

}  // namespace Tamsel::AgeGates
