// The question of one gate: it generates its question, switches the gate
// screen's controls, judges each answer and counts attempts. The gate's
// controller makes one per gate, feeds it the typed or tapped input and
// reacts to its response. Draws go through the engine's random generator.
// Answers never reach a log or the telemetry.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <string_view>

#include "engine/content/EnumNames.h"
#include "framework/flow_ui/flow/FlowTypes.h"
#include "framework/meta/agegates/IAgeGateChallengeLayout.h"

namespace Engine {
class Transform;
}

namespace Tamsel::AgeGates {

#define TAMSEL_AGE_GATE_CHALLENGE_RESPONSE(X) X(None, 0) X(Fail, 1) X(Success, 2) X(Retry, 3)
ENGINE_ENUM(AgeGateChallengeResponse, int, TAMSEL_AGE_GATE_CHALLENGE_RESPONSE)

class IAgeGateChallengeUI {
public:
    virtual ~IAgeGateChallengeUI() = default;
    virtual IAgeGateChallengeLayout* UI() const = 0;
    virtual void SetUI(IAgeGateChallengeLayout* ui) = 0;
    virtual void DisableUI() = 0;
    virtual void EnableUI() = 0;
};

/// A challenge whose answer is one fixed input.
class IAnswerableChallenge {
public:
    virtual ~IAnswerableChallenge() = default;
    virtual const std::string& Answer() const = 0;
};

class AgeGateChallenge : public IAgeGateChallengeUI {
public:
    using OnResponse = std::function<void(AgeGateChallengeResponse)>;

    static constexpr int DefaultMinAge = 0;
    static constexpr int DefaultMaxAge = 114;
    static constexpr std::string_view ChangeToLayer = "ChangeToLayer";

    ~AgeGateChallenge() override = default;

    IAgeGateChallengeLayout* UI() const override { return m_UI; }
    void SetUI(IAgeGateChallengeLayout* ui) override { m_UI = ui; }
    void DisableUI() override {}
    void EnableUI() override {}

    virtual int MaxRetryCount() const { return m_MaxRetryCount; }
    virtual void SetMaxRetryCount(int count) { m_MaxRetryCount = count; }
    virtual bool EnableResetInputButton() const { return false; }
    virtual bool EnableOkButton() const { return false; }
    /// True when every keypad press attempts the challenge.
    virtual bool ChallengeOnButtonPress() const { return true; }
    /// The longest input the gate takes; -1 for no limit.
    virtual int MaxInputLength() const { return -1; }

    /// Counts the attempt, judges it, writes the attempt telemetry and
    /// reports Success, Retry (while failures stay under MaxRetryCount) or Fail.
    virtual void Attempt(const std::string& input, const OnResponse& onResponse);
    /// A new question.
    virtual void Reset() = 0;
    virtual bool IsValidResponse(const std::string& input) = 0;

    int AttemptsCount = 0;
    int FailedAttemptsCount = 0;
    std::string Prompt;
    std::string Title;
    std::string TopTitle;
    std::string MiddleTitle;
    /// Seconds before a message moves on; -1 lets the gate's own delay apply.
    float MessageDisplayDelayDuration = -1.0f;

    /// Moves the object and all its descendants to the named render layer; a
    /// name no layer has is logged and changes nothing.
    static void ChangeLayers(Engine::Transform* transform, std::string_view layerName);

protected:
    AgeGateChallenge() = default;
    /// The common construction: Reset once (before the UI is attached), then
    /// the UI and the start time. Subclasses call it at the end of their own.
    void Construct(IAgeGateChallengeLayout* ui);
    /// Moves the view UI to the layer the parameters name, when they name one.
    void ApplyLayerParameter(const Flow::ParameterDictionary* parameters);
    void LogAttemptGateTelemetry(AgeGateChallengeResponse response);

    IAgeGateChallengeLayout* m_UI = nullptr;
    int m_MaxRetryCount = 2;
    std::chrono::system_clock::time_point _startTime{};
};

/// The current year by the device's local calendar.
int CurrentLocalYear();

}  // namespace Tamsel::AgeGates
