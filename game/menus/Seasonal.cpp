/*
 * Turns the text of the seasons' document into entries, and season ids into Pascal-case names.
 * FromJson passes each list item through ReadId, ReadDate and ReadBool, which share one contract:
 * an absent or null key keeps the entry's default and counts as success, while a value of the
 * wrong kind returns false and costs that entry alone.
 */
#include "game/menus/Seasonal.h"

#include <cctype>

#include <nlohmann/json.hpp>

#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Racing::RXMainMenu {

namespace {

constexpr std::string_view kSeasonalConfigLogTag = "SeasonalConfiguration";

// A season id as the serializer writes it (its number) or as a hand-written
// document may name it; false for anything else.
bool ReadId(const nlohmann::json& json, const char* key, SeasonalID& id) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return true;
    std::optional<SeasonalID> value;
    // The number 2 and the name "WINTER" both give WINTER; 2.0 is neither an integer nor a string
    // to the parser, so it fails the entry.
    if (it->is_number_integer())
        value = Engine::EnumFromNumber<SeasonalID>(it->get<std::int64_t>());
    else if (it->is_string())
        value = Engine::EnumFromName<SeasonalID>(it->get<std::string>());
    if (!value) return false;
    id = *value;
    return true;
}

bool ReadDate(const nlohmann::json& json, const char* key, Platform::DateTime& date) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    auto value = Platform::DateTime::TryParse(it->get<std::string>());
    if (!value) return false;
    date = *value;
    return true;
}

bool ReadBool(const nlohmann::json& json, const char* key, bool& flag) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return true;
    if (!it->is_boolean()) return false;
    flag = it->get<bool>();
    return true;
}

}  // namespace

SeasonalEntryList SeasonalEntryList::FromJson(std::string_view text) {
    SeasonalEntryList list;
    // With exceptions off, broken JSON gives a discarded value, which is not an object and so ends
    // in the warning below.
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (!document.is_object()) {
        Debugging::Detamsel::LogWarning(kSeasonalConfigLogTag, "The seasons' document is not an object: no season.");
        return list;
    }
    auto entries = document.find("Entries");
    if (entries == document.end() || !entries->is_array()) return list;
    for (const nlohmann::json& item : *entries) {
        SeasonalEntry entry;
        // The object test comes first because find on any other kind of value gives end(), and a
        // bare number would then pass as an entry of defaults.
        const bool ok = item.is_object() && ReadId(item, "ID", entry.ID) &&
                        ReadId(item, "NextEventID", entry.NextEventID) &&
                        ReadDate(item, "StartDate", entry.StartDate) && ReadDate(item, "EndDate", entry.EndDate) &&
                        ReadBool(item, "IsActive", entry.IsActive) && ReadBool(item, "IgnoreTime", entry.IgnoreTime);
        if (!ok) {
            Debugging::Detamsel::LogWarningFormat(kSeasonalConfigLogTag,
                                                  "A season entry cannot be read and is left out: {0}", item.dump());
            continue;
        }
        list.Entries.push_back(entry);
    }
    return list;
}

std::string Seasonal::PascalCaseName(SeasonalID id) {
    std::string name = Engine::EnumToString(id);
    bool first = true;
    for (char& c : name) {
        const auto byte = static_cast<unsigned char>(c);
        c = static_cast<char>(first ? std::toupper(byte) : std::tolower(byte));
        // Tests the character as it was read; after anything but a letter or digit the next one is
        // a capital, so "A_BC" becomes "A_Bc".
        first = !std::isalnum(byte);
    }
    return name;
}

}  // namespace Tamsel::Racing::RXMainMenu
