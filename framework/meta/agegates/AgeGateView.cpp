/*
 * Runs one gate screen from loading to closing. Awake finds the gate and its UI and turns
 * multitouch off; OnViewLoaded applies the flow parameters, picks and activates the challenge and
 * subscribes to its result. A result or a close then goes through TriggerOnce to the flow manager,
 * and CloseView reports the stored result to the builder's callback. While open, the view holds
 * off world touches and answers the back key. Multitouch, world touches and the random state are
 * borrowed from the game, each with a flag that says whether there is something to give back.
 */
#include "framework/meta/agegates/AgeGateView.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/input/Input.h"
#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/platform/DateTime.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/device/platforms/IButton.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/meta/agegates/AgeGate.h"
#include "framework/meta/agegates/AgeGateBuilder.h"
#include "framework/meta/agegates/AgeGateConfiguration.h"
#include "framework/meta/agegates/AgeGateLabels.h"
#include "framework/meta/agegates/AgeGateUtilities.h"
#include "framework/meta/agegates/AgeGateViewUi.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::AgeGates {

using Keys = AgeGateView::FlowParameterKeys;

namespace {

template <typename T>
const T* Find(const Flow::ParameterDictionary& parameters, std::string_view key) {
    return Flow::FindParameter<T>(parameters, key);
}

}  // namespace

AgeGateView::AgeGateView() = default;
AgeGateView::~AgeGateView() = default;

void AgeGateView::DescribeFields(Engine::FieldTable<AgeGateView>& f) { f.Field("AgeGate", &AgeGateView::_ageGate); }

void AgeGateView::SetGate(AgeGate* gate) { _ageGate = Engine::Ref<AgeGate>(gate); }

// ----- Creation -----

void AgeGateView::Awake() {
    TUIView::Awake();
    if (_ageGate.get() == nullptr) _ageGate = Engine::Ref<AgeGate>(gameObject()->GetComponentInChildren<AgeGate>(true));
    _ui = gameObject()->GetComponentInChildren<IAgeGateViewUi>(true);
    // Held beside the interface pointer as a check on it: later code uses _ui only while this
    // reference still resolves. A UI that is not a component gives null here and is treated as
    // absent.
    _uiComponent = Engine::Ref<Engine::Component>(dynamic_cast<Engine::Component*>(_ui));
    // Saved before it is turned off, and flagged, so that the restoring code writes back only a
    // value that was really read.
    _inputMultitouchEnabledValue = Engine::Input::multiTouchEnabled();
    _multitouchSaved = true;
    Engine::Input::setMultiTouchEnabled(false);
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->CancelAllTouches();
}

void AgeGateView::OnDestroy() {
    Unsubscribe();
    ReleaseWorldTouches();
    // A screen torn down without closing still gives the player's setting back.
    if (_multitouchSaved) Engine::Input::setMultiTouchEnabled(_inputMultitouchEnabledValue);
    _multitouchSaved = false;
    TUIView::OnDestroy();
}

// ----- Loading -----

void AgeGateView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    TUIView::OnViewLoaded(parameters);
    // The backup must come before the reseed, or the game would get the gate's sequence back.
    BackupRandomState();
    ReseedRandom();

    if (const auto* opened = Find<AgeGateBuilder::OpenedAction>(parameters, Keys::Actions::OPENED_ACTION))
        _opened = *opened;
    if (const auto* closed = Find<AgeGateBuilder::ClosedAction>(parameters, Keys::Actions::CLOSED_ACTION))
        _closed = *closed;
    _location = FromViewKey();
    // Kept as it came and returned under the same key with the result, so the caller finds its own
    // data again.
    if (const std::any* value = GetParameter(Keys::PARAMETER)) _viewLoadedParameters = *value;

    AgeGate* gate = _ageGate.get();
    IAgeGateViewUi* ui = _uiComponent.get() != nullptr ? _ui : nullptr;
    if (gate != nullptr) {
        if (const auto* observer =
                Find<std::shared_ptr<IAgeGateChallengeObserver>>(parameters, Keys::CHALLENGE_OBSERVER))
            gate->ChallengeObserver = *observer;
        // A missing parameter leaves the gate's own setting; the same holds for the switches
        // below.
        if (const bool* save = Find<bool>(parameters, Keys::SAVE_BIRTHYEAR)) gate->SetSaveBirthYear(*save);
    }
    if (ui != nullptr) {
        if (const bool* show = Find<bool>(parameters, Keys::SHOW_CHALLENGE_MESSAGE)) ui->SetShowChallengeMessage(*show);
        if (const bool* show = Find<bool>(parameters, Keys::SHOW_CLOSE_MESSAGE)) ui->SetShowCloseButton(*show);
        if (const bool* enabled = Find<bool>(parameters, Keys::FULL_SCREEN_CLOSE_BUTTON))
            ui->SetFullScreenCloseButtonEnabled(*enabled);
    }
    if (gate != nullptr)
        if (const bool* show = Find<bool>(parameters, Keys::SHOW_RESULT_MESSAGE)) gate->SetShowResultMessage(*show);
    if (ui != nullptr) {
        if (const bool* show = Find<bool>(parameters, Keys::SHOW_NOTE_MESSAGE)) ui->SetShowLeavingAppDisclaimer(*show);
        if (const bool* show = Find<bool>(parameters, Keys::SHOW_TITLE)) ui->SetShowTitle(*show);
    }
    if (const auto* location = Find<std::string>(parameters, Keys::AGE_GATE_FIRING_LOCATION))
        _firingLocation = *location;
    // Three cases: without the key the gate keeps its parameters; with a dictionary it gets its
    // own copy; with another type under the key it gets null.
    if (gate != nullptr && parameters.find(Keys::CHALLENGE_PARAMETERS) != parameters.end()) {
        const auto* challengeParameters = Find<Flow::ParameterDictionary>(parameters, Keys::CHALLENGE_PARAMETERS);
        gate->ChallengeParameters = challengeParameters != nullptr
                                        ? std::make_shared<Flow::ParameterDictionary>(*challengeParameters)
                                        : nullptr;
    }
    if (gate != nullptr) {
        if (IAgeGateLabels* labels = gate->Labels()) {
            // A given note is looked up as a key, with the default note as fallback. Without one
            // the default note is itself the key, and the fallback is an empty text.
            const auto* note = Find<std::string>(parameters, Keys::NOTE_MESSAGE);
            labels->SetBottomTitle(note != nullptr
                                       ? AgeGateUtilities::GetLocalizedText(*note, AgeGateBuilder::DefaultNoteMessage)
                                       : AgeGateUtilities::GetLocalizedText(AgeGateBuilder::DefaultNoteMessage, ""));
        }
        const auto* title = Find<std::string>(parameters, Keys::TITLE_MESSAGE);
        std::shared_ptr<Localization::ILocalizationService> localization;
        if (title != nullptr && !title->empty() && Core::CoreServices::TryGet(localization) && localization)
            gate->LocalizedTitle = localization->GetText(*title, "");

        // Comes after _firingLocation is set, since the choice depends on it, and before the
        // activation, so that the challenge starts with the chosen type.
        gate->SetChallengeType(DetermineAgeGateType());
        gate->ActivateChallenge();
        if (const int* attempts = Find<int>(parameters, Keys::MAX_ATTEMPTS); attempts != nullptr && *attempts > 0)
            gate->SetMaxRetryCount(*attempts);
    }
    LogOpenEvent();
    if (gate != nullptr) gate->ResultReceived.Add({this, &AgeGateView::OnAgeGateResultReceived});
    // Captures this, so Unsubscribe has to clear it before the view goes away.
    if (ui != nullptr) ui->CloseButtonAction = [this] { OnCloseButtonReleased(); };
    _subscribed = true;
}

void AgeGateView::OpenView(const Flow::ParameterDictionary& parameters) {
    TUIView::OpenView(parameters);
    if (_opened) _opened();
}

void AgeGateView::OnViewOpened() {
    TUIView::OnViewOpened();
    _blockingWorldTouches = true;
    Update();
    // The flow leaves the back key alone while the world's touches are off: the gate answers it.
    if (!Flow::FlowManager::IsInstanceNull())
        if (Platform::IButton* back = Flow::FlowManager::Instance()->BackButton()) {
            back->Released().Add({this, &AgeGateView::OnBackReleased});
            _backButton = back;
        }
}

void AgeGateView::OnBackReleased() {
    if (_blockingWorldTouches) OnCloseButtonReleased();
}

void AgeGateView::Update() {
    // A tap on the gate must not reach the screen under it (the flow turns the world's touches back
    // on when its change ends, so this holds them off every frame).
    if (!_blockingWorldTouches || Input::TouchManager::IsInstanceNull()) return;
    Input::TouchManager* touches = Input::TouchManager::Instance();
    if (!touches->IsHandlingTouches()) return;
    touches->SetIsHandlingTouches(false);
    // Set only when this view did the switching: touches it found already off are not turned on at
    // release.
    _worldTouchesTurnedOff = true;
}

void AgeGateView::ReleaseWorldTouches() {
    _blockingWorldTouches = false;
    // Only the addresses are compared here; if the flow has a different button by now, the old
    // pointer is dropped without being used.
    if (_backButton != nullptr && !Flow::FlowManager::IsInstanceNull() &&
        Flow::FlowManager::Instance()->BackButton() == _backButton)
        _backButton->Released().Remove({this, &AgeGateView::OnBackReleased});
    _backButton = nullptr;
    if (_worldTouchesTurnedOff && !Input::TouchManager::IsInstanceNull())
        Input::TouchManager::Instance()->SetIsHandlingTouches(true);
    _worldTouchesTurnedOff = false;
}

// ----- Choosing the question -----

AgeGateChallengeType AgeGateView::ParseChallengeType(const std::any* value) {
    if (value == nullptr || !value->has_value()) return AgeGateChallengeType::Default;
    // Accepts the enum itself, its name as a string, or its number; a number that no enumerator
    // has falls through to Default.
    if (const auto* type = std::any_cast<AgeGateChallengeType>(value)) return *type;
    if (const auto* name = std::any_cast<std::string>(value)) return AgeGate::GetChallengeType(*name);
    if (const auto* number = std::any_cast<int>(value)) {
        const auto type = static_cast<AgeGateChallengeType>(*number);
        if (Engine::EnumIsDefined(type)) return type;
    }
    return AgeGateChallengeType::Default;
}

// A location override wins over the configured type, and that over the CHALLENGE_TYPE parameter.
// With configured type X and override Y the result is Y; with the override at Default it is X;
// with both at Default the parameter decides. A forced request, or a gate without a configuration,
// goes straight to the parameter.
AgeGateChallengeType AgeGateView::DetermineAgeGateType() const {
    const std::any* force = GetParameter(Keys::FORCE_BUILDER_CHALLENGE_TYPE);
    // The pointer form of any_cast gives null for another type, so only a bool true counts; the
    // text "true" forces nothing.
    const bool forced = force != nullptr && std::any_cast<bool>(force) != nullptr && *std::any_cast<bool>(force);
    const AgeGate* gate = _ageGate.get();
    if (!forced && gate != nullptr && gate->Configuration) {
        const AgeGateConfiguration& configuration = *gate->Configuration;
        AgeGateChallengeType type = configuration.ChallengeType;
        if (!_firingLocation.empty()) {
            const AgeGateChallengeType location = configuration.GetLocationOverride(_firingLocation);
            if (location != type && location != AgeGateChallengeType::Default) type = location;
        }
        if (type != AgeGateChallengeType::Default) return type;
    }
    return ParseChallengeType(GetParameter(Keys::CHALLENGE_TYPE));
}

// ----- Results -----

bool AgeGateView::TriggerFlowAction(std::string_view action, const Flow::ParameterDictionary& parameters) {
    if (Flow::FlowManager::IsInstanceNull() || action.empty()) return false;
    return Flow::FlowManager::Instance()->TriggerAction(action, parameters, {}, Engine::LoadSceneMode::Additive);
}

bool AgeGateView::TriggerOnce(std::string_view action, const Flow::ParameterDictionary& parameters) {
    // The first of a last answer and a close in one frame decides: the other is not sent to the flow,
    // where it would close the screen under the gate.
    if (_actionTriggered) return false;
    if (Flow::FlowManager::IsInstanceNull()) {
        if (!_loggedNoFlow) Debugging::Detamsel::LogWarning(LogTag, "There is no flow manager: the gate stays open.");
        _loggedNoFlow = true;
        return false;
    }
    // Latched only when TriggerAction returned true; otherwise the gate can send again on the next
    // answer or press.
    _actionTriggered = TriggerFlowAction(action, parameters);
    return _actionTriggered;
}

void AgeGateView::OnAgeGateResultReceived(AgeGateChallengeResult result) {
    // An answer that arrives after the action was sent must not change _result or be counted.
    if (_actionTriggered) return;
    _result = result;
    Flow::ParameterDictionary parameters;
    parameters.emplace(std::string(Keys::PARAMETER), _viewLoadedParameters);
    parameters.emplace(std::string(Keys::RESULT), result);
    if (result == AgeGateChallengeResult::Success) {
        // Without a flow manager the gate stays open and could be solved repeatedly, so nothing is
        // counted then.
        if (!_firingLocation.empty() && !Flow::FlowManager::IsInstanceNull()) CountSuccess();
        TriggerOnce(FlowActionKeys::SUCCESS, parameters);
    } else {
        // Any other result leaves by the same action as the close button, but with the result
        // among the parameters.
        TriggerOnce(FlowActionKeys::CLOSE, parameters);
    }
}

// Sends no parameters and leaves _result as it was; that value is what CloseView reports.
void AgeGateView::OnCloseButtonReleased() { TriggerOnce(FlowActionKeys::CLOSE, {}); }

void AgeGateView::CountSuccess() {
    const std::string key = std::string(SuccessesKeyPrefix) + _firingLocation;
    int& count = _ageGateSuccessesTracker[_firingLocation];
    Saving::SaveManager* saves = Saving::SaveManager::IsInstanceNull() ? nullptr : Saving::SaveManager::Instance();
    // The saved count takes precedence over the one in memory. A saved 3 becomes 4; without a save
    // manager a new tracker entry starts at 0 and gives 1, then 2.
    count = (saves != nullptr ? saves->Load(key, 0) : count) + 1;
    if (saves != nullptr) saves->Save(key, count, true);
    Debugging::Detamsel::Log("Times age gate at " + _firingLocation +
                             " has been passed successfully: " + std::to_string(count));
    Analytics::TamselTelemetry::SetUserProperties(
        {{fmt::format("{}_AgeGateSuccess", _firingLocation), std::to_string(count)}});
}

// ----- Closing -----

void AgeGateView::Unsubscribe() {
    if (!_subscribed) return;
    if (AgeGate* gate = _ageGate.get()) gate->ResultReceived.Remove({this, &AgeGateView::OnAgeGateResultReceived});
    if (_uiComponent.get() != nullptr && _ui != nullptr) _ui->CloseButtonAction = nullptr;
    _subscribed = false;
}

void AgeGateView::CloseView(const Flow::ParameterDictionary& parameters) {
    // Detached before the base class closes, so no late answer or press reaches a closing screen.
    Unsubscribe();
    ReleaseWorldTouches();
    TUIView::CloseView(parameters);
    LogCloseEvent();
    // The builder hears the result once.
    if (std::function<void(AgeGateChallengeResult)> closed = std::exchange(_closed, nullptr)) closed(_result);
    if (_multitouchSaved) Engine::Input::setMultiTouchEnabled(_inputMultitouchEnabledValue);
    // Keeps OnDestroy from writing the old value again over a later change.
    _multitouchSaved = false;
}

void AgeGateView::OnViewClosed() {
    TUIView::OnViewClosed();
    RestoreRandomState();
}

// ----- Telemetry -----

void AgeGateView::LogOpenEvent() const {
    const AgeGate* gate = _ageGate.get();
    const AgeGateChallengeType type = gate != nullptr ? gate->ChallengeType() : AgeGateChallengeType::Default;
    // A firing location "Shop" and the type Default give "Shop.AgeGate.Default.Open"; without a
    // location the name starts at "AgeGate".
    const std::string prefix = _firingLocation.empty() ? std::string() : _firingLocation + ".";
    Analytics::TamselTelemetry::LogEvent(prefix + "AgeGate." + std::string(Engine::EnumName(type)) + ".Open",
                                         std::nullopt, true);
}

void AgeGateView::LogCloseEvent() const {
    const AgeGate* gate = _ageGate.get();
    const AgeGateChallengeType type = gate != nullptr ? gate->ChallengeType() : AgeGateChallengeType::Default;
    const int attempts = gate != nullptr && gate->Challenge ? gate->Challenge->AttemptsCount : 0;
    // The location falls back to the view key read at loading when no firing location was passed.
    Analytics::TamselTelemetry::LogEvent(
        "AgeGate",
        Analytics::EventParameters{{"result", std::string(Engine::EnumName(_result))},
                                   {"type", std::string(Engine::EnumName(type))},
                                   {"location", _firingLocation.empty() ? _location : _firingLocation},
                                   {"failedAttempts", std::to_string(attempts)}},
        false);
}

// ----- Random sequence -----

void AgeGateView::BackupRandomState() {
    // The generator is shared with the game; after the restore its sequence continues where it
    // stood, whatever the gate drew.
    _randomState = Engine::Random::state();
    _randomStateSaved = true;
}

void AgeGateView::RestoreRandomState() {
    if (!_randomStateSaved) return;
    Engine::Random::setState(_randomState);
    _randomStateSaved = false;
}

void AgeGateView::ReseedRandom() {
    // The cast keeps the low 32 bits of the tick count, the part that changes fastest, so that
    // successive gates start from different seeds.
    Engine::Random::InitState(static_cast<std::uint32_t>(Platform::DateTime::Now().Ticks()));
}

}  // namespace Tamsel::AgeGates
