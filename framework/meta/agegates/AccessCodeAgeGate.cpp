/*
 * Keeps one access code for the process and checks typed input against it. The code comes from the
 * app or, on first use, from an environment variable; both pass through Validated(), which turns
 * anything but five digits into an empty code.
 */
#include "framework/meta/agegates/AccessCodeAgeGate.h"

#include <cstdlib>
#include <optional>

#include "framework/core/logging/Detamsel.h"
#include "framework/meta/agegates/AgeGateBuilder.h"
#include "framework/meta/agegates/AgeGateUtilities.h"

namespace Tamsel::AgeGates {

namespace {

// No value means not looked up yet; an empty string means looked up and no usable code.
std::optional<std::string>& Stored() {
    static std::optional<std::string> code;
    return code;
}

std::string Validated(std::string_view code, std::string_view source) {
    bool valid = code.size() == AccessCodeAgeGate::Length;
    for (char c : code) valid = valid && c >= '0' && c <= '9';
    if (valid) return std::string(code);
    if (!code.empty())
        Debugging::Detamsel::LogErrorFormat(AgeGateUtilities::LogTag,
                                            "The access code of {0} is not five digits and is ignored.", source);
    return {};
}

}  // namespace

const std::string& AccessCodeAgeGate::AccessCode() {
    std::optional<std::string>& code = Stored();
    if (!code) {
        const char* setting = std::getenv(std::string(EnvironmentVariable).c_str());
        code = Validated(setting != nullptr ? std::string_view(setting) : std::string_view(), EnvironmentVariable);
    }
    return *code;
}

// A refused code is stored as empty, so the environment is not read again until ResetAccessCode().
void AccessCodeAgeGate::SetAccessCode(std::string_view code) { Stored() = Validated(code, "the app"); }

void AccessCodeAgeGate::ResetAccessCode() { Stored().reset(); }

bool AccessCodeAgeGate::Matches(std::string_view input) {
    const std::string& code = AccessCode();
    // Without this check an empty input would match an empty code.
    if (code.empty()) return false;
    // Differences are collected over the whole code instead of stopping at the first wrong digit;
    // a wrong length already sets a bit that nothing clears.
    unsigned difference = input.size() == code.size() ? 0u : 1u;
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char typed = i < input.size() ? input[i] : '\0';
        difference |= static_cast<unsigned>(static_cast<unsigned char>(typed) ^ static_cast<unsigned char>(code[i]));
    }
    return difference == 0;
}

bool AccessCodeAgeGate::Show(std::function<void()> onSuccess) {
    auto builder = std::make_shared<AgeGateBuilder>();
    builder->ShowLeavingAgeGate = false;
    builder->ChallengeType = AgeGateChallengeType::AccessCode;
    builder->ForceBuilderChallengeType = true;
    // The request's parameters hold the builder until the gate closes.
    builder->Succeeded.Add(Tamsel::Delegate<void()>(builder.get(), [onSuccess = std::move(onSuccess)] {
        if (onSuccess) onSuccess();
    }));
    return builder->ShowAgeGate();
}

}  // namespace Tamsel::AgeGates
