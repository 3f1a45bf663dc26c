/*
 * Keeps a save file in memory as a JSON tree with a signed part (data table and version) and a
 * Base64 SHA-256 signature beside it. Edits touch only the tree; Save() without arguments signs it
 * again and writes it, and Load() replaces it only when the signature read matches the one
 * computed from content, salts and tokens. One lock guards the tree, and events are raised after
 * it is released. DataTable and EnsureDataTable take no lock themselves, so their callers must
 * hold it.
 */
#include "framework/core/saving/SignedSaveFile.h"

#include <algorithm>
#include <cmath>

#include <openssl/crypto.h>

#include "engine/FileUtil.h"
#include "framework/core/json/NumberText.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/json/TamselJsonExtensions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/IOException.h"
#include "framework/core/saving/InvalidSignatureException.h"
#include "framework/core/saving/SaveFileUtility.h"
#include "framework/core/security/Base64.h"
#include "framework/core/security/Digest.h"

namespace Tamsel::Saving::FileStorage {

namespace fs = std::filesystem;
using Json::JsonObject;
using Json::JsonObjectPtr;
using Json::JsonValue;

namespace {

constexpr std::string_view kSignedSaveFileLogTag = "SignedSaveFile";
constexpr std::string_view READ_FAILED = "Failed to read content from file";
constexpr std::string_view WRITE_FAILED = "Failed to write content to file";

// Appends the text with its length in front, so that where one field ends
// and the next begins is never in doubt.
void AppendField(std::string& out, std::string_view text) {
    // The length is in bytes: "ab" becomes "2:ab" and "" becomes "0:". The fields "ab", "c" give
    // "2:ab1:c", while "a", "bc" give "1:a2:bc".
    out += std::to_string(text.size());
    out.push_back(':');
    out.append(text);
}

// Keeps values of different kinds apart when their text is equal: the string "True" and the
// boolean true differ only in this tag, as do "" and null. Both number kinds share 'n', because an
// integer may come back from the file as a double.
char KindTag(const JsonValue& value) {
    switch (value.Kind()) {
        case JsonValue::eKind::Number:
        case JsonValue::eKind::Integer:
            return 'n';
        case JsonValue::eKind::String:
            return 's';
        case JsonValue::eKind::Boolean:
            return 'b';
        case JsonValue::eKind::Array:
            return 'a';
        case JsonValue::eKind::Object:
            return 'o';
        case JsonValue::eKind::Null:
            break;
    }
    return 'z';
}

// The text a value is signed as. Integers are signed as the double they are
// read back as once written, so a value signs the same before and after a
// restart; arrays and objects as their compact JSON with ordered members.
std::string ValueText(const JsonValue& value) {
    switch (value.Kind()) {
        case JsonValue::eKind::Number:
            return NumberText::FormatRoundTrip(value.AsNumber());
        case JsonValue::eKind::Integer:
            return NumberText::FormatRoundTrip(static_cast<double>(value.AsInteger()));
        case JsonValue::eKind::String:
            return value.AsString();
        case JsonValue::eKind::Boolean:
            return value.AsBool() ? "True" : "False";
        case JsonValue::eKind::Array:
        case JsonValue::eKind::Object:
            return Json::TamselJson::JSONEncode(value, false, true).value_or("");
        case JsonValue::eKind::Null:
            break;
    }
    return "";
}

// Null both when the entry is missing and when it is not an object. The result is writable
// although the content is const, which is how DataTable reaches a table that can be edited.
JsonObject* SignedObject(const JsonObject& content) {
    const JsonValue* found = content.Find(SignedSaveFile::Format::Signed::Key);
    return found ? found->TryObject() : nullptr;
}

}  // namespace

// The tokens are fixed at construction; a later SavingSettings::SetCurrent does not change how an
// existing object signs.
SignedSaveFile::SignedSaveFile(fs::path filePath, std::vector<std::string> salts)
    : SignedSaveFile(std::move(filePath), std::move(salts), SaveSigningKey::Current()) {}

SignedSaveFile::SignedSaveFile(fs::path filePath, std::vector<std::string> salts, SigningTokens tokens)
    : _filePath(std::move(filePath)), _salts(std::move(salts)), _tokens(std::move(tokens)) {
    // Uses the members, since the parameters have been moved from. From here on _content is not
    // null: Load replaces it only with a tree it has read, so the other methods dereference it
    // unchecked.
    _content = InitializeContentFormat(_salts, _tokens);
}

bool SignedSaveFile::ContainsKey(std::string_view key) const {
    std::lock_guard lock(_dataLock);
    const JsonObject* data = DataTable();
    return data != nullptr && data->ContainsKey(key);
}

// A missing file and a file whose JSON is not an object both return normally and leave the tree
// and _isTrusted as they were; only the second sets _hasUnreadableContent. A wrong signature
// clears _isTrusted, keeps the old tree and throws. Read and parse failures pass through as
// IOException.
void SignedSaveFile::Load() {
    _hasUnreadableContent = false;
    if (_filePath.empty()) throw IOException(READ_FAILED, "", "the path is empty");
    bool unreadable = false;
    JsonObjectPtr content = ReadContentFromFile(_filePath, &unreadable);
    if (!content) {
        _hasUnreadableContent = unreadable;
        return;
    }
    // The check runs on the local tree, so content that fails it never reaches _content.
    _isTrusted = IsSignatureValid(*content, _salts, _tokens);
    if (_isTrusted) {
        {
            std::lock_guard lock(_dataLock);
            _content = std::move(content);
        }
        // Raised outside the block above, so handlers run without the data lock held.
        FileLoaded.Invoke(*this);
        return;
    }
    const Signature computed = ComputeSignature(*content, _salts, _tokens);
    throw Exceptions::InvalidSignatureException(Bytes(computed.begin(), computed.end()), GetEmbeddedSignature(*content),
                                                GetSignedDataJson(*content));
}

void SignedSaveFile::Remove(std::string_view key) {
    bool removed = false;
    {
        std::lock_guard lock(_dataLock);
        if (JsonObject* data = DataTable()) removed = data->Remove(key);
    }
    // Raised only when the key was there. The file keeps the entry until the next Save().
    if (removed) KeyRemoved.Invoke(*this, std::string(key));
}

// Each failure clears _isTrusted before it throws. On success _savedBytes holds what the file
// contains, byte order mark included, and FileSaved is raised even when the file already matched
// and nothing was written.
bool SignedSaveFile::Save() {
    if (_filePath.empty()) {
        _isTrusted = false;
        throw IOException(WRITE_FAILED, "", "the path is empty");
    }
    std::optional<std::string> text;
    {
        std::lock_guard lock(_dataLock);
        // The signature is part of the written text, so it must be set before encoding. Both steps
        // share one lock, so no edit can fall between them; the disk work below runs without it.
        SetSignature(*_content, ComputeSignature(*_content, _salts, _tokens));
        text = Json::TamselJson::JSONEncode(*_content);
    }
    if (!text) {
        _isTrusted = false;
        throw IOException(WRITE_FAILED, _filePath.string(), "a value cannot be written as JSON");
    }
    // A file that already holds these bytes is left as it is (most saves
    // at start-up change nothing).
    std::string bytes = std::string(BYTE_ORDER_MARK) + *text;
    std::string error;
    if (!SaveFileUtility::HoldsBytes(_filePath, bytes) && !Engine::FileUtil::WriteAllAtomic(_filePath, bytes, &error)) {
        _isTrusted = false;
        throw IOException(WRITE_FAILED, _filePath.string(), error);
    }
    _savedBytes = std::move(bytes);
    _isTrusted = true;
    FileSaved.Invoke(*this);
    return true;
}

// Changes the tree only; Save() without arguments writes the file. NaN and infinity have no JSON
// form, so they are refused here, and an earlier value under the key stays.
void SignedSaveFile::Save(std::string_view key, const JsonValue& value) {
    if (const double* number = value.TryNumber(); number && !std::isfinite(*number)) {
        Debugging::Detamsel::LogErrorFormat(kSignedSaveFileLogTag,
                                            "The value of {0} is not a finite number and is not saved.", key);
        return;
    }
    {
        std::lock_guard lock(_dataLock);
        EnsureDataTable().Set(key, value);
    }
    ValueSet.Invoke(*this, std::string(key));
}

void SignedSaveFile::Clear() {
    std::lock_guard lock(_dataLock);
    // Empties the data table but keeps the version beside it, and raises no KeyRemoved.
    EnsureDataTable().Clear();
}

void SignedSaveFile::SetSignedData(const JsonObject& table) {
    std::lock_guard lock(_dataLock);
    JsonObject& data = EnsureDataTable();
    // Given its own table, Clear would empty the source before it was copied.
    if (&data == &table) return;
    data.Clear();
    CopyEntries(table, data);
}

void SignedSaveFile::MergeSignedData(const JsonObject& table) {
    std::lock_guard lock(_dataLock);
    JsonObject& data = EnsureDataTable();
    if (&data == &table) return;
    for (const auto& [key, value] : table) {
        // Entries already present win: merging {a: 2, b: 3} into {a: 1} gives {a: 1, b: 3}.
        if (!data.ContainsKey(key)) data.Set(key, value);
    }
}

// Returns copies in the table's own order, so a caller may remove entries while going through the
// result.
std::vector<std::string> SignedSaveFile::Keys() const {
    std::lock_guard lock(_dataLock);
    std::vector<std::string> keys;
    if (const JsonObject* data = DataTable()) {
        keys.reserve(data->Count());
        for (const auto& [key, value] : *data) keys.push_back(key);
    }
    return keys;
}

int SignedSaveFile::Version() const {
    std::lock_guard lock(_dataLock);
    return GetVersion(*_content);
}

JsonObject* SignedSaveFile::DataTable() const {
    const JsonObject* signedPart = SignedObject(*_content);
    if (signedPart == nullptr) return nullptr;
    const JsonValue* data = signedPart->Find(Format::Signed::Data::Key);
    return data ? data->TryObject() : nullptr;
}

// Repairs the tree where needed. A missing or non-object signed part is replaced whole, with an
// empty table and the current version; when only the data table is at fault, the stored version is
// kept.
JsonObject& SignedSaveFile::EnsureDataTable() {
    JsonValue* signedPart = _content->Find(Format::Signed::Key);
    if (signedPart == nullptr || !signedPart->IsObject()) {
        _content->Set(Format::Signed::Key,
                      Json::MakeObject({{std::string(Format::Signed::Data::Key), Json::MakeObject()},
                                        {std::string(Format::Signed::Version::Key), Format::Signed::Version::Value}}));
        // Looked up again because the earlier pointer was null or pointed at the value just
        // replaced. The same holds for the data table below.
        signedPart = _content->Find(Format::Signed::Key);
    }
    JsonObject& signedObject = *signedPart->TryObject();
    JsonValue* data = signedObject.Find(Format::Signed::Data::Key);
    if (data == nullptr || !data->IsObject()) {
        signedObject.Set(Format::Signed::Data::Key, Json::MakeObject());
        data = signedObject.Find(Format::Signed::Data::Key);
    }
    return *data->TryObject();
}

JsonObjectPtr SignedSaveFile::InitializeContentFormat(const std::vector<std::string>& salts,
                                                      const SigningTokens& tokens) {
    JsonObjectPtr content = Json::MakeObject(
        {{std::string(Format::Signed::Key),
          Json::MakeObject({{std::string(Format::Signed::Data::Key), Json::MakeObject()},
                            {std::string(Format::Signed::Version::Key), Format::Signed::Version::Value}})}});
    // Signs the empty table too, so a newly made tree already passes IsSignatureValid with the
    // same salts and tokens.
    SetSignature(*content, ComputeSignature(*content, salts, tokens));
    return content;
}

SignedSaveFile::Signature SignedSaveFile::ComputeSignature(const JsonObject& content,
                                                           const std::vector<std::string>& salts,
                                                           const SigningTokens& tokens) {
    return Security::Digest::Sha256(PrepareHashInput(content, salts, tokens));
}

// The order is prefix, version, then key, kind tag and value of each entry, then salts and suffix.
// With version 3, data {"a": "xy"} and salt "s", the text between prefix and suffix is
// "1:31:as2:xy1:s". Changing this layout makes the signatures of existing files fail.
std::string SignedSaveFile::PrepareHashInput(const JsonObject& content, const std::vector<std::string>& salts,
                                             const SigningTokens& tokens) {
    std::string text = tokens.Prefix;
    if (const JsonObject* signedPart = SignedObject(content)) {
        AppendField(text, std::to_string(Extensions::IDictionaryExtensions::GetValue<int>(
                              *signedPart, Format::Signed::Version::Key, 0)));
        const JsonValue* dataValue = signedPart->Find(Format::Signed::Data::Key);
        if (const JsonObject* data = dataValue ? dataValue->TryObject() : nullptr) {
            std::vector<const JsonObject::Entry*> entries;
            entries.reserve(data->Count());
            for (const JsonObject::Entry& entry : *data) entries.push_back(&entry);
            // Sorting by key makes the signature independent of the order in which entries were
            // added or read. Pointers avoid copying the values, and they hold only while the table
            // is unchanged.
            std::sort(entries.begin(), entries.end(),
                      [](const JsonObject::Entry* a, const JsonObject::Entry* b) { return a->first < b->first; });
            for (const JsonObject::Entry* entry : entries) {
                AppendField(text, entry->first);
                text.push_back(KindTag(entry->second));
                AppendField(text, ValueText(entry->second));
            }
        }
    }
    for (const std::string& salt : salts) {
        // Empty salts add nothing, so the lists {"", "x"} and {"x"} sign alike.
        if (!salt.empty()) AppendField(text, salt);
    }
    text += tokens.Suffix;
    return text;
}

bool SignedSaveFile::IsSignatureValid(const JsonObject& content, const std::vector<std::string>& salts,
                                      const SigningTokens& tokens) {
    const std::optional<Bytes> embedded = GetEmbeddedSignature(content);
    if (!embedded) return false;
    const Signature computed = ComputeSignature(content, salts, tokens);
    // The size test must come first: it keeps the comparison from reading past the end of a
    // shorter embedded signature. CRYPTO_memcmp takes a time that does not depend on where the
    // bytes differ.
    return embedded->size() == computed.size() &&
           CRYPTO_memcmp(embedded->data(), computed.data(), computed.size()) == 0;
}

std::optional<SignedSaveFile::Bytes> SignedSaveFile::GetEmbeddedSignature(const JsonObject& content) {
    const JsonValue* value = content.Find(Format::Signature::Key);
    const std::string* text = value ? value->TryString() : nullptr;
    // A missing, non-string or empty signature counts as none, and IsSignatureValid then returns
    // false without hashing.
    if (text == nullptr || text->empty()) return std::nullopt;
    return Security::Base64::Decode(*text);
}

JsonObjectPtr SignedSaveFile::GetSignedDataHashtable(const JsonObject& content) {
    const JsonValue* signedValue = content.Find(Format::Signed::Key);
    const JsonObject* signedPart = signedValue ? signedValue->TryObject() : nullptr;
    if (signedPart == nullptr) return nullptr;
    const JsonValue* data = signedPart->Find(Format::Signed::Data::Key);
    return data && data->IsObject() ? data->AsObject() : nullptr;
}

std::optional<std::string> SignedSaveFile::GetSignedDataJson(const JsonObject& content) {
    const JsonObjectPtr data = GetSignedDataHashtable(content);
    if (!data) return std::nullopt;
    // Members keep the table's order here, unlike in the sorted hash input, so this text is for
    // reporting and is not what gets signed.
    return ToJsonString(*data, false);
}

int SignedSaveFile::GetVersion(const JsonObject& content) {
    const JsonObject* signedPart = SignedObject(content);
    // -1 means there is no signed object at all; 0 is the fallback when the object carries no
    // version.
    if (signedPart == nullptr) return -1;
    return Extensions::IDictionaryExtensions::GetValue<int>(*signedPart, Format::Signed::Version::Key, 0);
}

void SignedSaveFile::SetSignature(JsonObject& content, const Signature& signature) {
    // The signature sits beside the signed object, not in it, so storing it does not change the
    // text that is hashed.
    content.Set(Format::Signature::Key, Security::Base64::Encode(signature.data(), signature.size()));
}

void SignedSaveFile::CopyEntries(const JsonObject& source, JsonObject& destination) {
    // Without this, Set would be called on the table while the loop walks over it. Otherwise
    // entries in the destination are overwritten by key and the rest stay.
    if (&source == &destination) return;
    for (const auto& [key, value] : source) destination.Set(key, value);
}

// Null has two meanings, told apart by the flag: false for no file, true for valid JSON that is
// not an object, such as "[1]". The flag pointer may be null.
JsonObjectPtr SignedSaveFile::ReadContentFromFile(const fs::path& path, bool* unreadable) {
    if (unreadable) *unreadable = false;
    std::error_code ec;
    const bool exists = fs::exists(path, ec);
    // A file that is simply absent sets no error code. An error means its existence could not be
    // determined, and it must not pass for a missing file.
    if (ec) throw IOException(READ_FAILED, path.string(), ec.message());
    if (!exists) return nullptr;
    const std::optional<std::string> bytes = Engine::FileUtil::ReadAll(path);
    if (!bytes) throw IOException(READ_FAILED, path.string(), "the file cannot be read");
    std::string_view text = *bytes;
    // Save() puts this mark in front of the JSON, so it is taken off before decoding; files
    // without it are read as well.
    if (text.starts_with(BYTE_ORDER_MARK)) text.remove_prefix(BYTE_ORDER_MARK.size());
    JsonValue value;
    try {
        value = Json::TamselJson::JSONDecode(text);
    } catch (const std::exception& e) {
        // Parse errors are turned into IOException, so callers see them as the same type as read
        // errors, with the path attached.
        throw IOException(READ_FAILED, path.string(), e.what());
    }
    if (!value.IsObject()) {
        if (unreadable) *unreadable = true;
        return nullptr;
    }
    return value.AsObject();
}

// Writes the tree as given and does not sign it; a caller that changed the content must call
// SetSignature first.
void SignedSaveFile::WriteContentToFile(const fs::path& path, const JsonObject& content) {
    if (path.empty()) throw IOException(WRITE_FAILED, "", "the path is empty");
    const std::optional<std::string> text = Json::TamselJson::JSONEncode(content);
    if (!text) throw IOException(WRITE_FAILED, path.string(), "a value cannot be written as JSON");
    std::string error;
    if (!Engine::FileUtil::WriteAllAtomic(path, std::string(BYTE_ORDER_MARK) + *text, &error)) {
        throw IOException(WRITE_FAILED, path.string(), error);
    }
}

std::optional<std::string> SignedSaveFile::ToJsonString(const JsonObject& table, bool sortKeys) {
    return Json::TamselJson::JSONEncode(table, false, sortKeys);
}

JsonObjectPtr SignedSaveFile::ToHashtable(std::string_view json) {
    return Json::TamselJsonExtensions::HashtableFromJson(json);
}

}  // namespace Tamsel::Saving::FileStorage
