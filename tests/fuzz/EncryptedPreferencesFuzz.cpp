// The enciphered preferences. Any stored text, deciphered, gives a value or
// nothing (never a crash or a read past the cipher's end); and a key and an
// ASCII value taken from the input come back unchanged after a round trip.
#include <algorithm>

#include "engine/PlayerPrefs.h"
#include "framework/core/saving/EncryptedPreferences.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

using Tamsel::Saving::EncryptedPreferences;

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzTesting::Environment();
    const std::string_view input = FuzzTesting::Text(data, size);

    // A stored text planted under a key's name.
    (void)EncryptedPreferences::Decrypt(input);
    (void)EncryptedPreferences::DecryptByteArray(std::vector<std::uint8_t>(data, data + size));
    Engine::PlayerPrefs::SetString(EncryptedPreferences::GetHashString("planted"), input);
    (void)EncryptedPreferences::GetValue("planted");

    // A round trip: the key before the first NUL, the value after it.
    const std::size_t split = input.find('\0');
    const std::string_view key = input.substr(0, split);
    const std::string_view value = split == std::string_view::npos ? std::string_view() : input.substr(split + 1);
    EncryptedPreferences::SetValue(key, value);
    const std::optional<std::string> back = EncryptedPreferences::GetValue(key);
    FUZZ_CHECK(back.has_value());
    if (IsAscii(value)) FUZZ_CHECK(*back == value);
    EncryptedPreferences::RemoveKey(key);
    FUZZ_CHECK(!EncryptedPreferences::HasKey(key));
    Engine::PlayerPrefs::DeleteAll();
    return 0;
}
