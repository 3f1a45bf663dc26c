// The framework JSON codec's writer: writes values, or a document member by
// member, into one text buffer with the codec's fixed texts (members and
// elements separated by ", " or the separator given, no space around the
// colon, round-trip number texts, every character outside printable ASCII
// escaped as \u with four lower-case hexadecimal digits).
//
// A document written member by member reads as the same text the codec
// writes for the table holding those members in that order:
//
//   JsonTextWriter writer(text);
//   writer.BeginObject();
//   writer.WriteKey("GridID");
//   writer.WriteText(id);
//   writer.EndObject();
//
// The text is written through a pointer into room made ahead and is cut to
// what was written when the writer goes.
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonValue.h"

namespace Tamsel::Json {

class JsonTextWriter {
public:
    /// The codec's separator between members and elements.
    static constexpr std::string_view SEPARATOR = ", ";
    /// The separator of a text without white space outside its strings.
    static constexpr std::string_view TIGHT_SEPARATOR = ",";

    /// Writes after what `out` holds; members of every table written whole
    /// ordered by name (byte-wise) when `sort`.
    explicit JsonTextWriter(std::string& out, bool sort = false, std::string_view separator = SEPARATOR);
    JsonTextWriter(const JsonTextWriter&) = delete;
    JsonTextWriter& operator=(const JsonTextWriter&) = delete;
    /// Cuts the text to what was written.
    ~JsonTextWriter();

    /// Writes a whole value; false when some part cannot be written (a number
    /// that is not finite, nesting deeper than the codec's limit). Inside an
    /// array opened by BeginArray it is the next element; inside an object
    /// opened by BeginObject it is the value of the key written last.
    bool WriteValue(const JsonValue& value);
    bool WriteObject(const JsonObject& table);

    // A document member by member. Each Begin has its End; a member is its
    // key then one value.
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    /// The name of the next member of the open object.
    void WriteKey(std::string_view key);
    void WriteText(std::string_view text);
    void WriteBool(bool value);
    /// False when the number is not finite (nothing is written).
    bool WriteNumber(double value);

private:
    bool Write(const JsonValue& value);
    bool WriteTable(const JsonObject& table);
    // Room for `count` characters more at the end of what was written.
    char* Room(std::size_t count) {
        if (m_Out.size() - m_Size < count) {
            Grow(count);
        }
        return m_Out.data() + m_Size;
    }
    void Grow(std::size_t count);
    void Put(char c) {
        *Room(1) = c;
        ++m_Size;
    }
    void Put(std::string_view text) {
        std::memcpy(Room(text.size()), text.data(), text.size());
        m_Size += text.size();
    }
    bool WriteMember(const JsonObject::Entry& entry, bool first);
    bool WriteArray(const JsonArray& list);
    bool WriteNumberText(double value);
    void WriteUnit(char32_t unit);
    void WriteString(std::string_view text);
    // Before a value written member by member: its separator in an open array.
    void BeforeValue();

    std::string& m_Out;
    std::string_view m_Separator;  // between members and between elements
    std::size_t m_Size = 0;        // characters written; the rest of m_Out is room
    std::string m_Number;          // the text of the last number written
    // The containers opened by Begin, innermost last: whether each is an
    // object and whether it has a member or element yet.
    struct OpenContainer {
        bool Object = false;
        bool Written = false;
    };
    std::vector<OpenContainer> m_Open;
    bool m_Sort;
    int m_Depth = 0;
};

}  // namespace Tamsel::Json
