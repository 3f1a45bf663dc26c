/*
 * Converts names between case styles and cleans up, trims or shortens UTF-8 text. The case
 * conversions all go through ConvertCase, which finds word breaks from the classes of neighbouring
 * characters; the asset-name pair uses simpler rules of its own. The colour-code methods walk
 * ANSI_COLORS in table order, so that order affects their results. Each public method returns a
 * new string and leaves the caller's text unchanged.
 */
#include "framework/core/extensions/StringExtensions.h"

#include <algorithm>

#include <fmt/format.h>

#include "framework/core/Exceptions.h"

namespace Tamsel::Extensions {

namespace {

enum class eCaseStyle { Constant, Snake, Kebab, Pascal, Camel, Title };

// Splits the text into words and writes them in the style. A break comes
// before an alphanumeric character c (p the character before it, n the one
// after) when: (1) non-alphanumeric characters came since the previous
// alphanumeric one or the start, (2) c is upper case after a lower-case p,
// (3) c is a digit after a letter, (4) c is a letter after a digit, (5) c is
// upper case and n is lower case (the end of an acronym). A combining mark
// counts as a letter, so that it stays with the letter it belongs to.
std::string ConvertCase(std::string_view text, eCaseStyle style, char32_t separator) {
    constexpr unsigned LETTER = Unicode::LETTER | Unicode::MARK;
    constexpr unsigned WORD = LETTER | Unicode::DIGIT;
    const bool separated = style == eCaseStyle::Constant || style == eCaseStyle::Snake || style == eCaseStyle::Kebab ||
                           style == eCaseStyle::Title;
    // Only Title uses the caller's separator; Constant, Snake and Kebab have fixed ones, and
    // Pascal and Camel write none.
    const char32_t mark = style == eCaseStyle::Constant || style == eCaseStyle::Snake ? U'_'
                          : style == eCaseStyle::Kebab                                ? U'-'
                                                                                      : separator;
    std::string out;
    out.reserve(text.size() + text.size() / 4);
    bool run = false;       // non-alphanumeric characters since the previous alphanumeric one
    unsigned previous = 0;  // the classes of the character before
    if (text.empty()) {
        return out;
    }
    // One character of lookahead is kept: each is decoded and classified once as `next`, then
    // becomes the current one at the end of the pass.
    Unicode::Rune rune = Unicode::Decode(text, 0);
    unsigned classes = Unicode::Classify(rune.Value);
    for (std::size_t offset = 0; offset < text.size();) {
        const std::size_t nextOffset = offset + rune.Length;
        Unicode::Rune next{};
        unsigned nextClasses = 0;
        if (nextOffset < text.size()) {
            next = Unicode::Decode(text, nextOffset);
            nextClasses = Unicode::Classify(next.Value);
        }
        // Separators are not copied, only remembered. A run of them therefore becomes a single
        // break and trailing ones vanish: "a--b-" in snake case gives "a_b".
        if ((classes & WORD) == 0) {
            run = true;
        } else {
            // Only offset 0 counts as the start, so leading separators still cause a break: "_foo"
            // stays "_foo" in snake case and becomes "Foo" in camel case.
            const bool atStart = offset == 0;
            const bool upper = (classes & Unicode::UPPER) != 0;
            const bool lowerToUpper = upper && (previous & Unicode::LOWER) != 0;
            const bool letterToDigit = (classes & Unicode::DIGIT) != 0 && (previous & LETTER) != 0;
            const bool digitToLetter = (classes & LETTER) != 0 && (previous & Unicode::DIGIT) != 0;
            // Splits an acronym from the word after it: in "HTMLParser" the P is followed by a
            // lower-case letter, so snake case gives "html_parser".
            const bool acronymEnd = upper && (nextClasses & Unicode::LOWER) != 0;
            bool toUpper = false;
            if (separated) {
                const bool wordBreak =
                    !atStart && (run || lowerToUpper || letterToDigit || digitToLetter || acronymEnd);
                if (wordBreak) {
                    Unicode::Append(out, mark);
                }
                toUpper = style == eCaseStyle::Constant || (style == eCaseStyle::Title && (atStart || wordBreak));
            } else {
                // Digits have no case, so the letter-to-digit rule plays no part.
                toUpper = atStart ? style == eCaseStyle::Pascal : (run || lowerToUpper || digitToLetter || acronymEnd);
            }
            const char32_t c = rune.Value;
            // Characters that do not begin a word are lowered, so acronyms lose their capitals:
            // "HTMLParser" in title case gives "Html Parser".
            Unicode::Append(out, toUpper ? Unicode::ToUpperInvariant(c) : Unicode::ToLowerInvariant(c));
            run = false;
        }
        // Separators are stored here too, so after one the rules that look at the previous
        // character do not apply and `run` alone makes the break.
        previous = classes;
        rune = next;
        classes = nextClasses;
        offset = nextOffset;
    }
    return out;
}

// Every occurrence of `code` removed.
std::string RemoveAll(std::string_view text, std::string_view code) {
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    // `code` must not be empty, or the search would match at the same place without end. Text
    // joined by a removal is not searched again: removing "ab" from "aabb" leaves "ab".
    for (std::size_t at = text.find(code); at != std::string_view::npos; at = text.find(code, from)) {
        out.append(text.substr(from, at - from));
        from = at + code.size();
    }
    out.append(text.substr(from));
    return out;
}

}  // namespace

std::string StringExtensions::ToConstantCaseInvariant(std::string_view self) {
    return ConvertCase(self, eCaseStyle::Constant, U'_');
}

std::string StringExtensions::ToSnakeCaseInvariant(std::string_view self) {
    return ConvertCase(self, eCaseStyle::Snake, U'_');
}

std::string StringExtensions::ToKebabCaseInvariant(std::string_view self) {
    return ConvertCase(self, eCaseStyle::Kebab, U'-');
}

std::string StringExtensions::ToPascalCaseInvariant(std::string_view self) {
    // The separator 0 is never written, because Pascal and Camel take the branch without
    // separators.
    return ConvertCase(self, eCaseStyle::Pascal, 0);
}

std::string StringExtensions::ToCamelCaseInvariant(std::string_view self) {
    return ConvertCase(self, eCaseStyle::Camel, 0);
}

std::string StringExtensions::ToTitleCaseInvariant(std::string_view self, char32_t separator) {
    return ConvertCase(self, eCaseStyle::Title, separator);
}

std::string StringExtensions::AssetNameToEnum(std::string_view self) {
    std::string out;
    out.reserve(self.size() + self.size() / 4);
    bool previousIsLetter = false;
    for (std::size_t offset = 0; offset < self.size();) {
        const Unicode::Rune rune = Unicode::Decode(self, offset);
        const char32_t c = rune.Value;
        const bool letter = Unicode::IsLetter(c);
        // A break needs a letter before it, so digits stay together and a letter after a digit
        // starts no new part: "Car2D" gives "CAR_2D". Every capital after a letter breaks, so
        // unlike in ConvertCase "HTML" gives "H_T_M_L".
        if (offset > 0 && previousIsLetter && (!letter || Unicode::IsUpper(c))) {
            out.push_back('_');
        }
        Unicode::Append(out, Unicode::ToUpperInvariant(c));
        previousIsLetter = letter;
        offset += rune.Length;
    }
    return out;
}

std::string StringExtensions::EnumToAssetName(std::string_view self) {
    // Everything is lowered first, so that only the first character of each part has to be raised.
    const std::string lower = Unicode::ToLowerInvariant(self);
    const std::string_view text = lower;
    std::string out;
    out.reserve(text.size());
    std::size_t from = 0;
    // `from` may equal the size, which gives an empty last part; the next step moves it past the
    // size and ends the loop. Empty parts from leading, doubled or trailing "_" add nothing.
    while (from <= text.size()) {
        const std::size_t end = std::min(text.find('_', from), text.size());
        const std::string_view part = text.substr(from, end - from);
        if (!part.empty()) {
            const Unicode::Rune first = Unicode::Decode(part, 0);
            Unicode::Append(out, Unicode::ToUpperInvariant(first.Value));
            out.append(part.substr(first.Length));
        }
        from = end + 1;
    }
    return out;
}

std::string StringExtensions::ConvertAnsiColorToRichText(std::string_view self) {
    // Table order, not position in the text, picks the colour, and other codes stay in the text:
    // "[92mA[91mB" gives "<color=red>[92mAB</color>".
    for (const AnsiColor& color : ANSI_COLORS) {
        if (self.find(color.Code) == std::string_view::npos) {
            continue;
        }
        const std::string rest = RemoveAll(self, color.Code);
        // A text made up only of the code gives an empty result instead of an empty pair of tags.
        if (rest.empty()) {
            return rest;
        }
        return fmt::format("<color={}>{}</color>", color.ColorName, rest);
    }
    return std::string(self);
}

std::string StringExtensions::TrimEndAnsiColors(std::string_view self) {
    // Stacked codes are all removed only if they end the text in reverse table order: "x[91m[0m"
    // gives "x", but "x[0m[91m" gives "x[0m".
    for (const AnsiColor& color : ANSI_COLORS) {
        if (self.ends_with(color.Code)) {
            self.remove_suffix(color.Code.size());
        }
    }
    return std::string(self);
}

std::string StringExtensions::TrimPrefix(std::string_view self, std::string_view prefix) {
    if (TextComparison::StartsWith(self, prefix, eStringComparison::CurrentCulture)) {
        self.remove_prefix(prefix.size());
    }
    return std::string(self);
}

std::string StringExtensions::TrimSuffix(std::string_view self, std::string_view suffix) {
    if (TextComparison::EndsWith(self, suffix, eStringComparison::CurrentCulture)) {
        self.remove_suffix(suffix.size());
    }
    return std::string(self);
}

std::string StringExtensions::Truncate(std::string_view self, int length, std::string_view suffix) {
    const std::size_t textLength = Unicode::Length(self);
    // A text that fits is returned before the suffix is looked at, so an overlong suffix matters
    // only when cutting. A negative length falls through to the exception.
    if (length >= 0 && textLength <= static_cast<std::size_t>(length)) {
        return std::string(self);
    }
    const std::size_t suffixLength = Unicode::Length(suffix);
    if (length < 0 || suffixLength > static_cast<std::size_t>(length)) {
        throw ArgumentException(
            fmt::format("The suffix of {} characters does not fit in a length of {}.", suffixLength, length));
    }
    // OffsetOf turns the character count into a byte offset, so a multi-byte character is not
    // split. "HelloWorld" with length 8 and suffix "..." keeps 8 - 3 = 5 characters and gives
    // "Hello...".
    std::string out(self.substr(0, Unicode::OffsetOf(self, static_cast<std::size_t>(length) - suffixLength)));
    out.append(suffix);
    return out;
}

// Returns a view into the argument's own storage, so it is valid only as long as that text. A text
// of nothing but white space gives an empty view, which TryParse relies on to refuse blank input.
std::string_view StringExtensions::TrimWhite(std::string_view text) noexcept {
    while (!text.empty() && NumberText::IsWhite(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && NumberText::IsWhite(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace Tamsel::Extensions
