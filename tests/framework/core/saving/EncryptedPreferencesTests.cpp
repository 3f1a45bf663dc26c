// Enciphered preferences: hashed names, the value cipher and what happens
// to values that cannot be deciphered.
#include <gtest/gtest.h>

#include <regex>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "framework/core/saving/EncryptedPreferences.h"
#include "framework/core/saving/SavingSettings.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using Tamsel::Saving::EncryptedPreferences;
using Tamsel::Saving::SavingSettings;

class EncryptedPreferencesTest : public EngineTesting::EngineTest {};

TEST_F(EncryptedPreferencesTest, StoresTheValueEncipheredUnderAHashedName) {
    EncryptedPreferences::SetValue("abc", "12");
    const std::string name = EncryptedPreferences::GetHashString("abc");
    // The stored name is forty upper-case hexadecimal digits, so the plain key does not appear in
    // the preference store.
    EXPECT_TRUE(std::regex_match(name, std::regex("[0-9A-F]{40}"))) << name;
    EXPECT_TRUE(Engine::PlayerPrefs::HasKey(name));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("abc"));
    const std::string stored = Engine::PlayerPrefs::GetString(name);
    // The deciphered text holds more than the value: a leading 3 before the 12, and the device
    // identifier behind it. GetValue removes both and returns 12.
    EXPECT_EQ(EncryptedPreferences::Decrypt(stored), "312" + Engine::Application::deviceUniqueIdentifier());
    EXPECT_EQ(EncryptedPreferences::GetValue("abc"), "12");
    EXPECT_FALSE(EncryptedPreferences::GetValue("abd"));

    EncryptedPreferences::RemoveKey("abc");
    EXPECT_FALSE(EncryptedPreferences::HasKey("abc"));
    EXPECT_FALSE(EncryptedPreferences::GetValue("abc"));
}

TEST_F(EncryptedPreferencesTest, KeepsTextsAsUtf8) {
    // Covers two-byte and four-byte characters, separators and an empty text. The empty one must
    // come back as a present, empty value, since an absent key gives an empty optional instead.
    for (const std::string value : {"h\xC3\xA9llo", "", "\xF0\x9F\x9A\x97 12345678901234567890", "a;b=c"}) {
        EncryptedPreferences::SetValue("k\xC3\xA9y", value);
        EXPECT_EQ(EncryptedPreferences::GetValue("k\xC3\xA9y"), value);
    }
}

TEST_F(EncryptedPreferencesTest, NamesDependOnTheDeviceAndTheSalts) {
    const std::string here = EncryptedPreferences::GetHashString("abc");
    EncryptedPreferences::SetValue("abc", "12");

    SavingSettings settings;
    settings.PreferenceNamePrefixSalt = "another salt";
    SavingSettings::SetCurrent(settings);
    EXPECT_NE(EncryptedPreferences::GetHashString("abc"), here);
    // The default salts are restored so that the next difference can only be due to the device.
    SavingSettings::SetCurrent(SavingSettings{});

    EngineTesting::TempDir otherDevice;
    // Moving the persistent data path changes the device's identity, and with it the hashed name
    // of the same key.
    Engine::Application::setPersistentDataPath(otherDevice.path());
    EXPECT_NE(EncryptedPreferences::GetHashString("abc"), here);
}

TEST_F(EncryptedPreferencesTest, UnreadableStoredTextsReadAsAbsent) {
    Engine::ScopedLogCapture log;
    const std::string name = EncryptedPreferences::GetHashString("abc");
    // Not base64; base64 of the wrong length; a value enciphered for another key.
    EncryptedPreferences::SetValue("other", "12");
    const std::string foreign = Engine::PlayerPrefs::GetString(EncryptedPreferences::GetHashString("other"));
    // The texts go straight into the preference store under the hashed name, bypassing the cipher.
    // AAAA is well-formed base64 but decodes to only three bytes, and the third text is a genuine
    // value that was stored under a different key.
    for (const std::string text : {"not base64!", "AAAA", foreign.c_str()}) {
        Engine::PlayerPrefs::SetString(name, text);
        EXPECT_FALSE(EncryptedPreferences::GetValue("abc")) << text;
    }
    EXPECT_TRUE(log->Contains("cannot be deciphered"));
}

}  // namespace
