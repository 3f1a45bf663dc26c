// The save manager: plain and secure keys, overrides, the cloud hand-off,
// the thread-safe queue, the whole-store save on pause and quit, and the
// fallbacks when the signed file cannot be trusted.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <thread>
#include <vector>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/PlayerPrefs.h"
#include "framework/core/logging/ConsoleLoggerInitializer.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/saving/EncryptedPreferences.h"
#include "framework/core/saving/EncryptedSaveFile.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/saving/SaveManagerTelemetry.h"
#include "framework/core/saving/SavingInitializer.h"
#include "framework/core/saving/cloud/ICloudSaving.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/FileSystemTestSupport.h"

namespace {

namespace fs = std::filesystem;
using namespace Tamsel::Saving;
using Analytics::SaveManagerTelemetry;
using Analytics::TelemetryEvent;
using FileStorage::EncryptedSaveFile;
using FileStorage::SignedSaveFile;

/// Records what the save manager hands to the cloud.
class RecordingCloud final : public Cloud::ICloudSaving {
public:
    // The value is recorded with a type word in front, so a test can tell which Save overload was
    // called.
    struct Call {
        std::string key;
        std::string value;
        bool isEncrypted;
    };
    std::vector<Call> calls;

    Tamsel::Event<>& ReadComplete() override { return m_ReadComplete; }
    void Save(std::string_view key, int value, bool isEncrypted) override {
        calls.push_back({std::string(key), "int " + std::to_string(value), isEncrypted});
    }
    void Save(std::string_view key, float value, bool isEncrypted) override {
        // std::to_string writes six decimals, so 3.5 is recorded as 3.500000.
        calls.push_back({std::string(key), "float " + std::to_string(value), isEncrypted});
    }
    void Save(std::string_view key, std::string_view value, bool isEncrypted) override {
        calls.push_back({std::string(key), "string " + std::string(value), isEncrypted});
    }
    void ValidateUser(std::function<void(bool)> onComplete) override { onComplete(true); }

private:
    Tamsel::Event<> m_ReadComplete;
};

class SaveManagerTest : public EngineTesting::EngineTest {
protected:
    void TearDown() override {
        // Services are held globally, so a cloud registered by one test would otherwise still
        // receive the saves of the next.
        Tamsel::Core::CoreServices::Clear();
        EngineTest::TearDown();
    }

    // The first call creates the manager, which then reads its files. Tests that plant files have
    // to do so before calling this.
    static SaveManager& Manager() { return *SaveManager::Instance(); }
    fs::path FilePath() const { return dataDir() / "SaveManager" / "appSaveFile.ssf"; }
    fs::path BackupPath() const { return dataDir() / "SaveManager" / "appSaveFile.ssfbackup"; }
    std::string Disk(const fs::path& path) const { return Engine::FileUtil::ReadAll(path).value_or("<missing>"); }

    /// Ends this run (the store saved as on quit); the next Manager() starts the next one.
    static void Restart() {
        // The order matters: the store is saved while the manager exists, then the object is
        // destroyed, and only then are the preferences dropped from memory so that the next run
        // reads them from disk. Queued events are cleared so that the next run's can be compared
        // as a full list.
        Manager().Save();
        Engine::Object::DestroyImmediate(Manager().gameObject());
        Engine::PlayerPrefs::Reset();
        SaveManagerTelemetry::ClearQueuedEvents();
    }

    /// A file signed for this install, holding the entries.
    void WriteSignedFile(const fs::path& path, const Tamsel::Json::JsonObject& entries,
                         std::string device = Engine::Application::deviceUniqueIdentifier()) const {
        // The device identifier goes into the signature. Passing another one produces a
        // well-formed file that this install has to refuse.
        SignedSaveFile file(path, {std::move(device)});
        file.SetSignedData(entries);
        file.Save();
    }

    static std::vector<std::string> EventTypes() {
        std::vector<std::string> types;
        for (const TelemetryEvent& event : SaveManagerTelemetry::QueuedEvents()) {
            // Events are listed in queue order, and at() throws if one has no eventType, so such
            // an event fails the test.
            types.push_back(event.Parameters.at("eventType"));
        }
        return types;
    }
};

TEST_F(SaveManagerTest, PlainKeysLiveInThePreferenceStore) {
    SaveManager& manager = Manager();
    manager.Save("flag", true);
    manager.Save("count", 3);
    manager.Save("ratio", 0.25f);
    manager.Save("name", "caf\xC3\xA9");
    EXPECT_TRUE(manager.Load("flag", false));
    EXPECT_TRUE(manager.Load("absent", true));
    EXPECT_FALSE(manager.Load("absent", false));
    // A bool is stored as the integer 1, which is what other readers of the preference store will
    // see.
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("flag"), 1);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("count"), 3);
    EXPECT_EQ(manager.Load("ratio", 0.0f), 0.25f);
    EXPECT_EQ(manager.Load("name", ""), "caf\xC3\xA9");
    EXPECT_TRUE(manager.ContainsKey("count"));
    manager.Remove("count");
    EXPECT_FALSE(manager.ContainsKey("count"));
    EXPECT_TRUE(manager.IsFirstLaunch());
    EXPECT_FALSE(manager.IsCloudEnabled());
}

TEST_F(SaveManagerTest, OverridesWinOnReadsUnlessTheyDoNotConvert) {
    Engine::ScopedLogCapture log;
    SaveManager& manager = Manager();
    manager.Save("coins", 3);
    // Load consults the overrides before the store and LoadLocal skips them; the saved 3 is not
    // overwritten.
    manager.Overrides()["coins"] = 7;
    EXPECT_EQ(manager.Load("coins", 0), 7);
    EXPECT_EQ(manager.LoadLocal("coins", 0), 3);
    // The text cannot be converted to an int, so a warning is logged and the stored 3 is returned,
    // not the caller's default of 0.
    manager.Overrides()["coins"] = "abc";
    EXPECT_EQ(manager.Load("coins", 0), 3);
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "Override coins is invalid!"));
    // No flag was saved, so an override is enough to answer for a key that the store does not
    // hold.
    manager.Overrides()["flag"] = true;
    EXPECT_TRUE(manager.Load("flag", false));
}

TEST_F(SaveManagerTest, SecureKeysLiveInTheSignedFileAcrossLaunches) {
    Manager().AddEncryptedKey("gems");
    Manager().Save("gems", 12);
    Manager().Save("plain", 1);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("gems"));
    EXPECT_TRUE(Manager().ContainsEncryptedKey("gems"));
    Restart();

    EXPECT_TRUE(Manager().SecureSaveFile()->IsTrusted());
    // The declaration that a key is secure is not stored. Each launch has to repeat it before
    // reading; until then the value waits in the signed file and the default is returned.
    EXPECT_EQ(Manager().Load("gems", 0), 0) << "undeclared keys read the preference store";
    Manager().AddEncryptedKey("gems");
    EXPECT_EQ(Manager().Load("gems", 0), 12);
    EXPECT_EQ(Manager().Load("plain", 0), 1);
    EXPECT_TRUE(fs::exists(BackupPath()));
}

// Moving a value must keep its type. INT_MAX would not survive a detour through float, which
// rounds 2147483647 up to 2147483648, and 3.4028235e38 is the largest finite float.
TEST_F(SaveManagerTest, DeclaringAKeySecureMovesItsPlainValueWithItsType) {
    SaveManager& manager = Manager();
    manager.Save("a", 5);
    manager.Save("max", INT_MAX);
    manager.Save("f", 3.4028235e38f);
    manager.Save("s", "text");
    for (const char* key : {"a", "max", "f", "s"}) manager.AddEncryptedKey(key);
    for (const char* key : {"a", "max", "f", "s"}) {
        // The plain copy is removed in the move, so the value does not remain readable in the
        // preferences.
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey(key)) << key;
        EXPECT_TRUE(manager.ContainsEncryptedKey(key)) << key;
    }
    EXPECT_EQ(manager.Load("a", 0), 5);
    EXPECT_EQ(manager.Load("max", 0), INT_MAX);
    EXPECT_EQ(manager.Load("f", 0.0f), 3.4028235e38f);
    EXPECT_EQ(manager.Load("s", ""), "text");

    manager.AddEncryptedKey("declared");
    // For a key that is declared but has no value, ContainsKey already says true, while
    // ContainsEncryptedKey requires a stored entry.
    EXPECT_TRUE(manager.ContainsKey("declared"));
    EXPECT_FALSE(manager.ContainsEncryptedKey("declared"));
}

TEST_F(SaveManagerTest, RemovingASecureKeyUndeclaresIt) {
    SaveManager& manager = Manager();
    manager.AddEncryptedKey("k");
    manager.Save("k", 4);
    manager.Remove("k");
    EXPECT_FALSE(manager.ContainsEncryptedKey("k"));
    // With the declaration gone, the same key is an ordinary one again and its value lands in the
    // plain preferences.
    manager.Save("k", 9);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("k"), 9);
}

TEST_F(SaveManagerTest, EveryTypedSaveIsHandedToTheCloud) {
    auto cloud = std::make_shared<RecordingCloud>();
    Tamsel::Core::CoreServices::Set<Cloud::ICloudSaving>(cloud);
    SaveManager& manager = Manager();
    manager.AddEncryptedKey("secure");
    // The declaration decides where the value goes: it lands in the signed file and the cloud call
    // is marked as encrypted, although the third argument is false.
    manager.Save("secure", 3.5f, false);
    manager.Save("plain", 2, false);
    manager.Save("flag", false);
    manager.Save("text", "t");
    EXPECT_EQ(manager.SecureSaveFile()->Load<double>("secure", 0.0), 3.5);
    ASSERT_EQ(cloud->calls.size(), 4u);
    EXPECT_EQ(cloud->calls[0].value, "float 3.500000");
    EXPECT_TRUE(cloud->calls[0].isEncrypted);
    EXPECT_EQ(cloud->calls[1].value, "int 2");
    EXPECT_FALSE(cloud->calls[1].isEncrypted);
    // Bools reach the cloud through the int overload, so false arrives as 0.
    EXPECT_EQ(cloud->calls[2].value, "int 0");
    EXPECT_EQ(cloud->calls[3].value, "string t");
    (void)manager.Load("plain", 0);
    EXPECT_EQ(cloud->calls.size(), 4u) << "reads never reach the cloud";
}

TEST_F(SaveManagerTest, ResetDeletesPreferencesButKeepsSecureEntries) {
    SaveManager& manager = Manager();
    manager.AddEncryptedKey("secure");
    manager.Save("secure", 1);
    manager.Save("plain", 1);
    int loads = 0;
    manager.OnLoad().Add(Tamsel::Delegate<void()>(&loads, [&] { ++loads; }));
    manager.Reset();
    // Reset raises the load event once, so that listeners can refresh what they took from the
    // preferences.
    EXPECT_EQ(loads, 1);
    EXPECT_FALSE(manager.ContainsKey("plain"));
    // The secure entry outlives Reset and the key stays declared, since the value is still read
    // from the signed file.
    EXPECT_EQ(manager.Load("secure", 0), 1);
}

// Pairs are taken in the order they were queued, one in each frame. The vector and the empty
// std::any are of no supported type: they are dropped when their turn comes, yet still use it up.
TEST_F(SaveManagerTest, QueuedPairsAreSavedOnePerFrame) {
    SaveManager& manager = Manager();
    std::thread worker([&] {
        manager.SaveThreadSafe("a", 1);
        manager.SaveThreadSafe("list", std::vector<int>{1, 2});
        manager.SaveThreadSafe("b", std::string("two"));
        manager.SaveThreadSafe("c", std::any());
        manager.SaveThreadSafe("d", true);
        manager.SaveThreadSafe("e", 0.5f);
    });
    // Joining before the first frame makes sure all six pairs are queued, so the counts below are
    // exact.
    worker.join();
    Frame();
    EXPECT_EQ(manager.Load("a", 0), 1);
    // Only the first pair has been taken so far; the second frame goes to the unsupported vector,
    // and the third saves b, leaving 6 - 3 = 3 pairs.
    EXPECT_FALSE(manager.ContainsKey("b"));
    Frame();
    EXPECT_FALSE(manager.ContainsKey("list"));
    Frame();
    EXPECT_EQ(manager.Load("b", ""), "two");
    EXPECT_EQ(manager.QueuedSaveCount(), 3u);
    // A whole-store save takes everything still queued first.
    manager.Save();
    EXPECT_EQ(manager.QueuedSaveCount(), 0u);
    EXPECT_FALSE(manager.ContainsKey("c"));
    EXPECT_TRUE(manager.Load("d", false));
    EXPECT_EQ(manager.Load("e", 0.0f), 0.5f);
}

TEST_F(SaveManagerTest, PauseAndQuitWriteTheWholeStore) {
    Manager().AddEncryptedKey("secure");
    Manager().Save("secure", 1);
    Manager().SaveThreadSafe("queued", 2);
    Manager().Save("plain", 3);
    // Saving a value changes memory only; the signed file does not appear until the store is
    // written.
    EXPECT_FALSE(fs::exists(FilePath()));

    // Pausing writes the signed file, its backup and the preferences in one go, since a mobile
    // system may end a paused app without further notice.
    Engine::Application::SetPaused(true);
    EXPECT_TRUE(fs::exists(FilePath()));
    EXPECT_EQ(Disk(FilePath()), Disk(BackupPath()));
    EXPECT_TRUE(fs::exists(Engine::PlayerPrefs::FilePath()));

    // The change is made while paused, so it would show on disk if resuming wrote anything. It
    // reaches the file only with Quit.
    Manager().Save("secure", 5);
    const std::string written = Disk(FilePath());
    Engine::Application::SetPaused(false);
    EXPECT_EQ(Disk(FilePath()), written) << "a resume writes nothing";
    Engine::Application::Quit();
    EXPECT_NE(Disk(FilePath()), written);

    // Dropping the preferences from memory forces a read from disk. The queued pair is there
    // although no frame ran, because a whole-store save empties the queue first.
    Engine::PlayerPrefs::Reset();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("queued"), 2);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("plain"), 3);
}

TEST_F(SaveManagerTest, AnAskedSaveReachesDiskInTheFramesUpdateOnceAndNoFrameWritesUnasked) {
    Manager().AddEncryptedKey("secure");
    Manager().Save("secure", 1);
    Manager().Save("plain", 3);
    Frame();
    EXPECT_FALSE(fs::exists(FilePath())) << "values alone wait for a pause or an ask";
    EXPECT_FALSE(fs::exists(Engine::PlayerPrefs::FilePath()));

    // Two requests set the same pending state and are answered by one write in the next frame's
    // update, which then clears it.
    Manager().SaveSoon();
    Manager().SaveSoon();
    EXPECT_TRUE(Manager().IsSaveRequested());
    Frame();
    EXPECT_FALSE(Manager().IsSaveRequested());
    ASSERT_TRUE(fs::exists(FilePath()));
    ASSERT_TRUE(fs::exists(Engine::PlayerPrefs::FilePath()));
    EXPECT_NE(Disk(Engine::PlayerPrefs::FilePath()).find("plain"), std::string::npos);

    // Later frames without an ask write nothing.
    fs::remove(FilePath());
    fs::remove(Engine::PlayerPrefs::FilePath());
    Frames(5);
    EXPECT_FALSE(fs::exists(FilePath()));
    EXPECT_FALSE(fs::exists(Engine::PlayerPrefs::FilePath()));

    // What was on disk is what a process killed now would find.
    Manager().Save("plain", 4);
    Manager().SaveSoon();
    Frame();
    // Resetting discards the values in memory, so the 4 can only come from the file written by
    // SaveSoon.
    Engine::PlayerPrefs::Reset();
    EXPECT_EQ(Engine::PlayerPrefs::GetInt("plain", 0), 4);
}

TEST_F(SaveManagerTest, TamperedFileFallsBackToItsBackupAndIsKeptAside) {
    Manager().AddEncryptedKey("coins");
    Manager().Save("coins", 10);
    // Restart leaves the file and its backup on disk and no manager running, so the edit below
    // happens before the next load.
    Restart();
    // Edit the file by hand: the signature no longer matches.
    std::string text = Disk(FilePath());
    // The replaced text and its replacement are both ten characters long. If the entry were not
    // found, replace would throw, so a changed file layout fails here and does not leave the file
    // unedited.
    text.replace(text.find("\"coins\":10"), 10, "\"coins\":99");
    ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(FilePath(), text));

    Manager().AddEncryptedKey("coins");
    // The 10 comes from the backup. The edited 99 is not read, and the backup's content is put
    // back as the main file.
    EXPECT_EQ(Manager().Load("coins", 0), 10);
    EXPECT_TRUE(Manager().SecureSaveFile()->IsTrusted());
    EXPECT_EQ(Disk(dataDir() / "SaveManager" / "appSaveFile.ssf.corrupt1"), text) << "the tampered file is kept";
    EXPECT_EQ(Disk(FilePath()), Disk(BackupPath()));
    ASSERT_EQ(EventTypes(), std::vector<std::string>{"MismatchedHash"});
    const TelemetryEvent event = SaveManagerTelemetry::QueuedEvents().front();
    EXPECT_EQ(event.Name, "DEBUG");
    EXPECT_TRUE(event.IsWhitelistIgnored);
    EXPECT_EQ(event.Parameters.at("TYPE"), "SignedSaveFile");
    EXPECT_FALSE(event.Parameters.contains("signedData")) << "no saved values in telemetry";
    // Even the names of saved keys must stay out of the telemetry parameters, not just the values.
    for (const auto& [name, value] : event.Parameters) EXPECT_EQ(value.find("coins"), std::string::npos) << name;
}

TEST_F(SaveManagerTest, FileFromAnotherInstallWithoutBackupIsLeftUntouched) {
    WriteSignedFile(FilePath(), {{"coins", 50}}, "another-device");
    // The bytes are remembered before the manager first runs, so a change made during loading
    // would also be noticed below.
    const std::string foreign = Disk(FilePath());
    SaveManager& manager = Manager();
    // With a refused signature and no backup there is no signed file to work with. The pointer is
    // null here, so callers have to check it before use.
    EXPECT_EQ(manager.SecureSaveFile(), nullptr);
    manager.AddEncryptedKey("coins");
    EXPECT_EQ(manager.Load("coins", 0), 0);
    manager.Save("coins", 3);
    EXPECT_TRUE(EncryptedPreferences::HasKey("coins")) << "secure values go to the enciphered preferences";
    EXPECT_EQ(manager.Load("coins", 0), 3);
    // Drops the events of the initial load so that the list below belongs to this one save.
    SaveManagerTelemetry::ClearQueuedEvents();
    manager.Save();
    // The save checks the file again, finds it still foreign and reports a write failure instead
    // of overwriting it: the file may belong to another install and still be valid there.
    EXPECT_EQ(Disk(FilePath()), foreign);
    EXPECT_EQ(EventTypes(), (std::vector<std::string>{"MismatchedHash", "SaveFileWriteException"}));
}

TEST_F(SaveManagerTest, NeitherFileNorBackupVerifying) {
    WriteSignedFile(FilePath(), {{"a", 1}}, "another-device");
    WriteSignedFile(BackupPath(), {{"a", 2}}, "another-device");
    SaveManager& manager = Manager();
    EXPECT_EQ(manager.SecureSaveFile(), nullptr);
    // Each save checks both the file and its backup, hence two mismatches before the write
    // failure. The second round shows that repeated failures do not pile up more copies on disk.
    for (int save = 0; save < 2; ++save) {
        SaveManagerTelemetry::ClearQueuedEvents();
        manager.Save();
        EXPECT_EQ(EventTypes(),
                  (std::vector<std::string>{"MismatchedHash", "MismatchedHash", "SaveFileWriteException"}));
    }
    EXPECT_FALSE(fs::exists(dataDir() / "SaveManager" / "appSaveFile.ssf.corrupt2")) << "one copy kept aside";
    EXPECT_TRUE(fs::exists(dataDir() / "SaveManager" / "appSaveFile.ssf.corrupt1"));
}

TEST_F(SaveManagerTest, GarbledFileWithoutBackupIsMovedAsideBeforeANewOne) {
    // The JSON breaks off before its braces close, so it cannot be parsed at all. This is handled
    // differently from a file that parses but has a foreign signature, which stays in place.
    ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(FilePath(), "{\"Signed\": {\"Data\": {\"coins\": 4"));
    Engine::ScopedLogCapture log;
    SaveManager& manager = Manager();
    ASSERT_NE(manager.SecureSaveFile(), nullptr);
    // A new, empty signed file object is ready for use, but it counts as untrusted until a save
    // has written a signed file to disk.
    EXPECT_FALSE(manager.SecureSaveFile()->IsTrusted());
    EXPECT_EQ(Disk(dataDir() / "SaveManager" / "appSaveFile.ssf.corrupt1"), "{\"Signed\": {\"Data\": {\"coins\": 4");
    EXPECT_TRUE(log->Contains("unreadable"));
    EXPECT_EQ(EventTypes(), std::vector<std::string>{"SaveFileReadException"});
    manager.AddEncryptedKey("coins");
    manager.Save("coins", 1);
    manager.Save();
    EXPECT_TRUE(manager.SecureSaveFile()->IsTrusted());
}

TEST_F(SaveManagerTest, GarbledOrMissingFileWithBackupRestoresIt) {
    WriteSignedFile(BackupPath(), {{"coins", 8}});
    // The missing file has to come first: the garbled pass leaves a corrupt1 copy behind, which
    // would break the check that a merely missing file creates none.
    for (const bool garbled : {false, true}) {
        if (garbled) {
            ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(FilePath(), "garbage"));
        } else {
            fs::remove(FilePath());
        }
        SaveManager& manager = Manager();
        manager.AddEncryptedKey("coins");
        EXPECT_EQ(manager.Load("coins", 0), 8) << garbled;
        EXPECT_EQ(fs::exists(dataDir() / "SaveManager" / "appSaveFile.ssf.corrupt1"), garbled);
        // Destroying the manager makes the next pass load from disk again instead of reusing this
        // one.
        Engine::Object::DestroyImmediate(manager.gameObject());
    }
}

TEST_F(SaveManagerTest, LoadHooksRunOncePerLoadAndCannotReenter) {
    SaveManager& manager = Manager();
    std::vector<std::string> order;
    // The hook calls Load and Save on the manager that is running it. Both have to return without
    // effect, otherwise Load would call the hook again without end.
    manager.LoadImpl.Add(Tamsel::Delegate<void()>(&order, [&] {
        order.push_back("impl");
        manager.Load();
        manager.Save();
    }));
    manager.OnLoad().Add(Tamsel::Delegate<void()>(&order, [&] { order.push_back("onload"); }));
    // Both OnLoad delegates are registered with the same first argument, &order, and only one call
    // is expected for the pair.
    manager.OnLoad().Add(Tamsel::Delegate<void()>(&order, [&] { order.push_back("onload"); }));
    manager.Load();
    EXPECT_EQ(order, (std::vector<std::string>{"impl", "onload"}));
    EXPECT_FALSE(fs::exists(FilePath())) << "the save asked for inside a hook did nothing";
    EXPECT_TRUE(SaveManager::Loaded());
}

TEST_F(SaveManagerTest, InitializerLoadsTheManager) {
    auto initializer = Engine::DataAsset::CreateInstance<Initialization::SavingInitializer>();
    EXPECT_FALSE(initializer->IsInitialized());
    initializer->Initialize();
    EXPECT_TRUE(initializer->IsInitialized());
    // IsInstanceNull is asked instead of Instance(), which would create the manager itself and
    // hide a failure of the initializer.
    EXPECT_FALSE(SaveManager::IsInstanceNull());
}

TEST_F(SaveManagerTest, LegacyFileIsMovedIntoTheSignedFileOnce) {
    {
        // The earlier format writes its data and hash with each Save, so both files exist when
        // this scope ends.
        EncryptedSaveFile legacy("SaveManager", "appSaveFile");
        legacy.Save("coins", 30);
        legacy.Save("gems", 2);
    }
    // The key gems is in both files with different values, 5 here and 2 in the earlier one, while
    // coins exists only in the earlier file. Moving therefore fills gaps and does not replace
    // entries.
    WriteSignedFile(FilePath(), {{"gems", 5}});
    SaveManager& manager = Manager();
    manager.AddEncryptedKey("coins");
    manager.AddEncryptedKey("gems");
    EXPECT_EQ(manager.Load("coins", 0), 30);
    EXPECT_EQ(manager.Load("gems", 0), 5) << "the signed file's own entries are kept";
    // Both earlier files are removed once their entries are moved, so a later launch does not
    // merge the old values again.
    EXPECT_FALSE(fs::exists(dataDir() / "SaveManager" / "appSaveFile.tmesf"));
    EXPECT_FALSE(fs::exists(dataDir() / "SaveManager" / "appSaveFile.sfh"));
    EXPECT_EQ(EventTypes(), std::vector<std::string>{"ModuleUpdateSuccess"});
    EXPECT_TRUE(manager.SecureSaveFile()->IsTrusted());
}

TEST_F(SaveManagerTest, LegacyFileThatFailsItsCheckIsKeptAsideUnread) {
    {
        EncryptedSaveFile legacy("SaveManager", "appSaveFile");
        legacy.Save("coins", 30);
    }
    // The data changes but the hash beside it still belongs to 30, so the check fails and neither
    // 30 nor 3000 is taken over.
    ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(dataDir() / "SaveManager" / "appSaveFile.tmesf", R"({"coins":3000})"));
    SaveManager& manager = Manager();
    manager.AddEncryptedKey("coins");
    EXPECT_EQ(manager.Load("coins", 0), 0);
    EXPECT_FALSE(fs::exists(dataDir() / "SaveManager" / "appSaveFile.tmesf"));
    EXPECT_TRUE(fs::exists(dataDir() / "SaveManager" / "appSaveFile.tmesf.corrupt1"));
    EXPECT_EQ(EventTypes(), std::vector<std::string>{"MismatchedLegacyHash"});
}

TEST_F(SaveManagerTest, SecureValuesWithoutAFileKeepTheirTexts) {
    // A foreign file without a backup leaves no signed file, so each secure value below passes
    // through the enciphered preferences as text.
    WriteSignedFile(FilePath(), {}, "another-device");
    SaveManager& manager = Manager();
    ASSERT_EQ(manager.SecureSaveFile(), nullptr);
    for (const char* key : {"f", "i", "s"}) manager.AddEncryptedKey(key);
    // 0.1f has no exact decimal form, so the stored text needs enough digits to give back the very
    // same float.
    manager.Save("f", 0.1f);
    manager.Save("i", -42);
    manager.Save("s", "h\xC3\xA9llo");
    EXPECT_EQ(manager.Load("f", 0.0f), 0.1f);
    EXPECT_EQ(manager.Load("i", 0), -42);
    EXPECT_EQ(manager.Load("s", ""), "h\xC3\xA9llo");
    manager.Remove("s");
    EXPECT_FALSE(EncryptedPreferences::HasKey("s"));
}

TEST_F(SaveManagerTest, WhatHappensToTheSaveFileReachesTheEngineLogInReleaseBuilds) {
    // Each case plants its files, then names the log type and part of the message expected when
    // the manager loads.
    struct Case {
        const char* name;
        std::function<void()> plant;
        Engine::LogType type;
        const char* text;
    };
    const Case cases[] = {
        {"refused without a backup", [this] { WriteSignedFile(FilePath(), {}, "another-device"); },
         Engine::LogType::Warning, "appSaveFile.ssf failed its check"},
        {"garbled without a backup", [this] { ASSERT_TRUE(Engine::FileUtil::WriteAllAtomic(FilePath(), "garbage")); },
         Engine::LogType::Error, "was kept as appSaveFile.ssf.corrupt1"},
        {"refused with a backup",
         [this] {
             WriteSignedFile(BackupPath(), {{"coins", 2}});
             WriteSignedFile(FilePath(), {}, "another-device");
         },
         Engine::LogType::Warning, "kept as appSaveFile.ssf.corrupt1 and the backup restored"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting from an empty folder keeps the kept-aside copy at number 1 in each case, as the
        // expected messages name corrupt1.
        fs::remove_all(dataDir() / "SaveManager");
        c.plant();
        // The build type is set before the logger is installed, so the messages are checked under
        // release settings.
        Engine::Application::setIsDevelopmentBuild(false);
        Tamsel::Debugging::ConsoleLoggerInitializer::Install();
        // The capture has to be open before Manager() is called, because the reports are written
        // while the manager is being created.
        Engine::ScopedLogCapture log;
        (void)Manager();
        EXPECT_TRUE(log->Contains(c.type, c.text));
        EXPECT_TRUE(log->Contains(c.type, FilePath().string())) << "the report names the file";
        Engine::Object::DestroyImmediate(Manager().gameObject());
    }

    // A file that cannot be written: its folder turned read-only.
    Manager().AddEncryptedKey("coins");
    Manager().Save("coins", 1);
    Manager().Save();
    Engine::ScopedLogCapture log;
    // Without write permission on the folder no file can be created or renamed in it, so the save
    // fails although the signed file itself is fine.
    fs::permissions(FilePath().parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
    {
        EngineTesting::ScopedPermissionChecks checks;
        Manager().Save("coins", 2);
        Manager().Save();
    }
    // Write access is given back so that the temporary folder can be cleaned up after the test.
    fs::permissions(FilePath().parent_path(), fs::perms::owner_all);
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "appSaveFile.ssf could not be written"));
}

}  // namespace
