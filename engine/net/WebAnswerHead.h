// The head of an HTTP answer (its status line and header fields), read one
// line at a time as libcurl hands the lines over. The bytes come from a
// server, so every line is checked: a status needs three digits, a field
// needs a token for a name and a value that could not start another line;
// anything else is left out with a logged warning.
//
//   WebAnswerHead head;
//   head.ReadLine("HTTP/1.1 200 OK\r\n");
//   head.ReadLine("Content-Length: 12\r\n");
//   if (head.ReadLine("\r\n")) ...   // the head is complete: head.status, head.headers
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/net/WebHeaders.h"

namespace Engine {

struct WebAnswerHead {
    /// The status code of the last status line (100 to 999); -1 before one
    /// came or when it had no valid code.
    std::int64_t status = -1;
    std::string statusLine;  // trimmed, as the server sent it
    WebHeaders headers;      // of the last answer (after an interim answer or a redirect)
    bool complete = false;   // the blank line after the fields came

    /// Reads one line (its line ending optional). A status line starts a new
    /// answer, dropping the last one's fields. True when the line is the
    /// blank one that ends the head.
    bool ReadLine(std::string_view line);
};

/// What a log line shows of text from a server: its first 80 bytes, each
/// byte that is not printable ASCII as "?", and "..." when there was more.
std::string QuotedAnswerText(std::string_view text);

/// A Content-Length value as a number: decimal digits only (a list of equal
/// values, as a field sent twice gives, counts as one); nothing otherwise.
std::optional<std::uint64_t> ParseContentLength(std::string_view value);

}  // namespace Engine
