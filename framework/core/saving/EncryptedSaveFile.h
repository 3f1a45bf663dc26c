// The save file of the earlier format: compact JSON of the entries in
// "<name>.tmesf" (stored in the clear, despite the name) and beside it
// "<name>.sfh", the raw SHA-256 over the UTF-16LE text of the signing
// prefix, the device's unique identifier, the data text and the signing
// suffix. Kept so that such a file can be verified and moved into the
// signed save file once; it writes itself at every change.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/json/JsonValue.h"
#include "framework/core/saving/ISaveFile.h"
#include "framework/core/saving/SavingSettings.h"

namespace Tamsel::Saving::FileStorage {

class EncryptedSaveFile : public ISaveFile {
public:
    using Bytes = std::vector<std::uint8_t>;

    static constexpr std::string_view DATA_EXTENSION = ".tmesf";
    static constexpr std::string_view HASH_EXTENSION = ".sfh";
    static constexpr std::string_view DEFAULT_FOLDER = "AppSaveFile";

    /// The pair "<folder>/<fileName>.tmesf" and ".sfh" under the persistent
    /// data folder, checked with this install's signing texts.
    EncryptedSaveFile(std::string folder, std::string fileName);
    explicit EncryptedSaveFile(std::string fileName);
    EncryptedSaveFile(std::string folder, std::string fileName, SigningTokens tokens);

    const std::filesystem::path& FilePath() const override { return _dataPath; }
    const std::filesystem::path& GetSaveFileFullPath() const { return _dataPath; }
    const std::filesystem::path& GetHashFileFullPath() const { return _hashPath; }
    bool UseUniqueIdentifier() const noexcept { return _useUniqueIdentifier; }

    /// Reads and checks the pair. The entries are taken only when the hash
    /// file matches the data (an empty or missing data file gives no
    /// entries); raises InvalidSignatureException otherwise.
    void Load() override;
    float Load(std::string_view key, float defaultValue) const override;
    int Load(std::string_view key, int defaultValue) const override;
    std::string Load(std::string_view key, const std::string& defaultValue) const override;
    bool ContainsKey(std::string_view key) const override;

    /// Writes the hash file and the data file; false (with a telemetry
    /// event) when a write fails. An empty store deletes the pair, so a
    /// removed last entry does not come back.
    bool Save() override;
    /// Replaces the entry and writes at once.
    void Save(std::string_view key, const Json::JsonValue& value) override;
    /// Removes the entry and writes at once.
    void Remove(std::string_view key) override;

    /// A new table with the same entries.
    Json::JsonObjectPtr CopyData() const;
    /// Deletes both files (a missing file is no error) and empties the entries.
    void Delete();

    /// The hash read by the last check and the hash it computed.
    const std::optional<Bytes>& HashOnDisk() const noexcept { return _hashOnDisk; }
    const std::optional<Bytes>& ConfirmationHash() const noexcept { return _confirmationHash; }

    /// Each byte as two upper-case hexadecimal digits, separated by spaces ("0A FF 12").
    static std::string BytesToString(const Bytes& bytes);
    /// The hash of the data text under the signing texts and the identifier.
    static Bytes ComputeHash(std::string_view data, std::string_view deviceIdentifier, const SigningTokens& tokens);

    virtual std::string GetDeviceUniqueIdentifier() const;

private:
    std::string _hashname;
    Json::JsonObjectPtr _hashtable;
    std::string _folder;
    std::string _fileName;
    std::filesystem::path _dataPath;
    std::filesystem::path _hashPath;
    std::optional<Bytes> _hashOnDisk;
    std::optional<Bytes> _confirmationHash;
    bool _useUniqueIdentifier = true;
    SigningTokens _tokens;
};

}  // namespace Tamsel::Saving::FileStorage
