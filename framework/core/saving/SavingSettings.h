// The secrets of the save stores, kept in one place instead of in code: the
// two texts around the signed text of the signed save file, and the two
// salts of the enciphered preferences' names. The signing texts default to
// a key made once per install and kept beside the save file (readable by
// the user only), so a copy of the program cannot sign another install's
// file. The signature is tamper evidence, not secrecy; the enciphered
// preferences are obfuscation.
#pragma once

#include <filesystem>
#include <string>

namespace Tamsel::Saving {

struct SavingSettings {
    /// The text before and after the signed text; both empty means the
    /// per-install key.
    std::string SignaturePrefix;
    std::string SignatureSuffix;
    /// The salts around the hashed names of enciphered preferences.
    std::string PreferenceNamePrefixSalt = "Qv7mLr2XpT9wNd4K";
    std::string PreferenceNameSuffixSalt = "hY3sBz8JcF6uWe1R";

    /// The settings in force (the defaults until SetCurrent).
    static SavingSettings Current();
    static void SetCurrent(SavingSettings settings);
};

/// The two texts that sign the save files.
struct SigningTokens {
    std::string Prefix;
    std::string Suffix;

    friend bool operator==(const SigningTokens&, const SigningTokens&) = default;
};

/// The per-install signing key: two random 16-character texts made on first
/// use and kept in "SaveManager/signing.key" under the persistent data
/// folder. An unreadable key file is moved aside and a new key made (files
/// signed with the old key then fail their check and fall back as usual).
class SaveSigningKey {
public:
    static constexpr std::size_t TOKEN_LENGTH = 16;

    SaveSigningKey() = delete;

    /// The tokens the settings name, else this install's key.
    static SigningTokens Current();
    /// This install's key (made when missing).
    static SigningTokens ForInstall();
    /// Where this install's key is kept.
    static std::filesystem::path KeyFilePath();
};

}  // namespace Tamsel::Saving
