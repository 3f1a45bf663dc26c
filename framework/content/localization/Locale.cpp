/*
 * Builds, parses, compares and prints locales, and turns older language strings into tags. Text
 * enters through Locale::Parse, which splits it at dashes and finds each part in the code name
 * tables. The Locale constructor then lets ReferenceData complete the three records and writes ID
 * from the result. An older string goes through GetProperLanguageString first, since Parse splits
 * on "-" and not on "_". The None enumerator stands for an unset code throughout, and the matching
 * and tag methods depend on that.
 */
#include "framework/content/localization/Locale.h"

#include <cctype>

#include "framework/content/localization/LegacyLocaleUtility.h"
#include "framework/content/localization/ReferenceData.h"
#include "framework/core/Exceptions.h"

namespace Tamsel::Localization::Locales {

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char can hold for non-ASCII bytes.
std::string LocaleLowerText(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

template <typename Code>
bool LocaleCodeSet(Code code) {
    return code != Code::None;
}

/// One code of a one-sided match: unset on the left matches anything.
template <typename Code>
bool LocaleCodeFits(Code mine, Code theirs) {
    return !LocaleCodeSet(mine) || mine == theirs;
}

template <typename Code>
std::string LocaleCodeText(Code code) {
    return std::string(CodeName(code));
}

}  // namespace

Language::Language(LanguageCodes::ISO6391::Alpha2 alpha2, LanguageCodes::ISO6392::Alpha3B alpha3B,
                   LanguageCodes::ISO6392::Alpha3T alpha3T, std::string name)
    : Name(std::move(name)), Alpha2(alpha2), Alpha3B(alpha3B), Alpha3T(alpha3T) {
    // The check reads the members, which the initializer list has already set. The default
    // constructor skips it, so a Language without a code can still exist.
    if (!HasCode()) throw ArgumentException("A language needs at least one code.");
}

bool Language::HasCode() const { return LocaleCodeSet(Alpha2) || LocaleCodeSet(Alpha3B) || LocaleCodeSet(Alpha3T); }

// Not symmetric: a record with only EN matches one with EN and ENG, but the reverse fails because
// ENG is compared with None. Put the less specific record on the left, also with operator==.
bool Language::Matches(const Language& other) const {
    if (!HasCode()) return !other.HasCode();
    return LocaleCodeFits(Alpha2, other.Alpha2) && LocaleCodeFits(Alpha3B, other.Alpha3B) &&
           LocaleCodeFits(Alpha3T, other.Alpha3T);
}

std::optional<std::string> Language::GetTag() const {
    if (LocaleCodeSet(Alpha2)) return LocaleLowerText(CodeName(Alpha2));
    if (LocaleCodeSet(Alpha3B)) return LocaleLowerText(CodeName(Alpha3B));
    if (LocaleCodeSet(Alpha3T)) return LocaleLowerText(CodeName(Alpha3T));
    return std::nullopt;
}

std::string Language::ToString() const {
    return "Language (Alpha2=" + LocaleCodeText(Alpha2) + ", Alpha3B=" + LocaleCodeText(Alpha3B) +
           ", Alpha3T=" + LocaleCodeText(Alpha3T) + ", Name=\"" + Name + "\")";
}

bool Region::HasCode() const { return LocaleCodeSet(Alpha2) || LocaleCodeSet(Alpha3) || LocaleCodeSet(Numeric); }

// One-sided like Language::Matches, so a region with only US set matches a fully completed US
// record, but not the other way round.
bool Region::Matches(const Region& other) const {
    if (!HasCode()) return !other.HasCode();
    return LocaleCodeFits(Alpha2, other.Alpha2) && LocaleCodeFits(Alpha3, other.Alpha3) &&
           LocaleCodeFits(Numeric, other.Numeric);
}

std::optional<std::string> Region::GetTag() const {
    if (LocaleCodeSet(Alpha2)) return LocaleCodeText(Alpha2);
    if (LocaleCodeSet(Alpha3)) return LocaleCodeText(Alpha3);
    // Numeric names carry a leading "_", which substr(1) drops: "_419" becomes "419".
    if (LocaleCodeSet(Numeric)) return LocaleCodeText(Numeric).substr(1);
    return std::nullopt;
}

std::string Region::ToString() const {
    return "Region (Alpha2=" + LocaleCodeText(Alpha2) + ", Alpha3=" + LocaleCodeText(Alpha3) + ", Name=\"" + Name +
           "\", Numeric=" + LocaleCodeText(Numeric) + ")";
}

std::optional<std::string> Script::GetTag() const {
    if (!HasCode()) return std::nullopt;
    std::string tag = LocaleLowerText(CodeName(Alpha4));
    // HasCode has ruled out None, so there is a first letter to raise: "HANS" becomes "hans", then
    // "Hans".
    tag[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(tag[0])));
    return tag;
}

std::string Script::ToString() const { return "Script (Alpha4=" + LocaleCodeText(Alpha4) + ", Name=\"" + Name + "\")"; }

Locale::Locale(Locales::Language language, Locales::Region region, Locales::Script script) {
    ReferenceData& data = ReferenceData::Instance();
    Language = data.Complete(language);
    Region = data.Complete(region);
    Script = data.Complete(script);
    // Must come after the three Complete calls, because each GetTag picks from the codes that are
    // set at that moment.
    ID = FormatLanguageTag(Language, Region, Script);
}

std::optional<Locale> Locale::Parse(const char* value) {
    if (value == nullptr) throw ArgumentNullException("value");
    return Parse(std::string_view(value));
}

std::optional<Locale> Locale::Parse(std::string_view value) {
    std::vector<std::string_view> parts;
    // Pushes at least one part even for an empty text, so parts[0] below is valid. "zh--TW" gives
    // "zh", "" and "TW", and the loop further down skips the empty one.
    for (std::size_t start = 0;;) {
        const std::size_t dash = value.find('-', start);
        parts.push_back(value.substr(start, dash == std::string_view::npos ? std::string_view::npos : dash - start));
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    const auto alpha2 = ParseCode<LanguageCodes::ISO6391::Alpha2>(parts[0], true);
    if (!alpha2) return std::nullopt;

    auto scriptCode = ScriptCodes::ISO15924::Alpha4::None;
    auto regionAlpha2 = RegionCodes::ISO31662::Alpha2::None;
    auto regionNumeric = RegionCodes::Unm49::Numeric::None;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].empty()) continue;
        std::string part(parts[i]);
        // Names in the number tables start with "_", so "419" has to become "_419" before it can
        // be found.
        if (std::isdigit(static_cast<unsigned char>(part[0]))) part.insert(part.begin(), '_');
        if (scriptCode == ScriptCodes::ISO15924::Alpha4::None)
            if (auto script = ParseCode<ScriptCodes::ISO15924::Alpha4>(part, true)) {
                scriptCode = *script;
                continue;
            }
        // The first region wins, whether letters or number. Scripts are tried before this test, so
        // one that follows the region is still found, as in "zh-TW-hant".
        if (regionAlpha2 != RegionCodes::ISO31662::Alpha2::None || regionNumeric != RegionCodes::Unm49::Numeric::None)
            continue;
        if (auto region = ParseCode<RegionCodes::ISO31662::Alpha2>(part, true))
            regionAlpha2 = *region;
        else if (auto number = ParseCode<RegionCodes::Unm49::Numeric>(part, true))
            regionNumeric = *number;
    }
    return Locale(Locales::Language(*alpha2),
                  Locales::Region(regionAlpha2, RegionCodes::ISO31662::Alpha3::None, regionNumeric),
                  Locales::Script(scriptCode));
}

// The script goes before the region whatever order the input had.
std::string Locale::FormatLanguageTag(const Locales::Language& language, const Locales::Region& region,
                                      const Locales::Script& script) {
    std::string tag = language.GetTag().value_or(std::string());
    if (auto scriptTag = script.GetTag()) tag += "-" + *scriptTag;
    if (auto regionTag = region.GetTag()) tag += "-" + *regionTag;
    return tag;
}

std::string Locale::ToString() const {
    return "Locale (ID=\"" + ID + "\", Language=" + Language.ToString() + ", Region=" + Region.ToString() +
           ", Script=" + Script.ToString() + ")";
}

std::optional<std::string> LegacyLocaleUtility::GetProperLanguageString(std::string_view oldLanguageId) {
    const std::string text = LocaleLowerText(oldLanguageId);
    if (text.find_first_not_of(" \t\r\n\f\v") == std::string::npos) return std::nullopt;
    const auto has = [&text](std::string_view part) { return text.find(part) != std::string::npos; };
    // These tests search the whole lowered text and come before the general split, so "zh_TW_hant"
    // gives "zh-Hant" and its TW is dropped.
    if (has("es") && has("la")) return "es-419";
    if (has("zh")) {
        if (has("hans")) return "zh-Hans";
        if (has("hant")) return "zh-Hant";
        return "zh";
    }
    const std::size_t underscore = text.find('_');
    if (underscore == std::string::npos) return text;
    // Only the second part is kept, up to the next "_" if there is one: "fr_ca" becomes "fr-CA",
    // and a third part is left out.
    const std::size_t end = text.find('_', underscore + 1);
    std::string second =
        text.substr(underscore + 1, end == std::string::npos ? std::string::npos : end - underscore - 1);
    for (char& c : second) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text.substr(0, underscore) + "-" + second;
}

bool LegacyLocaleUtility::IsLegacyLanguageCode(std::string_view language) {
    // Without a "_" find returns npos, and substr then takes the whole text.
    return ParseCode<LanguageCodes::ISO6391::Alpha2>(language.substr(0, language.find('_')), false).has_value();
}

}  // namespace Tamsel::Localization::Locales
