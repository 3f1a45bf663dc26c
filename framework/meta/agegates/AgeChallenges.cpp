/*
 * Judges typed or picked ages and birth years against the current local year, so only the year
 * counts, not the birthday. Each challenge first drops input that is not ready to be judged, then
 * parses it strictly and compares the resulting age with its limits. The birth-year question in
 * its mixed-audience mode and the age question also hand an accepted year to a replaceable saver.
 * Titles come from localisation, with the text key itself as the fallback in the keypad questions.
 */
#include "framework/meta/agegates/AgeChallenges.h"

#include <charconv>
#include <memory>
#include <optional>

#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/Exceptions.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/meta/agegates/AgeGateTelemetry.h"
#include "framework/meta/agegates/AgeGateUtilities.h"
#include "framework/meta/agegates/UserInfo.h"

namespace Tamsel::AgeGates {

RALLUX_CONTENT_NAMES(Text, "AGEGATE_YOB", "AGEGATE_DISABLE_ADS", "AGEGATE_AGE", "PARENTS_BIRTHDAYGATE_DOB");

namespace {

/// The whole text as a decimal integer (invariant), else none.
std::optional<int> ParseWholeNumber(std::string_view text) {
    int value = 0;
    if (text.empty()) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Parsing stops at the first character that is not part of a number, so "12a" ends early and
    // is refused. A value too large for int sets the error instead of wrapping.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> IntParameter(const Flow::ParameterDictionary* parameters, std::string_view key) {
    if (parameters == nullptr) return std::nullopt;
    if (const auto* value = Flow::FindParameter<int>(*parameters, key)) return *value;
    return std::nullopt;
}

}  // namespace

BirthYearSaver DefaultBirthYearSaver() {
    return [](int year) { UserInfo::SaveBirthYear(&UserInfo::Shared(), year); };
}

// ----- Birth year -----

BirthYearChallenge::BirthYearChallenge(IAgeGateChallengeLayout* ui) {
    AgeGateTelemetry::AddProperty(AgeGateTelemetry::GateType, Name);
    Construct(ui);
}

void BirthYearChallenge::Reset() { Title = AgeGateUtilities::GetLocalizedText("AGEGATE_YOB", "AGEGATE_YOB"); }

void BirthYearChallenge::EnableUI() {
    if (m_UI != nullptr) m_UI->SetPromptVisible(false);
}

void BirthYearChallenge::DisableUI() {
    if (m_UI != nullptr) m_UI->SetPromptVisible(true);
}

void BirthYearChallenge::Attempt(const std::string& input, const OnResponse& onResponse) {
    // The input "199" gets no response at all, while "1990" is judged.
    if (static_cast<int>(input.size()) != YearStringLength) return;
    AgeGateChallenge::Attempt(input, onResponse);
}

bool BirthYearChallenge::IsValidResponse(const std::string& input) {
    const std::optional<int> year = ParseWholeNumber(input);
    if (!year) return false;
    // Works on calendar years: in 2024 the input 2010 gives 14, whether or not the birthday has
    // passed.
    const int age = CurrentLocalYear() - *year;
    // Outside mixed-audience mode this is a plain adult check, and nothing is saved.
    if (!MixedAudienceChallenge) return AdultAge <= age && age <= MaxAge;
    // A year in the future gives a negative age, which any MinAge of zero or more turns away here.
    if (age < MinAge || age > MaxAge) return false;
    if (SaveBirthYear) SaveBirthYear(*year);
    return true;
}

// ----- Mixed audience -----

void MixedAudienceChallenge::Reset() {
    Title = AgeGateUtilities::GetLocalizedText("AGEGATE_DISABLE_ADS", "AGEGATE_DISABLE_ADS");
    Prompt = AgeGateUtilities::GetLocalizedText("AGEGATE_AGE", "AGEGATE_AGE");
}

bool MixedAudienceChallenge::IsValidResponse(const std::string& input) {
    return !input.empty() && static_cast<int>(input.size()) <= MaxAgeStringLength;
}

void MixedAudienceChallenge::Attempt(const std::string& input, const OnResponse& onResponse) {
    // Returns without calling onResponse, so the gate stays as it is and the user can go on
    // typing.
    if (!IsValidResponse(input)) return;
    const std::optional<int> age = ParseWholeNumber(input);
    AgeGateChallengeResponse response = AgeGateChallengeResponse::Fail;
    // Text of valid length that is not a number, such as "1a", ends in Fail rather than being
    // ignored.
    if (age && MinAge <= *age && *age <= MaxAge) {
        if (SaveBirthYear) SaveBirthYear(CurrentLocalYear() - *age);
        response = AgeGateChallengeResponse::Success;
    }
    if (onResponse) onResponse(response);
}

// ----- Drop-down -----

DropdownChallenge::DropdownChallenge(IAgeGateChallengeLayout* ui, const Flow::ParameterDictionary* parameters) {
    const std::optional<int> range = IntParameter(parameters, AgeRange);
    // Both parameters are required, and the throw comes before the UI is touched.
    if (!range) throw ArgumentException("No 'AgeRange' parameter was present for the DropdownChallenge Gate.");
    const std::optional<int> minimum = IntParameter(parameters, MinimumAge);
    if (!minimum) throw ArgumentException("No 'MinimumAge' parameter was present for the DropdownChallenge Gate.");
    m_MinimumAge = *minimum;
    const int year = CurrentLocalYear();
    // A range of 3 in 2024 offers 2024, 2023 and 2022. A range of zero or less leaves the list
    // empty.
    for (int i = 0; i < *range; ++i) m_Options.push_back(std::to_string(year - i));
    if (ui != nullptr) ui->AddDropdownOptions(m_Options);
    Construct(ui);
}

void DropdownChallenge::EnableUI() {
    if (m_UI != nullptr) m_UI->SetDropdownLayout(true);
    std::shared_ptr<Localization::ILocalizationService> localization;
    // The title is set here and not in Reset, so EnableUI must run before the gate copies Title to
    // its labels. Without a localisation service it is empty.
    Title = Core::CoreServices::TryGet(localization) ? localization->GetText("PARENTS_BIRTHDAYGATE_DOB", "")
                                                     : std::string();
}

void DropdownChallenge::DisableUI() {
    if (m_UI != nullptr) m_UI->SetDropdownLayout(false);
}

void DropdownChallenge::Reset() {
    // Option 0 is the current year, an age of 0, so confirming it untouched fails for any minimum
    // above zero.
    if (m_UI != nullptr) m_UI->SelectDropdownOption(0);
}

bool DropdownChallenge::IsValidResponse(const std::string& input) {
    const std::optional<int> year = ParseWholeNumber(input);
    return year && CurrentLocalYear() - *year >= m_MinimumAge;
}

}  // namespace Tamsel::AgeGates
