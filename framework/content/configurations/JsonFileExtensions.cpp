/*
 * Compares, copies and writes configuration documents. Comparison and copying walk the tree by
 * recursion: the public overloads take a document, object or array, and two local helpers send
 * each nested container back to the matching overload. Two null pointers compare as equal, whereas
 * copying or writing a null document throws. Writing first encodes the values to text and then
 * replaces the target in one atomic step.
 */
#include "framework/content/configurations/JsonFileExtensions.h"

#include "engine/FileUtil.h"
#include "framework/content/configurations/DataServerClientCache.h"
#include "framework/core/Exceptions.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/device/hardware/IStorage.h"

namespace Tamsel::Configurations {

namespace {

using Tamsel::Json::JsonValue;

// Tests null first, then containers, then numbers, and leaves the remaining kinds to Equals. Each
// test fires when either side is of that kind, so a mismatch ends there as unequal.
bool JsonValuesEqualByValue(const JsonValue& a, const JsonValue& b) {
    if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
    if (a.IsObject() || b.IsObject()) {
        // Going back through the object overload means ":hash" is ignored in nested objects too,
        // not just in the outermost one.
        return a.IsObject() && b.IsObject() && JsonFileExtensions::IsEqualByValue(a.TryObject(), b.TryObject());
    }
    if (a.IsArray() || b.IsArray()) {
        return a.IsArray() && b.IsArray() && JsonFileExtensions::IsEqualByValue(a.TryArray(), b.TryArray());
    }
    const bool aNumeric = a.IsNumber() || a.IsInteger();
    const bool bNumeric = b.IsNumber() || b.IsInteger();
    if (aNumeric || bNumeric) {
        auto number = [](const JsonValue& v) {
            return v.IsNumber() ? v.AsNumber() : static_cast<double>(v.AsInteger());
        };
        // Integers are converted to double first, so the integer 1 equals the number 1.0, while 1
        // and the text "1" are unequal.
        return aNumeric && bNumeric && number(a) == number(b);
    }
    return a.Equals(b);
}

// Objects and arrays are rebuilt level by level through Clone; other values are returned as they
// are.
JsonValue JsonValueDeepCopy(const JsonValue& value) {
    if (const Tamsel::Json::JsonObject* table = value.TryObject()) return JsonFileExtensions::Clone(*table);
    if (const Tamsel::Json::JsonArray* list = value.TryArray()) return JsonFileExtensions::Clone(*list);
    return value;
}

}  // namespace

bool JsonFileExtensions::IsEqualByValue(const Tamsel::Json::JsonFile* a, const Tamsel::Json::JsonFile* b) {
    if (a == nullptr || b == nullptr) return a == b;
    if (a == b) return true;
    auto& left = const_cast<Tamsel::Json::JsonFile&>(*a);
    auto& right = const_cast<Tamsel::Json::JsonFile&>(*b);
    return IsEqualByValue(left.Values().get(), right.Values().get());
}

bool JsonFileExtensions::IsEqualByValue(const Tamsel::Json::JsonObject* a, const Tamsel::Json::JsonObject* b) {
    if (a == nullptr || b == nullptr) return a == b;
    if (a == b) return true;
    const auto hashKey = Tamsel::Json::JsonFile::HashKey;
    // The hash entry is taken out of the count: {":hash", "a"} gives 2 - 1 = 1 and matches {"a"}
    // with 1.
    const std::size_t aCount = a->Count() - (a->ContainsKey(hashKey) ? 1 : 0);
    const std::size_t bCount = b->Count() - (b->ContainsKey(hashKey) ? 1 : 0);
    // With equal counts, finding each key of a in b is enough to prove the key sets the same, so b
    // needs no second pass.
    if (aCount != bCount) return false;
    for (const auto& [key, value] : *a) {
        if (key == hashKey) continue;
        const JsonValue* other = b->Find(key);
        if (other == nullptr || !JsonValuesEqualByValue(value, *other)) return false;
    }
    return true;
}

bool JsonFileExtensions::IsEqualByValue(const Tamsel::Json::JsonArray* a, const Tamsel::Json::JsonArray* b) {
    if (a == nullptr || b == nullptr) return a == b;
    if (a == b) return true;
    if (a->size() != b->size()) return false;
    for (std::size_t i = 0; i < a->size(); ++i) {
        if (!JsonValuesEqualByValue((*a)[i], (*b)[i])) return false;
    }
    return true;
}

std::shared_ptr<Tamsel::Json::JsonFile> JsonFileExtensions::Clone(const Tamsel::Json::JsonFile* jsonFile) {
    if (jsonFile == nullptr) throw ArgumentNullException("jsonFile");
    auto copy = std::make_shared<Tamsel::Json::JsonFile>();
    copy->FileKey = jsonFile->FileKey;
    copy->SetValues(Clone(*const_cast<Tamsel::Json::JsonFile&>(*jsonFile).Values()));
    return copy;
}

Tamsel::Json::JsonObjectPtr JsonFileExtensions::Clone(const Tamsel::Json::JsonObject& values) {
    auto copy = Tamsel::Json::MakeObject();
    // Copies every key, so ":hash" is kept here although comparison ignores it.
    for (const auto& [key, value] : values) copy->Set(key, JsonValueDeepCopy(value));
    return copy;
}

Tamsel::Json::JsonArrayPtr JsonFileExtensions::Clone(const Tamsel::Json::JsonArray& values) {
    auto copy = Tamsel::Json::MakeArray();
    copy->reserve(values.size());
    for (const JsonValue& value : values) copy->push_back(JsonValueDeepCopy(value));
    return copy;
}

void JsonFileExtensions::WriteFile(Tamsel::Json::JsonFile* jsonFile, const std::filesystem::path* path) {
    if (jsonFile == nullptr) throw ArgumentNullException("jsonFile");
    if (path == nullptr) throw ArgumentNullException("path");
    // An empty path or a document without values is skipped silently, leaving a file already there
    // untouched.
    if (path->empty() || jsonFile->Values()->Empty()) return;
    // Too little free space also skips the write without a log entry.
    if (DataServerClientCache::AvailableFreeSpace() < Hardware::IStorage::RequiredDiskSpace) return;
    const std::optional<std::string> text = Tamsel::Json::TamselJson::JSONEncode(*jsonFile->Values(), true);
    std::string error;
    // A failed write is logged and not raised, so Reload still goes on to raise Updated.
    if (text && !Engine::FileUtil::WriteAllAtomic(*path, *text, &error)) {
        Debugging::Detamsel::LogError(DataServerClientCache::LogTag, "Unable to write the debug copy: " + error);
    }
}

}  // namespace Tamsel::Configurations
