/*
 * Reads an answer's head line by line and keeps its status and fields. A line starting with
 * "HTTP/" starts afresh, so when several heads come in a row, the last one stays. ReadLine returns
 * true only at the blank line that ends a head; malformed fields are logged and left out, and
 * reading goes on. Repeated fields are joined with commas, which is why ParseContentLength accepts
 * a list.
 */
#include "engine/net/WebAnswerHead.h"

#include <algorithm>
#include <charconv>

#include "engine/Debug.h"

namespace Engine {

namespace {

constexpr std::string_view kWebAnswerHeadLogTag = "WebRequest: ";
// The longest status line or field value quoted in a warning.
constexpr std::size_t kWebAnswerHeadQuotedLength = 80;

// Returns a view into the caller's text, so whatever is kept has to be copied. A bare line end
// becomes empty, which ReadLine takes as the end of the head.
std::string_view TrimWebAnswerText(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

bool AllDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "HTTP/1.1 200 OK", "HTTP/2 404": the three digits after the version.
std::int64_t ReadStatusCode(std::string_view line) {
    const auto space = line.find(' ');
    if (space == std::string_view::npos) return -1;
    const std::string_view rest = line.substr(space + 1);
    const std::string_view digits = rest.substr(0, 3);
    // Accepts 100 to 999 followed by a space or nothing: "200 OK" and "200" pass, while "2000" and
    // "099" give -1.
    if (digits.size() != 3 || !AllDigits(digits) || (rest.size() > 3 && rest[3] != ' ') || digits[0] == '0') return -1;
    std::int64_t status = -1;
    std::from_chars(digits.data(), digits.data() + digits.size(), status);
    return status;
}

}  // namespace

bool WebAnswerHead::ReadLine(std::string_view raw) {
    const std::string_view line = TrimWebAnswerText(raw);
    if (line.starts_with("HTTP/")) {
        headers.clear();
        complete = false;
        statusLine = std::string(line);
        status = ReadStatusCode(line);
        if (status < 0)
            Debug::LogWarning(std::string(kWebAnswerHeadLogTag) + "the answer's status line '" +
                              QuotedAnswerText(line) + "' has no valid status code.");
        return false;
    }
    if (line.empty()) {
        complete = true;
        return true;
    }
    // Only the first colon splits the line, so a value may hold colons itself.
    const auto colon = line.find(':');
    if (colon == std::string_view::npos) return false;  // not a field (a folded line, which HTTP/1.1 retired)
    const std::string_view name = TrimWebAnswerText(line.substr(0, colon));
    const std::string_view value = TrimWebAnswerText(line.substr(colon + 1));
    if (!IsValidHeaderName(name) || !IsValidHeaderValue(value)) {
        Debug::LogWarning(std::string(kWebAnswerHeadLogTag) + "left out the malformed answer header line '" +
                          QuotedAnswerText(line) + "'.");
        return false;
    }
    auto [entry, added] = headers.try_emplace(std::string(name), value);
    // "X: 1" followed by "X: 2" is kept as "1, 2".
    if (!added) entry->second += ", " + std::string(value);
    return false;
}

std::string QuotedAnswerText(std::string_view text) {
    std::string out;
    // Everything but printable ASCII becomes '?', so an answer cannot put line breaks or control
    // codes into the log; a two-byte UTF-8 letter shows as two of them.
    for (char c : text.substr(0, kWebAnswerHeadQuotedLength)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
    if (text.size() > kWebAnswerHeadQuotedLength) out += "...";
    return out;
}

// Every item of the list has to be the same number: "42, 42" gives 42, "42, 43" gives nothing, and
// so does "42,", whose second item is empty.
std::optional<std::uint64_t> ParseContentLength(std::string_view value) {
    std::optional<std::uint64_t> length;
    while (true) {
        const auto comma = value.find(',');
        const std::string_view item = TrimWebAnswerText(value.substr(0, comma));
        std::uint64_t number = 0;
        if (!AllDigits(item) || std::from_chars(item.data(), item.data() + item.size(), number).ec != std::errc())
            return std::nullopt;  // not a number, or beyond 64 bits
        if (length && *length != number) return std::nullopt;
        length = number;
        if (comma == std::string_view::npos) return length;
        value.remove_prefix(comma + 1);
    }
}

}  // namespace Engine
