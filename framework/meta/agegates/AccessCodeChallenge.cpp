/*
 * Narrows the common challenge flow to a five-digit code, leaving the comparison itself to
 * AccessCodeAgeGate.
 */
#include "framework/meta/agegates/AccessCodeChallenge.h"

#include "framework/meta/agegates/AccessCodeAgeGate.h"

namespace Tamsel::AgeGates {

void AccessCodeChallenge::Reset() {
    AttemptsCount = 1;
    // Runs for every new question, so a retry limit has to be set after it.
    m_MaxRetryCount = 0;
    Prompt.clear();
    Title = "Please Enter Access Code";
}

void AccessCodeChallenge::EnableUI() {
    if (m_UI != nullptr) m_UI->SetNumberLayout(true);
}

void AccessCodeChallenge::DisableUI() {
    if (m_UI != nullptr) m_UI->SetNumberLayout(false);
}

void AccessCodeChallenge::Attempt(const std::string& input, const OnResponse& onResponse) {
    // A partly typed code returns without a response and never reaches the base class.
    if (static_cast<int>(input.size()) != Length) return;
    AgeGateChallenge::Attempt(input, onResponse);
}

bool AccessCodeChallenge::IsValidResponse(const std::string& input) { return AccessCodeAgeGate::Matches(input); }

}  // namespace Tamsel::AgeGates
