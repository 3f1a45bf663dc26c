/*
 * Writes JSON text straight into the caller's string, which is kept longer than its content so
 * that most appends are a copy and a counter step. Documents built member by member track their
 * open containers on a stack, from which WriteKey and BeforeValue place the separators. Whole
 * values recurse through Write, WriteTable and WriteArray, which place their own, and both routes
 * end in the same string and number writers. Until the destructor runs, only the first m_Size
 * characters are text, so nothing else may read or change the string meanwhile.
 */
#include "framework/core/json/JsonTextWriter.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "framework/core/extensions/Utf8.h"
#include "framework/core/json/NumberText.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/json/TextRuns.h"

namespace Tamsel::Json {

namespace {

// Reads one UTF-8 character at `at` and moves past it. A malformed sequence
// reads as the replacement character and moves past its longest valid
// beginning (at least one byte).
char32_t DecodeUtf8(std::string_view text, std::size_t& at) noexcept {
    using Extensions::Utf8;
    const Utf8::Rune rune = Utf8::Decode(text, at, Utf8::eInvalid::ReplaceSequence);
    at += rune.Length;
    return rune.Value;
}

}  // namespace

JsonTextWriter::JsonTextWriter(std::string& out, bool sort, std::string_view separator)
    : m_Out(out), m_Separator(separator), m_Sort(sort) {
    m_Size = m_Out.size();
    // Capacity the string already owns becomes writing room without an allocation, with at least
    // 64 characters free from the start. m_Size must be taken first, since size() no longer marks
    // the end of the text after this.
    m_Out.resize(std::max(m_Out.capacity(), m_Size + 64));
}

JsonTextWriter::~JsonTextWriter() { m_Out.resize(m_Size); }

bool JsonTextWriter::WriteValue(const JsonValue& value) {
    BeforeValue();
    return Write(value);
}

bool JsonTextWriter::WriteObject(const JsonObject& table) {
    BeforeValue();
    return WriteTable(table);
}

void JsonTextWriter::BeginObject() {
    BeforeValue();
    // Counted so that a table or list written inside starts at its true nesting level when it
    // compares with MAX_DEPTH; opening a container here makes no such comparison itself.
    ++m_Depth;
    Put('{');
    m_Open.push_back({true, false});
}

void JsonTextWriter::EndObject() {
    m_Open.pop_back();
    Put('}');
    --m_Depth;
}

void JsonTextWriter::BeginArray() {
    BeforeValue();
    ++m_Depth;
    Put('[');
    m_Open.push_back({false, false});
}

void JsonTextWriter::EndArray() {
    m_Open.pop_back();
    Put(']');
    --m_Depth;
}

void JsonTextWriter::WriteKey(std::string_view key) {
    // Needs an open container, as back() on an empty stack is undefined. The separator goes before
    // the key, so BeforeValue adds none for a value inside an object.
    OpenContainer& top = m_Open.back();
    const std::size_t separator = top.Written ? m_Separator.size() : 0;
    top.Written = true;
    if (TextRuns::WriterRunEnd(key, 0) != key.size()) {
        Put(m_Separator.substr(0, separator));
        WriteString(key);
        Put(':');
        return;
    }
    // A key with nothing to escape, as nearly every one is: its separator,
    // quotes and colon go in with it at once.
    const std::size_t length = separator + key.size() + 3;
    // For the key "id" as a second member with the separator ", " this is 2 + 2 + 3 = 7
    // characters; as the first member it is 5.
    char* out = Room(length);
    for (std::size_t i = 0; i < separator; ++i) out[i] = m_Separator[i];
    out[separator] = '"';
    std::memcpy(out + separator + 1, key.data(), key.size());
    out[length - 2] = '"';
    out[length - 1] = ':';
    m_Size += length;
}

void JsonTextWriter::WriteText(std::string_view text) {
    BeforeValue();
    WriteString(text);
}

void JsonTextWriter::WriteBool(bool value) {
    BeforeValue();
    Put(value ? std::string_view("true") : std::string_view("false"));
}

bool JsonTextWriter::WriteNumber(double value) {
    // Checked before BeforeValue, so a refused number leaves no stray separator in an open array
    // and does not mark it as written.
    if (!std::isfinite(value)) {
        return false;
    }
    BeforeValue();
    return WriteNumberText(value);
}

void JsonTextWriter::BeforeValue() {
    if (m_Open.empty() || m_Open.back().Object) {
        return;
    }
    if (m_Open.back().Written) {
        Put(m_Separator);
    }
    m_Open.back().Written = true;
}

bool JsonTextWriter::Write(const JsonValue& value) {
    switch (value.Kind()) {
        case JsonValue::eKind::Null:
            Put("null");
            return true;
        case JsonValue::eKind::Boolean:
            if (*value.TryBool()) {
                Put("true");
            } else {
                Put("false");
            }
            return true;
        case JsonValue::eKind::Number:
            return WriteNumberText(*value.TryNumber());
        case JsonValue::eKind::Integer:
            return WriteNumberText(static_cast<double>(*value.TryInteger()));
        case JsonValue::eKind::String:
            WriteString(*value.TryString());
            return true;
        case JsonValue::eKind::Array:
            return WriteArray(*value.TryArray());
        case JsonValue::eKind::Object:
            return WriteTable(*value.TryObject());
    }
    return false;
}

bool JsonTextWriter::WriteTable(const JsonObject& table) {
    // Adds to the levels opened by the Begin calls. A false return from here or from a member
    // leaves the partial text and the raised depth as they are, so the output is then incomplete
    // JSON.
    if (++m_Depth > TamselJson::MAX_DEPTH) {
        return false;
    }
    Put('{');
    if (m_Sort && table.Count() > 1) {
        // Sorting pointers leaves the table itself untouched, and the stable sort keeps members
        // with equal names in table order.
        std::vector<const JsonObject::Entry*> sorted;
        sorted.reserve(table.Count());
        for (const JsonObject::Entry& entry : table) {
            sorted.push_back(&entry);
        }
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const JsonObject::Entry* a, const JsonObject::Entry* b) { return a->first < b->first; });
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            if (!WriteMember(*sorted[i], i == 0)) {
                return false;
            }
        }
    } else {
        bool first = true;
        for (const JsonObject::Entry& entry : table) {
            if (!WriteMember(entry, first)) {
                return false;
            }
            first = false;
        }
    }
    Put('}');
    --m_Depth;
    return true;
}

// Doubling keeps many small appends cheap, and the second term covers one large append: size 64,
// 60 written and 100 wanted gives 160, not 128. The resize can move the buffer, so a pointer from
// Room holds only until the next Room or Put.
void JsonTextWriter::Grow(std::size_t count) { m_Out.resize(std::max(m_Out.size() * 2, m_Size + count)); }

bool JsonTextWriter::WriteMember(const JsonObject::Entry& entry, bool first) {
    if (!first) {
        Put(m_Separator);
    }
    WriteString(entry.first);
    Put(':');
    return Write(entry.second);
}

bool JsonTextWriter::WriteArray(const JsonArray& list) {
    if (++m_Depth > TamselJson::MAX_DEPTH) {
        return false;
    }
    Put('[');
    bool first = true;
    for (const JsonValue& element : list) {
        if (!first) {
            Put(m_Separator);
        }
        first = false;
        if (!Write(element)) {
            return false;
        }
    }
    Put(']');
    --m_Depth;
    return true;
}

bool JsonTextWriter::WriteNumberText(double value) {
    if (!std::isfinite(value)) {
        return false;
    }
    // Whole numbers below 10^15 have the same text in every format.
    if (value == std::trunc(value) && std::fabs(value) < 1e15 && !(value == 0 && std::signbit(value))) {
        // At most 15 digits and a sign are written, so 24 characters cannot run out and the error
        // needs no check. Negative zero is kept out of this branch because the integer cast would
        // lose its sign.
        char* at = Room(24);
        const auto [end, error] = std::to_chars(at, at + 24, static_cast<long long>(value));
        m_Size += static_cast<std::size_t>(end - at);
        return true;
    }
    char* at = Room(NumberText::ROUND_TRIP_ROOM);
    if (const std::size_t length = NumberText::WritePlainRoundTrip(at, value)) {
        m_Size += length;
        return true;
    }
    m_Number.clear();
    NumberText::AppendRoundTrip(m_Number, value);
    Put(m_Number);
    return true;
}

void JsonTextWriter::WriteUnit(char32_t unit) {
    static constexpr char HEX[] = "0123456789abcdef";
    switch (unit) {
        case '\b':
            Put("\\b");
            return;
        case '\t':
            Put("\\t");
            return;
        case '\n':
            Put("\\n");
            return;
        case '\f':
            Put("\\f");
            return;
        case '\r':
            Put("\\r");
            return;
        case '"':
            Put("\\\"");
            return;
        case '\\':
            Put("\\\\");
            return;
        default:
            break;
    }
    if (unit >= 32 && unit <= 126) {
        Put(static_cast<char>(unit));
        return;
    }
    const char escape[6] = {
        '\\', 'u', HEX[(unit >> 12) & 0xF], HEX[(unit >> 8) & 0xF], HEX[(unit >> 4) & 0xF], HEX[unit & 0xF]};
    Put(std::string_view(escape, sizeof escape));
}

void JsonTextWriter::WriteString(std::string_view text) {
    std::size_t at = TextRuns::WriterRunEnd(text, 0);
    if (at == text.size()) {
        // Nothing to escape, as in most names and texts: quoted at once.
        char* out = Room(text.size() + 2);
        out[0] = '"';
        std::copy_n(text.data(), text.size(), out + 1);
        out[text.size() + 1] = '"';
        m_Size += text.size() + 2;
        return;
    }
    Put('"');
    Put(text.substr(0, at));
    while (at < text.size()) {
        const char32_t code = DecodeUtf8(text, at);
        if (code >= 0x10000) {
            const char32_t offset = code - 0x10000;
            WriteUnit(0xD800 + (offset >> 10));
            WriteUnit(0xDC00 + (offset & 0x3FF));
        } else {
            WriteUnit(code);
        }
        // Then the run of characters that need no escape, copied at once.
        const std::size_t runEnd = TextRuns::WriterRunEnd(text, at);
        Put(text.substr(at, runEnd - at));
        at = runEnd;
    }
    Put('"');
}

}  // namespace Tamsel::Json
