/*
 * Recognises one rich text tag at a given place in decoded text and reads its value. Parse first
 * collects the ASCII body between the angle brackets, then tries the tags without a value, and
 * last splits the body at its equals sign for colour, size and link. Whatever does not match
 * exactly gives no tag at all, never a partly filled one.
 */
#include "engine/text/RichTextTag.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>
#include <utility>

namespace Engine {

namespace {

// Names must be in lower case, because ParseColor lowers the value before comparing.
struct RichTextNamedColor {
    std::string_view name;
    Color32 color;
};

// The colour names rich text accepts.
constexpr std::array<RichTextNamedColor, 20> kRichTextColorNames{{
    {"aqua", {0, 255, 255, 255}},        {"black", {0, 0, 0, 255}},      {"blue", {0, 0, 255, 255}},
    {"brown", {165, 42, 42, 255}},       {"cyan", {0, 255, 255, 255}},   {"darkblue", {0, 0, 160, 255}},
    {"fuchsia", {255, 0, 255, 255}},     {"green", {0, 128, 0, 255}},    {"grey", {128, 128, 128, 255}},
    {"lightblue", {173, 216, 230, 255}}, {"lime", {0, 255, 0, 255}},     {"magenta", {255, 0, 255, 255}},
    {"maroon", {128, 0, 0, 255}},        {"navy", {0, 0, 128, 255}},     {"olive", {128, 128, 0, 255}},
    {"orange", {255, 165, 0, 255}},      {"purple", {128, 0, 128, 255}}, {"red", {255, 0, 0, 255}},
    {"white", {255, 255, 255, 255}},     {"yellow", {255, 255, 0, 255}},
}};

// Gives 0 to 15, or -1 for any other character, which ParseColor checks before it computes with
// the digits.
int RichTextHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// A value with its quotes removed, when they match.
std::string RichTextUnquote(std::string value) {
    // The length check keeps a single quote character from serving as both ends. "red" in matching
    // quotes loses them; with mixed quotes the value stays as it is and fails later as a colour or
    // size.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

}  // namespace

std::optional<Color32> RichTextTag::ParseColor(const std::string& raw) {
    const std::string value = RichTextUnquote(raw);
    if (!value.empty() && value.front() == '#') {
        const std::string_view hex = std::string_view(value).substr(1);
        if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
        for (char c : hex)
            if (RichTextHexDigit(c) < 0) return std::nullopt;
        // Alpha starts at 255, so the forms with three or six digits are opaque.
        std::array<int, 4> channels{0, 0, 0, 255};
        const bool shortForm = hex.size() <= 4;
        const std::size_t count = shortForm ? hex.size() : hex.size() / 2;
        // A short digit is doubled by multiplying by 17, so f gives 255 and 8 gives 136. Thus #f80
        // becomes 255, 136, 0, 255, and #ff880080 becomes 255, 136, 0, 128.
        for (std::size_t i = 0; i < count; ++i)
            channels[i] = shortForm ? RichTextHexDigit(hex[i]) * 17
                                    : RichTextHexDigit(hex[2 * i]) * 16 + RichTextHexDigit(hex[2 * i + 1]);
        return Color32(static_cast<std::uint8_t>(channels[0]), static_cast<std::uint8_t>(channels[1]),
                       static_cast<std::uint8_t>(channels[2]), static_cast<std::uint8_t>(channels[3]));
    }
    std::string lower = value;
    // Lowers ASCII letters only, independent of the locale; other bytes pass unchanged and match
    // no name.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    for (const auto& named : kRichTextColorNames)
        if (named.name == lower) return named.color;
    return std::nullopt;
}

std::optional<RichTextTag> RichTextTag::Parse(const std::vector<Utf8::CodePoint>& text, std::size_t start, bool links) {
    if (start >= text.size() || text[start].code != '<') return std::nullopt;
    std::string body;
    std::size_t end = start + 1;
    // The closing bracket may stand at most kMaxLength code points after the opening one, which
    // bounds the work for a lone '<' in a long text.
    for (; end < text.size() && end - start < static_cast<std::size_t>(kMaxLength); ++end) {
        const char32_t c = text[end].code;
        if (c == '>') break;
        // A second '<' ends the attempt, so the caller can still find a tag starting there.
        // Refusing code points from 0x80 up also makes the cast to char below lossless.
        if (c == '<' || c == '\n' || c >= 0x80) return std::nullopt;
        body += static_cast<char>(c);
    }
    if (end >= text.size() || text[end].code != '>') return std::nullopt;
    RichTextTag tag;
    // Counts code points including both brackets: 3 for the bold tag.
    tag.length = static_cast<int>(end - start + 1);
    using K = Kind;
    static constexpr std::array<std::pair<std::string_view, K>, 6> kPlainTags{{
        {"b", K::Bold},
        {"/b", K::BoldEnd},
        {"i", K::Italic},
        {"/i", K::ItalicEnd},
        {"/color", K::ColorEnd},
        {"/size", K::SizeEnd},
    }};
    // The match is exact and case-sensitive, so an upper-case B or an added space makes no tag.
    for (const auto& [plain, kind] : kPlainTags)
        if (body == plain) {
            tag.kind = kind;
            return tag;
        }
    if (links && body == "/link") {
        tag.kind = K::LinkEnd;
        return tag;
    }
    // Only the first equals sign splits, so a link id may contain more of them. With links off, a
    // closing link tag also ends here, having none.
    const auto equals = body.find('=');
    if (equals == std::string::npos) return std::nullopt;
    const std::string name = body.substr(0, equals);
    const std::string value = body.substr(equals + 1);
    if (name == "color") {
        auto color = ParseColor(value);
        if (!color) return std::nullopt;
        tag.kind = K::Color;
        tag.color = *color;
        return tag;
    }
    if (name == "size") {
        const std::string number = RichTextUnquote(value);
        float size = 0;
        auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), size);
        // The whole value must be a number, so 12px is refused. Writing the test as not greater
        // than zero also rejects NaN, and the upper bound rejects infinity.
        if (ec != std::errc() || ptr != number.data() + number.size() || !(size > 0.0f) || size > 1024.0f)
            return std::nullopt;
        tag.kind = K::Size;
        tag.size = size;
        return tag;
    }
    if (links && name == "link") {
        tag.kind = K::Link;
        // Any id is accepted, even an empty one.
        tag.link = RichTextUnquote(value);
        return tag;
    }
    return std::nullopt;
}

}  // namespace Engine
