#include "framework/core/json/TamselJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <vector>

#include "framework/core/extensions/Utf8.h"
#include "framework/core/json/NumberText.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Json {

// Fills a table with the members its text gave, in order: a name given again
// keeps its first place and takes the later value, as setting it would.
struct JsonObjectBuilder {
    static void Fill(JsonObject& table, std::vector<JsonObject::Entry>::iterator first,
                     std::vector<JsonObject::Entry>::iterator last) {
        table.m_Entries.reserve(static_cast<std::size_t>(last - first));
        for (; first != last; ++first) {
            if (JsonValue* present = table.Find(first->first)) {
                *present = std::move(first->second);
            } else {
                table.Append(std::move(first->first), std::move(first->second));
            }
        }
    }
};

namespace {

thread_local int t_LastErrorIndex = -1;
thread_local std::string t_LastDecode;

using Extensions::Utf8;

constexpr char32_t REPLACEMENT_CHARACTER = Utf8::REPLACEMENT_CHARACTER;

// Reads one UTF-8 character at `at` and moves past it. A malformed sequence
// reads as the replacement character and moves past its longest valid
// beginning (at least one byte).
char32_t DecodeUtf8(std::string_view text, std::size_t& at) noexcept {
    const Utf8::Rune rune = Utf8::Decode(text, at, Utf8::eInvalid::ReplaceSequence);
    at += rune.Length;
    return rune.Value;
}

void AppendUtf8(std::string& out, char32_t code) { Utf8::Append(out, code, Utf8::eInvalid::ReplaceSequence); }

int HexValue(char c) noexcept {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The value of four hexadecimal digits at `at`, or -1.
int ReadHex4(std::string_view text, std::size_t at) noexcept {
    if (text.size() - at < 4) {
        return -1;
    }
    int value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const int digit = HexValue(text[at + i]);
        if (digit < 0) {
            return -1;
        }
        value = value * 16 + digit;
    }
    return value;
}

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

bool IsNumberCharacter(char c) noexcept {
    return (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.' || c == 'e' || c == 'E';
}

// Reads one value from a text; stops at the first error.
class Reader {
public:
    explicit Reader(std::string_view json) : m_Json(json) {}
    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;
    // The pending stacks are left empty; they keep their room for the
    // thread's next decode unless it is far above a usual document's.
    ~Reader() {
        m_Members.clear();
        m_Elements.clear();
        if (m_Members.capacity() > kKeptPendingRoom) std::vector<JsonObject::Entry>().swap(m_Members);
        if (m_Elements.capacity() > kKeptPendingRoom) std::vector<JsonValue>().swap(m_Elements);
    }

    // Reads one value. Arrays and objects are read with a stack of their
    // own, so the nesting of the text never deepens the call stack; the
    // members and elements of the open ones wait on two pending stacks and
    // are moved into their container at once when it closes.
    JsonValue ReadValue() {
        std::vector<OpenContainer> open;
        while (true) {
            // A value starts here: a plain one is read whole, an array or an
            // object is opened.
            JsonValue value;
            bool opened = false;
            switch (LookAhead()) {
                case TamselJson::TokenString:
                    value = ReadString();
                    break;
                case TamselJson::TokenNumber:
                    value = ReadNumber();
                    break;
                case TamselJson::TokenCurlyOpen:
                case TamselJson::TokenSquaredOpen:
                    if (!Open(open)) {
                        return nullptr;
                    }
                    opened = true;
                    break;
                case TamselJson::TokenTrue:
                    m_Index += 4;
                    value = true;
                    break;
                case TamselJson::TokenFalse:
                    m_Index += 5;
                    value = false;
                    break;
                case TamselJson::TokenNull:
                    m_Index += 4;
                    break;
                default:
                    Fail(m_Index);
                    return nullptr;
            }
            if (m_Failed) {
                return nullptr;
            }
            if (!opened) {
                if (open.empty()) {
                    return value;
                }
                Add(open.back(), std::move(value));
            }
            // Then the innermost open container goes on: up to its next value
            // (after a member's name and colon), closing itself and those it
            // completes on the way.
            while (true) {
                OpenContainer& top = open.back();
                const int token = LookAhead();
                if (token == TamselJson::TokenNone) {
                    Fail(m_Index);
                    return nullptr;
                }
                if (token == TamselJson::TokenComma) {
                    ++m_Index;
                    continue;
                }
                if (token == (top.Object ? TamselJson::TokenCurlyClose : TamselJson::TokenSquaredClose)) {
                    ++m_Index;
                    --m_Depth;
                    JsonValue done = Close(top);
                    open.pop_back();
                    if (open.empty()) {
                        return done;
                    }
                    Add(open.back(), std::move(done));
                    continue;
                }
                if (top.Object) {
                    // The member name: whatever character stands here opens it.
                    std::string name;
                    if (!ReadStringText(name)) {
                        return nullptr;
                    }
                    SkipWhitespace();
                    if (m_Index >= m_Json.size() || m_Json[m_Index] != ':') {
                        Fail(m_Index);
                        return nullptr;
                    }
                    ++m_Index;
                    m_Members.emplace_back(std::move(name), JsonValue());
                }
                break;
            }
        }
    }

    bool Failed() const noexcept { return m_Failed; }
    /// The failure was the nesting bound.
    bool TooDeep() const noexcept { return m_TooDeep; }
    std::size_t ErrorIndex() const noexcept { return m_ErrorIndex; }

private:
    void Fail(std::size_t at) noexcept {
        if (!m_Failed) {
            m_Failed = true;
            m_ErrorIndex = at;
        }
    }

    void SkipWhitespace() noexcept {
        while (m_Index < m_Json.size()) {
            const char c = m_Json[m_Index];
            if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
                break;
            }
            ++m_Index;
        }
    }

    // The token at the current position (after white space) and its length.
    int Classify(std::size_t& length) const noexcept {
        length = 1;
        if (m_Index >= m_Json.size()) {
            return TamselJson::TokenNone;
        }
        const std::size_t remaining = m_Json.size() - m_Index;
        switch (m_Json[m_Index]) {
            case '{':
                return TamselJson::TokenCurlyOpen;
            case '}':
                return TamselJson::TokenCurlyClose;
            case '[':
                return TamselJson::TokenSquaredOpen;
            case ']':
                return TamselJson::TokenSquaredClose;
            case ',':
                return TamselJson::TokenComma;
            case '"':
                return TamselJson::TokenString;
            case ':':
                return TamselJson::TokenColon;
            case '-':
            case '0':
            case '1':
            case '2':
            case '3':
            case '4':
            case '5':
            case '6':
            case '7':
            case '8':
            case '9':
                return TamselJson::TokenNumber;
            case 'f':
                if (remaining >= 5 && m_Json.substr(m_Index, 5) == "false") {
                    length = 5;
                    return TamselJson::TokenFalse;
                }
                return TamselJson::TokenNone;
            case 't':
                if (remaining >= 4 && m_Json.substr(m_Index, 4) == "true") {
                    length = 4;
                    return TamselJson::TokenTrue;
                }
                return TamselJson::TokenNone;
            case 'n':
                if (remaining >= 4 && m_Json.substr(m_Index, 4) == "null") {
                    length = 4;
                    return TamselJson::TokenNull;
                }
                return TamselJson::TokenNone;
            default:
                return TamselJson::TokenNone;
        }
    }

    int LookAhead() noexcept {
        SkipWhitespace();
        std::size_t length = 0;
        return Classify(length);
    }

    bool Enter() noexcept {
        if (++m_Depth > TamselJson::MAX_DEPTH) {
            m_TooDeep = !m_Failed;
            Fail(m_Index);
            return false;
        }
        return true;
    }

    // An array or object being read: where its members or elements begin on
    // the pending stacks.
    struct OpenContainer {
        bool Object = false;
        std::size_t First = 0;
    };

    void Add(const OpenContainer& container, JsonValue value) {
        if (container.Object) {
            m_Members.back().second = std::move(value);  // the member whose name was read last
        } else {
            m_Elements.push_back(std::move(value));
        }
    }

    // The container made of what is pending for it, taken off the stacks.
    JsonValue Close(const OpenContainer& container) {
        if (container.Object) {
            JsonObjectPtr table = MakeObject();
            JsonObjectBuilder::Fill(*table, m_Members.begin() + static_cast<std::ptrdiff_t>(container.First),
                                    m_Members.end());
            m_Members.resize(container.First);
            return JsonValue(std::move(table));
        }
        const auto first = m_Elements.begin() + static_cast<std::ptrdiff_t>(container.First);
        JsonArrayPtr list =
            std::make_shared<JsonArray>(std::make_move_iterator(first), std::make_move_iterator(m_Elements.end()));
        m_Elements.resize(container.First);
        return JsonValue(std::move(list));
    }

    // Opens the array or object whose bracket stands at the current position.
    bool Open(std::vector<OpenContainer>& open) {
        if (!Enter()) {
            return false;
        }
        const bool object = m_Json[m_Index++] == '{';
        open.push_back({object, object ? m_Members.size() : m_Elements.size()});
        return true;
    }

    JsonValue ReadString() {
        std::string text;
        if (!ReadStringText(text)) {
            return nullptr;
        }
        return JsonValue(std::move(text));
    }

    // Reads a string whose opening character stands at the current position
    // (after white space); false when it is malformed.
    bool ReadStringText(std::string& out) {
        SkipWhitespace();
        if (m_Index >= m_Json.size()) {
            Fail(m_Index);
            return false;
        }
        ++m_Index;  // the opening quote, taken unchecked
        const std::size_t size = m_Json.size();
        while (true) {
            // Copy the run of plain ASCII characters at once.
            std::size_t runEnd = m_Index;
            while (runEnd < size) {
                const auto c = static_cast<unsigned char>(m_Json[runEnd]);
                if (c == '"' || c == '\\' || c >= 0x80) {
                    break;
                }
                ++runEnd;
            }
            out.append(m_Json.data() + m_Index, runEnd - m_Index);
            m_Index = runEnd;
            if (m_Index >= size) {
                Fail(m_Index);  // no closing quote
                return false;
            }
            const char c = m_Json[m_Index];
            if (c == '"') {
                ++m_Index;
                return true;
            }
            if (c != '\\') {
                AppendUtf8(out, DecodeUtf8(m_Json, m_Index));
                continue;
            }
            ++m_Index;
            if (m_Index >= size) {
                Fail(m_Index);
                return false;
            }
            const char escaped = m_Json[m_Index++];
            switch (escaped) {
                case '"':
                    out.push_back('"');
                    break;
                case '\\':
                    out.push_back('\\');
                    break;
                case '/':
                    out.push_back('/');
                    break;
                case 'b':
                    out.push_back('\b');
                    break;
                case 'f':
                    out.push_back('\f');
                    break;
                case 'n':
                    out.push_back('\n');
                    break;
                case 'r':
                    out.push_back('\r');
                    break;
                case 't':
                    out.push_back('\t');
                    break;
                case 'u':
                    if (!ReadUnicodeEscape(out)) {
                        return false;
                    }
                    break;
                default:
                    // An unknown escape is dropped with its backslash; a
                    // multi-byte character is dropped whole.
                    if (static_cast<unsigned char>(escaped) >= 0x80) {
                        --m_Index;
                        DecodeUtf8(m_Json, m_Index);
                    }
                    break;
            }
        }
    }

    // After "\u": four hexadecimal digits, joined with a following low
    // surrogate escape when they are a high surrogate. An unpaired surrogate
    // is read as the replacement character.
    bool ReadUnicodeEscape(std::string& out) {
        const int unit = ReadHex4(m_Json, m_Index);
        if (unit < 0) {
            Fail(m_Index);
            return false;
        }
        m_Index += 4;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (m_Json.size() - m_Index >= 6 && m_Json[m_Index] == '\\' && m_Json[m_Index + 1] == 'u') {
                const int low = ReadHex4(m_Json, m_Index + 2);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    m_Index += 6;
                    AppendUtf8(out, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) +
                                        (static_cast<char32_t>(low) - 0xDC00));
                    return true;
                }
            }
            AppendUtf8(out, REPLACEMENT_CHARACTER);
            return true;
        }
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            AppendUtf8(out, REPLACEMENT_CHARACTER);
            return true;
        }
        AppendUtf8(out, static_cast<char32_t>(unit));
        return true;
    }

    JsonValue ReadNumber() {
        SkipWhitespace();
        const std::size_t start = m_Index;
        std::size_t end = start;
        while (end < m_Json.size() && IsNumberCharacter(m_Json[end])) {
            ++end;
        }
        const std::string_view text = m_Json.substr(start, end - start);
        double value = 0;
        // The common form (an optional minus, digits, a point, an exponent)
        // is read by the standard parser at once, as NumberText would.
        const bool plain = IsDigit(text.front()) || (text.front() == '-' && text.size() > 1 && IsDigit(text[1]));
        const auto [parsedEnd, error] =
            plain ? std::from_chars(text.data(), text.data() + text.size(), value) : std::from_chars_result{};
        if (!plain || error != std::errc() || parsedEnd != text.data() + text.size()) {
            if (!NumberText::ParseDouble(text, NumberText::ANY_STYLES, NumberCulture::Invariant(), value)) {
                Fail(start);
                return nullptr;
            }
        }
        m_Index = end;
        return value;
    }

    std::string_view m_Json;
    // The pending members and elements of the open containers, one pair of
    // stacks per thread (a decode never starts another one on its thread).
    static constexpr std::size_t kKeptPendingRoom = std::size_t(1) << 16;
    static thread_local std::vector<JsonObject::Entry> t_Members;
    static thread_local std::vector<JsonValue> t_Elements;
    std::vector<JsonObject::Entry>& m_Members = t_Members;  // pending members of the open objects
    std::vector<JsonValue>& m_Elements = t_Elements;        // pending elements of the open arrays
    std::size_t m_Index = 0;
    std::size_t m_ErrorIndex = 0;
    int m_Depth = 0;
    bool m_Failed = false;
    bool m_TooDeep = false;
};

thread_local std::vector<JsonObject::Entry> Reader::t_Members;
thread_local std::vector<JsonValue> Reader::t_Elements;

// Writes values into one text buffer.
class Writer {
public:
    Writer(std::string& out, bool sort) : m_Out(out), m_Sort(sort) {}

    bool WriteValue(const JsonValue& value) {
        switch (value.Kind()) {
            case JsonValue::eKind::Null:
                m_Out += "null";
                return true;
            case JsonValue::eKind::Boolean:
                m_Out += value.AsBool() ? "true" : "false";
                return true;
            case JsonValue::eKind::Number:
                return WriteNumber(value.AsNumber());
            case JsonValue::eKind::Integer:
                return WriteNumber(static_cast<double>(value.AsInteger()));
            case JsonValue::eKind::String:
                WriteString(value.AsString());
                return true;
            case JsonValue::eKind::Array:
                return WriteArray(*value.AsArray());
            case JsonValue::eKind::Object:
                return WriteObject(*value.AsObject());
        }
        return false;
    }

    bool WriteObject(const JsonObject& table) {
        if (++m_Depth > TamselJson::MAX_DEPTH) {
            return false;
        }
        m_Out.push_back('{');
        bool first = true;
        auto writeMember = [&](const JsonObject::Entry& entry) {
            if (!first) {
                m_Out += ", ";
            }
            first = false;
            WriteString(entry.first);
            m_Out.push_back(':');
            return WriteValue(entry.second);
        };
        if (m_Sort && table.Count() > 1) {
            std::vector<const JsonObject::Entry*> sorted;
            sorted.reserve(table.Count());
            for (const JsonObject::Entry& entry : table) {
                sorted.push_back(&entry);
            }
            std::stable_sort(sorted.begin(), sorted.end(), [](const JsonObject::Entry* a, const JsonObject::Entry* b) {
                return a->first < b->first;
            });
            for (const JsonObject::Entry* entry : sorted) {
                if (!writeMember(*entry)) {
                    return false;
                }
            }
        } else {
            for (const JsonObject::Entry& entry : table) {
                if (!writeMember(entry)) {
                    return false;
                }
            }
        }
        m_Out.push_back('}');
        --m_Depth;
        return true;
    }

private:
    bool WriteArray(const JsonArray& list) {
        if (++m_Depth > TamselJson::MAX_DEPTH) {
            return false;
        }
        m_Out.push_back('[');
        bool first = true;
        for (const JsonValue& element : list) {
            if (!first) {
                m_Out += ", ";
            }
            first = false;
            if (!WriteValue(element)) {
                return false;
            }
        }
        m_Out.push_back(']');
        --m_Depth;
        return true;
    }

    bool WriteNumber(double value) {
        if (!std::isfinite(value)) {
            return false;
        }
        // Whole numbers below 10^15 have the same text in every format.
        if (value == std::trunc(value) && std::fabs(value) < 1e15 && !(value == 0 && std::signbit(value))) {
            char buffer[24];
            const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<long long>(value));
            m_Out.append(buffer, end);
            return true;
        }
        NumberText::AppendRoundTrip(m_Out, value);
        return true;
    }

    void WriteUnit(char32_t unit) {
        static constexpr char HEX[] = "0123456789abcdef";
        switch (unit) {
            case '\b':
                m_Out += "\\b";
                return;
            case '\t':
                m_Out += "\\t";
                return;
            case '\n':
                m_Out += "\\n";
                return;
            case '\f':
                m_Out += "\\f";
                return;
            case '\r':
                m_Out += "\\r";
                return;
            case '"':
                m_Out += "\\\"";
                return;
            case '\\':
                m_Out += "\\\\";
                return;
            default:
                break;
        }
        if (unit >= 32 && unit <= 126) {
            m_Out.push_back(static_cast<char>(unit));
            return;
        }
        const char escape[6] = {
            '\\', 'u', HEX[(unit >> 12) & 0xF], HEX[(unit >> 8) & 0xF], HEX[(unit >> 4) & 0xF], HEX[unit & 0xF]};
        m_Out.append(escape, sizeof escape);
    }

    void WriteString(std::string_view text) {
        m_Out.push_back('"');
        std::size_t at = 0;
        while (at < text.size()) {
            // Copy the run of characters that need no escape at once.
            std::size_t runEnd = at;
            while (runEnd < text.size()) {
                const auto c = static_cast<unsigned char>(text[runEnd]);
                if (c < 32 || c > 126 || c == '"' || c == '\\') {
                    break;
                }
                ++runEnd;
            }
            m_Out.append(text.data() + at, runEnd - at);
            at = runEnd;
            if (at >= text.size()) {
                break;
            }
            const char32_t code = DecodeUtf8(text, at);
            if (code >= 0x10000) {
                const char32_t offset = code - 0x10000;
                WriteUnit(0xD800 + (offset >> 10));
                WriteUnit(0xDC00 + (offset & 0x3FF));
            } else {
                WriteUnit(code);
            }
        }
        m_Out.push_back('"');
    }

    std::string& m_Out;
    bool m_Sort;
    int m_Depth = 0;
};

void AppendLineBreak(std::string& out, int level) {
    out.push_back('\n');
    if (level > 0) {
        out.append(static_cast<std::size_t>(level) * 4, ' ');
    }
}

}  // namespace

JsonValue TamselJson::JSONDecode(std::string_view json) {
    if (json.size() > MAX_TEXT_BYTES) {
        Detamsel::LogErrorFormat("TamselJson", "A JSON text of {0} bytes is refused unread: more than the {1} allowed.",
                                 json.size(), MAX_TEXT_BYTES);
        t_LastDecode.clear();
        t_LastErrorIndex = 0;
        return nullptr;
    }
    t_LastDecode.assign(json);
    Reader reader(json);
    JsonValue value = reader.ReadValue();
    if (reader.Failed()) {
        t_LastErrorIndex = static_cast<int>(std::min<std::size_t>(reader.ErrorIndex(), INT32_MAX));
        if (reader.TooDeep())
            Detamsel::LogErrorFormat("TamselJson", "A JSON text nesting deeper than {0} levels is refused at byte {1}.",
                                     MAX_DEPTH, t_LastErrorIndex);
        return nullptr;
    }
    t_LastErrorIndex = -1;
    return value;
}

JsonValue TamselJson::JSONDecode(const char* json) {
    if (json == nullptr) {
        t_LastDecode.clear();
        return nullptr;
    }
    return JSONDecode(std::string_view(json));
}

std::optional<std::string> TamselJson::JSONEncode(const JsonValue& value, bool humanReadable,
                                                  bool sortKeysAlphabetically) {
    std::string text;
    text.reserve(BuilderCapacity);
    Writer writer(text, sortKeysAlphabetically);
    if (!writer.WriteValue(value)) {
        return std::nullopt;
    }
    return humanReadable ? JSONFormat(text) : text;
}

std::optional<std::string> TamselJson::JSONEncode(const JsonObject& value, bool humanReadable,
                                                  bool sortKeysAlphabetically) {
    std::string text;
    text.reserve(BuilderCapacity);
    Writer writer(text, sortKeysAlphabetically);
    if (!writer.WriteObject(value)) {
        return std::nullopt;
    }
    return humanReadable ? JSONFormat(text) : text;
}

std::string TamselJson::JSONFormat(std::string_view json) {
    std::string out;
    out.reserve(json.size() + json.size() / 2);
    bool inString = false;
    int level = 0;
    for (std::size_t i = 0; i < json.size(); ++i) {
        const char c = json[i];
        if (c == '"') {
            std::size_t backslashes = 0;
            while (backslashes < i && json[i - 1 - backslashes] == '\\') {
                ++backslashes;
            }
            if (backslashes % 2 == 0) {
                inString = !inString;
            }
            out.push_back(c);
            continue;
        }
        if (inString) {
            out.push_back(c);
            continue;
        }
        switch (c) {
            case ' ':
                break;
            case '{':
            case '[':
                out.push_back(c);
                ++level;
                AppendLineBreak(out, level);
                break;
            case '}':
            case ']':
                --level;
                AppendLineBreak(out, level);
                out.push_back(c);
                break;
            case ',':
                out.push_back(c);
                AppendLineBreak(out, level);
                break;
            case ':':
                out.push_back(c);
                out.push_back(' ');
                break;
            default:
                out.push_back(c);
                break;
        }
    }
    return out;
}

bool TamselJson::LastDecodeSuccessful() { return t_LastErrorIndex == -1; }

int TamselJson::GetLastErrorIndex() { return t_LastErrorIndex; }

const std::string& TamselJson::GetLastDecode() { return t_LastDecode; }

std::string TamselJson::GetLastErrorSnippet() {
    if (t_LastErrorIndex == -1 || t_LastDecode.empty()) {
        return "";
    }
    const std::string& text = t_LastDecode;
    const auto index = static_cast<std::size_t>(t_LastErrorIndex);
    std::size_t start = index > 5 ? index - 5 : 0;
    std::size_t last = std::min(index + 15, text.size() - 1);
    if (start > last) {
        return "";
    }
    // Keep whole UTF-8 characters at both ends: a character has at most
    // three continuation bytes, so a longer run (text that is not UTF-8)
    // does not stretch the snippet.
    for (int step = 0; step < 3 && start > 0 && Utf8::IsContinuation(static_cast<unsigned char>(text[start])); ++step) {
        --start;
    }
    for (int step = 0;
         step < 3 && last + 1 < text.size() && Utf8::IsContinuation(static_cast<unsigned char>(text[last + 1]));
         ++step) {
        ++last;
    }
    return text.substr(start, last - start + 1);
}

}  // namespace Tamsel::Json
