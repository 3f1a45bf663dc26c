#include "framework/core/saving/EncryptedSaveFile.h"

#include <cmath>
#include <limits>

#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "framework/core/extensions/Utf8.h"
#include "framework/core/json/NumberText.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/json/ValueConversion.h"
#include "framework/core/saving/IOException.h"
#include "framework/core/saving/InvalidSignatureException.h"
#include "framework/core/saving/SaveManagerTelemetry.h"
#include "framework/core/security/Digest.h"

namespace Tamsel::Saving::FileStorage {

namespace fs = std::filesystem;
using Analytics::SaveManagerTelemetry;
using Analytics::SavingTelemetryEventType;
using Json::JsonValue;

namespace {

constexpr std::string_view LOG_TYPE = "EncryptedSaveFile";

// UTF-8 to UTF-16 little-endian bytes; a malformed byte becomes U+FFFD.
std::string ToUtf16Le(std::string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    auto unit = [&out](char16_t u) {
        out.push_back(static_cast<char>(u & 0xFF));
        out.push_back(static_cast<char>(u >> 8));
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto rune = Extensions::Utf8::Decode(text, i, Extensions::Utf8::eInvalid::ReplaceByte);
        char32_t code = rune.Value;
        if (code >= 0x10000) {
            code -= 0x10000;
            unit(static_cast<char16_t>(0xD800 + (code >> 10)));
            unit(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            unit(static_cast<char16_t>(code));
        }
        i += rune.Length;
    }
    return out;
}

// The entry's own text read as a number with every style, invariant first.
std::optional<double> EntryNumber(const Json::JsonObject& entries, std::string_view key) {
    const JsonValue* value = entries.Find(key);
    if (value == nullptr || value->IsNull()) return std::nullopt;
    const std::string text = Extensions::ValueConversion::ToText(*value, NumberCulture::Invariant());
    double number = 0;
    if (!NumberText::ParseDouble(text, NumberText::ANY_STYLES, NumberCulture::Invariant(), number)) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

EncryptedSaveFile::EncryptedSaveFile(std::string folder, std::string fileName)
    : EncryptedSaveFile(std::move(folder), std::move(fileName), SaveSigningKey::Current()) {}

EncryptedSaveFile::EncryptedSaveFile(std::string fileName)
    : EncryptedSaveFile(std::string(DEFAULT_FOLDER), std::move(fileName)) {}

EncryptedSaveFile::EncryptedSaveFile(std::string folder, std::string fileName, SigningTokens tokens)
    : _hashtable(Json::MakeObject()),
      _folder(std::move(folder)),
      _fileName(std::move(fileName)),
      _tokens(std::move(tokens)) {
    _hashname = _fileName + std::string(HASH_EXTENSION);
    const fs::path folderPath = Engine::Application::persistentDataPath() / _folder;
    _dataPath = folderPath / (_fileName + std::string(DATA_EXTENSION));
    _hashPath = folderPath / _hashname;
}

std::string EncryptedSaveFile::GetDeviceUniqueIdentifier() const {
    return Engine::Application::deviceUniqueIdentifier();
}

EncryptedSaveFile::Bytes EncryptedSaveFile::ComputeHash(std::string_view data, std::string_view deviceIdentifier,
                                                        const SigningTokens& tokens) {
    std::string text = tokens.Prefix;
    text += deviceIdentifier;
    text += data;
    text += tokens.Suffix;
    const auto digest = Security::Digest::Sha256(ToUtf16Le(text));
    return Bytes(digest.begin(), digest.end());
}

void EncryptedSaveFile::Load() {
    _hashtable = Json::MakeObject();
    _hashOnDisk.reset();
    _confirmationHash.reset();

    std::string data;
    std::error_code ec;
    if (fs::exists(_dataPath, ec)) {
        if (std::optional<std::string> text = Engine::FileUtil::ReadAll(_dataPath)) {
            data = std::move(*text);
        } else {
            SaveManagerTelemetry::LogException(
                LOG_TYPE, SavingTelemetryEventType::SaveFileReadException,
                IOException("Failed to read content from file", _dataPath.string(), "the file cannot be read"));
        }
    }
    if (data.empty()) return;

    if (fs::exists(_hashPath, ec)) {
        if (std::optional<std::string> hash = Engine::FileUtil::ReadAll(_hashPath)) {
            _hashOnDisk = Bytes(hash->begin(), hash->end());
        } else {
            SaveManagerTelemetry::LogException(
                LOG_TYPE, SavingTelemetryEventType::HashReadException,
                IOException("Failed to read the hash file", _hashPath.string(), "the file cannot be read"));
        }
    }
    _confirmationHash = ComputeHash(data, _useUniqueIdentifier ? GetDeviceUniqueIdentifier() : "", _tokens);
    if (!_hashOnDisk || *_hashOnDisk != *_confirmationHash) {
        throw Exceptions::InvalidSignatureException(*_confirmationHash, _hashOnDisk, data);
    }
    const JsonValue decoded = Json::TamselJson::JSONDecode(data);
    if (decoded.IsObject()) _hashtable = decoded.AsObject();
}

float EncryptedSaveFile::Load(std::string_view key, float defaultValue) const {
    const std::optional<double> number = EntryNumber(*_hashtable, key);
    if (!number || std::fabs(*number) > std::numeric_limits<float>::max()) return defaultValue;
    return static_cast<float>(*number);
}

int EncryptedSaveFile::Load(std::string_view key, int defaultValue) const {
    const std::optional<double> number = EntryNumber(*_hashtable, key);
    if (!number || std::trunc(*number) != *number || *number < std::numeric_limits<int>::min() ||
        *number > std::numeric_limits<int>::max()) {
        return defaultValue;
    }
    return static_cast<int>(*number);
}

std::string EncryptedSaveFile::Load(std::string_view key, const std::string& defaultValue) const {
    const JsonValue* value = _hashtable->Find(key);
    if (value == nullptr) return defaultValue;
    return Extensions::ValueConversion::ToText(*value, NumberCulture::Invariant());
}

bool EncryptedSaveFile::ContainsKey(std::string_view key) const { return _hashtable->ContainsKey(key); }

bool EncryptedSaveFile::Save() {
    if (_fileName.empty()) return false;
    std::error_code ec;
    if (_hashtable->Empty()) {
        // Nothing to keep: the pair goes, so removed entries stay removed.
        fs::remove(_dataPath, ec);
        fs::remove(_hashPath, ec);
        return !ec;
    }
    const std::optional<std::string> data = Json::TamselJson::JSONEncode(*_hashtable);
    if (!data) {
        SaveManagerTelemetry::LogException(
            LOG_TYPE, SavingTelemetryEventType::SaveFileWriteException,
            IOException("Failed to write content to file", _dataPath.string(), "a value cannot be written as JSON"));
        return false;
    }
    const Bytes hash = ComputeHash(*data, _useUniqueIdentifier ? GetDeviceUniqueIdentifier() : "", _tokens);
    std::string error;
    if (!Engine::FileUtil::WriteAllAtomic(
            _hashPath, std::string_view(reinterpret_cast<const char*>(hash.data()), hash.size()), &error)) {
        SaveManagerTelemetry::LogException(LOG_TYPE, SavingTelemetryEventType::HashWriteException,
                                           IOException("Failed to write the hash file", _hashPath.string(), error));
        return false;
    }
    if (!Engine::FileUtil::WriteAllAtomic(_dataPath, *data, &error)) {
        SaveManagerTelemetry::LogException(LOG_TYPE, SavingTelemetryEventType::SaveFileWriteException,
                                           IOException("Failed to write content to file", _dataPath.string(), error));
        return false;
    }
    return true;
}

void EncryptedSaveFile::Save(std::string_view key, const JsonValue& value) {
    _hashtable->Set(key, value);
    Save();
}

void EncryptedSaveFile::Remove(std::string_view key) {
    _hashtable->Remove(key);
    Save();
}

Json::JsonObjectPtr EncryptedSaveFile::CopyData() const {
    auto copy = Json::MakeObject();
    for (const auto& [key, value] : *_hashtable) copy->Set(key, value);
    return copy;
}

void EncryptedSaveFile::Delete() {
    std::error_code ec;
    fs::remove(_dataPath, ec);
    fs::remove(_hashPath, ec);
    _hashtable = Json::MakeObject();
}

std::string EncryptedSaveFile::BytesToString(const Bytes& bytes) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        if (!text.empty()) text.push_back(' ');
        text.push_back(HEX[byte >> 4]);
        text.push_back(HEX[byte & 15]);
    }
    return text;
}

}  // namespace Tamsel::Saving::FileStorage
