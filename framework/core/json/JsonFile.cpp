/*
 * Loads a JSON document from the resources, a disk file or a text, and answers typed reads from
 * the resulting table. Initialize and ParseFromString both lead to Parse, which decodes character
 * references in the texts and only then replaces the shared table. Until a parse succeeds or
 * Values is called there is no table, and the reads answer their defaults. The typed getters throw
 * on a value of the wrong kind, whereas SetNestedValue converts the new value to the kind already
 * stored and skips paths it cannot follow.
 */
#include "framework/core/json/JsonFile.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <regex>
#include "engine/content/FieldTable.h"

#include "engine/FileUtil.h"
#include "engine/Resources.h"
#include "engine/content/FieldCodecs.h"
#include "framework/core/Exceptions.h"
#include "framework/core/extensions/Utf8.h"
#include "framework/core/initialization/PlatformSpecific.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/json/TamselJsonExtensions.h"
#include "framework/core/json/ValueConversion.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/projects/UniqueProjectIdentifier.h"

namespace Tamsel::Json {

namespace {

using Extensions::Utf8;

constexpr std::string_view kJsonFileLogTag = "JsonFile";

const std::regex& NumberRegex() {
    static const std::regex s_Regex(R"((\d+))");
    return s_Regex;
}
// Finds texts such as "ArrayList[3]"; SetNested refuses to write these over a list.
const std::regex& ArrayListEntryRegex() {
    static const std::regex s_Regex(R"(ArrayList[\[](\d+)[\]])");
    return s_Regex;
}
// Finds a bracketed number anywhere in a name, such as the "[2]" of "Items[2]".
const std::regex& ArrayListSuffixRegex() {
    static const std::regex s_Regex(R"([\[](\d+)[\]])");
    return s_Regex;
}

// The digits as a number in the base; nothing when they are not all digits
// of it. Values beyond the last character stop early (they are no character).
std::optional<char32_t> ParseReference(std::string_view digits, int base) {
    if (digits.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        }
        // Letters count as digits only in base 16, so "4a" is rejected in base 10 and gives 74 in
        // base 16.
        if (digit < 0) return std::nullopt;
        value = value * static_cast<unsigned>(base) + static_cast<unsigned>(digit);
        // The loop goes on after the cap, so a later character that is no digit still rejects the
        // whole reference.
        if (value > 0x10FFFF) value = 0x110000;  // no character; keeps the sum bounded
    }
    return static_cast<char32_t>(value);
}

// Declared ahead because the object and value overloads call each other to walk nested tables.
void DecodeStrings(JsonValue& value);

void DecodeStrings(JsonObject& table) {
    for (const auto& entry : table.Entries()) {
        // Only values are decoded, in place; keys keep their text as parsed.
        if (JsonValue* member = table.Find(entry.first)) DecodeStrings(*member);
    }
}

void DecodeStrings(JsonValue& value) {
    if (const std::string* text = value.TryString()) {
        // The decoded text is complete before the assignment replaces the value that `text` points
        // into. Texts without "&#" are left untouched.
        if (text->find("&#") != std::string::npos) value = JsonValue(JsonFile::DecodeChars(*text));
    } else if (JsonArray* array = value.TryArray()) {
        for (JsonValue& element : *array) DecodeStrings(element);
    } else if (JsonObject* table = value.TryObject()) {
        DecodeStrings(*table);
    }
}

// Names a kind for the log messages of Assign and SetNested; no decision rests on these names.
const char* KindName(const JsonValue& value) {
    switch (value.Kind()) {
        case JsonValue::eKind::Null:
            return "Null";
        case JsonValue::eKind::Boolean:
            return "Boolean";
        case JsonValue::eKind::Number:
            return "Double";
        case JsonValue::eKind::Integer:
            return "Int64";
        case JsonValue::eKind::String:
            return "String";
        case JsonValue::eKind::Array:
            return "ArrayList";
        case JsonValue::eKind::Object:
            return "Hashtable";
    }
    return "Object";
}

// The value converted to the kind of `like` (a number, an integer, a
// boolean or a text), under the invariant culture.
std::optional<JsonValue> ConvertLike(const JsonValue& value, const JsonValue& like) {
    const NumberCulture& culture = NumberCulture::Invariant();
    switch (like.Kind()) {
        case JsonValue::eKind::Number: {
            double result = 0;
            if (Extensions::ValueConversion::Convert(value, culture, result)) return JsonValue(result);
            break;
        }
        case JsonValue::eKind::Integer: {
            std::int64_t result = 0;
            if (Extensions::ValueConversion::Convert(value, culture, result)) return JsonValue(result);
            break;
        }
        case JsonValue::eKind::Boolean: {
            bool result = false;
            if (Extensions::ValueConversion::Convert(value, culture, result)) return JsonValue(result);
            break;
        }
        case JsonValue::eKind::String: {
            std::string result;
            if (Extensions::ValueConversion::Convert(value, culture, result)) return JsonValue(std::move(result));
            break;
        }
        // Null, array and object have no conversion here. SetNested deals with those targets
        // itself before it calls Assign.
        default:
            break;
    }
    return std::nullopt;
}

std::string ValueText(const JsonValue& value) {
    return Extensions::ValueConversion::ToText(value, NumberCulture::Invariant());
}

// The target keeps its kind whatever kind is written, so later typed reads of it still work. A
// value that does not convert is logged and the old one stays.
void Assign(JsonValue& target, const JsonValue& value) {
    std::optional<JsonValue> converted = ConvertLike(value, target);
    if (!converted) {
        Debugging::Detamsel::LogFormat(kJsonFileLogTag, "Unable to convert \"{0}\" to \"{1}\". {2}", ValueText(value),
                                       KindName(target), "The value is not in a form that converts.");
        return;
    }
    target = std::move(*converted);
}

// Follows names[at] in the table and recurses until the last name is reached. It changes existing
// values only: a name that leads nowhere ends the walk silently, and no key is ever added.
void SetNested(const std::vector<std::string>& names, std::size_t at, JsonObject& table, const JsonValue& value) {
    const std::string& name = names[at];
    JsonValue* target = table.Find(name);
    // The exact key is tried first, so a member whose key itself contains brackets wins over a
    // list index.
    if (target == nullptr) {
        std::smatch bracket;
        if (std::regex_search(name, bracket, ArrayListSuffixRegex())) {
            // For "Items[2]" the match is "[2]"; the text around it gives the base name "Items",
            // and index 2 selects the third element of that list.
            const std::string baseName = bracket.prefix().str() + bracket.suffix().str();
            JsonValue* entry = table.Find(baseName);
            JsonArray* list = entry ? entry->TryArray() : nullptr;
            std::smatch digits;
            if (list && std::regex_search(name, digits, NumberRegex())) {
                std::size_t index = 0;
                const std::string text = digits[1].str();
                const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), index);
                // Digits too long for the index type set an error, and an index at or past the
                // list's size is refused; either way the target stays null and nothing is written.
                if (error == std::errc() && end == text.data() + text.size() && index < list->size()) {
                    target = &(*list)[index];
                }
            }
        }
    }
    // A stored null has no kind to convert to, so it is never overwritten.
    if (target == nullptr || target->IsNull()) return;

    if (at + 1 == names.size()) {
        if (target->IsArray()) {
            const std::string* text = value.TryString();
            // A list is replaced only from a text; any other kind of value leaves it as it was.
            if (text == nullptr || std::regex_search(*text, ArrayListEntryRegex())) return;
            JsonArrayPtr parts = MakeArray();
            std::size_t start = 0;
            // Splits at each comma and keeps empty parts: "a,,b" gives "a", "" and "b", and an
            // empty text gives one empty element. The new elements are all texts, whatever the old
            // ones were.
            while (true) {
                const std::size_t comma = text->find(',', start);
                parts->emplace_back(
                    text->substr(start, comma == std::string::npos ? std::string::npos : comma - start));
                if (comma == std::string::npos) break;
                start = comma + 1;
            }
            *target = JsonValue(std::move(parts));
        } else if (target->IsObject()) {
            Debugging::Detamsel::LogFormat(
                kJsonFileLogTag, "Type \"{0}\" is unsupported. Supported types: ArrayList, String, ValueType.",
                KindName(*target));
        } else {
            Assign(*target, value);
        }
        return;
    }
    if (JsonObject* child = target->TryObject()) {
        SetNested(names, at + 1, *child, value);
    } else if (JsonArray* list = target->TryArray()) {
        // A list in the middle of a path, named without an index, passes the write to each of its
        // object elements: "Items.price" sets the price of every item that has one. Other elements
        // are skipped.
        for (JsonValue& element : *list) {
            if (JsonObject* child = element.TryObject()) SetNested(names, at + 1, *child, value);
        }
    }
}

// Null means the key or the whole table is absent. A stored JSON null comes back as a real
// pointer, so callers can tell the two apart.
const JsonValue* Present(const JsonObjectPtr& values, std::string_view key) {
    return values ? values->Find(key) : nullptr;
}

// Accepts both numeric kinds; a null, text or boolean throws instead of falling back to the
// default. Integers beyond 2^53 may lose their last digits as a double.
double RequireNumber(const JsonValue& value) {
    if (const double* number = value.TryNumber()) return *number;
    if (const std::int64_t* integer = value.TryInteger()) return static_cast<double>(*integer);
    throw InvalidCastException();
}

}  // namespace

// Prefers the variant for this store and project. With the key "shop" and the identifier "demo" it
// looks for "shop_GooglePlay_demo", then for plain "shop"; "shop_GooglePlay" alone is tried only
// when the identifier is empty. Nothing is returned when neither file exists.
std::optional<std::string> JsonFile::DefaultPathWithKey(std::string_view key, bool appendPlatform) {
    std::string suffix = "_" + std::string(Initialization::kBuildStore);
    const std::string identifier = Projects::UniqueProjectIdentifier::GlobalIdentifier();
    if (!identifier.empty()) suffix += "_" + identifier;
    const std::string plain = std::string(ResourcesFilePath) + std::string(key);
    if (appendPlatform && CheckResourcesFileExists(plain + suffix)) return plain + suffix;
    if (!CheckResourcesFileExists(plain)) return std::nullopt;
    // Falling back is logged only if a platform variant was asked for.
    if (appendPlatform) {
        Debugging::Detamsel::Log(kJsonFileLogTag, "Could not find file for " + std::string(key) +
                                                      " at default path for " + suffix + ". Using default. (" +
                                                      std::string(Initialization::kBuildStore) + ").");
    }
    return plain;
}

bool JsonFile::CheckResourcesFileExists(std::string_view path) { return Engine::Resources::Exists(path); }

// The path and FileKey are set before loading, so they name the new file even when it cannot be
// read, while the table of an earlier load stays in place. An empty path changes nothing.
void JsonFile::Initialize(std::string_view filePath) {
    if (filePath.empty()) return;
    _dataFilePath = std::string(filePath);
    std::string name = std::filesystem::path(_dataFilePath).stem().string();
    // The key ends at the first underscore, so the variants of a document share one key:
    // "shop_GooglePlay.json" and "shop.json" both give "shop".
    if (const std::size_t underscore = name.find('_'); underscore != std::string::npos) name.resize(underscore);
    FileKey = name;

    if (filePath.starts_with(ResourcesFilePath)) {
        const std::optional<std::string> text = Engine::Resources::LoadText(filePath);
        if (!text) {
            Debugging::Detamsel::Log(kJsonFileLogTag, "Could not Load json Data File From Resources: " + _dataFilePath);
            return;
        }
        Parse(*text);
        return;
    }
    std::error_code ec;
    std::optional<std::string> text;
    // With the error code a failed check answers false instead of throwing, and a directory counts
    // as unreadable too.
    if (std::filesystem::is_regular_file(_dataFilePath, ec)) text = Engine::FileUtil::ReadAll(_dataFilePath);
    if (!text) {
        Debugging::Detamsel::Log(kJsonFileLogTag, "Could not Load json Data File: " + _dataFilePath);
        return;
    }
    Parse(*text);
}

void JsonFile::ParseFromString(std::string_view json) {
    if (json.empty()) return;
    Parse(json);
}

void JsonFile::Parse(std::string_view json) {
    // Stored before parsing, so the offending text can still be inspected if the parse throws.
    LastJsonDataBeforeParse = std::string(json);
    JsonObjectPtr values = TamselJsonExtensions::HashtableFromJson(json);
    DecodeStrings(*values);
    // Encoded after decoding, so this text shows the character references already resolved.
    LastJsonDataAfterParse = TamselJson::JSONEncode(*values).value_or("");
    // Replaced last: an exception in an earlier step leaves the previous table in use.
    _values = std::move(values);
}

// Creates an empty table on first use, so callers can write to it before any parse. The reference
// is to the member itself; copy the pointer to keep hold of a table across a later parse.
const JsonObjectPtr& JsonFile::Values() {
    if (!_values) _values = MakeObject();
    return _values;
}

std::optional<std::string> JsonFile::GetStringValue(std::string_view key,
                                                    std::optional<std::string> defaultValue) const {
    const JsonValue* value = Present(_values, key);
    if (value == nullptr) return defaultValue;
    // A stored null answers no text rather than the default, which is for absent keys only.
    if (value->IsNull()) return std::nullopt;
    if (const std::string* text = value->TryString()) return *text;
    throw InvalidCastException();
}

int JsonFile::GetIntValue(std::string_view key, int defaultValue) const {
    const JsonValue* value = Present(_values, key);
    if (value == nullptr) return defaultValue;
    if (const std::int64_t* integer = value->TryInteger()) {
        // An integer that does not fit falls through to the warning and the default, as 3000000000
        // does for a 32-bit int.
        if (std::in_range<int>(*integer)) return static_cast<int>(*integer);
    } else {
        // Fractions are cut toward zero: 2.9 gives 2 and -2.9 gives -2. Range and finiteness are
        // checked before the cast, because casting a double that does not fit an int is undefined.
        const double truncated = std::trunc(RequireNumber(*value));
        if (std::isfinite(truncated) && truncated >= std::numeric_limits<int>::min() &&
            truncated <= std::numeric_limits<int>::max()) {
            return static_cast<int>(truncated);
        }
    }
    Debugging::Detamsel::LogWarningFormat(kJsonFileLogTag,
                                          "The value of {0} is outside the integer range; the default is used.", key);
    return defaultValue;
}

float JsonFile::GetFloatValue(std::string_view key, float defaultValue) const {
    const JsonValue* value = Present(_values, key);
    if (value == nullptr) return defaultValue;
    return Extensions::ValueConversion::Narrow<float>(RequireNumber(*value));
}

double JsonFile::GetDoubleValue(std::string_view key, double defaultValue) const {
    const JsonValue* value = Present(_values, key);
    if (value == nullptr) return defaultValue;
    return RequireNumber(*value);
}

bool JsonFile::GetBoolValue(std::string_view key, bool defaultValue) const {
    const JsonValue* value = Present(_values, key);
    if (value == nullptr) return defaultValue;
    // No conversion is made: a stored 1 or "true" throws.
    if (const bool* flag = value->TryBool()) return *flag;
    throw InvalidCastException();
}

JsonValue JsonFile::GetObjectValue(std::string_view key, JsonValue defaultValue) const {
    const JsonValue* value = Present(_values, key);
    // A stored null is returned as null, not replaced by the default.
    return value ? *value : defaultValue;
}

std::vector<std::string> JsonFile::GetAllKeys() const {
    std::vector<std::string> keys;
    if (!_values) return keys;
    keys.reserve(_values->Count());
    for (const auto& [key, value] : *_values) keys.push_back(key);
    return keys;
}

bool JsonFile::ContainsKey(std::string_view key) const { return _values && _values->ContainsKey(key); }

std::string JsonFile::ToJson(bool sortKeysAlphabetically) const {
    // Without a table the result is an empty text, not an empty JSON object.
    if (!_values) return "";
    return TamselJson::JSONEncode(*_values, false, sortKeysAlphabetically).value_or("");
}

// Returns the hash text stored in the document; nothing is computed. Unlike GetStringValue it does
// not throw on another kind but answers an empty text.
std::string JsonFile::GetHash() const {
    const JsonValue* value = Present(_values, HashKey);
    const std::string* text = value ? value->TryString() : nullptr;
    return text ? *text : "";
}

// The marker "&#" also finds "&#x41;", so the decimal pass copies such references unchanged for
// the second pass to decode.
std::string JsonFile::DecodeChars(std::string_view source) {
    return DecodeHtmlChars(DecodeHtmlChars(source, false), true);
}

std::string JsonFile::DecodeHtmlChars(std::string_view source, bool hexadecimal) {
    const std::string_view marker = hexadecimal ? "&#x" : "&#";
    std::size_t found = source.find(marker);
    if (found == std::string_view::npos) return std::string(source);
    std::string out(source.substr(0, found));
    while (found != std::string_view::npos) {
        const std::size_t start = found + marker.size();
        // Each piece runs from one marker to the next. In "a&#66;c" the leading "a" is already
        // copied and the piece is "66;c": 66 writes "B", the rest after the semicolon follows as
        // it stands, and the result is "aBc".
        const std::size_t next = source.find(marker, start);
        const std::string_view piece =
            source.substr(start, next == std::string_view::npos ? std::string_view::npos : next - start);
        found = next;
        if (!hexadecimal && piece.starts_with('x')) {
            out += marker;  // left for the hexadecimal pass
            out += piece;
            continue;
        }
        const std::size_t semicolon = piece.find(';');
        const std::optional<char32_t> code = semicolon == std::string_view::npos
                                                 ? std::nullopt
                                                 : ParseReference(piece.substr(0, semicolon), hexadecimal ? 16 : 10);
        if (!code) {
            out += piece;
            continue;
        }
        // A reference to NUL, a surrogate or a value past the last character writes U+FFFD.
        Utf8::Append(out, *code == 0 ? Utf8::REPLACEMENT_CHARACTER : *code, Utf8::eInvalid::ReplaceSequence);
        out += piece.substr(semicolon + 1);
    }
    return out;
}

// Splits the path at its dots: "shop.Items[2].price" gives "shop", "Items[2]" and "price". Even an
// empty path gives one (empty) name, so SetNested always has a first name to read.
void JsonFile::SetNestedValue(std::string_view keyPath, JsonObject& table, const JsonValue& value) {
    std::vector<std::string> names;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = keyPath.find('.', start);
        names.emplace_back(keyPath.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
        if (dot == std::string_view::npos) break;
        start = dot + 1;
    }
    SetNested(names, 0, table, value);
}

void JsonFile::DestroyNow() {
    // Clears the shared table before letting go of it, so anyone still holding the pointer from
    // Values sees it emptied too.
    if (_values) _values->Clear();
    _values.reset();
    Engine::DataAsset::DestroyNow();
}

// Only the key and the path are described as fields; the table itself has to come from a parse.
void JsonFile::DescribeFields(Engine::FieldTable<JsonFile>& f) {
    f.Field("FileKey", &JsonFile::FileKey);
    f.Field("_dataFilePath", &JsonFile::_dataFilePath);
}

}  // namespace Tamsel::Json
