// The reference tables that complete a locale's records from any one of
// their codes: the languages of ISO 639, the countries of ISO 3166 (with the
// UN M49 areas appended) and the scripts of ISO 15924, each read from the
// built-in tables "Configs/Localization/<table>" the first time a record
// with a code needs it, and kept for the app's lifetime ("en" reads the
// languages alone). A table that is missing or unreadable is logged and
// left empty, so records keep the codes they were given.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/content/localization/Locale.h"

namespace Tamsel::Localization::Locales {

class ReferenceData {
public:
    static constexpr std::string_view LanguagesPath = "Configs/Localization/ISO-639";
    static constexpr std::string_view RegionsPath = "Configs/Localization/ISO-3166";
    static constexpr std::string_view ScriptsPath = "Configs/Localization/ISO-15924";
    static constexpr std::string_view UnRegionsPath = "Configs/Localization/UN-M49";

    std::vector<Language> Languages;
    std::vector<Region> Regions;
    std::vector<Script> Scripts;

    /// The one instance every locale completes its records from.
    static ReferenceData& Instance();

    bool IsLoaded() const { return !Languages.empty() && !Regions.empty() && !Scripts.empty(); }
    /// Reads the four tables; the UN areas that no country matches are appended to the regions.
    void Load();
    /// Loads the tables unless they are loaded or were already tried from the current resource root.
    void EnsureLoaded();
    /// The same for one kind of table (the regions are the countries and the UN areas).
    void EnsureLanguagesLoaded();
    void EnsureRegionsLoaded();
    void EnsureScriptsLoaded();

    /// A record completed from its table (read first when needed); a record
    /// without a code is kept as given, since a table completes records from a code.
    Language Complete(const Language& language);
    Region Complete(const Region& region);
    Script Complete(const Script& script);

    Language GetLanguage(const Language& language) const { return Get(Languages, language); }
    Region GetRegion(const Region& region) const { return Get(Regions, region); }
    Script GetScript(const Script& script) const { return Get(Scripts, script); }

    /// The last entry `value` matches (tested on value's codes); `value` itself when none does.
    template <typename T>
    static T Get(const std::vector<T>& values, const T& value) {
        const T* found = nullptr;
        for (const T& entry : values)
            if (value.Matches(entry)) found = &entry;
        return found ? *found : value;
    }

    /// The entries of one table text ({"Items": [...]}); none when it holds
    /// none or is not such a document (logged with `name`).
    static std::optional<std::vector<Language>> ParseLanguages(std::string_view text, std::string_view name);
    static std::optional<std::vector<Region>> ParseRegions(std::string_view text, std::string_view name);
    static std::optional<std::vector<Script>> ParseScripts(std::string_view text, std::string_view name);

private:
    void LoadLanguages();
    void LoadRegions();
    void LoadScripts();

    // The resource root each table was last read from.
    std::optional<std::string> _languagesRoot;
    std::optional<std::string> _regionsRoot;
    std::optional<std::string> _scriptsRoot;
};

}  // namespace Tamsel::Localization::Locales
