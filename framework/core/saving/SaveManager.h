// The app-wide typed key-value store. Every small saved value goes through
// it: flags, counters, timestamps, settings and whole records as JSON texts.
//
// A key is plain or secure. A plain key lives under its own name in the
// engine's preference store. A secure key (declared with AddEncryptedKey)
// is an entry of the signed save file, or, while no signed file could be
// loaded, an enciphered preference. Values in Overrides win on reads. Every
// typed save is also handed to the cloud-saving service when one is
// registered.
//
// The store is loaded when the instance wakes and written whole when the
// app is paused or quits: the signed file (then copied to its backup) and
// the preference store. What must survive a crash asks for the same whole
// save with SaveSoon when it changes; the frame's update makes it once,
// however many values asked. A file that cannot be used is never overwritten: a
// backup is restored over it only after the file is moved aside, and a
// garbled file with no backup is moved aside before a new one is started.
// Values from other threads go through a locked queue, drained one pair per
// frame and entirely before every whole-store save.
#pragma once

#include <any>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Event.h"
#include "framework/core/json/JsonValue.h"
#include "framework/core/patterns/singleton/SingletonComponent.h"
#include "framework/core/saving/CloudStorage.h"
#include "framework/core/saving/EncryptedSaveFile.h"
#include "framework/core/saving/SignedSaveFile.h"

namespace Tamsel::Saving {

class SaveManager : public Patterns::Singleton::SingletonComponent<SaveManager> {
public:
    static constexpr std::string_view SaveFileDirectoryName = "SaveManager";
    static constexpr std::string_view EncryptedSaveFileName = "appSaveFile";
    static constexpr std::string_view SignedSaveFileExtension = ".ssf";
    static constexpr std::string_view SignedSaveFileBackupExtension = ".ssfbackup";
    static constexpr std::string_view SignedSaveFileDebugTag = "SignedSaveFile";
    static constexpr std::string_view LegacySaveFileDebugTag = "EncryptedSaveFile";
    /// The tag of the manager's own messages.
    static constexpr std::string_view LogTag = "SaveManager";

    /// Hooks run by Load() after the file is loaded and before OnLoad.
    Tamsel::Event<> LoadImpl;
    /// Hooks run by Save() before the file is written.
    Tamsel::Event<> SaveImpl;
    /// Raised at the end of every Load().
    Tamsel::Event<>& OnLoad() { return _onLoad; }

    /// False until the first Load() has completed.
    static bool Loaded();
    /// Read by the save file of the earlier format.
    static bool UseUniqueIdentifierInEncryption() { return true; }

    // Typed saves. The disk is written only by Save().
    void Save(std::string_view key, int value, bool allowICloud = true);
    void Save(std::string_view key, float value, bool allowICloud = true);
    void Save(std::string_view key, std::string_view value, bool allowICloud = true);
    void Save(std::string_view key, const char* value, bool allowICloud = true) {
        Save(key, std::string_view(value), allowICloud);
    }
    void Save(std::string_view key, const std::string& value, bool allowICloud = true) {
        Save(key, std::string_view(value), allowICloud);
    }
    /// Kept as the int 1 or 0.
    void Save(std::string_view key, bool value);

    // Typed reads: an override first, then the store, then the default.
    int Load(std::string_view key, int defaultValue);
    float Load(std::string_view key, float defaultValue);
    std::string Load(std::string_view key, std::string_view defaultValue);
    std::string Load(std::string_view key, const char* defaultValue) {
        return Load(key, std::string_view(defaultValue));
    }
    std::string Load(std::string_view key, const std::string& defaultValue) {
        return Load(key, std::string_view(defaultValue));
    }
    /// True when the stored int is greater than 0.
    bool Load(std::string_view key, bool defaultValue);

    // The typed reads without overrides.
    int LoadLocal(std::string_view key, int defaultValue);
    float LoadLocal(std::string_view key, float defaultValue);
    std::string LoadLocal(std::string_view key, std::string_view defaultValue);

    /// True when the key is declared secure or the preference store has it.
    bool ContainsKey(std::string_view key) const;
    /// True when a file is loaded and holds the key.
    bool ContainsEncryptedKey(std::string_view key) const;
    /// Deletes the key; a secure key is also undeclared.
    void Remove(std::string_view key);
    /// Declares the key secure; a plain value is moved into the loaded file.
    void AddEncryptedKey(std::string_view key);
    /// With `useEncryption` the same as AddEncryptedKey; otherwise nothing.
    void AddCloudKey(std::string_view key, bool useEncryption);
    /// Reads each pending cloud key that exists locally and clears the flag.
    void PushCloudValues();

    /// Callable from any thread: queues the pair for the main thread. An
    /// int, float, bool or text value is saved; any other value is dropped.
    void SaveThreadSafe(std::string key, std::any value);
    /// The number of queued pairs.
    std::size_t QueuedSaveCount() const;

    /// The whole-store save: drains the queue, runs SaveImpl, writes the
    /// signed file (then its backup) and the preference store.
    void Save();
    /// Asks for the whole-store save in this frame's update (or the next
    /// frame's): one write for any number of asks, none on frames without.
    void SaveSoon() { _saveRequested = true; }
    bool IsSaveRequested() const { return _saveRequested; }
    /// The whole-store load: loads the file when none is held, runs
    /// LoadImpl, raises OnLoad.
    void Load();
    /// Deletes every preference, then Load(); the signed file keeps its entries.
    void Reset();
    /// Deletes every preference.
    void ClearPreferences();
    void SyncCloudService() {}
    void DebugClearCloudStorage() {}

    /// The bool "FirstLaunch", true when absent.
    bool IsFirstLaunch();
    /// Always false.
    bool IsCloudEnabled() const;
    /// Values that win over stored ones on reads.
    std::map<std::string, Json::JsonValue, std::less<>>& Overrides() { return _overrides; }

    /// The signed file in use; null while none could be loaded.
    const std::shared_ptr<FileStorage::SignedSaveFile>& SecureSaveFile() const { return _secureSaveFile; }
    /// Where the signed file lives.
    static std::filesystem::path GetSignedSaveFilePath();

    /// The save file of the earlier format, when one is on disk.
    static std::shared_ptr<FileStorage::EncryptedSaveFile> LoadEncryptedSaveFile();
    /// Moves the entries of the earlier file into the signed file (entries
    /// the signed file already has are kept), writes it and reads it back;
    /// on success the earlier files are deleted. True on success.
    bool AttemptFileFormatUpgrade(const std::shared_ptr<FileStorage::EncryptedSaveFile>& source,
                                  const std::shared_ptr<FileStorage::SignedSaveFile>& destination);

    void Clear() override;
    void Initialize() override;
    /// Saves one queued pair each frame, and the whole store when asked.
    void Update() override;
    /// Pausing (not resuming) and quitting save the whole store.
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    template <typename T>
    void SaveTyped(std::string_view key, const T& value, bool allowICloud);
    template <typename T>
    T LoadTyped(std::string_view key, T defaultValue, bool useOverrides);
    template <typename T>
    bool TryLoadOverride(std::string_view key, T& value) const;

    std::shared_ptr<FileStorage::SignedSaveFile> LoadFile();
    void EnsureFile();
    void SaveFile(const std::shared_ptr<FileStorage::SignedSaveFile>& file);
    void SaveBackup(const FileStorage::SignedSaveFile& file);
    bool RestoreBackup(const std::filesystem::path& path);
    /// Removes what a killed save left beside the file at `path`: the
    /// temporaries of the file, its backup, the earlier format's pair and the
    /// signing key, and nothing else.
    static void RemoveStaleTemporaries(const std::filesystem::path& path);
    std::shared_ptr<FileStorage::SignedSaveFile> LoadSignedSaveFile(const std::filesystem::path& path);
    void MigrateLegacySaveFile();
    /// Saves one queued pair; false when the queue was empty.
    bool WaitForSaves();

    Tamsel::Event<> _onLoad;
    std::set<std::string, std::less<>> _cloudKeys;  // keys whose saves mark cloud values pending
    CloudStorage _cloudStorage;
    std::set<std::string, std::less<>> _secureKeys;  // declared at run time, never persisted
    std::shared_ptr<FileStorage::SignedSaveFile> _secureSaveFile;
    bool _cloudValuesPending = false;
    bool _isLoading = false;
    bool _isSaving = false;
    bool _saveRequested = false;
    bool _legacyChecked = false;  // the earlier file is looked for once a file is held
    mutable std::mutex _saveQueueLock;
    std::deque<std::pair<std::string, std::any>> _saveQueue;
    std::map<std::string, Json::JsonValue, std::less<>> _overrides;
};

}  // namespace Tamsel::Saving
