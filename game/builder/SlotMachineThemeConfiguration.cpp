/*
 * Turns the slot machine's JSON document into a list of themed words, theme by theme. Loading
 * hands the text to the parser, which reads each entry through two small helpers and returns
 * either a finished list or none. A malformed value surfaces as an exception caught in one place,
 * while an unknown theme costs just its own entry.
 */
#include "game/builder/SlotMachineThemeConfiguration.h"

#include <nlohmann/json.hpp>

#include "engine/content/EnumNames.h"
#include "framework/core/json/JsonFile.h"
#include "framework/core/logging/Detamsel.h"
#include "game/builder/ThemeTray.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kSlotThemesLogTag = "SlotMachineThemeConfiguration";

// A missing or null key gives an empty list. A value that is not an array of strings throws, and
// the parser's catch then drops the whole document, not just this entry.
std::vector<std::string> ReadWords(const nlohmann::json& entry, const char* key) {
    std::vector<std::string> words;
    if (auto it = entry.find(key); it != entry.end() && !it->is_null()) words = it->get<std::vector<std::string>>();
    return words;
}

/// The theme's name from a number or a name; none when it names no theme.
std::optional<std::string> ReadTheme(const nlohmann::json& value) {
    using eTrayTheme = ThemeTray::eTrayTheme;
    std::optional<eTrayTheme> theme;
    if (value.is_number_integer())
        theme = static_cast<eTrayTheme>(value.get<int>());
    else if (value.is_string())
        theme = Engine::EnumTryParse<eTrayTheme>(value.get<std::string>());
    // A cast number can hold a value the enum lacks, so it is checked before its name is looked
    // up. Null or another JSON type leaves the theme empty and ends here too.
    if (!theme || !Engine::EnumIsDefined(*theme)) return std::nullopt;
    return std::string(Engine::EnumName(*theme));
}

}  // namespace

std::optional<SlotMachineThemeConfiguration::ThemeWordDataList> SlotMachineThemeConfiguration::ParseThemeWordDataList(
    std::string_view json) {
    try {
        const nlohmann::json document = nlohmann::json::parse(json);
        // Lookups in an array or a plain value find nothing, so without this check such a document
        // would pass as an empty list and replace the loaded one.
        if (!document.is_object()) throw std::invalid_argument("the document is not an object");
        ThemeWordDataList list;
        if (auto it = document.find("ChanceToPickThemes"); it != document.end() && !it->is_null())
            list.ChanceToPickThemes = it->get<float>();
        if (auto it = document.find("Entries"); it != document.end() && !it->is_null()) {
            for (const nlohmann::json& entry : it->get_ref<const nlohmann::json::array_t&>()) {
                // An entry without a theme yields null here and is skipped like an unknown one.
                std::optional<std::string> theme = ReadTheme(entry.value("Theme", nlohmann::json()));
                if (!theme) {
                    Debugging::Detamsel::LogError(kSlotThemesLogTag,
                                                  std::string("Skipping the words of an unknown theme: ")
                                                      .append(entry.value("Theme", nlohmann::json()).dump()));
                    continue;
                }
                ThemeWordData data;
                data.Theme = std::move(*theme);
                data.Slot1 = ReadWords(entry, "Slot1");
                data.Slot2 = ReadWords(entry, "Slot2");
                data.Slot3 = ReadWords(entry, "Slot3");
                list.Entries.push_back(std::move(data));
            }
        }
        return list;
    } catch (const std::exception& error) {
        Debugging::Detamsel::LogError(kSlotThemesLogTag,
                                      std::string("Cannot read the themed words: ").append(error.what()));
        return std::nullopt;
    }
}

void SlotMachineThemeConfiguration::LoadFromJsonFile(Json::JsonFile& jsonFile) {
    if (jsonFile.Values() == nullptr) return;
    if (std::optional<ThemeWordDataList> list = ParseThemeWordDataList(jsonFile.ToJson())) Data = std::move(list);
}

}  // namespace Tamsel::Racing
