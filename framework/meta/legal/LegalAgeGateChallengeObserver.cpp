/*
 * Reports a gate's course by gathering state over three callbacks. Presenting a question starts
 * the clock, an attempt stores the input and raises the count, and a response sends both and may
 * also send the close event. The attempt callback therefore has to come before the response
 * callback. The count is not set back anywhere, so one observer serves one run of a gate.
 */
#include "framework/meta/legal/LegalAgeGateChallengeObserver.h"

#include <cmath>
#include <utility>

#include "engine/Time.h"
#include "engine/content/EnumNames.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Legal::AgeGates {

namespace {

using Analytics::EventParameters;
using Analytics::TamselTelemetry;
using Tamsel::AgeGates::AgeGate;
using Tamsel::AgeGates::AgeGateChallengeResponse;

// Reads the prompt at the moment of sending, so an event shows the question the gate holds then;
// without a challenge the text is empty.
std::string Shown(const AgeGate& subject) { return subject.Challenge ? subject.Challenge->Prompt : std::string(); }

std::string MathType(const AgeGate& subject) { return std::string(Engine::EnumName(subject.ChallengeType())); }

}  // namespace

LegalAgeGateChallengeObserver::LegalAgeGateChallengeObserver(std::string instructionKey)
    : InstructionKey(std::move(instructionKey)) {}

bool LegalAgeGateChallengeObserver::CanReport(const AgeGate& subject) const {
    // A report without its question or its instruction text says nothing
    // useful: it is logged and left out rather than stopping the gate.
    if (InstructionKey.empty()) {
        Debugging::Detamsel::LogError(LogTag, "The gate has no instruction key; its event is not sent.");
        return false;
    }
    if (!subject.Challenge) {
        Debugging::Detamsel::LogError(LogTag, "The gate has no question; its event is not sent.");
        return false;
    }
    return true;
}

void LegalAgeGateChallengeObserver::OnChallengePresented(AgeGate& subject) {
    // Cleared for each new question, even when no event is sent, so an old answer cannot be
    // reported with it.
    _attemptInput.clear();
    // Once an answer has been given, a further question neither reports another opening nor
    // restarts the clock. Questions presented again before the first answer do both.
    if (_attemptCount != 0 || !CanReport(subject)) return;
    _initialChallengeTime = Engine::Time::unscaledTimeAsDouble();
    TamselTelemetry::LogEvent(Events::Open,
                              EventParameters{{"gate_type", std::string(ContextID)},
                                              {"gate_value_shown", Shown(subject)},
                                              {"math_type", MathType(subject)},
                                              {"text_string_id", InstructionKey}},
                              false);
}

void LegalAgeGateChallengeObserver::OnChallengeAttempted(AgeGate& subject, const std::string& input) {
    (void)subject;
    _attemptInput = input;
    // Counted whether or not the gate can be reported; the first answer is attempt 1.
    ++_attemptCount;
}

void LegalAgeGateChallengeObserver::OnChallengeResponseReceived(AgeGate& subject, AgeGateChallengeResponse response) {
    // Leaves out the close event too, not just the attempt.
    if (!CanReport(subject)) return;
    TamselTelemetry::LogEvent(
        Events::Attempt,
        EventParameters{{"attempt_count", std::to_string(_attemptCount)},
                        {"attempt_success", response == AgeGateChallengeResponse::Success ? "TRUE" : "FALSE"},
                        {"gate_type", std::string(ContextID)},
                        {"gate_value_input", _attemptInput},
                        {"gate_value_shown", Shown(subject)},
                        {"math_type", MathType(subject)},
                        {"text_string_id", InstructionKey}},
        false);
    // Any other response has been reported above as an attempt with "FALSE" and does not end the
    // gate, so no close event follows.
    if (response != AgeGateChallengeResponse::Fail && response != AgeGateChallengeResponse::Success) return;
    // Unscaled time keeps counting at real speed when game time is slowed or paused. The result is
    // cut to whole seconds, so 12.9 is sent as "12"; the integer cast keeps decimals out of the
    // text.
    const double seconds = std::floor(Engine::Time::unscaledTimeAsDouble() - _initialChallengeTime);
    TamselTelemetry::LogEvent(Events::Close,
                              EventParameters{{"close_reason", std::string(Engine::EnumName(response))},
                                              {"duration", std::to_string(static_cast<long long>(seconds))},
                                              {"gate_type", std::string(ContextID)},
                                              {"gate_value_shown", Shown(subject)},
                                              {"math_type", MathType(subject)},
                                              {"text_string_id", InstructionKey}},
                              false);
}

}  // namespace Tamsel::Legal::AgeGates
