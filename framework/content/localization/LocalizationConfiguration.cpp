/*
 * Reads the two localization documents and answers locale questions from them. Each LoadFromText
 * checks its document before it replaces any state, so a rejected one leaves the earlier values in
 * use. LocalizationConfiguration owns the overrides configuration between OnEnable and OnDisable
 * and raises its own update event whenever the overrides change, so a subscriber needs to watch
 * only one object. GetFallbacks turns a locale into an ordered chain, most wanted first, using the
 * maps that LoadFromText filled.
 */
#include "framework/content/localization/LocalizationConfiguration.h"

#include <nlohmann/json.hpp>

#include "framework/content/localization/ContentProviders.h"
#include "framework/content/localization/HtmlText.h"
#include "framework/content/localization/Localized.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Localization::Configurations {

namespace {

constexpr std::string_view kLocalizationConfigurationLogTag = "Localization";

// A missing member or one that is not an object gives an empty map, and entries whose value is not
// a string are skipped, so one bad entry does not cost the rest.
std::map<std::string, std::string, std::less<>> LocalizationConfigurationMap(const nlohmann::json& document,
                                                                             std::string_view member) {
    std::map<std::string, std::string, std::less<>> map;
    const auto found = document.find(member);
    if (found == document.end() || !found->is_object()) return map;
    for (const auto& [key, value] : found->items())
        if (value.is_string()) map[key] = value.get<std::string>();
    return map;
}

// Two IDs are the same when neither orders before the other, which keeps this test in step with
// the ordering Localized uses: "zh-hans" equals "zh-Hans".
bool LocalizationSameId(std::string_view a, std::string_view b) {
    return !Assets::LocaleIdLess()(a, b) && !Assets::LocaleIdLess()(b, a);
}

}  // namespace

void OverridesConfiguration::LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) { LoadFromText(jsonFile.ToJson()); }

bool OverridesConfiguration::LoadFromText(std::string_view text) {
    if (text.empty()) return false;
    auto bounded = IO::ReadBoundedJson(text, ConfigurationKey, kLocalizationConfigurationLogTag);
    if (!bounded) return false;
    nlohmann::json& document = *bounded;
    if (!document.is_object()) {
        Detamsel::LogErrorFormat(kLocalizationConfigurationLogTag, "The \"{0}\" document is not a JSON object.",
                                 ConfigurationKey);
        return false;
    }
    // Removed before the walk so that the hash is not considered as a locale.
    document.erase(std::string(Tamsel::Json::JsonFile::HashKey));
    // Filled aside and moved in at the end; locales absent from the new document disappear instead
    // of lingering from the old one.
    std::map<std::string, StringTable, std::less<>> content;
    for (const auto& [localeID, texts] : document.items()) {
        if (!texts.is_object()) continue;
        // The table is made before its texts are looked at, so a locale without any string value
        // still gets an empty table, and Get then returns that table, not nullopt.
        StringTable& table = content[localeID];
        for (const auto& [key, value] : texts.items())
            if (value.is_string()) table[key] = value.get<std::string>();
    }
    _content = std::move(content);
    return true;
}

// The stored texts stay encoded and each call decodes into a fresh table. The lookup is
// case-sensitive, unlike IsSupported.
std::optional<StringTable> OverridesConfiguration::Get(std::string_view localeID) const {
    if (localeID.empty()) return std::nullopt;
    const auto found = _content.find(localeID);
    if (found == _content.end()) return std::nullopt;
    StringTable decoded;
    for (const auto& [key, value] : found->second) decoded[key] = HtmlText::Decode(value);
    return decoded;
}

void LocalizationConfiguration::OnEnable() {
    FilterableConfiguration::OnEnable();
    if (!Overrides) {
        Overrides = Create<OverridesConfiguration>();
        // Subscribed before Load, so an update raised during the load is already forwarded.
        Overrides->Updated.Add(Tamsel::Delegate<void(Tamsel::Configurations::DynamicConfiguration*)>(
            this, &LocalizationConfiguration::OnOverridesUpdated));
        Overrides->Load();
    }
}

void LocalizationConfiguration::OnDisable() {
    // The delegate is bound to this object, and another holder of the shared pointer may keep the
    // overrides alive after the reset, so it must be removed first.
    if (Overrides)
        Overrides->Updated.Remove(Tamsel::Delegate<void(Tamsel::Configurations::DynamicConfiguration*)>(
            this, &LocalizationConfiguration::OnOverridesUpdated));
    Overrides.reset();
    FilterableConfiguration::OnDisable();
}

void LocalizationConfiguration::OnOverridesUpdated(Tamsel::Configurations::DynamicConfiguration*) {
    InvokeUpdatedEvent(this);
}

// The result of LoadFromText is dropped: empty or rejected text simply keeps the current fields.
void LocalizationConfiguration::LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) {
    const std::string text = jsonFile.ToJson();
    if (!text.empty()) LoadFromText(text);
}

bool LocalizationConfiguration::LoadFromText(std::string_view text) {
    const auto bounded = IO::ReadBoundedJson(text, ConfigurationKey, kLocalizationConfigurationLogTag);
    if (!bounded) return false;
    const nlohmann::json& document = *bounded;
    // A document that is no object yields end() here; the check below must pass before any field
    // is assigned.
    const auto supported = document.is_object() ? document.find(Keys::SupportedLocales) : document.end();
    if (!document.is_object() || supported == document.end() || !supported->is_array()) {
        Detamsel::LogErrorFormat(kLocalizationConfigurationLogTag,
                                 "The \"{0}\" document has no \"{1}\" list; it is not used.", ConfigurationKey,
                                 Keys::SupportedLocales);
        return false;
    }
    const auto defaultLocale = document.find(Keys::DefaultLocale);
    // A missing or non-string default becomes "en", while a string that does not parse leaves
    // DefaultLocale without a value.
    DefaultLocale = Locale::Parse(defaultLocale != document.end() && defaultLocale->is_string()
                                      ? std::string_view(defaultLocale->get_ref<const std::string&>())
                                      : Defaults::DefaultLocale);
    LocaleFallbacks = LocalizationConfigurationMap(document, Keys::LocaleFallbacks);
    CustomFallbacks = LocalizationConfigurationMap(document, Keys::CustomFallbacks);
    SupportedLocales.clear();
    for (const auto& entry : *supported) {
        std::optional<Locale> locale;
        if (entry.is_string()) locale = Locale::Parse(std::string_view(entry.get_ref<const std::string&>()));
        // An entry that does not parse keeps its place as an empty locale; IsSupported passes over
        // it.
        SupportedLocales.push_back(locale.value_or(Locale()));
    }
    return true;
}

// With fallbacks "pt-BR" to "pt-PT" and "pt-PT" to "es", and the custom fallback "pt" to "en",
// "pt-BR" gives pt-BR, pt-PT, es, pt, en. IDs are compared exactly here, case included.
std::vector<Locale> LocalizationConfiguration::GetFallbacks(const Locale& locale) const {
    std::vector<Locale> chain{locale};
    std::vector<std::string> taken{locale.ID};
    const auto isTaken = [&taken](const std::string& id) {
        for (const auto& entry : taken)
            if (entry == id) return true;
        return false;
    };
    // The fallback map, followed as a chain; a value reached before ends the walk.
    std::vector<std::string> walked{locale.ID};
    for (auto next = LocaleFallbacks.find(locale.ID); next != LocaleFallbacks.end();) {
        const std::string& value = next->second;
        bool seen = false;
        for (const auto& entry : walked) seen = seen || entry == value;
        if (seen) break;
        // Raw values are tracked apart from the taken IDs because one that does not parse never
        // joins the chain, yet must still stop a cycle such as "a" to "b" to "a".
        walked.push_back(value);
        if (!value.empty())
            if (auto parsed = Locale::Parse(std::string_view(value)); parsed && !isTaken(parsed->ID)) {
                taken.push_back(parsed->ID);
                chain.push_back(std::move(*parsed));
            }
        next = LocaleFallbacks.find(value);
    }
    if (locale.HasRegionOrScript()) {
        // Derived locales are checked against the taken IDs but not added to them: script only,
        // region only and language alone cannot equal one another.
        const auto addDerived = [&](Locales::Region region, Locales::Script script) {
            Locale derived(locale.Language, std::move(region), std::move(script));
            if (!isTaken(derived.ID)) chain.push_back(std::move(derived));
        };
        if (locale.Script.HasCode()) addDerived(Locales::Region(), locale.Script);
        if (locale.Region.HasCode()) addDerived(locale.Region, Locales::Script());
        addDerived(Locales::Region(), Locales::Script());
    }
    // The chain grows during this loop, so an added locale gets its own custom lookup: "de" to
    // "fr" and "fr" to "en" adds both. Indexing stays valid when push_back reallocates, and the
    // presence check ends cycles.
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const auto mapped = CustomFallbacks.find(chain[i].ID);
        if (mapped == CustomFallbacks.end()) continue;
        auto parsed = Locale::Parse(std::string_view(mapped->second));
        if (!parsed) continue;
        bool present = false;
        for (const auto& entry : chain) present = present || entry.ID == parsed->ID;
        if (!present) chain.push_back(std::move(*parsed));
    }
    return chain;
}

bool LocalizationConfiguration::IsSupported(const Locale& locale) const {
    for (const auto& supported : SupportedLocales)
        if (!supported.ID.empty() && LocalizationSameId(supported.ID, locale.ID)) return true;
    return false;
}

// Overrides is null before OnEnable and after OnDisable, which counts as having none.
std::optional<StringTable> LocalizationConfiguration::GetOverrides(const Locale& locale) const {
    if (!Overrides) return std::nullopt;
    return Overrides->Get(locale.ID);
}

}  // namespace Tamsel::Localization::Configurations
