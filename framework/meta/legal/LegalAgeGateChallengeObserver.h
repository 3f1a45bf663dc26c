// The telemetry of the parental gate put before the legal popup: the gate
// opening ("OpenMathGate"), every answer ("AttemptMathGate") and the end
// ("CloseMathGate"), each with the gate type "Eula", the question shown,
// the challenge kind and the instruction text's key.
#pragma once

#include <string>
#include <string_view>

#include "framework/meta/agegates/AgeGate.h"

namespace Tamsel::Legal::AgeGates {

class LegalAgeGateChallengeObserver : public Tamsel::AgeGates::IAgeGateChallengeObserver {
public:
    static constexpr std::string_view ContextID = "Eula";
    static constexpr std::string_view LogTag = "LegalAgeGateChallengeObserver";
    struct Events {
        static constexpr std::string_view Open = "OpenMathGate";
        static constexpr std::string_view Attempt = "AttemptMathGate";
        static constexpr std::string_view Close = "CloseMathGate";
    };

    explicit LegalAgeGateChallengeObserver(std::string instructionKey = {});

    void OnChallengeAttempted(Tamsel::AgeGates::AgeGate& subject, const std::string& input) override;
    void OnChallengePresented(Tamsel::AgeGates::AgeGate& subject) override;
    void OnChallengeResponseReceived(Tamsel::AgeGates::AgeGate& subject,
                                     Tamsel::AgeGates::AgeGateChallengeResponse response) override;

    std::string InstructionKey;
    int AttemptCount() const { return _attemptCount; }

private:
    bool CanReport(const Tamsel::AgeGates::AgeGate& subject) const;

    int _attemptCount = 0;
    std::string _attemptInput;
    double _initialChallengeTime = 0.0;  // engine seconds (unscaled) of the first question
};

}  // namespace Tamsel::Legal::AgeGates
