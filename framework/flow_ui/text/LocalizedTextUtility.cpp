/*
 * Breaks text into lines by measuring one word at a time and adding up the widths. FormatMultiline
 * cuts the text at "\n" and passes each paragraph through SplitLines and JoinLines; SplitLines
 * asks the registered service for the current locale to decide whether words get a space back.
 * Splitting works on UTF-8 bytes, while trimming and the punctuation test decode whole code
 * points. No state is kept between calls, so a new locale takes effect the next time a text is
 * formatted.
 */
#include "framework/flow_ui/text/LocalizedTextUtility.h"

#include <algorithm>

#include "framework/content/localization/ILocalizationService.h"
#include "framework/core/Exceptions.h"
#include "framework/core/extensions/Unicode.h"
#include "framework/core/patterns/services/CoreServices.h"

namespace Tamsel::UI::Components::Text {

namespace {
using Tamsel::Extensions::Unicode;

bool LineBreakIsWhiteSpace(char32_t c) {
    return c == U' ' || (c >= U'\t' && c <= U'\r') || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

/// The byte length of the white-space character that ends at `end`, or 0.
std::size_t LineBreakWhiteSpaceBefore(std::string_view text, std::size_t end) {
    // Steps back over continuation bytes to the lead byte. Three bytes are enough, as the longest
    // white-space characters listed above take three: for U+3000 (E3 80 80) lengths 1 and 2 are
    // passed over and length 3 decodes.
    for (std::size_t length = 1; length <= 3 && length <= end; ++length) {
        const std::size_t start = end - length;
        if ((static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) continue;  // a continuation byte
        const auto rune = Unicode::Decode(text, start);
        // The decoded character must end exactly at `end`; a sequence of another length is not
        // taken for white space.
        return rune.Length == length && LineBreakIsWhiteSpace(rune.Value) ? length : 0;
    }
    return 0;
}

void CheckLineBreakArguments(float lineWidth, const LocalizedTextUtility::WidthFunction& width) {
    if (!width) throw ArgumentNullException("widthFunction");
    if (lineWidth < 0.0f) throw ArgumentOutOfRangeException("lineWidth");
}

/// Whether the current locale joins its pieces without spaces.
bool LineBreakLocaleWritesWithoutSpaces() {
    auto service = Core::CoreServices::Get<Localization::ILocalizationService>();
    if (!service) return false;
    const auto locale = service->Locale();
    if (!locale) return false;
    const auto& languages = LocalizedTextUtility::LanguagesThatDontUseSpaces;
    // The whole id has to match: "zh-Hant" is found, while a longer id such as "zh-TW" is not
    // reduced to "zh".
    return std::find(std::begin(languages), std::end(languages), locale->ID) != std::end(languages);
}

/// Every occurrence of `from` in the text replaced by `to`.
void ReplaceInLineBreakText(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the replacement, so inserted text is not searched again. `from`
    // must not be empty, or the loop would never end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Gives at least one part, even for an empty text: "a  b" cut at a space gives "a", "" and "b".
// The parts are views into `text`, which must outlive them; the separator must not be empty.
std::vector<std::string_view> LineBreakSplitKeepingEmpty(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}
}  // namespace

std::string LocalizedTextUtility::GetLocalizedText(std::string_view key, std::string_view defaultValue) {
    auto service = Core::CoreServices::Get<Localization::ILocalizationService>();
    return service ? service->GetText(key, defaultValue) : std::string(defaultValue);
}

// The result is a view into the caller's text and copies nothing.
std::string_view LocalizedTextUtility::Trim(std::string_view text) {
    while (!text.empty()) {
        const auto rune = Unicode::Decode(text, 0);
        if (!LineBreakIsWhiteSpace(rune.Value)) break;
        text.remove_prefix(rune.Length);
    }
    while (!text.empty()) {
        const std::size_t length = LineBreakWhiteSpaceBefore(text, text.size());
        if (length == 0) break;
        text.remove_suffix(length);
    }
    return text;
}

bool LocalizedTextUtility::IsPunctuation(char32_t c) {
    // The ASCII characters left out, such as '$', '+', '<', '=' and '~', are symbols rather than
    // punctuation.
    if (c < 0x80) {
        switch (c) {
            case '!':
            case '"':
            case '#':
            case '%':
            case '&':
            case '\'':
            case '(':
            case ')':
            case '*':
            case ',':
            case '-':
            case '.':
            case '/':
            case ':':
            case ';':
            case '?':
            case '@':
            case '[':
            case '\\':
            case ']':
            case '_':
            case '{':
            case '}':
                return true;
            default:
                return false;
        }
    }
    // The gaps in the full-width ranges follow the ASCII list: U+FF04 and U+FF0B, the wide '$' and
    // '+', are left out.
    return c == 0xA1 || c == 0xA7 || c == 0xAB || c == 0xB6 || c == 0xB7 || c == 0xBB || c == 0xBF || c == 0x37E ||
           c == 0x387 || (c >= 0x55A && c <= 0x55F) || c == 0x589 || (c >= 0x2010 && c <= 0x2027) ||
           (c >= 0x2030 && c <= 0x2043) || (c >= 0x2045 && c <= 0x2051) || (c >= 0x2053 && c <= 0x205E) ||
           (c >= 0x3001 && c <= 0x3003) || (c >= 0x3008 && c <= 0x3011) || (c >= 0x3014 && c <= 0x301F) ||
           c == 0x30FB || (c >= 0xFF01 && c <= 0xFF03) || (c >= 0xFF05 && c <= 0xFF0A) ||
           (c >= 0xFF0C && c <= 0xFF0F) || c == 0xFF1A || c == 0xFF1B || c == 0xFF1F || c == 0xFF20 ||
           (c >= 0xFF3B && c <= 0xFF3D) || c == 0xFF3F || c == 0xFF5B || c == 0xFF5D || (c >= 0xFF5F && c <= 0xFF65);
}

std::string LocalizedTextUtility::ToUpperForDisplay(std::string_view text) {
    std::string upper = Unicode::ToUpperInvariant(text);
    ReplaceInLineBreakText(upper, "\xC3\x9F", "SS");  // U+00DF, which has no one-letter capital
    return upper;
}

std::vector<std::string> LocalizedTextUtility::SplitLines(std::string_view text, float lineWidth,
                                                          const WidthFunction& width) {
    CheckLineBreakArguments(lineWidth, width);
    const bool joinWithSpace = !LineBreakLocaleWritesWithoutSpaces();
    auto format = [joinWithSpace](std::string_view word) {
        std::string piece(word);
        // The space belongs to the measured piece, so the space after the last word of a line
        // counts towards its width although it is trimmed later.
        if (joinWithSpace) piece += Space;
        return piece;
    };

    // Texts with zero-width spaces break at those and at their ordinary spaces.
    std::string source(text);
    std::string_view separator = Space;
    if (source.find(ZeroWidthSpace) != std::string::npos) {
        ReplaceInLineBreakText(source, Space, ZeroWidthSpace);
        separator = ZeroWidthSpace;
    }

    std::vector<std::string> lines;
    std::string buffer;
    float running = 0.0f;
    for (std::string_view entry : LineBreakSplitKeepingEmpty(source, separator)) {
        const std::string_view word = Trim(entry);
        // Runs of separators leave empty entries, which would otherwise add stray spaces and
        // widths.
        if (word.empty() || word == ZeroWidthSpace) continue;
        std::string piece = format(word);
        float pieceWidth = width(piece);
        running += pieceWidth;
        // Reaching the width exactly already breaks. With a width of 10 and pieces of 4 each, the
        // sum runs 4, 8, 12: the third piece starts a new line and the sum restarts at 4. A word
        // is never cut to fit, however wide it is.
        if (running >= lineWidth) {
            // A punctuation mark that would begin the new line ends the old one.
            const auto first = Unicode::Decode(word, 0);
            if (IsPunctuation(first.Value)) {
                buffer.append(word.substr(0, first.Length));
                const std::string_view rest = word.substr(first.Length);
                // Just the first mark moves. What remains of the word is formatted and measured
                // again, since the new line starts with that shorter piece; a word that was the
                // mark alone leaves nothing to carry over.
                piece = rest.empty() ? std::string() : format(rest);
                pieceWidth = width(piece);
            }
            if (!buffer.empty()) lines.push_back(std::move(buffer));
            // A moved-from string has no specified content, so it is cleared before reuse.
            buffer.clear();
            running = pieceWidth;
        }
        buffer += piece;
    }
    if (!buffer.empty()) lines.push_back(std::move(buffer));
    // Takes off the space that format put behind the last word.
    for (auto& line : lines) line = std::string(Trim(line));
    return lines;
}

std::string LocalizedTextUtility::JoinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const auto& line : lines) {
        joined += line;
        joined += '\n';
    }
    if (joined.size() > 1) joined.pop_back();
    // Trimming also removes blank lines at either end, and an empty list gives an empty string.
    return std::string(Trim(joined));
}

std::string LocalizedTextUtility::FormatMultiline(std::string_view text, float lineWidth, const WidthFunction& width) {
    CheckLineBreakArguments(lineWidth, width);
    std::string result;
    bool first = true;
    // "a\n\nb" gives the parts "a", "" and "b"; the empty one adds nothing between its two line
    // feeds, so the blank line stays.
    for (std::string_view paragraph : LineBreakSplitKeepingEmpty(text, "\n")) {
        if (!first) result += '\n';
        first = false;
        result += JoinLines(SplitLines(paragraph, lineWidth, width));
    }
    return result;
}

}  // namespace Tamsel::UI::Components::Text
