// The gate screen: a styled view opened over the current screen by the gate
// builder's flow action. It configures its gate controller and view UI from
// the request, picks the challenge type (the configured default or the
// location's override, unless the request forces its own), runs the gate and
// triggers "SUCCESS" or "CLOSE" on its result; when it closes it hands the
// result back to the builder once. While it is open multi-touch is off, and
// the engine's random sequence goes on afterwards as if the gate drew nothing.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/meta/agegates/AgeGateChallengeType.h"
#include "framework/meta/ui/views/TUIView.h"

namespace Tamsel::Platform {
class IButton;
}

namespace Tamsel::AgeGates {

class AgeGate;
class IAgeGateViewUi;

class AgeGateView : public UI::TUIView {
public:
    static constexpr std::string_view LogTag = "AgeGateView";
    static constexpr std::string_view SuccessesKeyPrefix = "AGE_GATE_SUCCESSES_";
    static constexpr std::string_view SuccessPropertyFormat = "{0}_AgeGateSuccess";

    struct FlowParameterKeys {
        static constexpr std::string_view AGE_GATE_FIRING_LOCATION = "AGE_GATE_FIRING_LOCATION";
        static constexpr std::string_view CHALLENGE_OBSERVER = "CHALLENGE_OBSERVER";
        static constexpr std::string_view CHALLENGE_PARAMETERS = "CHALLENGE_PARAMETERS";
        static constexpr std::string_view CHALLENGE_TYPE = "CHALLENGE_TYPE";
        static constexpr std::string_view LOCATION = "LOCATION";
        static constexpr std::string_view MAX_ATTEMPTS = "MAX_ATTEMPTS";
        static constexpr std::string_view PARAMETER = "PARAMETER";
        static constexpr std::string_view RESULT = "RESULT";
        static constexpr std::string_view SAVE_BIRTHYEAR = "SAVE_BIRTHYEAR";
        static constexpr std::string_view SHOW_CHALLENGE_MESSAGE = "SHOW_CHALLENGE_MESSAGE";
        static constexpr std::string_view SHOW_TITLE = "SHOW_TITLE";
        static constexpr std::string_view SHOW_CLOSE_MESSAGE = "SHOW_CLOSE_MESSAGE";
        static constexpr std::string_view SHOW_RESULT_MESSAGE = "SHOW_RESULT_MESSAGE";
        static constexpr std::string_view SHOW_NOTE_MESSAGE = "SHOW_NOTE_MESSAGE";
        static constexpr std::string_view FULL_SCREEN_CLOSE_BUTTON = "FULL_SCREEN_CLOSE_BUTTON";
        static constexpr std::string_view STYLE = "STYLE";
        static constexpr std::string_view NOTE_MESSAGE = "NOTE_MESSAGE";
        static constexpr std::string_view FORCE_BUILDER_CHALLENGE_TYPE = "FORCE_BUILDER_CHALLENGE_TYPE";
        static constexpr std::string_view TITLE_MESSAGE = "TITLE_MESSAGE";
        struct Actions {
            static constexpr std::string_view CLOSED_ACTION = "CLOSED_ACTION";
            static constexpr std::string_view OPENED_ACTION = "OPENED_ACTION";
        };
        struct Text {
            static constexpr std::string_view TITLE = "TITLE";
        };
    };
    struct FlowActionKeys {
        static constexpr std::string_view CLOSE = "CLOSE";
        static constexpr std::string_view SUCCESS = "SUCCESS";
    };

    AgeGateView();
    ~AgeGateView() override;

    AgeGate* Gate() const { return _ageGate.get(); }
    IAgeGateViewUi* ViewUi() const { return _ui; }
    AgeGateChallengeResult Result() const { return _result; }
    const std::string& FiringLocation() const { return _firingLocation; }

    void Awake() override;
    void OnDestroy() override;
    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;
    void OpenView(const Flow::ParameterDictionary& parameters) override;
    void OnViewOpened() override;
    /// While the gate is open the world's touch components below it get no touches.
    void Update() override;
    void CloseView(const Flow::ParameterDictionary& parameters) override;
    void OnViewClosed() override;

    AgeGateChallengeType DetermineAgeGateType() const;
    static AgeGateChallengeType ParseChallengeType(const std::any* value);
    /// Triggers the action with additive loading when a flow manager exists
    /// and the action is not empty; true when the flow took it.
    static bool TriggerFlowAction(std::string_view action, const Flow::ParameterDictionary& parameters);

    void BackupRandomState();
    void RestoreRandomState();
    static void ReseedRandom();

    /// For code that builds a gate screen.
    void SetGate(AgeGate* gate);

    static void DescribeFields(Engine::FieldTable<AgeGateView>& f);

protected:
    virtual void OnAgeGateResultReceived(AgeGateChallengeResult result);
    void OnCloseButtonReleased();

private:
    void CountSuccess();
    void LogOpenEvent() const;
    void LogCloseEvent() const;
    bool TriggerOnce(std::string_view action, const Flow::ParameterDictionary& parameters);
    void Unsubscribe();
    void ReleaseWorldTouches();
    void OnBackReleased();

    Engine::Ref<AgeGate> _ageGate;
    IAgeGateViewUi* _ui = nullptr;
    Engine::Ref<Engine::Component> _uiComponent;
    std::map<std::string, int, std::less<>> _ageGateSuccessesTracker;
    std::function<void()> _opened;
    std::function<void(AgeGateChallengeResult)> _closed;
    AgeGateChallengeResult _result = AgeGateChallengeResult::Cancelled;
    bool _inputMultitouchEnabledValue = true;
    bool _multitouchSaved = false;
    std::any _viewLoadedParameters;
    Engine::RandomGenerator::State _randomState{};
    bool _randomStateSaved = false;
    std::string _firingLocation;
    std::string _location;
    bool _subscribed = false;
    bool _actionTriggered = false;
    bool _loggedNoFlow = false;
    bool _blockingWorldTouches = false;
    bool _worldTouchesTurnedOff = false;
    Platform::IButton* _backButton = nullptr;
};

}  // namespace Tamsel::AgeGates
