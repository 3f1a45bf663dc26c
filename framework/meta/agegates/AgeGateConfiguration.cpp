/*
 * Reads the settings from the parsed document and answers which challenge a location gets. Each
 * single value goes through a helper that returns the default when the key is missing or its value
 * has the wrong kind, so a reload without a key brings back the default and not the value loaded
 * before. The picture list and the location overrides are rebuilt entry by entry.
 */
#include "framework/meta/agegates/AgeGateConfiguration.h"

#include "framework/core/json/JsonFile.h"
#include "framework/core/json/JsonValue.h"

namespace Tamsel::AgeGates {

namespace {

// A fraction is cut toward zero, so 12.9 gives 12; a number written as text gives the fallback.
int ReadInt(const Json::JsonObject& values, std::string_view key, int fallback) {
    const Json::JsonValue* value = values.Find(key);
    if (value == nullptr) return fallback;
    if (const std::int64_t* integer = value->TryInteger()) return static_cast<int>(*integer);
    if (const double* number = value->TryNumber()) return static_cast<int>(*number);
    return fallback;
}

// Only a real true or false counts; 0, 1 or "true" as text gives the fallback.
bool ReadBool(const Json::JsonObject& values, std::string_view key, bool fallback) {
    const Json::JsonValue* value = values.Find(key);
    const bool* flag = value != nullptr ? value->TryBool() : nullptr;
    return flag != nullptr ? *flag : fallback;
}

float ReadFloat(const Json::JsonObject& values, std::string_view key, float fallback) {
    const Json::JsonValue* value = values.Find(key);
    if (value == nullptr) return fallback;
    // A whole number such as 2 may be held as an integer, so both number kinds are tried.
    if (const std::int64_t* integer = value->TryInteger()) return static_cast<float>(*integer);
    if (const double* number = value->TryNumber()) return static_cast<float>(*number);
    return fallback;
}

/// A challenge type given by name or number, kept only when the gates' name
/// table knows its name.
AgeGateChallengeType ReadChallengeType(const Json::JsonValue* value) {
    if (value == nullptr) return AgeGateChallengeType::Default;
    std::optional<AgeGateChallengeType> type;
    if (const std::string* text = value->TryString())
        type = Engine::EnumTryParse<AgeGateChallengeType>(*text);
    else if (const std::int64_t* integer = value->TryInteger())
        type = Engine::EnumFromNumber<AgeGateChallengeType>(*integer);
    else if (const double* number = value->TryNumber())
        type = Engine::EnumFromNumber<AgeGateChallengeType>(static_cast<std::int64_t>(*number));
    if (!type) return AgeGateChallengeType::Default;
    // Going back through the name filters out types the table lacks: 3 becomes Multiplication and
    // stays, while 1 becomes Age, which has no row, and ends as Default.
    return ChallengeTypeFromName(Engine::EnumName(*type));
}

}  // namespace

std::vector<std::string> AgeGateConfiguration::Defaults::ExitGateImages() {
    return {"APPLE", "CLOUD", "FLOWER", "HEART", "HOUSE", "LEAF", "AIRPLANE", "STAR", "SUN"};
}

void AgeGateConfiguration::LoadFromJsonFile(Json::JsonFile& jsonFile) {
    const auto& values = jsonFile.Values();
    // Without parsed values every setting stays as it was.
    if (values == nullptr) return;
    MaximumAge = ReadInt(*values, Keys::MaximumAge, Defaults::MaximumAge);
    MinimumAge = ReadInt(*values, Keys::MinimumAge, Defaults::MinimumAge);
    ShowCloseButton = ReadBool(*values, Keys::ShowCloseButton, Defaults::ShowCloseButton);
    AgeEnteredDelay = ReadFloat(*values, Keys::AgeEnteredDelay, Defaults::AgeEnteredDelay);
    FullScreenCloseButtonEnabled =
        ReadBool(*values, Keys::FullScreenCloseButtonEnabled, Defaults::FullScreenCloseButtonEnabled);
    ChallengeType = ReadChallengeType(values->Find(Keys::DefaultAgeGateChallengeType));
    ShowESRBLogoInExitGate = ReadBool(*values, Keys::ShowESRBLogoInExitGate, Defaults::ShowESRBLogoInExitGate);
    // The defaults go in first and are cleared only for a real array. An empty array therefore
    // leaves no pictures, and ["STAR", 5] leaves just "STAR", as items that aren't text are
    // skipped.
    ExitGateImages = Defaults::ExitGateImages();
    if (const Json::JsonValue* images = values->Find(Keys::ExitGateImages))
        if (const Json::JsonArray* list = images->TryArray()) {
            ExitGateImages.clear();
            for (const Json::JsonValue& item : *list)
                if (const std::string* name = item.TryString()) ExitGateImages.push_back(*name);
        }
    if (const Json::JsonValue* overrides = values->Find(Keys::AgeGateOverrides))
        if (const Json::JsonObject* locations = overrides->TryObject()) {
            // Clearing first keeps locations of an earlier document from surviving a new list.
            _overridenChallengeLocations.clear();
            for (const auto& [location, challenge] : *locations)
                if (const std::string* name = challenge.TryString())
                    _overridenChallengeLocations.insert_or_assign(location, ChallengeTypeFromName(*name));
        }
}

// The map's transparent comparator lets the view be looked up without building a string.
AgeGateChallengeType AgeGateConfiguration::GetLocationOverride(std::string_view location) const {
    const auto found = _overridenChallengeLocations.find(location);
    return found == _overridenChallengeLocations.end() ? ChallengeType : found->second;
}

}  // namespace Tamsel::AgeGates
