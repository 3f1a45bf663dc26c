// Text utilities used all over the game: conversions between the naming
// styles of keys, file names and enumeration names (constant, snake, kebab,
// Pascal, camel and title case), asset-name and enumeration-name forms, the
// console colour codes turned into rich-text colour markup, tests whether a
// text contains, starts or ends with any of several texts, trimming,
// truncation and a non-throwing enumeration parse. Texts are UTF-8; letter
// classes and case mapping are the invariant ones (see Unicode.h).
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/core/extensions/TextComparison.h"
#include "framework/core/extensions/Unicode.h"
#include "framework/core/json/EnumTraits.h"
#include "framework/core/json/NumberText.h"
#include "framework/core/json/ValueConversion.h"

namespace Tamsel::Extensions {

class StringExtensions {
public:
    StringExtensions() = delete;

    /// A console colour code and the name of its rich-text colour.
    struct AnsiColor {
        std::string_view Code;
        std::string_view ColorName;
    };

    /// The console colour codes, in the order they are looked for.
    static constexpr AnsiColor ANSI_COLORS[] = {
        {"[0m", "white"}, {"[90m", "grey"}, {"[91m", "red"}, {"[92m", "green"}, {"[93m", "yellow"}, {"[94m", "blue"},
    };

    /// Words in upper case joined with "_" ("myValue2D" gives "MY_VALUE_2_D").
    static std::string ToConstantCaseInvariant(std::string_view self);
    /// Words in lower case joined with "_".
    static std::string ToSnakeCaseInvariant(std::string_view self);
    /// Words in lower case joined with "-".
    static std::string ToKebabCaseInvariant(std::string_view self);
    static std::string ToKebabCase(std::string_view self) { return ToKebabCaseInvariant(self); }
    /// Words with an upper-case first letter, the rest lower case, no separator.
    static std::string ToPascalCaseInvariant(std::string_view self);
    /// As Pascal case, but a first word at the very start begins in lower case.
    static std::string ToCamelCaseInvariant(std::string_view self);
    /// Words with an upper-case first letter, the rest lower case, joined with `separator`.
    static std::string ToTitleCaseInvariant(std::string_view self, char32_t separator = U' ');

    /// An upper-case enumeration-style name: "RedCar01" gives "RED_CAR_01".
    static std::string AssetNameToEnum(std::string_view self);
    /// A Pascal-style asset name: "RED_CAR_01" gives "RedCar01".
    static std::string EnumToAssetName(std::string_view self);

    /// Wraps the text in the colour of the first console code of the table
    /// that occurs in it, with every occurrence of that code removed.
    static std::string ConvertAnsiColorToRichText(std::string_view self);
    /// Removes trailing console colour codes, one pass over the table.
    static std::string TrimEndAnsiColors(std::string_view self);

    static bool Contains(std::string_view self, std::string_view substring,
                         eStringComparison comparison = eStringComparison::CurrentCulture) {
        return TextComparison::Contains(self, substring, comparison);
    }

    /// True when at least one entry occurs in the text (tried in order).
    template <typename Texts>
    static bool ContainsAny(std::string_view self, const Texts& substrings,
                            eStringComparison comparison = eStringComparison::CurrentCulture) {
        for (const auto& substring : substrings) {
            if (TextComparison::Contains(self, substring, comparison)) {
                return true;
            }
        }
        return false;
    }
    static bool ContainsAny(std::string_view self, std::initializer_list<std::string_view> substrings,
                            eStringComparison comparison = eStringComparison::CurrentCulture) {
        return ContainsAny<std::initializer_list<std::string_view>>(self, substrings, comparison);
    }
    template <typename Texts>
    static bool ContainsAnyOf(std::string_view self, const Texts& substrings,
                              eStringComparison comparison = eStringComparison::CurrentCulture) {
        return ContainsAny(self, substrings, comparison);
    }
    static bool ContainsAnyOf(std::string_view self, std::initializer_list<std::string_view> substrings,
                              eStringComparison comparison = eStringComparison::CurrentCulture) {
        return ContainsAny(self, substrings, comparison);
    }

    /// True when the text starts with at least one entry.
    template <typename Texts>
    static bool StartsWithAny(std::string_view self, const Texts& prefixes,
                              eStringComparison comparison = eStringComparison::CurrentCulture) {
        for (const auto& prefix : prefixes) {
            if (TextComparison::StartsWith(self, prefix, comparison)) {
                return true;
            }
        }
        return false;
    }
    static bool StartsWithAny(std::string_view self, std::initializer_list<std::string_view> prefixes,
                              eStringComparison comparison = eStringComparison::CurrentCulture) {
        return StartsWithAny<std::initializer_list<std::string_view>>(self, prefixes, comparison);
    }
    template <typename Texts>
    static bool StartsWithAnyOf(std::string_view self, const Texts& prefixes,
                                eStringComparison comparison = eStringComparison::CurrentCulture) {
        return StartsWithAny(self, prefixes, comparison);
    }
    static bool StartsWithAnyOf(std::string_view self, std::initializer_list<std::string_view> prefixes,
                                eStringComparison comparison = eStringComparison::CurrentCulture) {
        return StartsWithAny(self, prefixes, comparison);
    }

    /// True when the text ends with at least one entry.
    template <typename Texts>
    static bool EndsWithAny(std::string_view self, const Texts& suffixes,
                            eStringComparison comparison = eStringComparison::CurrentCulture) {
        for (const auto& suffix : suffixes) {
            if (TextComparison::EndsWith(self, suffix, comparison)) {
                return true;
            }
        }
        return false;
    }
    static bool EndsWithAny(std::string_view self, std::initializer_list<std::string_view> suffixes,
                            eStringComparison comparison = eStringComparison::CurrentCulture) {
        return EndsWithAny<std::initializer_list<std::string_view>>(self, suffixes, comparison);
    }
    template <typename Texts>
    static bool EndsWithAnyOf(std::string_view self, const Texts& suffixes,
                              eStringComparison comparison = eStringComparison::CurrentCulture) {
        return EndsWithAny(self, suffixes, comparison);
    }
    static bool EndsWithAnyOf(std::string_view self, std::initializer_list<std::string_view> suffixes,
                              eStringComparison comparison = eStringComparison::CurrentCulture) {
        return EndsWithAny(self, suffixes, comparison);
    }

    /// The text without `prefix` when it starts with it, else unchanged.
    static std::string TrimPrefix(std::string_view self, std::string_view prefix);
    /// The text without `suffix` when it ends with it, else unchanged.
    static std::string TrimSuffix(std::string_view self, std::string_view suffix);

    /// The text itself when it has at most `length` characters; otherwise its
    /// first `length` minus the suffix's length characters and the suffix,
    /// `length` characters in all. Throws ArgumentException when the text
    /// must be cut and the suffix is longer than `length`.
    static std::string Truncate(std::string_view self, int length, std::string_view suffix = {});

    /// Parses an enumeration text by the rules of the typed readers (a number,
    /// or member names separated by ","), with or without letter case; false
    /// and the zero value when the text does not parse.
    template <NamedEnum E>
    static bool TryParse(std::string_view self, bool ignoreCase, E& result) {
        result = E{};
        if (!ignoreCase) {
            E parsed{};
            if (!ValueConversion::ParseEnum(self, parsed)) {
                return false;
            }
            result = parsed;
            return true;
        }
        // Spell every name as the enumeration does, then parse by the exact rules.
        const std::string_view trimmed = TrimWhite(self);
        if (trimmed.empty()) {
            return false;
        }
        const char first = trimmed.front();
        std::string canonical;
        if ((first >= '0' && first <= '9') || first == '+' || first == '-') {
            canonical = trimmed;
        } else {
            std::string_view rest = trimmed;
            while (true) {
                const std::size_t comma = rest.find(',');
                const std::string_view part = TrimWhite(rest.substr(0, comma));
                const std::string_view name = FindNameIgnoringCase<E>(part);
                if (name.empty()) {
                    return false;
                }
                canonical.append(name);
                if (comma == std::string_view::npos) {
                    break;
                }
                canonical.push_back(',');
                rest = rest.substr(comma + 1);
            }
        }
        E parsed{};
        if (!ValueConversion::ParseEnum(canonical, parsed)) {
            return false;
        }
        result = parsed;
        return true;
    }

private:
    static std::string_view TrimWhite(std::string_view text) noexcept;

    template <NamedEnum E>
    static std::string_view FindNameIgnoringCase(std::string_view part) {
        for (const EnumName<E>& entry : EnumNames<E>::Get()) {
            if (TextComparison::Equals(entry.Name, part, eStringComparison::OrdinalIgnoreCase)) {
                return entry.Name;
            }
        }
        return {};
    }
};

}  // namespace Tamsel::Extensions
