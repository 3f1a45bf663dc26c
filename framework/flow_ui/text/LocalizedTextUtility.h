// The line-breaking rules of world-space texts and the one-call lookup of a
// localised text. A text is broken into lines no wider than a width, as a
// caller-given function measures it: words are cut at spaces, or at
// zero-width spaces (U+200B) and spaces when the text carries any (the
// break points of languages written without spaces); pieces of a language
// without spaces are joined without one; a word that begins with a
// punctuation mark and would start a new line leaves the mark at the end of
// the line before.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::UI::Components::Text {

class LocalizedTextUtility {
public:
    LocalizedTextUtility() = delete;

    /// The rendered width of a text.
    using WidthFunction = std::function<float(std::string_view text)>;

    static constexpr std::string_view Space = " ";
    static constexpr std::string_view ZeroWidthSpace = "\xE2\x80\x8B";  // U+200B
    /// The locale ids whose pieces are joined without a space.
    static constexpr std::string_view LanguagesThatDontUseSpaces[] = {"zh", "zh-Hant"};

    /// The registered localisation service's text of the key, or
    /// `defaultValue` when no service is registered.
    static std::string GetLocalizedText(std::string_view key, std::string_view defaultValue);

    /// The text broken into lines no wider than `lineWidth`, paragraph by
    /// paragraph ("\n", empty paragraphs kept). A missing width function
    /// raises ArgumentNullException, a negative width ArgumentOutOfRangeException.
    static std::string FormatMultiline(std::string_view text, float lineWidth, const WidthFunction& width);
    /// The lines of one paragraph, each trimmed of white space (same argument errors).
    static std::vector<std::string> SplitLines(std::string_view text, float lineWidth, const WidthFunction& width);
    /// The lines joined with "\n" and trimmed of white space at both ends.
    static std::string JoinLines(const std::vector<std::string>& lines);

    /// The text without white space at either end (Unicode spaces included,
    /// the zero-width space not, as it is no white space).
    static std::string_view Trim(std::string_view text);
    /// Whether the code point is a punctuation mark (connectors, dashes,
    /// brackets, quotes and other punctuation of the Latin, general and CJK blocks).
    static bool IsPunctuation(char32_t c);
    /// Upper case for display: the invariant case mapping of the core
    /// library, with "ß" written "SS" as capitals spell it.
    static std::string ToUpperForDisplay(std::string_view text);
};

}  // namespace Tamsel::UI::Components::Text
