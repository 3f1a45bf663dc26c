/*
 * Reads the stadium's tuning from JSON and answers which win multiplier a level gets. Both load
 * functions end in LoadFromJsonText, which changes just the fields the document supplies in the
 * expected type, so loading a second document layers it over the first.
 */
#include "game/stadium_mode/MonsterTruckStadiumConfiguration.h"

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/Format.h"
#include "framework/core/json/JsonFile.h"

namespace RXN {

namespace {

void ReadNumber(const nlohmann::json& document, const char* key, float& value) {
    const auto found = document.find(key);
    // Any JSON number is accepted, whole or fractional; a missing key or another type leaves the
    // value as it was.
    if (found != document.end() && found->is_number()) value = found->get<float>();
}

void ReadKeys(const nlohmann::json& document, const char* key, std::vector<std::string>& keys) {
    const auto found = document.find(key);
    if (found == document.end() || !found->is_array()) return;
    // Reached only for an array, so an empty array empties the list while a missing key keeps it.
    // Entries that are not strings are skipped.
    keys.clear();
    for (const nlohmann::json& entry : *found)
        if (entry.is_string()) keys.push_back(entry.get<std::string>());
}

}  // namespace

void MonsterTruckStadiumConfiguration::LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) {
    if (jsonFile.Values() == nullptr) return;
    LoadFromJsonText(jsonFile.ToJson(false));
}

void MonsterTruckStadiumConfiguration::LoadFromJsonText(std::string_view text) {
    // With exceptions turned off, text that does not parse yields a discarded value, which is not
    // an object and so ends in the error below.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        Engine::Debug::LogError(Tamsel::Format("[{0}] The document is not a JSON object; it is ignored.", KEY));
        return;
    }
    ReadNumber(document, "DefaultWinScoreMultiplier", DefaultWinScoreMultiplier);
    ReadKeys(document, "FixedProgressionLevels", FixedProgressionLevels);
    ReadKeys(document, "RandomProgressionLevels", RandomProgressionLevels);
    const auto custom = document.find("CustomScoreMultiplierPerLevels");
    if (custom == document.end() || !custom->is_array()) return;
    CustomScoreMultiplierPerLevels.clear();
    for (const nlohmann::json& entry : *custom) {
        if (!entry.is_object()) continue;
        CustomScoreMultiplierPerLevel level;
        if (const auto name = entry.find("LevelName"); name != entry.end() && name->is_string())
            level.LevelName = name->get<std::string>();
        // An entry without a number here keeps 0, which GetWinScoreMultiplier later turns into the
        // fallback.
        ReadNumber(entry, "WinScoreMultiplier", level.WinScoreMultiplier);
        CustomScoreMultiplierPerLevels.push_back(std::move(level));
    }
}

float MonsterTruckStadiumConfiguration::GetWinScoreMultiplier(std::string_view levelKey) const {
    float multiplier = DefaultWinScoreMultiplier;
    for (const CustomScoreMultiplierPerLevel& level : CustomScoreMultiplierPerLevels) {
        if (level.LevelName != levelKey) continue;
        multiplier = level.WinScoreMultiplier;
        break;
    }
    // The check covers an entry's own value too: with a default of 0.8 and an entry of 0, that
    // level gets 0.5, not 0.8.
    if (multiplier > 0.0f) return multiplier;
    Engine::Debug::LogWarning(
        Tamsel::Format("[{0}] The win score multiplier of level \"{1}\" is {2}, not above 0; {3} is used instead.", KEY,
                       levelKey, multiplier, FALLBACK_WIN_SCORE_MULTIPLIER));
    return FALLBACK_WIN_SCORE_MULTIPLIER;
}

}  // namespace RXN
