#include "framework/content/localization/ReferenceData.h"

#include <nlohmann/json.hpp>

#include "engine/Resources.h"
#include "framework/content/localization/ContentProviders.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Localization::Locales {

namespace {

constexpr std::string_view kReferenceDataLogTag = "Localization";

/// A code member: its enumeration name (case ignored) or its ordinal; None otherwise.
template <typename Code>
Code ReferenceDataCode(const nlohmann::json& entry, const char* member) {
    const auto found = entry.find(member);
    if (found == entry.end()) return Code::None;
    if (found->is_string()) return ParseCode<Code>(found->template get<std::string>(), true).value_or(Code::None);
    if (found->is_number_integer()) {
        const auto ordinal = found->template get<long long>();
        if (ordinal > 0 && ordinal <= CodeNames<Code>::Count) return static_cast<Code>(ordinal);
    }
    return Code::None;
}

std::string ReferenceDataName(const nlohmann::json& entry) {
    const auto found = entry.find("Name");
    return found != entry.end() && found->is_string() ? found->get<std::string>() : std::string();
}

template <typename T, typename Read>
std::optional<std::vector<T>> ReferenceDataItems(std::string_view text, std::string_view name, Read read) {
    const auto bounded = IO::ReadBoundedJson(text, name, kReferenceDataLogTag);
    if (!bounded) return std::nullopt;
    const nlohmann::json& document = *bounded;
    const auto items = document.is_object() ? document.find("Items") : document.end();
    if (!document.is_object() || items == document.end() || !items->is_array()) {
        Detamsel::LogErrorFormat(kReferenceDataLogTag, "The reference table \"{0}\" is not a list of \"Items\".", name);
        return std::nullopt;
    }
    std::vector<T> values;
    for (const auto& entry : *items)
        if (entry.is_object()) values.push_back(read(entry));
    if (values.empty()) return std::nullopt;
    return values;
}

template <typename T>
std::vector<T> ReferenceDataTable(std::string_view path,
                                  std::optional<std::vector<T>> (*parse)(std::string_view, std::string_view)) {
    const auto text = IO::LoadBoundedText(path, kReferenceDataLogTag);
    if (!text) {
        Detamsel::LogErrorFormat(kReferenceDataLogTag, "The reference table \"{0}\" is missing or refused.", path);
        return {};
    }
    return parse(*text, path).value_or(std::vector<T>());
}

}  // namespace

ReferenceData& ReferenceData::Instance() {
    static ReferenceData data;
    return data;
}

void ReferenceData::EnsureLoaded() {
    const std::string root = Engine::Resources::Root().string();
    if (IsLoaded() || _triedRoot == root) return;
    _triedRoot = root;
    Load();
}

void ReferenceData::Load() {
    Languages = ReferenceDataTable<Language>(LanguagesPath, &ParseLanguages);
    Regions = ReferenceDataTable<Region>(RegionsPath, &ParseRegions);
    Scripts = ReferenceDataTable<Script>(ScriptsPath, &ParseScripts);
    const std::size_t countries = Regions.size();
    for (const Region& area : ReferenceDataTable<Region>(UnRegionsPath, &ParseRegions)) {
        bool known = false;
        for (std::size_t i = 0; i < countries && !known; ++i)
            known = (area.Numeric != RegionCodes::Unm49::Numeric::None && area.Numeric == Regions[i].Numeric) ||
                    (area.Alpha2 != RegionCodes::ISO31662::Alpha2::None && area.Alpha2 == Regions[i].Alpha2) ||
                    (area.Alpha3 != RegionCodes::ISO31662::Alpha3::None && area.Alpha3 == Regions[i].Alpha3);
        if (!known) Regions.push_back(area);
    }
}

std::optional<std::vector<Language>> ReferenceData::ParseLanguages(std::string_view text, std::string_view name) {
    return ReferenceDataItems<Language>(text, name, [](const nlohmann::json& entry) {
        Language language;
        language.Name = ReferenceDataName(entry);
        language.Alpha2 = ReferenceDataCode<LanguageCodes::ISO6391::Alpha2>(entry, "Alpha2");
        language.Alpha3B = ReferenceDataCode<LanguageCodes::ISO6392::Alpha3B>(entry, "Alpha3B");
        language.Alpha3T = ReferenceDataCode<LanguageCodes::ISO6392::Alpha3T>(entry, "Alpha3T");
        return language;
    });
}

std::optional<std::vector<Region>> ReferenceData::ParseRegions(std::string_view text, std::string_view name) {
    return ReferenceDataItems<Region>(text, name, [](const nlohmann::json& entry) {
        return Region(ReferenceDataCode<RegionCodes::ISO31662::Alpha2>(entry, "Alpha2"),
                      ReferenceDataCode<RegionCodes::ISO31662::Alpha3>(entry, "Alpha3"),
                      ReferenceDataCode<RegionCodes::Unm49::Numeric>(entry, "Numeric"), ReferenceDataName(entry));
    });
}

std::optional<std::vector<Script>> ReferenceData::ParseScripts(std::string_view text, std::string_view name) {
    return ReferenceDataItems<Script>(text, name, [](const nlohmann::json& entry) {
        return Script(ReferenceDataCode<ScriptCodes::ISO15924::Alpha4>(entry, "Alpha4"), ReferenceDataName(entry));
    });
}

}  // namespace Tamsel::Localization::Locales
