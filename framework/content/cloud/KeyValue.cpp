/*
 * Compares, matches, prints and converts the saved values that cloud saving keeps as text. A
 * number becomes text through InvariantText, IsDifferent compares that text with the value held,
 * and the Parse functions turn it back into a number. Tables are searched from the front, by exact
 * name or by wildcard pattern, and the pointers returned point into SaveKeys, so adding or
 * removing keys can invalidate them.
 */
#include "framework/content/cloud/KeyValue.h"

#include <charconv>
#include <cmath>
#include <system_error>
#include "engine/content/FieldTable.h"

#include "engine/content/FieldCodecs.h"

namespace Tamsel::Saving::Cloud {

namespace {

constexpr std::string_view kCloudRedactedValue = "<redacted>";

std::string_view CloudBoolText(bool value) { return value ? "True" : "False"; }

}  // namespace

std::string_view KeyValueTypeName(KeyValueType type) {
    switch (type) {
        case KeyValueType::Int:
            return "INT";
        case KeyValueType::Float:
            return "FLOAT";
        case KeyValueType::String:
            return "STRING";
    }
    // Reached only by a number cast to the enum from outside its range, such as 3.
    return kUnknownKeyValueType;
}

KeyValue::KeyValue(std::string keyName, std::string type, std::optional<std::string> value, bool isEncrypted,
                   bool forceSend, bool cancelRead, bool undeclared, bool isWildcard, bool canBeUploaded)
    : KeyName(std::move(keyName)),
      Type(std::move(type)),
      Value(std::move(value)),
      IsEncrypted(isEncrypted),
      ForceSend(forceSend),
      CancelRead(cancelRead),
      Undeclared(undeclared),
      IsWildcard(isWildcard),
      CanBeUploaded(canBeUploaded) {}

// HasICloudPair is not passed on, so the copy has false there even when the source has true.
KeyValue KeyValue::CopyOf(const KeyValue& other) {
    return KeyValue(other.KeyName, other.Type, other.Value, other.IsEncrypted, other.ForceSend, other.CancelRead,
                    other.Undeclared, other.IsWildcard, other.CanBeUploaded);
}

// The comparison is between texts, not numbers: a held "1" differs from "1.0". No value and an
// empty value differ too. A default-made key has Undeclared set and so always counts as different.
bool KeyValue::IsDifferent(const std::optional<std::string>& value) const {
    if (ForceSend || Undeclared) return true;
    if (!Value) return value.has_value();
    return !value || *Value != *value;
}

std::string KeyValue::ToString() const {
    std::string text = "\"" + KeyName + "\", \"" + Type + "\", \"" + Value.value_or("") + "\", \"IsEncrypted\": \"";
    text += CloudBoolText(IsEncrypted);
    return text + "\"";
}

std::string KeyValue::ToLogString() const {
    if (!IsEncrypted) return ToString();
    KeyValue shown = CopyOf(*this);
    // Only a value that exists is replaced, so a log still shows whether an encrypted key had one.
    // The change is made to the copy; the key itself keeps its value.
    if (shown.Value) shown.Value = std::string(kCloudRedactedValue);
    return shown.ToString();
}

// Value is not among the described fields.
void KeyValue::DescribeFields(Engine::FieldTable<KeyValue>& f) {
    f.Field("KeyName", &KeyValue::KeyName);
    f.Field("Type", &KeyValue::Type);
    f.Field("IsEncrypted", &KeyValue::IsEncrypted);
    f.Field("ForceSend", &KeyValue::ForceSend);
    f.Field("CancelRead", &KeyValue::CancelRead);
    f.Field("Undeclared", &KeyValue::Undeclared);
    f.Field("IsWildcard", &KeyValue::IsWildcard);
    f.Field("CanBeUploaded", &KeyValue::CanBeUploaded);
    f.Field("HasICloudPair", &KeyValue::HasICloudPair);
}

KeyValue* TableKey::GetKeyValue(std::string_view keyName) {
    for (KeyValue& key : SaveKeys)
        if (key.KeyName == keyName) return &key;
    return nullptr;
}

const KeyValue* TableKey::GetKeyValue(std::string_view keyName) const {
    // The cast lets both overloads share one search; that search changes nothing, and the result
    // is const again.
    return const_cast<TableKey*>(this)->GetKeyValue(keyName);
}

// The IsWildcard flag must be set; a "*" in the name is not enough. Order decides between
// overlapping patterns: with "Level*" before "Level1*", the name "Level10" gets the first.
KeyValue* TableKey::GetWildcardKeyValue(std::string_view keyName) {
    for (KeyValue& key : SaveKeys)
        if (key.IsWildcard && IsKeyWildcardValid(key.KeyName, keyName)) return &key;
    return nullptr;
}

const KeyValue* TableKey::GetWildcardKeyValue(std::string_view keyName) const {
    return const_cast<TableKey*>(this)->GetWildcardKeyValue(keyName);
}

bool TableKey::IsWildcard(std::string_view keyName) {
    return keyName.find(WildcardCharacter) != std::string_view::npos;
}

bool TableKey::IsKeyWildcardValid(std::string_view wildcard, std::string_view keyName) {
    const auto star = wildcard.find(WildcardCharacter);
    if (star == std::string_view::npos) return false;
    if (wildcard.find(WildcardCharacter, star + 1) == std::string_view::npos) {
        // One "*", the usual pattern: compared in place (this runs on every save).
        const std::string_view left = wildcard.substr(0, star);
        const std::string_view right = wildcard.substr(star + 1);
        // Accepts the stem itself: "Level*Best" matches "LevelBest" but not "Level1Best". The size
        // test stops the two halves from overlapping; without it "ab*ba" would accept "aba".
        if (keyName.size() == left.size() + right.size() && keyName.starts_with(left) && keyName.ends_with(right))
            return true;
        // A lone "*" ends here with an empty left part, which every name starts with.
        if (right.empty()) return keyName.starts_with(left);
        if (left.empty()) return keyName.ends_with(right);
        return false;
    }
    // With several "*" all of them are dropped to form the stem, and a "*" at the end is looked at
    // before one at the front. So "*coin*" accepts "coins" but not "mycoin".
    std::string stem;
    for (char c : wildcard)
        if (c != WildcardCharacter) stem += c;
    if (keyName == stem) return true;
    if (wildcard.back() == WildcardCharacter) return keyName.starts_with(stem);
    if (wildcard.front() == WildcardCharacter) return keyName.ends_with(stem);
    return false;
}

std::string TableKey::ToString() const {
    std::string text = "Table: " + TableName;
    if (!SaveKeys.empty()) {
        text += ", Keys: ";
        for (const KeyValue& key : SaveKeys) text += ", " + key.ToLogString();
    }
    return text;
}

void TableKey::DescribeFields(Engine::FieldTable<TableKey>& f) {
    f.Field("TableName", &TableKey::TableName);
    f.Field("SaveKeys", &TableKey::SaveKeys);
}

std::string InvariantText(int value) { return std::to_string(value); }

std::string InvariantText(float value) {
    // Written by hand because to_chars would give "nan" and "inf"; ParseInvariantFloat reads these
    // spellings back, as from_chars ignores their case.
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value > 0 ? "Infinity" : "-Infinity");
    char buffer[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // whatever the locale: 0.1f gives "0.1". It adds no terminating null, hence the string is
    // built from two pointers.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::optional<int> ParseInvariantInt(std::string_view text) {
    int value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number in range: "12abc", "1.5", " 7", "+7" and 3000000000 (with
    // a 32-bit int) all give nothing.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<float> ParseInvariantFloat(std::string_view text) {
    float value = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace Tamsel::Saving::Cloud
