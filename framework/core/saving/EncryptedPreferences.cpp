#include "framework/core/saving/EncryptedPreferences.h"

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SavingSettings.h"
#include "framework/core/security/Base64.h"
#include "framework/core/security/Rc2Cipher.h"

namespace Tamsel::Saving {

namespace {

constexpr std::string_view kEncryptedPreferencesLogTag = "EncryptedPreferences";
constexpr std::size_t KEY_CHARACTERS = 10;

struct CipherKey {
    std::string key;
    std::string iv;
};

CipherKey DeriveKey() {
    const std::string& id = Engine::Application::deviceUniqueIdentifier();
    // The device identifier is ASCII; its first and last 10 characters are
    // its first and last 10 bytes.
    const std::size_t count = std::min(KEY_CHARACTERS, id.size());
    return {id.substr(0, count), id.substr(id.size() - count)};
}

}  // namespace

std::size_t EncryptedPreferences::TextLength(std::string_view text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) == 0x80) continue;  // a continuation byte
        units += byte >= 0xF0 ? 2 : 1;        // beyond the basic plane: a surrogate pair
    }
    return units;
}

Security::Digest::Sha1Bytes EncryptedPreferences::GetHash(std::string_view key) {
    const SavingSettings settings = SavingSettings::Current();
    std::string input = settings.PreferenceNamePrefixSalt;
    input += Engine::Application::deviceUniqueIdentifier();
    input += key;
    input += settings.PreferenceNameSuffixSalt;
    return Security::Digest::Sha1(input);
}

std::string EncryptedPreferences::GetHashString(std::string_view key) {
    return Security::Digest::ToHexUpper(GetHash(key));
}

std::vector<std::uint8_t> EncryptedPreferences::EncryptToByteArray(std::string_view input) {
    const CipherKey cipherKey = DeriveKey();
    return Security::Rc2Cipher::Encrypt(input, cipherKey.key, static_cast<int>(cipherKey.key.size() * 8), cipherKey.iv);
}

std::optional<std::string> EncryptedPreferences::DecryptByteArray(const std::vector<std::uint8_t>& bytes) {
    const CipherKey cipherKey = DeriveKey();
    return Security::Rc2Cipher::Decrypt(bytes, cipherKey.key, static_cast<int>(cipherKey.key.size() * 8), cipherKey.iv);
}

std::string EncryptedPreferences::Encrypt(std::string_view input) {
    const std::vector<std::uint8_t> bytes = EncryptToByteArray(input);
    return Security::Base64::Encode(bytes.data(), bytes.size());
}

std::optional<std::string> EncryptedPreferences::Decrypt(std::string_view base64) {
    const std::optional<std::vector<std::uint8_t>> bytes = Security::Base64::Decode(base64);
    if (!bytes) return std::nullopt;
    return DecryptByteArray(*bytes);
}

void EncryptedPreferences::SetValue(std::string_view key, std::string_view value) {
    std::string plain = std::to_string(TextLength(key));
    plain += value;
    plain += Engine::Application::deviceUniqueIdentifier();
    Engine::PlayerPrefs::SetString(GetHashString(key), Encrypt(plain));
}

std::optional<std::string> EncryptedPreferences::GetValue(std::string_view key) {
    const std::string name = GetHashString(key);
    if (!Engine::PlayerPrefs::HasKey(name)) return std::nullopt;
    const std::optional<std::string> plain = Decrypt(Engine::PlayerPrefs::GetString(name));
    const std::string lengthText = std::to_string(TextLength(key));
    const std::string& id = Engine::Application::deviceUniqueIdentifier();
    if (!plain || plain->size() < lengthText.size() + id.size() || !plain->starts_with(lengthText) ||
        !plain->ends_with(id)) {
        Debugging::Detamsel::LogErrorFormat(kEncryptedPreferencesLogTag,
                                            "The stored value of {0} cannot be deciphered; it is ignored.", key);
        return std::nullopt;
    }
    return plain->substr(lengthText.size(), plain->size() - lengthText.size() - id.size());
}

void EncryptedPreferences::RemoveKey(std::string_view key) {
    const std::string name = GetHashString(key);
    if (Engine::PlayerPrefs::HasKey(name)) Engine::PlayerPrefs::DeleteKey(name);
}

bool EncryptedPreferences::HasKey(std::string_view key) { return Engine::PlayerPrefs::HasKey(GetHashString(key)); }

}  // namespace Tamsel::Saving
