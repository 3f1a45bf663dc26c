#include "framework/core/json/TamselJson.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/core/extensions/Utf8.h"
#include "framework/core/json/JsonTextWriter.h"
#include "framework/core/json/NumberText.h"
#include "framework/core/json/TextRuns.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Json {

// Fills a table with the members its text gave, in order: a name given again
// keeps its first place and takes the later value, as setting it would.
struct JsonObjectBuilder {
    // A small table's names each given once, so that its members go in as
    // they are (a large one is filled member by member, building its index).
    static bool NamesDistinct(std::vector<JsonObject::Entry>::const_iterator first,
                              std::vector<JsonObject::Entry>::const_iterator last) noexcept {
        if (last - first > static_cast<std::ptrdiff_t>(JsonObject::INDEX_THRESHOLD)) {
            return false;
        }
        for (auto later = first; later != last; ++later) {
            const std::string& name = later->first;
            for (auto earlier = first; earlier != later; ++earlier) {
                const std::string& other = earlier->first;
                if (other.size() == name.size() && std::memcmp(other.data(), name.data(), name.size()) == 0) {
                    return false;
                }
            }
        }
        return true;
    }

    static void Fill(JsonObject& table, std::vector<JsonObject::Entry>::iterator first,
                     std::vector<JsonObject::Entry>::iterator last) {
        if (NamesDistinct(first, last)) {
            table.m_Entries.assign(std::make_move_iterator(first), std::make_move_iterator(last));
            return;
        }
        // A large table: its index is made at once for all its members, each
        // name hashed once, and a name given again is found through it.
        const std::size_t count = static_cast<std::size_t>(last - first);
        table.m_Entries.reserve(count);
        table.m_Index.assign(std::bit_ceil(std::max<std::size_t>(count * 2, 32)), 0);
        const std::size_t mask = table.m_Index.size() - 1;
        for (; first != last; ++first) {
            std::size_t slot = std::hash<std::string_view>{}(first->first) & mask;
            while (true) {
                const std::uint32_t position = table.m_Index[slot];
                if (position == 0) {
                    table.m_Entries.emplace_back(std::move(first->first), std::move(first->second));
                    table.m_Index[slot] = static_cast<std::uint32_t>(table.m_Entries.size());
                    break;
                }
                if (table.m_Entries[position - 1].first == first->first) {
                    table.m_Entries[position - 1].second = std::move(first->second);
                    break;
                }
                slot = (slot + 1) & mask;
            }
        }
        // Names given again can leave a table small enough to go without one.
        if (table.m_Entries.size() <= JsonObject::INDEX_THRESHOLD) table.m_Index.clear();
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

// Powers of ten held exactly by a double.
constexpr double kExactPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Reads a number of the plain form at `start`: an optional minus, digits and
// an optional point with digits, followed by no other number character. Gives
// the position after it, or 0 for any other form. Up to 15 digits and their
// power of ten are both held exactly, so that their one division is the
// correctly rounded value; longer ones go to the standard parser.
std::size_t ReadPlainNumber(std::string_view json, std::size_t start, double& value) noexcept {
    const char* const first = json.data() + start;
    const char* const last = json.data() + json.size();
    const char* at = first;
    const bool negative = at < last && *at == '-';
    if (negative) {
        ++at;
    }
    const char* const integral = at;
    std::uint64_t digits = 0;
    for (; at < last && IsDigit(*at); ++at) {
        digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
    }
    if (at == integral) {
        return 0;
    }
    std::size_t count = static_cast<std::size_t>(at - integral);
    std::size_t fraction = 0;
    if (at < last && *at == '.') {
        const char* const fractionStart = ++at;
        for (; at < last && IsDigit(*at); ++at) {
            digits = digits * 10 + static_cast<std::uint64_t>(*at - '0');
        }
        fraction = static_cast<std::size_t>(at - fractionStart);
        if (fraction == 0) {
            return 0;
        }
        count += fraction;
    }
    if (at < last && IsNumberCharacter(*at)) {
        return 0;
    }
    if (count <= 15) {
        const double magnitude = static_cast<double>(digits) / kExactPowersOfTen[fraction];
        value = negative ? -magnitude : magnitude;
    } else {
        const auto [end, error] = std::from_chars(first, at, value);
        if (error != std::errc() || end != at) {
            return 0;
        }
    }
    return static_cast<std::size_t>(at - json.data());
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
        if (m_Arena) m_Arena->Seal();
        t_Open.clear();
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
        std::vector<OpenContainer>& open = t_Open;
        while (true) {
            // A value starts here: a plain one is read whole (straight into
            // its place), an array or an object is opened.
            SkipWhitespace();
            const char start = m_Index < m_Json.size() ? m_Json[m_Index] : '\0';
            if (start == '{' || start == '[') {
                if (!Open(open)) {
                    return nullptr;
                }
            } else if (open.empty()) {
                return ReadPlain(start);
            } else {
                Add(open.back(), ReadPlain(start));
                if (m_Failed) {
                    return nullptr;
                }
            }
            // Then the innermost open container goes on: up to its next value
            // (after a member's name and colon), closing itself and those it
            // completes on the way. In an array, whatever else stands here is
            // taken as the next value (which fails where no value starts).
            while (true) {
                OpenContainer& top = open.back();
                SkipWhitespace();
                if (m_Index >= m_Json.size()) {
                    Fail(m_Index);
                    return nullptr;
                }
                const char next = m_Json[m_Index];
                if (next == ',') {
                    ++m_Index;
                    continue;
                }
                if (next == (top.Object ? '}' : ']')) {
                    ++m_Index;
                    --m_Depth;
                    if (open.size() == 1) {
                        return Close(top);
                    }
                    JsonValue done = Close(top);
                    open.pop_back();
                    Add(open.back(), std::move(done));
                    continue;
                }
                if (top.Object) {
                    // The member name: whatever character that starts a token
                    // stands here opens it.
                    if (next != '"' && LookAhead() == TamselJson::TokenNone) {
                        Fail(m_Index);
                        return nullptr;
                    }
                    top.Name.clear();
                    if (!ReadStringText(top.Name)) {
                        return nullptr;
                    }
                    SkipWhitespace();
                    if (m_Index >= m_Json.size() || m_Json[m_Index] != ':') {
                        Fail(m_Index);
                        return nullptr;
                    }
                    ++m_Index;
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
    // the pending stacks, and the name of the member whose value comes next.
    struct OpenContainer {
        bool Object = false;
        std::size_t First = 0;
        std::string Name;
    };

    // A member's name is a std::string: one over 15 bytes takes a heap block.
    // Seam: names and texts over 15 bytes kept in the text's arena; the codec's own key type brings it.
    void Add(OpenContainer& container, JsonValue&& value) {
        if (container.Object) {
            m_Members.emplace_back(std::move(container.Name), std::move(value));
        } else {
            m_Elements.push_back(std::move(value));
        }
    }

    // A value that is no array or object, whose first character stands at
    // the current position (after white space); null (and failed) when it is
    // malformed.
    JsonValue ReadPlain(char start) {
        if (start == '"') {
            std::string text;
            if (!ReadStringText(text)) {
                return nullptr;
            }
            return JsonValue(std::move(text));
        }
        if (start == '-' || IsDigit(start)) {
            return ReadNumber();
        }
        switch (LookAhead()) {
            case TamselJson::TokenTrue:
                m_Index += 4;
                return true;
            case TamselJson::TokenFalse:
                m_Index += 5;
                return false;
            case TamselJson::TokenNull:
                m_Index += 4;
                return nullptr;
            default:
                Fail(m_Index);
                return nullptr;
        }
    }

    // The container made of what is pending for it, taken off the stacks:
    // the first few of a text (most texts have only a few) on the heap, the
    // others, with their members or elements, in the text's arena.
    JsonValue Close(const OpenContainer& container) {
        const bool inArena = ++m_Containers > kHeapContainers;
        if (inArena && !m_Arena) {
            m_Arena = std::make_shared<JsonArena>();
            m_Allocators.emplace(m_Arena);
        }
        if (container.Object) {
            JsonObjectPtr table = inArena
                                      ? std::allocate_shared<JsonObject>(m_Allocators->Objects, m_Allocators->Entries)
                                      : std::make_shared<JsonObject>();
            JsonObjectBuilder::Fill(*table, m_Members.begin() + static_cast<std::ptrdiff_t>(container.First),
                                    m_Members.end());
            m_Members.resize(container.First);
            return JsonValue(std::move(table));
        }
        const auto first = std::make_move_iterator(m_Elements.begin() + static_cast<std::ptrdiff_t>(container.First));
        const auto last = std::make_move_iterator(m_Elements.end());
        JsonArrayPtr list =
            inArena ? std::allocate_shared<JsonArray>(m_Allocators->Arrays, first, last, m_Allocators->Values)
                    : std::make_shared<JsonArray>(first, last);
        m_Elements.resize(container.First);
        return JsonValue(std::move(list));
    }

    // Opens the array or object whose bracket stands at the current position.
    bool Open(std::vector<OpenContainer>& open) {
        if (!Enter()) {
            return false;
        }
        const bool object = m_Json[m_Index++] == '{';
        OpenContainer& container = open.emplace_back();
        container.Object = object;
        container.First = object ? m_Members.size() : m_Elements.size();
        return true;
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
            const std::size_t runEnd = TextRuns::ReaderRunEnd(m_Json, m_Index);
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
                // A well-formed character is copied as it stands (its only
                // form); a malformed one is the replacement character.
                const std::size_t from = m_Index;
                const char32_t code = DecodeUtf8(m_Json, m_Index);
                if (code == REPLACEMENT_CHARACTER) {
                    AppendUtf8(out, code);
                } else {
                    out.append(m_Json.data() + from, m_Index - from);
                }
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
        double value = 0;
        if (const std::size_t plainEnd = ReadPlainNumber(m_Json, start, value)) {
            m_Index = plainEnd;
            return value;
        }
        std::size_t end = start;
        while (end < m_Json.size() && IsNumberCharacter(m_Json[end])) {
            ++end;
        }
        const std::string_view text = m_Json.substr(start, end - start);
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

    static constexpr std::size_t kHeapContainers = 16;

    std::string_view m_Json;
    std::shared_ptr<JsonArena> m_Arena;  // made at the first container past kHeapContainers
    // The arena's allocators, made once with it: each container copies the
    // ones it keeps, and no temporary one is made and dropped per container
    // (each would count the arena's owners up and down again).
    struct ArenaAllocators {
        explicit ArenaAllocators(const std::shared_ptr<JsonArena>& arena)
            : Objects(arena), Entries(arena), Arrays(arena), Values(arena) {}
        JsonAllocator<JsonObject> Objects;
        JsonAllocator<JsonObject::Entry> Entries;
        JsonAllocator<JsonArray> Arrays;
        JsonAllocator<JsonValue> Values;
    };
    std::optional<ArenaAllocators> m_Allocators;
    std::size_t m_Containers = 0;  // containers made so far
    // The pending members and elements of the open containers, one pair of
    // stacks per thread (a decode never starts another one on its thread).
    static constexpr std::size_t kKeptPendingRoom = 4096;
    static thread_local std::vector<JsonObject::Entry> t_Members;
    static thread_local std::vector<JsonValue> t_Elements;
    static thread_local std::vector<OpenContainer> t_Open;  // the open containers, innermost last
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
thread_local std::vector<Reader::OpenContainer> Reader::t_Open;

void AppendLineBreak(std::string& out, int level) {
    out.push_back('\n');
    if (level > 0) {
        out.append(static_cast<std::size_t>(level) * 4, ' ');
    }
}

}  // namespace

namespace {

// Refuses a text longer than the reader takes (logged; the last decode's
// text is kept empty); true when it may be read.
bool AcceptDecodeSize(std::size_t bytes) {
    if (bytes <= TamselJson::MAX_TEXT_BYTES) {
        return true;
    }
    Detamsel::LogErrorFormat("TamselJson", "A JSON text of {0} bytes is refused unread: more than the {1} allowed.",
                             bytes, TamselJson::MAX_TEXT_BYTES);
    t_LastDecode.clear();
    t_LastErrorIndex = 0;
    return false;
}

// Reads the thread's last decode text.
JsonValue DecodeLastText() {
    Reader reader(t_LastDecode);
    JsonValue value = reader.ReadValue();
    if (reader.Failed()) {
        t_LastErrorIndex = static_cast<int>(std::min<std::size_t>(reader.ErrorIndex(), INT32_MAX));
        if (reader.TooDeep())
            Detamsel::LogErrorFormat("TamselJson", "A JSON text nesting deeper than {0} levels is refused at byte {1}.",
                                     TamselJson::MAX_DEPTH, t_LastErrorIndex);
        return nullptr;
    }
    t_LastErrorIndex = -1;
    return value;
}

}  // namespace

JsonValue TamselJson::JSONDecode(std::string_view json) {
    if (!AcceptDecodeSize(json.size())) {
        return nullptr;
    }
    t_LastDecode.assign(json);
    return DecodeLastText();
}

JsonValue TamselJson::JSONDecode(std::string&& json) {
    if (!AcceptDecodeSize(json.size())) {
        return nullptr;
    }
    t_LastDecode = std::move(json);
    return DecodeLastText();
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
    if (!JsonTextWriter(text, sortKeysAlphabetically).WriteValue(value)) {
        return std::nullopt;
    }
    if (humanReadable) {
        return JSONFormat(text);
    }
    return text;
}

std::optional<std::string> TamselJson::JSONEncode(const JsonObject& value, bool humanReadable,
                                                  bool sortKeysAlphabetically) {
    std::string text;
    text.reserve(BuilderCapacity);
    if (!JsonTextWriter(text, sortKeysAlphabetically).WriteObject(value)) {
        return std::nullopt;
    }
    if (humanReadable) {
        return JSONFormat(text);
    }
    return text;
}

std::optional<std::string> TamselJson::JSONEncodeWithoutWhitespace(const JsonObject& value,
                                                                   bool sortKeysAlphabetically) {
    std::string text;
    text.reserve(BuilderCapacity);
    if (!JsonTextWriter(text, sortKeysAlphabetically, JsonTextWriter::TIGHT_SEPARATOR).WriteObject(value)) {
        return std::nullopt;
    }
    return text;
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
