// The private user id, the user-data provider's backup key lists, and the
// moves of ids kept by earlier versions.
#include <gtest/gtest.h>

#include <chrono>
#include <regex>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/PlayerPrefs.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/userdata/AndroidBackupBridge.h"
#include "framework/core/userdata/AndroidUserDataProvider.h"
#include "framework/core/userdata/LegacyDataConverter.h"
#include "framework/core/userdata/LegacyDataUnitTest.h"
#include "framework/core/userdata/TamselUserData.h"
#include "framework/core/userdata/UserDataManager.h"
#include "tests/support/EngineTestFixture.h"

namespace {

using namespace Tamsel::UserData;
using Provider::Android::AndroidUserDataProvider;
using Tamsel::Saving::SaveManager;

/// An Android side with shared preferences in memory, counting backup notices.
class FakeBridge final : public IAndroidBackupBridge {
public:
    // The std::less<> comparator lets find take a string_view without building a std::string for
    // it.
    std::map<std::string, std::string, std::less<>> shared;
    int backupNotices = 0;
    // Makes the notice and the load throw; removing a key does not look at it.
    bool failing = false;

    void BackupDataChanged() override {
        if (failing) throw std::runtime_error("no backup service");
        ++backupNotices;
    }
    std::optional<std::string> LoadTamselTelemetrySharedPreferencesValue(std::string_view key) override {
        if (failing) throw std::runtime_error("no shared preferences");
        const auto found = shared.find(key);
        // A missing key gives an empty optional, which a caller can tell apart from a stored empty
        // text.
        return found == shared.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    void RemoveTamselTelemetrySharedPreferencesKey(std::string_view key) override {
        if (const auto found = shared.find(key); found != shared.end()) shared.erase(found);
    }
};

class UserDataTest : public EngineTesting::EngineTest {
protected:
    // The bridge goes in after the engine's own set-up. The fixture keeps a shared pointer to it,
    // so tests can fill it and read its counters while the code under test uses it.
    void SetUp() override {
        EngineTest::SetUp();
        AndroidBackupBridge::Set(m_Bridge);
    }
    // Asks for the instance on each call instead of keeping a reference, because Restart destroys
    // the object it belongs to.
    static SaveManager& Manager() { return *SaveManager::Instance(); }
    /// Ends this run; the next Instance() starts the next one.
    static void Restart() {
        // Saving has to come first, while the manager still exists; the tests expect the next run
        // to load what this one wrote.
        Manager().Save();
        Engine::Object::DestroyImmediate(Manager().gameObject());
        Engine::PlayerPrefs::Reset();
        TamselUserData::Instance().Clear();
    }
    FakeBridge& Bridge() { return *m_Bridge; }

private:
    std::shared_ptr<FakeBridge> m_Bridge = std::make_shared<FakeBridge>();
};

TEST_F(UserDataTest, FirstLaunchMakesAnIdAndTheNextLaunchLoadsIt) {
    Engine::ScopedLogCapture log;
    const std::string id = TamselUserData::Instance().PrivateId();
    // The form of a random (version 4) UUID in lower case: the third group starts with the version
    // digit 4, the fourth with one of 8, 9, a or b for the variant.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    EXPECT_TRUE(TamselUserData::Instance().NewPrivateId());
    EXPECT_EQ(Engine::PlayerPrefs::GetString("TAMSEL_UNIQUE_USER_ID"), id);
    EXPECT_EQ(Engine::PlayerPrefs::GetString("PersistentDataAndroidBackupKeys"), "TAMSEL_UNIQUE_USER_ID");
    const long long editTime = std::stoll(Engine::PlayerPrefs::GetString("PersistentDataAndroidBackupLastEditTime"));
    const long long now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    // The edit time is text holding whole seconds since the epoch, and the clock moves on between
    // writing and reading, so a few seconds of difference are allowed.
    EXPECT_LE(std::abs(now - editTime), 5);
    EXPECT_EQ(Bridge().backupNotices, 1);
    EXPECT_TRUE(log->Contains("Created new Private ID: #"));
    // The log may announce an id but must never contain it in full, in any entry.
    for (const auto& entry : log->Entries()) EXPECT_EQ(entry.message.find(id), std::string::npos) << entry.message;

    Restart();
    EXPECT_EQ(TamselUserData::Instance().PrivateId(), id);
    EXPECT_FALSE(TamselUserData::Instance().NewPrivateId());
    EXPECT_EQ(Bridge().backupNotices, 1) << "nothing was written";
    EXPECT_TRUE(log->Contains("Loaded Private ID: #"));
}

TEST_F(UserDataTest, RemovingTheIdRecordsItForTheBackup) {
    TamselUserData& data = TamselUserData::Instance();
    const std::string id = data.PrivateId();
    data.RemovePrivateId();
    // Removal deletes the saved key only. The running game goes on with the id it has, and the
    // next launch makes a new one.
    EXPECT_EQ(data.PrivateId(), id);
    EXPECT_FALSE(Manager().ContainsKey("TAMSEL_UNIQUE_USER_ID"));
    EXPECT_EQ(Engine::PlayerPrefs::GetString("PersistentDataAndroidBackupKeys"), "");
    EXPECT_EQ(Engine::PlayerPrefs::GetString("PersistentDataAndroidBackupRemovedKeys"), "TAMSEL_UNIQUE_USER_ID");
    Restart();
    EXPECT_NE(TamselUserData::Instance().PrivateId(), id);
    // Saving the new id takes its key off the removed list again, so a key is not listed as both
    // kept and removed.
    EXPECT_EQ(Engine::PlayerPrefs::GetString("PersistentDataAndroidBackupRemovedKeys"), "");
}

TEST_F(UserDataTest, BackupKeyListsCompareWholeKeys) {
    struct Case {
        const char* list;
        const char* key;
        bool add;
        const char* expected;
    };
    // Entries match as whole keys: "Key" is not found inside "MyKey2" and gets appended, and
    // removing "A" leaves "AB,B" alone. Adding a listed key does not double it, and removing takes
    // out one entry only, so "A,B,A" becomes "B,A".
    const Case cases[] = {
        {"MyKey2", "Key", true, "MyKey2,Key"},
        {"Key,Other", "Key", true, "Key,Other"},
        {"", "Key", true, "Key"},
        {"A,B,A", "A", false, "B,A"},
        {"AB,B", "A", false, "AB,B"},
        {"A", "A", false, ""},
    };
    for (const Case& c : cases) {
        Manager().Save("List", c.list);
        // A known old stamp, so that any new edit time shows as a difference below.
        Manager().Save("PersistentDataAndroidBackupLastEditTime", "0");
        if (c.add) {
            AndroidUserDataProvider::AddGoogleBackupKey(c.key, "List");
        } else {
            AndroidUserDataProvider::RemoveGoogleBackupKey(c.key, "List");
        }
        EXPECT_EQ(Manager().Load("List", ""), c.expected) << c.list << " " << c.key;
        // An add renews the edit time even when the key was already listed, as with "Key,Other". A
        // removal renews it only when the list really changes, so "AB,B" keeps the "0".
        const bool changed = c.add || std::string(c.list) != c.expected;
        EXPECT_EQ(Manager().Load("PersistentDataAndroidBackupLastEditTime", "") != "0", changed) << c.list;
    }
}

TEST_F(UserDataTest, SavingTheSameStringTwiceNotifiesTheBackupOnce) {
    UserDataManager::SaveString("Profile", "one");
    // An unchanged value must not cost a second backup notice; the count below stays at 1.
    UserDataManager::SaveString("Profile", "one");
    EXPECT_EQ(Bridge().backupNotices, 1);
    EXPECT_EQ(UserDataManager::LoadString("Profile"), "one");
    EXPECT_EQ(UserDataManager::LoadString("Absent"), "");
    // Removing an empty key is accepted quietly and gives no notice either.
    UserDataManager::Remove("");
    EXPECT_EQ(Bridge().backupNotices, 1);
}

TEST_F(UserDataTest, IdOfTheNetworkRecordIsMovedAndTheRecordKeptWithoutIt) {
    Manager().Save("TamselNetwork", R"({"TamselID": "abc", "Other": 1})");
    EXPECT_EQ(TamselUserData::Instance().PrivateId(), "abc");
    EXPECT_FALSE(TamselUserData::Instance().NewPrivateId());
    // The record is parsed and written anew without the id, which is why the space after the colon
    // is gone.
    EXPECT_EQ(Manager().Load("TamselNetwork", ""), R"({"Other":1})");
}

TEST_F(UserDataTest, NetworkRecordsWithoutAnIdAreLeftAlone) {
    // One record for each way to have no id: text that does not parse, an object without the
    // field, a null id, and an array where an object is expected.
    for (const char* record : {"not json", R"({"Other": 1})", R"({"TamselID": null})", "[1]"}) {
        Manager().Save("TamselNetwork", record);
        EXPECT_EQ(DataConverters::LegacyDataConverter::ConvertTamselNetworkHashtable(), "") << record;
        // Compared character by character: a record without an id is not even rewritten, or the
        // space in {"Other": 1} would be lost.
        EXPECT_EQ(Manager().Load("TamselNetwork", ""), record);
    }
}

// Three places offer a different id: the saved value, the network record and the shared
// preferences. The last conversion to run overwrites the others, so the result shows the order.
TEST_F(UserDataTest, OnAndroidTheSharedPreferenceConversionRunsLast) {
    Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
    // Marks the key as encrypted before the value is saved under it. After the conversions the
    // mark must be gone.
    Manager().AddEncryptedKey("TAMSEL_UNIQUE_USER_ID");
    Manager().Save("TAMSEL_UNIQUE_USER_ID", "from-file");
    Bridge().shared["TAMSEL_UNIQUE_USER_ID"] = "from-shared";
    Bridge().shared["TamselNetwork"] = R"({"TamselID": "from-network"})";

    EXPECT_EQ(TamselUserData::Instance().PrivateId(), "from-shared");
    EXPECT_FALSE(Manager().ContainsEncryptedKey("TAMSEL_UNIQUE_USER_ID"));
    EXPECT_TRUE(Bridge().shared.empty()) << "moved ids leave the shared preferences";
    // The network record held nothing but the id, so an empty object is what remains of it.
    EXPECT_EQ(Manager().Load("TamselNetwork", ""), "{}");
}

TEST_F(UserDataTest, FailingAndroidSideIsLoggedNotRaised) {
    Engine::Application::setPlatform(Engine::RuntimePlatform::Android);
    // Both the load and the backup notice now throw. The user still has to get an id, with the
    // failure visible only in the log.
    Bridge().failing = true;
    Engine::ScopedLogCapture log;
    EXPECT_NO_THROW(TamselUserData::Instance());
    EXPECT_FALSE(TamselUserData::Instance().PrivateId().empty());
    EXPECT_TRUE(log->Contains("The Android backup bridge failed in BackupDataChanged"));
}

TEST_F(UserDataTest, SelfChecksOfTheConversions) {
    EXPECT_TRUE(DataConverters::LegacyDataUnitTest::EncryptedConversionTest());
    EXPECT_TRUE(DataConverters::LegacyDataUnitTest::TamselNetworkSaveManagerConversionTest());
    EXPECT_FALSE(DataConverters::LegacyDataUnitTest::TamselNetworkSharedPreferencesConversionTest());
    EXPECT_FALSE(DataConverters::LegacyDataUnitTest::SharedPreferencesConversionTest());
    // An unknown name gives a result that tests as false; it does not raise.
    EXPECT_FALSE(DataConverters::LegacyDataConverter::FindConversion("Missing"));
}

}  // namespace
