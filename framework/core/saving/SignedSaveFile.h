// The signed save file: one JSON object holding the table of secure entries
// and a format version under "Signed", and a SHA-256 signature under
// "Signature". The signature covers the entries, the version, the salts the
// file object was made with (the device's unique identifier) and the two
// signing texts of this install, so a file edited by hand or copied from
// another install fails its check.
//
// The signed text is built with ordinal key order and invariant number
// texts, so a change of the device's language never invalidates a file, and
// every key and value is written with its length and kind, so entries
// cannot be merged, split or retyped without breaking the signature.
//
// On disk: UTF-8 with a byte-order mark, compact JSON, written whole
// (temporary file, then rename).
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Event.h"
#include "framework/core/json/IDictionaryExtensions.h"
#include "framework/core/json/JsonValue.h"
#include "framework/core/saving/ISaveFile.h"
#include "framework/core/saving/SavingSettings.h"

namespace Tamsel::Saving::FileStorage {

class SignedSaveFile final : public ISaveFile {
public:
    using Bytes = std::vector<std::uint8_t>;
    using Signature = std::array<std::uint8_t, 32>;

    /// The member names and the version of the format.
    struct Format {
        struct Signature {
            static constexpr std::string_view Key = "Signature";
        };
        struct Signed {
            static constexpr std::string_view Key = "Signed";
            struct Data {
                static constexpr std::string_view Key = "Data";
            };
            struct Version {
                static constexpr std::string_view Key = "Version";
                static constexpr int Value = 2;
            };
        };
    };

    /// The byte-order mark the file is written with.
    static constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

    /// Raised after a load whose signature matched.
    Tamsel::Event<SignedSaveFile&> FileLoaded;
    /// Raised after a good write.
    Tamsel::Event<SignedSaveFile&> FileSaved;
    /// Raised after an entry was removed.
    Tamsel::Event<SignedSaveFile&, const std::string&> KeyRemoved;
    /// Raised after an entry was set.
    Tamsel::Event<SignedSaveFile&, const std::string&> ValueSet;

    /// A file object at the path, signed with the salts and this install's
    /// signing texts; holds the empty signed content until loaded.
    SignedSaveFile(std::filesystem::path filePath, std::vector<std::string> salts);
    SignedSaveFile(std::filesystem::path filePath, std::vector<std::string> salts, SigningTokens tokens);

    const std::filesystem::path& FilePath() const override { return _filePath; }
    bool ContainsKey(std::string_view key) const override;

    /// Reads and checks the file. A missing file, or one whose text is not a
    /// JSON object, leaves the object as it was (see HasUnreadableContent).
    /// Raises InvalidSignatureException when the check fails (the object
    /// keeps its content) and IOException when the file cannot be read.
    void Load() override;
    float Load(std::string_view key, float defaultValue) const override { return Load<float>(key, defaultValue); }
    int Load(std::string_view key, int defaultValue) const override { return Load<int>(key, defaultValue); }
    std::string Load(std::string_view key, const std::string& defaultValue) const override {
        return Load<std::string>(key, defaultValue);
    }

    /// The entry read by the typed readers' conversions; the default when absent.
    template <Extensions::ReadableType T>
    T Load(std::string_view key, T defaultValue) const {
        std::lock_guard lock(_dataLock);
        const Json::JsonObject* data = DataTable();
        if (data == nullptr) return defaultValue;
        return Extensions::IDictionaryExtensions::GetValue<T>(*data, key, std::move(defaultValue));
    }

    void Remove(std::string_view key) override;
    /// Signs and writes the whole content. Raises IOException when the
    /// content cannot be written (then IsTrusted is false).
    bool Save() override;
    /// Sets an entry in memory (a float as the double of equal value). A
    /// number that is not finite is refused with a logged error.
    void Save(std::string_view key, const Json::JsonValue& value) override;

    /// Empties the data table; no event.
    void Clear();
    /// Replaces every entry by those of the table; no event.
    void SetSignedData(const Json::JsonObject& table);
    /// Adds the entries of the table whose keys are not present; no event.
    void MergeSignedData(const Json::JsonObject& table);
    /// The keys of the data table, in its order.
    std::vector<std::string> Keys() const;

    /// True after a load whose signature matched and after a good write.
    bool IsTrusted() const noexcept { return _isTrusted; }
    /// True when the last Load found a file whose text is not a JSON object.
    bool HasUnreadableContent() const noexcept { return _hasUnreadableContent; }
    /// The bytes the last good Save left in the file; empty before one.
    const std::string& SavedBytes() const noexcept { return _savedBytes; }
    /// "Signed"/"Version" (0 when missing); -1 without a "Signed" object.
    int Version() const;
    /// The whole content (a copy of the table pointer: do not change it
    /// from outside).
    Json::JsonObjectPtr Content() const { return _content; }

    // Steps of the format, usable on any content.

    /// {"Signed": {"Data": {}, "Version": 2}, "Signature": <its signature>}.
    static Json::JsonObjectPtr InitializeContentFormat(const std::vector<std::string>& salts,
                                                       const SigningTokens& tokens);
    static Signature ComputeSignature(const Json::JsonObject& content, const std::vector<std::string>& salts,
                                      const SigningTokens& tokens);
    /// The signed text (UTF-8 bytes).
    static std::string PrepareHashInput(const Json::JsonObject& content, const std::vector<std::string>& salts,
                                        const SigningTokens& tokens);
    static bool IsSignatureValid(const Json::JsonObject& content, const std::vector<std::string>& salts,
                                 const SigningTokens& tokens);
    /// The decoded "Signature"; nothing when it is not a base64 string.
    static std::optional<Bytes> GetEmbeddedSignature(const Json::JsonObject& content);
    static Json::JsonObjectPtr GetSignedDataHashtable(const Json::JsonObject& content);
    static std::optional<std::string> GetSignedDataJson(const Json::JsonObject& content);
    static int GetVersion(const Json::JsonObject& content);
    static void SetSignature(Json::JsonObject& content, const Signature& signature);
    static void CopyEntries(const Json::JsonObject& source, Json::JsonObject& destination);

    /// The decoded object of the file; null when the file is missing, and
    /// null with `unreadable` set when its text is not a JSON object. Raises
    /// IOException when the file cannot be read.
    static Json::JsonObjectPtr ReadContentFromFile(const std::filesystem::path& path, bool* unreadable = nullptr);
    /// Writes the content whole; raises IOException on any failure.
    static void WriteContentToFile(const std::filesystem::path& path, const Json::JsonObject& content);
    static std::optional<std::string> ToJsonString(const Json::JsonObject& table, bool sortKeys);
    static Json::JsonObjectPtr ToHashtable(std::string_view json);

private:
    Json::JsonObject* DataTable() const;
    Json::JsonObject& EnsureDataTable();

    std::filesystem::path _filePath;
    std::vector<std::string> _salts;
    SigningTokens _tokens;
    Json::JsonObjectPtr _content;
    mutable std::mutex _dataLock;  // guards the content and its data table
    std::string _savedBytes;       // what the last good Save left in the file
    bool _isTrusted = false;
    bool _hasUnreadableContent = false;
};

}  // namespace Tamsel::Saving::FileStorage
