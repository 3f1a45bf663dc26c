// The challenges that ask for an age: a birth year typed in four digits, an
// age for a mixed audience, and a birth year picked from a drop-down.
#pragma once

#include <functional>
#include <string>

#include "framework/meta/agegates/AgeGateChallenge.h"

namespace Tamsel::AgeGates {

/// Where an accepted birth year is kept: by default the shared user record
/// (`UserInfo::Shared()`), saved.
using BirthYearSaver = std::function<void(int year)>;

/// Saves the year in the shared user record.
BirthYearSaver DefaultBirthYearSaver();

class BirthYearChallenge final : public AgeGateChallenge {
public:
    static constexpr std::string_view Name = "BirthYear";
    static constexpr int YearStringLength = 4;

    explicit BirthYearChallenge(IAgeGateChallengeLayout* ui);

    int MaxInputLength() const override { return YearStringLength; }
    void EnableUI() override;
    void DisableUI() override;
    void Attempt(const std::string& input, const OnResponse& onResponse) override;
    void Reset() override;
    bool IsValidResponse(const std::string& input) override;

    int AdultAge = 14;
    int MaxAge = DefaultMaxAge;
    int MinAge = DefaultMinAge;
    /// Any age from MinAge is taken, and the year is saved.
    bool MixedAudienceChallenge = false;
    BirthYearSaver SaveBirthYear = DefaultBirthYearSaver();
};

class MixedAudienceChallenge final : public AgeGateChallenge {
public:
    static constexpr int AgeStringLength = 3;
    static constexpr int MaxAgeStringLength = 3;

    explicit MixedAudienceChallenge(IAgeGateChallengeLayout* ui) { Construct(ui); }

    int MaxInputLength() const override { return MaxAgeStringLength; }
    bool EnableResetInputButton() const override { return true; }
    bool EnableOkButton() const override { return true; }
    bool ChallengeOnButtonPress() const override { return false; }
    /// Nothing for an empty or too long input; else Success (the birth year
    /// saved) for an age in range, Fail otherwise. Counts nothing.
    void Attempt(const std::string& input, const OnResponse& onResponse) override;
    void Reset() override;
    bool IsValidResponse(const std::string& input) override;

    int MaxAge = DefaultMaxAge;
    int MinAge = DefaultMinAge;
    BirthYearSaver SaveBirthYear = DefaultBirthYearSaver();
};

class DropdownChallenge final : public AgeGateChallenge {
public:
    static constexpr std::string_view Name = "DropdownChallenge";
    static constexpr std::string_view AgeRange = "AgeRange";
    static constexpr std::string_view MinimumAge = "MinimumAge";

    /// Throws ArgumentException without "AgeRange" or "MinimumAge".
    DropdownChallenge(IAgeGateChallengeLayout* ui, const Flow::ParameterDictionary* parameters);

    void EnableUI() override;
    void DisableUI() override;
    void Reset() override;
    bool IsValidResponse(const std::string& input) override;

    /// The years offered, newest first.
    const std::vector<std::string>& Options() const { return m_Options; }

private:
    int m_MinimumAge = 0;
    std::vector<std::string> m_Options;
};

}  // namespace Tamsel::AgeGates
