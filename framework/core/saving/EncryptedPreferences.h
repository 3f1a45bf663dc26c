// Single values kept enciphered in the engine's preference store, under
// names that do not reveal their keys. The save manager keeps its secure
// keys here while no signed save file is loaded.
//
// The name of key K is the upper-case hexadecimal SHA-1 of the first name
// salt, the device's unique identifier, K and the second name salt. The
// value is RC2-CBC (PKCS#7) over the length of K, the value and the device
// identifier, in base64; the cipher key is the first 10 characters of the
// device identifier and the IV its last 10 (the first 8 bytes of them). All
// of it derives from the device, so this is obfuscation, not secrecy.
// Values are kept as UTF-8 both ways.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/security/Digest.h"

namespace Tamsel::Saving {

class EncryptedPreferences {
public:
    EncryptedPreferences() = delete;

    /// Stores the enciphered value under the hashed name, replacing any earlier one.
    static void SetValue(std::string_view key, std::string_view value);
    /// The deciphered value; nothing when the name is absent, and nothing
    /// (with a logged error) when the stored text cannot be deciphered.
    static std::optional<std::string> GetValue(std::string_view key);
    /// Deletes the hashed name when present.
    static void RemoveKey(std::string_view key);
    static bool HasKey(std::string_view key);

    /// The name hash of key K: SHA-1 over the salts, the device id and K.
    static Security::Digest::Sha1Bytes GetHash(std::string_view key);
    /// The same as 40 upper-case hexadecimal digits: the preference name.
    static std::string GetHashString(std::string_view key);

    /// The value cipher over a whole plain text, in base64.
    static std::string Encrypt(std::string_view input);
    /// The plain text of a base64 cipher text; nothing when it does not decipher.
    static std::optional<std::string> Decrypt(std::string_view base64);
    static std::vector<std::uint8_t> EncryptToByteArray(std::string_view input);
    static std::optional<std::string> DecryptByteArray(const std::vector<std::uint8_t>& bytes);

    /// The length of a text in UTF-16 code units, as the plain text counts a key.
    static std::size_t TextLength(std::string_view text);
};

}  // namespace Tamsel::Saving
