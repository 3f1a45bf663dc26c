// The gate controller: it builds the challenge of the chosen type, shows its
// question on the gate screen's labels, collects what the keypad reports,
// attempts the challenge and, after showing "AGEGATE_TRY", "AGEGATE_FAIL" or
// "AGEGATE_VALID" for a moment with the keypad locked, asks a new question
// or reports the result. It reaches the screen only through the keypad,
// labels and view UI interfaces, so the styled gate screen and the older
// keypad screens run the same controller; steps that need the styled view
// UI are skipped without one.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/flow/FlowTypes.h"
#include "framework/meta/agegates/AgeGateChallenge.h"
#include "framework/meta/agegates/AgeGateChallengeType.h"
#include "framework/meta/ui/buttons/ITUIButton.h"

namespace Tamsel::Timing {
class AutoTimer;
class ITimer;
}  // namespace Tamsel::Timing

namespace Tamsel::UI {
class TUIButton;
class TUIDropdown;
}  // namespace Tamsel::UI

namespace Tamsel::AgeGates {

class AgeGate;
class AgeGateConfiguration;
class AgeGateEventSystemInitializer;
class AgeGateKeypad;
class AgeGateViewUi;
class IAgeGateKeypad;
class IAgeGateLabels;
class UserInfo;

/// An optional watcher of one gate.
class IAgeGateChallengeObserver {
public:
    virtual ~IAgeGateChallengeObserver() = default;
    virtual void OnChallengeAttempted(AgeGate& subject, const std::string& input) = 0;
    virtual void OnChallengePresented(AgeGate& subject) = 0;
    virtual void OnChallengeResponseReceived(AgeGate& subject, AgeGateChallengeResponse response) = 0;
};

class AgeGate : public Engine::Behaviour {
public:
    static constexpr float DefaultMessageDisplayDelayDuration = 1.0f;

    AgeGate();
    ~AgeGate() override;

    Tamsel::Event<AgeGateChallengeResult> ResultReceived;

    /// The gates' configuration the controller follows (null without one).
    std::shared_ptr<AgeGateConfiguration> Configuration;

    std::string UserInput;
    std::string LocalizedUserInput;

    AgeGateChallengeResult Result = AgeGateChallengeResult::Cancelled;
    std::unique_ptr<AgeGateChallenge> Challenge;
    /// The request's challenge parameters (null for none).
    std::shared_ptr<Flow::ParameterDictionary> ChallengeParameters;
    std::string LocalizedTitle;
    std::shared_ptr<IAgeGateChallengeObserver> ChallengeObserver;

    AgeGateChallengeType ChallengeType() const { return _challengeType; }
    void SetChallengeType(AgeGateChallengeType type) { _challengeType = type; }
    bool SaveBirthYear() const { return _saveBirthYear; }
    void SetSaveBirthYear(bool save) { _saveBirthYear = save; }
    bool ShowResultMessage() const { return _showResultMessage; }
    void SetShowResultMessage(bool show) { _showResultMessage = show; }
    float MessageDisplayDelayDuration() const { return _messageDisplayDelayDuration; }

    IAgeGateKeypad* Keypad() const;
    IAgeGateLabels* Labels() const;
    AgeGateViewUi* ViewUi() const { return _ageGateViewUI.get(); }

    /// The shared user age record, loaded on first use.
    static UserInfo& GetUserInfo();

    /// Builds the challenge of the current type, enables its UI and asks.
    void ActivateChallenge();
    std::unique_ptr<AgeGateChallenge> CreateChallenge(AgeGateChallengeType type);
    /// A new question: reset, labels, keypad, input cleared, observer told.
    void InitializeChallenge();
    void AttemptChallenge(const std::string& value);
    void SignalResult();

    virtual void OnButtonReleased(std::string value, std::string localizedValue);
    virtual void Backspace();
    void ClearUserInput();
    bool CanAppendToInput() const;

    void LockKeypad() { SetKeypadInteractable(false); }
    void UnlockKeypad() { SetKeypadInteractable(true); }
    void SetKeypadInteractable(bool interactable);

    /// Replaces the challenge and clears the input.
    void SetChallenge(std::unique_ptr<AgeGateChallenge> challenge);
    int GetMaxRetryCount() const;
    void SetMaxRetryCount(int value);

    void SetChallengePromptText(std::string_view text);
    void SetTitleText(std::string_view text);
    void SetTopTitleText(std::string_view text);
    void SetMiddleTitleText(std::string_view text);
    void SetUserInputText(std::string_view text);
    void SetDetailedMessage(std::string_view text);
    const std::string& GetUserInput() const { return UserInput; }
    const std::string& GetLocalizedUserInput() const { return LocalizedUserInput; }

    /// The challenge a name selects (exact names; "DropdownChallenge" is the
    /// year drop-down); any other name gives `Default`.
    static AgeGateChallengeType GetChallengeType(std::string_view name);
    /// The keypad's digit labels show the localised digits.
    static void Localize(AgeGateKeypad* keypad);

    /// For code that builds a gate: its view UI, drop-down and confirm button.
    void SetViewUi(AgeGateViewUi* viewUi);
    void SetDropdown(UI::TUIDropdown* dropdown, UI::TUIButton* confirm);
    /// Finds the keypad and labels again among the children.
    void FindControls();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void DescribeFields(Engine::FieldTable<AgeGate>& f);

protected:
    virtual void RegisterDelegates();
    virtual void UnregisterDelegates();
    virtual void OnChallengeFailed();
    virtual void OnChallengeRetry();
    virtual void OnChallengeSucceeded();

    void DisplayMessage(std::string_view messageKey, std::vector<std::function<void()>> actions);
    void ShowInput();
    void OnChallengeResponseReceived(AgeGateChallengeResponse response);

private:
    void OnOkButtonPressed();
    void OnDropdownConfirmPressed(UI::Interfaces::ITUIButton* button);
    void OnWaitTimerCompleted(Timing::ITimer& timer);
    void OnConfigurationUpdated(AgeGateConfiguration* configuration);
    void RefreshDebugDisplay();

    Engine::Ref<AgeGateEventSystemInitializer> _eventSystemInitializer;
    AgeGateChallengeType _challengeType = AgeGateChallengeType::Sequence;
    float _messageDisplayDelayDuration = DefaultMessageDisplayDelayDuration;
    bool _saveBirthYear = false;
    bool _showResultMessage = true;
    Engine::Ref<AgeGateViewUi> _ageGateViewUI;
    Engine::Ref<UI::TUIDropdown> _dropdown;
    Engine::Ref<UI::TUIButton> _dropdownConfirm;
    std::vector<std::function<void()>> _postWaitActions;
    std::unique_ptr<Timing::AutoTimer> _waitTimer;
    Engine::Ref<Engine::Component> _keypadComponent;
    IAgeGateKeypad* _keypad = nullptr;
    Engine::Ref<Engine::Component> _labelsComponent;
    IAgeGateLabels* _labels = nullptr;
    bool _subscribedToConfiguration = false;
};

}  // namespace Tamsel::AgeGates
