// The records of cloud saving: one saved value (`KeyValue`) and a table of
// them (`TableKey`), as the account server keeps them. Values are held as
// text (the save manager's value written with the invariant culture), so a
// float saved as 1.5 always travels as "1.5". The JSON form on the wire is
// made by CloudRequest.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldTableFwd.h"

namespace Tamsel::Saving::Cloud {

enum class KeyValueType { Int = 0, Float = 1, String = 2 };

/// The wire names of the types: "INT", "FLOAT", "STRING".
std::string_view KeyValueTypeName(KeyValueType type);
/// "UNKNOWN" is what the server writes for a type it does not know.
inline constexpr std::string_view kUnknownKeyValueType = "UNKNOWN";

class KeyValue {
public:
    std::string KeyName;
    std::string Type = "INT";
    std::optional<std::string> Value;
    bool IsEncrypted = false;
    bool ForceSend = false;
    bool CancelRead = true;
    bool Undeclared = true;
    bool IsWildcard = false;
    bool CanBeUploaded = true;
    bool HasICloudPair = false;

    KeyValue() = default;
    KeyValue(std::string keyName, std::string type, std::optional<std::string> value, bool isEncrypted, bool forceSend,
             bool cancelRead, bool undeclared, bool isWildcard, bool canBeUploaded);
    /// A copy of every field but the platform-cloud pairing.
    static KeyValue CopyOf(const KeyValue& other);

    /// True when the key must be sent whatever its value, or `value` differs.
    bool IsDifferent(const std::optional<std::string>& value) const;
    /// "\"name\", \"type\", \"value\", \"IsEncrypted\": \"True\"" (for logs).
    std::string ToString() const;
    /// The same with the value replaced for an encrypted key (what logs show).
    std::string ToLogString() const;

    static void DescribeFields(Engine::FieldTable<KeyValue>& f);
};

class TableKey {
public:
    static constexpr char WildcardCharacter = '*';

    std::string TableName;
    std::vector<KeyValue> SaveKeys;

    /// The first key of exactly this name, or null.
    KeyValue* GetKeyValue(std::string_view keyName);
    const KeyValue* GetKeyValue(std::string_view keyName) const;
    bool ContainsKey(std::string_view keyName) const { return GetKeyValue(keyName) != nullptr; }
    /// The first wildcard key whose pattern accepts the name, or null.
    KeyValue* GetWildcardKeyValue(std::string_view keyName);
    const KeyValue* GetWildcardKeyValue(std::string_view keyName) const;

    static bool IsWildcard(std::string_view keyName);
    /// A pattern "stem*" accepts names starting with the stem, "*stem" names
    /// ending with it; a "*" only inside accepts nothing. The stem itself is
    /// accepted. A name without "*" is no pattern.
    static bool IsKeyWildcardValid(std::string_view wildcard, std::string_view keyName);

    /// "Table: name, Keys: , <key>, <key>" (for logs; encrypted values redacted).
    std::string ToString() const;

    static void DescribeFields(Engine::FieldTable<TableKey>& f);
};

/// The invariant text forms of saved numbers.
std::string InvariantText(int value);
std::string InvariantText(float value);
/// Numbers read back from their invariant text; nothing for other text.
std::optional<int> ParseInvariantInt(std::string_view text);
std::optional<float> ParseInvariantFloat(std::string_view text);

}  // namespace Tamsel::Saving::Cloud
