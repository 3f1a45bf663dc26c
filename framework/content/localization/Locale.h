// A locale: a language, optionally narrowed by a writing script and a
// region, named by its language tag ("en", "zh-Hans", "fr-CA", "es-419").
// The three records carry the codes of their standards; building a locale
// completes them from the reference tables (ReferenceData) and formats the
// tag into ID. Two locales are the same locale when their IDs are equal.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/content/FieldCodec.h"
#include "framework/content/localization/LocaleCodes.h"

namespace Tamsel::Localization::Locales {

/// The code's name ("EN", "_419"); "None" for no code.
template <typename Code>
std::string_view CodeName(Code code) {
    const auto names = CodeNames<Code>::Names();
    const auto index = static_cast<std::size_t>(code);
    return index < names.size() ? names[index] : names[0];
}

/// The code named `name` (letters compared without case when asked), never None.
template <typename Code>
std::optional<Code> ParseCode(std::string_view name, bool ignoreCase) {
    const auto names = CodeNames<Code>::Names();
    for (std::size_t i = 1; i < names.size(); ++i) {
        const std::string_view candidate = names[i];
        if (candidate.size() != name.size()) continue;
        bool same = true;
        for (std::size_t c = 0; c < name.size() && same; ++c) {
            char a = name[c];
            if (ignoreCase && a >= 'a' && a <= 'z') a = static_cast<char>(a - 'a' + 'A');
            same = a == candidate[c];
        }
        if (same) return static_cast<Code>(i);
    }
    return std::nullopt;
}

struct Language {
    std::string Name;  // the English name, from the reference table
    LanguageCodes::ISO6391::Alpha2 Alpha2 = LanguageCodes::ISO6391::Alpha2::None;
    LanguageCodes::ISO6392::Alpha3B Alpha3B = LanguageCodes::ISO6392::Alpha3B::None;
    LanguageCodes::ISO6392::Alpha3T Alpha3T = LanguageCodes::ISO6392::Alpha3T::None;

    Language() = default;
    /// At least one code must be set (ArgumentException otherwise).
    explicit Language(LanguageCodes::ISO6391::Alpha2 alpha2,
                      LanguageCodes::ISO6392::Alpha3B alpha3B = LanguageCodes::ISO6392::Alpha3B::None,
                      LanguageCodes::ISO6392::Alpha3T alpha3T = LanguageCodes::ISO6392::Alpha3T::None,
                      std::string name = {});

    bool HasCode() const;
    /// One-sided: every code set here equals the other's; no code matches no code.
    bool Matches(const Language& other) const;
    bool operator==(const Language& other) const { return Matches(other); }
    /// The lower-case name of the first code set (Alpha2, Alpha3B, Alpha3T).
    std::optional<std::string> GetTag() const;
    std::string ToString() const;
};

struct Region {
    std::string Name;  // the English name
    RegionCodes::ISO31662::Alpha2 Alpha2 = RegionCodes::ISO31662::Alpha2::None;
    RegionCodes::ISO31662::Alpha3 Alpha3 = RegionCodes::ISO31662::Alpha3::None;
    RegionCodes::Unm49::Numeric Numeric = RegionCodes::Unm49::Numeric::None;  // countries and UN areas

    Region() = default;
    Region(RegionCodes::ISO31662::Alpha2 alpha2, RegionCodes::ISO31662::Alpha3 alpha3,
           RegionCodes::Unm49::Numeric numeric, std::string name = {})
        : Name(std::move(name)), Alpha2(alpha2), Alpha3(alpha3), Numeric(numeric) {}

    bool HasCode() const;
    bool Matches(const Region& other) const;
    bool operator==(const Region& other) const { return Matches(other); }
    /// "US", else the alpha-3 name, else the number without its underscore ("419").
    std::optional<std::string> GetTag() const;
    std::string ToString() const;
};

struct Script {
    std::string Name;  // the English name
    ScriptCodes::ISO15924::Alpha4 Alpha4 = ScriptCodes::ISO15924::Alpha4::None;

    Script() = default;
    explicit Script(ScriptCodes::ISO15924::Alpha4 alpha4, std::string name = {})
        : Name(std::move(name)), Alpha4(alpha4) {}

    bool HasCode() const { return Alpha4 != ScriptCodes::ISO15924::Alpha4::None; }
    bool Matches(const Script& other) const { return Alpha4 == other.Alpha4; }
    bool operator==(const Script& other) const { return Matches(other); }
    /// The code in title case ("Hans").
    std::optional<std::string> GetTag() const;
    std::string ToString() const;
};

class Locale {
public:
    std::string ID;  // the language tag of the three records
    Locales::Language Language;
    Locales::Region Region;
    Locales::Script Script;

    /// No locale: an empty ID that matches no supported locale.
    Locale() = default;
    /// Completes the records from the reference tables and formats the ID.
    Locale(Locales::Language language, Locales::Region region, Locales::Script script);

    /// The locale a tag names: a two-letter language code, then in any order
    /// the first script and the first region (two letters or a UN number);
    /// other parts are ignored. None when the language is no two-letter code.
    static std::optional<Locale> Parse(std::string_view value);
    /// A null text raises ArgumentNullException ("value").
    static std::optional<Locale> Parse(const char* value);
    /// The language tag, "-" and the script tag, "-" and the region tag.
    static std::string FormatLanguageTag(const Locales::Language& language, const Locales::Region& region,
                                         const Locales::Script& script);

    bool HasRegionOrScript() const { return Region.HasCode() || Script.HasCode(); }
    std::string ToString() const;
};

}  // namespace Tamsel::Localization::Locales

namespace Tamsel::Localization {
using Locales::Locale;
}

/// Locales in documents: the locale's tag ("zh-Hans"), read with Locale::Parse.
template <>
struct Engine::TextCodec<Tamsel::Localization::Locale> {
    static std::string ToText(const Tamsel::Localization::Locale& locale) { return locale.ID; }
    static Tamsel::Localization::Locale FromText(std::string_view text) {
        auto locale = Tamsel::Localization::Locale::Parse(text);
        if (!locale) throw std::invalid_argument("no locale " + std::string(text));
        return *locale;
    }
};
