// The access-code question that locks the developer dashboard: five digits
// compared with the deployment's code. The first wrong code gives a retry
// when the gate allows more than one attempt; the retry's new question allows
// none more.
#pragma once

#include <string>

#include "framework/meta/agegates/AgeGateChallenge.h"

namespace Tamsel::AgeGates {

class AccessCodeChallenge final : public AgeGateChallenge, public IAnswerableChallenge {
public:
    static constexpr std::string_view Name = "AccessCode";
    static constexpr int Length = 5;

    explicit AccessCodeChallenge(IAgeGateChallengeLayout* ui) { Construct(ui); }

    /// Always empty: the code itself stays with AccessCodeAgeGate, so neither
    /// the gate nor its debug label can show it.
    const std::string& Answer() const override { return m_NoAnswer; }
    void EnableUI() override;
    void DisableUI() override;
    /// Judges once the input has the code's length (five digits).
    void Attempt(const std::string& input, const OnResponse& onResponse) override;
    void Reset() override;
    bool IsValidResponse(const std::string& input) override;

private:
    std::string m_NoAnswer;
};

}  // namespace Tamsel::AgeGates
