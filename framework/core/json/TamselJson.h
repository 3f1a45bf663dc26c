// The framework's own JSON reader and writer. The reader is lenient: commas
// between members and elements are optional, extra commas are skipped, and
// text after the first complete value is ignored. The writer's texts are
// fixed to the character because signed files are computed over them:
// members and elements separated by ", ", no space around the colon,
// round-trip number texts, and every character outside printable ASCII
// escaped as \u with four lower-case hexadecimal digits.
//
// The error state of the last decode belongs to the calling thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/json/JsonValue.h"

namespace Tamsel::Json {

class TamselJson {
public:
    /// Token kinds of the reader.
    static constexpr int TokenNone = 0;
    static constexpr int TokenCurlyOpen = 1;
    static constexpr int TokenCurlyClose = 2;
    static constexpr int TokenSquaredOpen = 3;
    static constexpr int TokenSquaredClose = 4;
    static constexpr int TokenColon = 5;
    static constexpr int TokenComma = 6;
    static constexpr int TokenString = 7;
    static constexpr int TokenNumber = 8;
    static constexpr int TokenTrue = 9;
    static constexpr int TokenFalse = 10;
    static constexpr int TokenNull = 11;

    /// Initial capacity of the writer's text buffer.
    static constexpr std::size_t BuilderCapacity = 2000;
    /// Deepest nesting of arrays and objects that is read or written. The
    /// reader keeps its own stack, but the writer and whatever else walks a
    /// decoded value descend once per level, so a deeper text is refused
    /// (logged) before it becomes a value.
    static constexpr int MAX_DEPTH = 512;
    /// Longest text read, in bytes: far above any file or answer the
    /// framework reads (its callers hold their own, lower caps); a longer
    /// one is refused unread (logged), as a syntax error at 0.
    static constexpr std::size_t MAX_TEXT_BYTES = std::size_t(16) << 20;

    TamselJson() = delete;

    /// Reads the first JSON value of the text. Gives null on a syntax error
    /// (then GetLastErrorIndex() is the byte position where reading stopped),
    /// on nesting deeper than MAX_DEPTH and on a text longer than
    /// MAX_TEXT_BYTES (then the last decode's text is kept empty).
    static JsonValue JSONDecode(std::string_view json);
    /// The same, keeping the text itself as the last decode's instead of a copy.
    static JsonValue JSONDecode(std::string&& json);
    /// A null text gives null and leaves the last error position as it was.
    static JsonValue JSONDecode(const char* json);

    /// The JSON text of the value: compact, or indented when `humanReadable`;
    /// object members in their own order, or ordered by name (byte-wise)
    /// at every depth when `sortKeysAlphabetically`. None when some part
    /// cannot be written (a number that is not finite, nesting deeper than
    /// MAX_DEPTH, which includes a container that holds itself).
    static std::optional<std::string> JSONEncode(const JsonValue& value, bool humanReadable = false,
                                                 bool sortKeysAlphabetically = false);
    static std::optional<std::string> JSONEncode(const JsonObject& value, bool humanReadable = false,
                                                 bool sortKeysAlphabetically = false);

    /// The compact text without its white space outside strings: members and
    /// elements separated by "," alone. The same text as JSONEncode's compact
    /// one with that white space stripped, written in one pass.
    static std::optional<std::string> JSONEncodeWithoutWhitespace(const JsonObject& value,
                                                                  bool sortKeysAlphabetically = false);

    /// Re-indents compact JSON text: a line break and 4 spaces per level after
    /// every opening bracket and comma, one space after each colon, spaces
    /// outside strings dropped.
    static std::string JSONFormat(std::string_view json);

    /// True when the calling thread's last decode found no error.
    static bool LastDecodeSuccessful();
    /// -1 after a successful decode, else the byte position where it failed.
    static int GetLastErrorIndex();
    /// The text given to the last decode.
    static const std::string& GetLastDecode();
    /// "" after a successful decode; else the last decoded text from 5
    /// characters before the error position to 15 after it, both inclusive
    /// and clipped to the text.
    static std::string GetLastErrorSnippet();
};

}  // namespace Tamsel::Json
