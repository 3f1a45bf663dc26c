/*
 * Implements the store around one routing decision: whether the key is in _secureKeys and whether
 * a signed file is held choose between a file entry, an enciphered preference and a plain
 * preference. The whole-store Load and Save both obtain the file through EnsureFile and lock each
 * other out through two flags. Loading tries the file, then its backup, and then takes over the
 * earlier format; exceptions from reading or writing the signed file are caught and reported here.
 * Queued pairs re-enter through the ordinary typed saves on the thread that runs Update or Save.
 */
#include "framework/core/saving/SaveManager.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/PlayerPrefs.h"
#include "framework/core/json/NumberText.h"
#include "framework/core/json/ValueConversion.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/saving/AndroidFileStorage.h"
#include "framework/core/saving/EncryptedPreferences.h"
#include "framework/core/saving/IOException.h"
#include "framework/core/saving/InvalidSignatureException.h"
#include "framework/core/saving/SaveFileUtility.h"
#include "framework/core/saving/SaveManagerTelemetry.h"
#include "framework/core/saving/SavingSettings.h"
#include "framework/core/saving/cloud/ICloudSaving.h"

namespace Tamsel::Saving {

namespace fs = std::filesystem;
using Analytics::SaveManagerTelemetry;
using Analytics::SavingTelemetryEventType;
using Debugging::Detamsel;
using FileStorage::EncryptedSaveFile;
using FileStorage::SignedSaveFile;

namespace {

// Shared by the whole process rather than held by the instance: Clear() leaves it set, and only
// the engine's reset hook turns it back to false.
bool s_Loaded = false;

void EnsureLoadedResetHook() {
    // A static local is initialized once, so the hook is registered a single time however often
    // Load() runs.
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Saving.SaveManager", [] { s_Loaded = false; });
        return true;
    }();
    (void)s_HookAdded;
}

// Clears a flag when the scope ends, however it ends.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : m_Flag(flag) { m_Flag = true; }
    ~FlagScope() { m_Flag = false; }
    // A copy would clear the flag when it is destroyed, while the original scope is still running.
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_Flag;
};

void RaiseIsolated(const Tamsel::Event<>& event, std::string_view name) {
    event.InvokeIsolated([name](const std::exception& e) {
        Detamsel::LogErrorFormat(SaveManager::LogTag, "A {0} handler failed: {1}", name, e.what());
    });
}

// The text of a value kept in the enciphered preferences.
std::string PreferenceText(int value) { return std::to_string(value); }
std::string PreferenceText(float value) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);  // shortest text that reads back
    // to_chars writes no terminating zero, so the end of the text comes from result.ptr. The value
    // 0.1f gives the three characters "0.1", well inside the buffer.
    return std::string(buffer, result.ptr);
}
std::string PreferenceText(std::string_view value) { return std::string(value); }

// Reads through a double, which holds every 32-bit int exactly, so that a text with a fraction is
// refused instead of cut short: "42" gives 42, while "2.5" leaves the value untouched and returns
// false.
bool ParsePreference(const std::string& text, int& value) {
    double number = 0;
    if (!NumberText::ParseDouble(text, NumberText::ANY_STYLES, NumberCulture::Invariant(), number)) return false;
    // These tests must come before the cast, which is undefined for a number outside int's range.
    // NaN fails the first one because it differs from itself; 2147483648 and infinity fail the
    // last.
    if (std::trunc(number) != number || number < INT_MIN || number > INT_MAX) return false;
    value = static_cast<int>(number);
    return true;
}
bool ParsePreference(const std::string& text, float& value) {
    return NumberText::ParseFloat(text, NumberText::ANY_STYLES, NumberCulture::Invariant(), value);
}
bool ParsePreference(const std::string& text, std::string& value) {
    value = text;
    return true;
}

// The overloads of PreferenceSet and PreferenceGet let the templates below pick the preference
// type from the C++ type. The type matters: a value stored as one type is not found by a read of
// another.
void PreferenceSet(std::string_view key, int value) { Engine::PlayerPrefs::SetInt(key, value); }
void PreferenceSet(std::string_view key, float value) { Engine::PlayerPrefs::SetFloat(key, value); }
void PreferenceSet(std::string_view key, std::string_view value) { Engine::PlayerPrefs::SetString(key, value); }

int PreferenceGet(std::string_view key, int defaultValue) { return Engine::PlayerPrefs::GetInt(key, defaultValue); }
float PreferenceGet(std::string_view key, float defaultValue) {
    return Engine::PlayerPrefs::GetFloat(key, defaultValue);
}
std::string PreferenceGet(std::string_view key, const std::string& defaultValue) {
    return Engine::PlayerPrefs::GetString(key, defaultValue);
}

void ForwardToCloud(std::string_view key, int value, bool isEncrypted, Cloud::ICloudSaving& cloud) {
    cloud.Save(key, value, isEncrypted);
}
void ForwardToCloud(std::string_view key, float value, bool isEncrypted, Cloud::ICloudSaving& cloud) {
    cloud.Save(key, value, isEncrypted);
}
void ForwardToCloud(std::string_view key, std::string_view value, bool isEncrypted, Cloud::ICloudSaving& cloud) {
    cloud.Save(key, value, isEncrypted);
}

// The stored preference as the type it was stored with: a typed read gives
// the default for another type, so two different defaults tell the types
// apart without mistaking a stored value for a mark.
std::optional<Json::JsonValue> StoredPreference(std::string_view key) {
    // A stored int 1 reads as 1 both times and is taken as an int. A stored text "a" reads as 0
    // and 1, then as 0.0 and 1.0, and is recognized only by the two equal text reads.
    const int firstInt = Engine::PlayerPrefs::GetInt(key, 0);
    if (firstInt == Engine::PlayerPrefs::GetInt(key, 1)) return Json::JsonValue(firstInt);
    const float firstFloat = Engine::PlayerPrefs::GetFloat(key, 0.0f);
    const float secondFloat = Engine::PlayerPrefs::GetFloat(key, 1.0f);
    // Compares the bits, since a stored NaN would not equal itself with == and would be missed.
    if (std::memcmp(&firstFloat, &secondFloat, sizeof(float)) == 0) return Json::JsonValue(firstFloat);
    const std::string firstText = Engine::PlayerPrefs::GetString(key, "");
    if (firstText == Engine::PlayerPrefs::GetString(key, "-")) return Json::JsonValue(firstText);
    return std::nullopt;
}

// What happens to the save file is reported straight to the engine's log, in
// every build: the tagged loggers drop warnings in release builds, and a
// player's lost or refused save must still leave a trace.
template <typename... Args>
void ReportSaveFileWarning(std::string_view format, const Args&... args) {
    Engine::Debug::LogWarning("SaveManager: " + Tamsel::Format(format, args...));
}
template <typename... Args>
void ReportSaveFileError(std::string_view format, const Args&... args) {
    Engine::Debug::LogError("SaveManager: " + Tamsel::Format(format, args...));
}

fs::path BackupPath(const fs::path& path) {
    fs::path backup = path;
    // Only the extension changes, so the backup sits beside the file: appSaveFile.ssf gives
    // appSaveFile.ssfbackup.
    backup.replace_extension(SaveManager::SignedSaveFileBackupExtension);
    return backup;
}

}  // namespace

bool SaveManager::Loaded() { return s_Loaded; }

// ---- typed saves and reads ------------------------------------------------

template <typename T>
void SaveManager::SaveTyped(std::string_view key, const T& value, bool allowICloud) {
    if (allowICloud && _cloudKeys.contains(key) && _cloudStorage.IsCloudAvailable()) _cloudValuesPending = true;
    const bool isEncrypted = _secureKeys.contains(key);
    // Must choose the same place as LoadTyped, or a saved value would not be found again. A secure
    // key never falls through to the plain preferences, even while no file is held.
    if (isEncrypted && _secureSaveFile) {
        _secureSaveFile->Save(key, Json::JsonValue(value));
    } else if (isEncrypted) {
        EncryptedPreferences::SetValue(key, PreferenceText(value));
    } else {
        PreferenceSet(key, value);
    }
    if (auto cloud = Core::CoreServices::Get<Cloud::ICloudSaving>()) {
        // The value is already in the local store at this point, so a failing service costs only
        // the cloud copy and the caller's save still counts.
        try {
            ForwardToCloud(key, value, isEncrypted, *cloud);
        } catch (const std::exception& e) {
            Detamsel::LogErrorFormat(LogTag, "The cloud-saving service failed to take {0}: {1}", key, e.what());
        }
    }
}

template <typename T>
bool SaveManager::TryLoadOverride(std::string_view key, T& value) const {
    if (key.empty()) return false;
    const auto found = _overrides.find(key);
    if (found == _overrides.end()) return false;
    // Converts into a temporary so that a failed conversion leaves the caller's value as it was.
    T converted{};
    if (Extensions::ValueConversion::Convert(found->second, NumberCulture::Invariant(), converted)) {
        value = std::move(converted);
        return true;
    }
    // The false sends LoadTyped on to the stored value: an override that does not convert is
    // skipped, it does not force the default.
    Detamsel::LogWarningFormat(LogTag, "Override {0} is invalid!", key);
    return false;
}

// Looks in one place only: a secure key is not searched for among the plain preferences, nor in
// the enciphered ones while a file is held. Callers therefore get the default for a value that
// lies in another of the three places.
template <typename T>
T SaveManager::LoadTyped(std::string_view key, T defaultValue, bool useOverrides) {
    if (useOverrides) {
        T value{};
        if (TryLoadOverride(key, value)) return value;
    }
    if (_secureKeys.contains(key)) {
        if (_secureSaveFile) return _secureSaveFile->Load<T>(key, std::move(defaultValue));
        const std::optional<std::string> text = EncryptedPreferences::GetValue(key);
        T value{};
        // An absent entry and a text that does not parse as T both end in the default, without a
        // message.
        if (text && ParsePreference(*text, value)) return value;
        return defaultValue;
    }
    return PreferenceGet(key, defaultValue);
}

void SaveManager::Save(std::string_view key, int value, bool allowICloud) { SaveTyped(key, value, allowICloud); }
void SaveManager::Save(std::string_view key, float value, bool allowICloud) { SaveTyped(key, value, allowICloud); }
void SaveManager::Save(std::string_view key, std::string_view value, bool allowICloud) {
    SaveTyped(key, value, allowICloud);
}
void SaveManager::Save(std::string_view key, bool value) { SaveTyped(key, value ? 1 : 0, true); }

int SaveManager::Load(std::string_view key, int defaultValue) { return LoadTyped(key, defaultValue, true); }
float SaveManager::Load(std::string_view key, float defaultValue) { return LoadTyped(key, defaultValue, true); }
std::string SaveManager::Load(std::string_view key, std::string_view defaultValue) {
    return LoadTyped(key, std::string(defaultValue), true);
}
// Goes through the int form that the bool save writes. A stored 5 reads as true and -1 as false;
// for an absent key, a default of true becomes 1 and comes back as true.
bool SaveManager::Load(std::string_view key, bool defaultValue) {
    return LoadTyped(key, defaultValue ? 1 : 0, true) > 0;
}

int SaveManager::LoadLocal(std::string_view key, int defaultValue) { return LoadTyped(key, defaultValue, false); }
float SaveManager::LoadLocal(std::string_view key, float defaultValue) { return LoadTyped(key, defaultValue, false); }
std::string SaveManager::LoadLocal(std::string_view key, std::string_view defaultValue) {
    return LoadTyped(key, std::string(defaultValue), false);
}

// ---- keys -----------------------------------------------------------------

bool SaveManager::ContainsKey(std::string_view key) const {
    // For a secure key this tests the declaration, not a value: a key that was declared but never
    // saved gives true. ContainsEncryptedKey() looks into the file itself.
    return _secureKeys.contains(key) || Engine::PlayerPrefs::HasKey(key);
}

bool SaveManager::ContainsEncryptedKey(std::string_view key) const {
    return _secureSaveFile && _secureSaveFile->ContainsKey(key);
}

void SaveManager::Remove(std::string_view key) {
    if (const auto cloud = _cloudKeys.find(key); cloud != _cloudKeys.end()) _cloudKeys.erase(cloud);
    // The declaration decides which store holds the value, so it is looked up before it is erased.
    // After the erase, the same name is a plain key until it is declared again.
    const auto secure = _secureKeys.find(key);
    if (secure == _secureKeys.end()) {
        Engine::PlayerPrefs::DeleteKey(key);
        return;
    }
    _secureKeys.erase(secure);
    if (_secureSaveFile) {
        _secureSaveFile->Remove(key);
    } else {
        EncryptedPreferences::RemoveKey(key);
    }
}

void SaveManager::AddEncryptedKey(std::string_view key) {
    _secureKeys.emplace(key);
    // The move is tried only during this call, so it needs a file to be held by then. Without one,
    // the key still becomes secure and its plain value stays where it is. Declaring a key twice is
    // harmless, since the set keeps one entry.
    if (!_secureSaveFile || !Engine::PlayerPrefs::HasKey(key)) return;
    const std::optional<Json::JsonValue> value = StoredPreference(key);
    if (!value) return;
    _secureSaveFile->Save(key, *value);
    // Only a value the file took leaves the preference store.
    if (_secureSaveFile->ContainsKey(key)) Engine::PlayerPrefs::DeleteKey(key);
}

void SaveManager::AddCloudKey(std::string_view key, bool useEncryption) {
    if (useEncryption) AddEncryptedKey(key);
}

void SaveManager::PushCloudValues() {
    if (!_cloudValuesPending) return;
    for (const std::string& key : std::set<std::string, std::less<>>(_cloudKeys)) {
        if (!ContainsKey(key)) continue;
        (void)Load(key, 0);
        (void)Load(key, 0.0f);
        (void)Load(key, std::string_view());
    }
    _cloudValuesPending = false;
}

// ---- the queue --------------------------------------------------------------

void SaveManager::SaveThreadSafe(std::string key, std::any value) {
    // Only the queue is guarded. The typed saves and loads take no lock, which is why other
    // threads must come through here.
    std::lock_guard lock(_saveQueueLock);
    _saveQueue.emplace_back(std::move(key), std::move(value));
}

std::size_t SaveManager::QueuedSaveCount() const {
    std::lock_guard lock(_saveQueueLock);
    return _saveQueue.size();
}

bool SaveManager::WaitForSaves() {
    std::pair<std::string, std::any> pair;
    {
        // The lock covers just the removal and is released before the value is saved. A cloud
        // service or other code reached by that save may then queue a value itself; with the lock
        // still held, this non-recursive mutex would deadlock.
        std::lock_guard lock(_saveQueueLock);
        if (_saveQueue.empty()) return false;
        pair = std::move(_saveQueue.front());
        _saveQueue.pop_front();
    }
    const std::string& key = pair.first;
    const std::any& value = pair.second;
    // True means that a pair was taken, not that a value was stored. Returning false for an empty
    // value would end the drain loop in Save() with pairs still waiting.
    if (!value.has_value()) return true;
    // any_cast matches the exact type and converts nothing, so a double or a 64-bit integer
    // matches no branch and is dropped, as is a null literal.
    if (const int* number = std::any_cast<int>(&value)) {
        Save(key, *number, true);
    } else if (const float* real = std::any_cast<float>(&value)) {
        Save(key, *real, true);
    } else if (const bool* flag = std::any_cast<bool>(&value)) {
        Save(key, *flag);
    } else if (const std::string* text = std::any_cast<std::string>(&value)) {
        Save(key, std::string_view(*text), true);
    } else if (const char* const* literal = std::any_cast<const char*>(&value); literal && *literal) {
        Save(key, std::string_view(*literal), true);
    }
    return true;
}

void SaveManager::Update() {
    // With three pairs queued and a save asked for, the first is stored here and the other two by
    // the drain loop inside Save().
    WaitForSaves();
    if (_saveRequested) Save();
}

// ---- the whole store --------------------------------------------------------

void SaveManager::Load() {
    // Stops a LoadImpl, OnLoad or SaveImpl handler from starting a second whole-store load or save
    // inside the running one. Typed saves and reads are not blocked, so handlers can still use
    // them.
    if (_isLoading || _isSaving) return;
    FlagScope loading(_isLoading);
    EnsureLoadedResetHook();
    SaveManagerTelemetry::SetCloudEnabled(true);
    EnsureFile();
    RaiseIsolated(LoadImpl, "LoadImpl");
    // Set between the two events: on the first load LoadImpl handlers still see Loaded() as false,
    // while OnLoad handlers already see true.
    s_Loaded = true;
    RaiseIsolated(_onLoad, "OnLoad");
}

void SaveManager::Save() {
    // Returning before the request is cleared keeps a SaveSoon() pending, so a later Update() can
    // still carry it out.
    if (_isLoading || _isSaving) return;
    FlagScope saving(_isSaving);
    // Cleared before any work, so that a SaveSoon() made by a handler during this save stays set
    // and leads to another save on a later frame. Clearing it at the end would lose that request.
    _saveRequested = false;
    while (WaitForSaves()) {}
    // Comes before SaveImpl so that secure values saved by its handlers go into the file whenever
    // one can be loaded, and the handlers come before SaveFile so that those values are part of
    // this write.
    EnsureFile();
    RaiseIsolated(SaveImpl, "SaveImpl");
    SaveFile(_secureSaveFile);
    // Reached even when the signed file could not be written, because SaveFile catches and reports
    // the exception; plain values do not depend on the file.
    Engine::PlayerPrefs::Save();
}

void SaveManager::Reset() {
    Engine::PlayerPrefs::DeleteAll();
    Load();
}

void SaveManager::ClearPreferences() { Engine::PlayerPrefs::DeleteAll(); }

bool SaveManager::IsFirstLaunch() { return Load(SaveManagerTelemetry::FirstLaunchEvent, true); }

bool SaveManager::IsCloudEnabled() const { return SaveManagerTelemetry::CloudEnabled(); }

void SaveManager::OnApplicationPause(bool paused) {
    if (paused) Save();
}

void SaveManager::OnApplicationQuit() { Save(); }

void SaveManager::Clear() {
    SingletonComponent<SaveManager>::Clear();
    _cloudKeys.clear();
    _secureKeys.clear();
    // Releases the file without saving it here, so entries changed since the last Save() need one
    // beforehand. The flag below is reset along with it, so that the next EnsureFile() loads the
    // file and looks for the earlier format again. Overrides and queued pairs are not cleared by
    // these lines.
    _secureSaveFile.reset();
    _legacyChecked = false;
}

void SaveManager::Initialize() {
    SingletonComponent<SaveManager>::Initialize();
    Load();
}

// ---- files ------------------------------------------------------------------

fs::path SaveManager::GetSignedSaveFilePath() {
    // Stays empty off Android and when Android gives no internal path; both cases use the
    // persistent data path. The result ends in SaveManager/appSaveFile.ssf.
    std::optional<fs::path> base;
    if (Engine::Application::platform() == Engine::RuntimePlatform::Android) {
        base = Android::AndroidFileStorage::InternalFilesPath();
    }
    if (!base) base = Engine::Application::persistentDataPath();
    return *base / SaveFileDirectoryName / (std::string(EncryptedSaveFileName) + std::string(SignedSaveFileExtension));
}

void SaveManager::EnsureFile() {
    // While no file is held, every whole-store load and save tries again, so a file that was
    // refused once can still be picked up later in the same run.
    if (!_secureSaveFile) _secureSaveFile = LoadFile();
    if (_secureSaveFile && !_legacyChecked) {
        // Set before the attempt, so a failed migration is not repeated on each save. It waits for
        // a held file because the entries need one to go into.
        _legacyChecked = true;
        MigrateLegacySaveFile();
    }
}

std::shared_ptr<SignedSaveFile> SaveManager::LoadFile() {
    const fs::path path = GetSignedSaveFilePath();
    // Leftover temporaries are removed before the file or its backup is read or written.
    RemoveStaleTemporaries(path);
    std::shared_ptr<SignedSaveFile> file = LoadSignedSaveFile(path);
    if (file && file->IsTrusted()) return file;
    // Tried both for a null file (failed check or read error) and for one that loaded but is not
    // trusted. The restored file is read into a new object, so nothing of the rejected content is
    // carried over.
    if (RestoreBackup(path)) return LoadSignedSaveFile(path);
    if (file && file->HasUnreadableContent()) {
        // Kept aside, never overwritten: the next save starts a new file.
        const std::optional<fs::path> aside = SaveFileUtility::MoveAside(path);
        if (!aside) {
            ReportSaveFileError("the save file {0} is unreadable and cannot be moved aside; it is left as it is.",
                                path.string());
            // With null, SaveFile only reports and writes nothing, which keeps the garbled file
            // intact; secure keys use the enciphered preferences meanwhile.
            return nullptr;
        }
        ReportSaveFileError("the save file {0} was unreadable; it was kept as {1} and a new one is started.",
                            path.string(), aside->filename().string());
    }
    // Null here means that the file failed its check or could not be read and no backup replaced
    // it. It stays on disk under its own name.
    return file;
}

std::shared_ptr<SignedSaveFile> SaveManager::LoadSignedSaveFile(const fs::path& path) {
    if (path.empty()) {
        SaveManagerTelemetry::LogException(SignedSaveFileDebugTag, SavingTelemetryEventType::SaveFileReadException,
                                           IOException("Failed to read content from file", "", "the path is empty"));
        return nullptr;
    }
    auto file =
        std::make_shared<SignedSaveFile>(path, std::vector<std::string>{Engine::Application::deviceUniqueIdentifier()});
    try {
        file->Load();
    } catch (const Exceptions::InvalidSignatureException& e) {
        SaveManagerTelemetry::LogException(SignedSaveFileDebugTag, e);
        ReportSaveFileWarning("the save file {0} failed its check and is not used.", path.string());
        return nullptr;
    } catch (const std::exception& e) {
        SaveManagerTelemetry::LogException(SignedSaveFileDebugTag, SavingTelemetryEventType::SaveFileReadException, e);
        ReportSaveFileError("the save file {0} could not be read and is not used: {1}", path.string(), e.what());
        return nullptr;
    }
    // Garbled content is logged but not turned into null: LoadFile needs the object to tell this
    // case from a failed check and to move the file aside.
    if (file->HasUnreadableContent()) {
        SaveManagerTelemetry::LogException(
            SignedSaveFileDebugTag, SavingTelemetryEventType::SaveFileReadException,
            IOException("Failed to read content from file", path.string(), "the text is not a JSON object"));
    }
    return file;
}

void SaveManager::SaveFile(const std::shared_ptr<SignedSaveFile>& file) {
    if (!file) {
        SaveManagerTelemetry::LogException(
            SignedSaveFileDebugTag, SavingTelemetryEventType::SaveFileWriteException,
            IOException("Failed to write content to file", GetSignedSaveFilePath().string(), "no save file is loaded"));
        ReportSaveFileWarning("the save file {0} was not written: no usable save file is loaded.",
                              GetSignedSaveFilePath().string());
        return;
    }
    try {
        // The backup follows only a save that reported success. After a false result or an
        // exception it still holds the state of an earlier save.
        if (file->Save()) SaveBackup(*file);
    } catch (const std::exception& e) {
        SaveManagerTelemetry::LogException(SignedSaveFileDebugTag, SavingTelemetryEventType::SaveFileWriteException, e);
        ReportSaveFileError("the save file {0} could not be written; the file on disk is unchanged: {1}",
                            file->FilePath().string(), e.what());
    }
}

void SaveManager::SaveBackup(const SignedSaveFile& file) {
    std::error_code ec;
    if (!fs::exists(file.FilePath(), ec)) return;
    // A backup that already holds the file's bytes is left as it is (the
    // bytes just saved, when known, need no second read of the file).
    const fs::path backup = BackupPath(file.FilePath());
    if (file.SavedBytes().empty() ? SaveFileUtility::SameContent(file.FilePath(), backup)
                                  : SaveFileUtility::HoldsBytes(backup, file.SavedBytes()))
        return;
    std::string error;
    if (!SaveFileUtility::CopyAtomic(file.FilePath(), backup, &error)) {
        SaveManagerTelemetry::LogException(SignedSaveFileDebugTag, SavingTelemetryEventType::SaveFileWriteException,
                                           IOException("Failed to write the backup", backup.string(), error));
        ReportSaveFileError("the backup {0} could not be written: {1}", backup.string(), error);
    }
}

void SaveManager::RemoveStaleTemporaries(const fs::path& path) {
    // For appSaveFile.ssf the list also gets appSaveFile.ssfbackup and the earlier format's two
    // names, built on the stem appSaveFile. Only the signing key's file name is used, looked for
    // in this same folder.
    const std::string name = path.filename().string();
    const std::string stem = path.stem().string();
    const std::string backup = BackupPath(path).filename().string();
    const std::string legacyData = stem + std::string(EncryptedSaveFile::DATA_EXTENSION);
    const std::string legacyHash = stem + std::string(EncryptedSaveFile::HASH_EXTENSION);
    const std::string signingKey = SaveSigningKey::KeyFilePath().filename().string();
    Engine::FileUtil::RemoveStaleTemporaries(path.parent_path(), {name, backup, legacyData, legacyHash, signingKey});
}

bool SaveManager::RestoreBackup(const fs::path& path) {
    if (path.empty()) return false;
    const fs::path backup = BackupPath(path);
    std::error_code ec;
    if (!fs::exists(backup, ec)) return false;
    // A file identical to the backup needs no copy kept aside, as the backup already preserves its
    // bytes.
    if (fs::exists(path, ec) && !SaveFileUtility::SameContent(path, backup)) {
        const std::optional<fs::path> aside = SaveFileUtility::MoveAside(path);
        if (!aside) {
            ReportSaveFileError("the save file {0} cannot be moved aside; the backup is not restored.", path.string());
            return false;
        }
        ReportSaveFileWarning("the save file {0} could not be used; it was kept as {1} and the backup restored.",
                              path.string(), aside->filename().string());
    }
    std::string error;
    // Copies instead of renaming, so the backup survives a failure here; the file it was to
    // replace is by then under its new name.
    if (!SaveFileUtility::CopyAtomic(backup, path, &error)) {
        ReportSaveFileError("the backup {0} could not be restored: {1}", backup.string(), error);
        return false;
    }
    return true;
}

// ---- the earlier format -------------------------------------------------------

std::shared_ptr<EncryptedSaveFile> SaveManager::LoadEncryptedSaveFile() {
    // The earlier file is looked for under the persistent data path on every platform, even where
    // the signed file lives in Android's internal storage.
    const std::string fileName = std::string(EncryptedSaveFileName) + std::string(EncryptedSaveFile::DATA_EXTENSION);
    const fs::path path = Engine::Application::persistentDataPath() / SaveFileDirectoryName / fileName;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return nullptr;
    return std::make_shared<EncryptedSaveFile>(std::string(SaveFileDirectoryName), std::string(EncryptedSaveFileName));
}

bool SaveManager::AttemptFileFormatUpgrade(const std::shared_ptr<EncryptedSaveFile>& source,
                                           const std::shared_ptr<SignedSaveFile>& destination) {
    if (!source) return false;
    bool succeeded = false;
    if (destination) {
        try {
            // The order protects the entries: merge, write, back up, read back, and only then
            // delete the source. Load() makes the key check test what reached the disk rather than
            // what was merged in memory.
            const Json::JsonObjectPtr entries = source->CopyData();
            destination->MergeSignedData(*entries);
            destination->Save();
            SaveBackup(*destination);
            destination->Load();
            succeeded = true;
            // Checks that each key is present, not that its value matches, because an entry the
            // signed file already had keeps its own value. A source with no entries passes.
            for (const auto& [key, value] : *entries) succeeded = succeeded && destination->ContainsKey(key);
        } catch (const std::exception& e) {
            SaveManagerTelemetry::LogException(SignedSaveFileDebugTag, SavingTelemetryEventType::ModuleUpdateFailure,
                                               e);
            // An exception inside the key check arrives after the flag was set to true, so it is
            // taken back here; otherwise the source would be deleted.
            succeeded = false;
        }
    }
    if (succeeded) {
        SaveManagerTelemetry::LogEvent(SignedSaveFileDebugTag, SavingTelemetryEventType::ModuleUpdateSuccess);
        source->Delete();
    } else {
        SaveManagerTelemetry::LogEvent(SignedSaveFileDebugTag, SavingTelemetryEventType::ModuleUpdateFailure);
    }
    return succeeded;
}

void SaveManager::MigrateLegacySaveFile() {
    const std::shared_ptr<EncryptedSaveFile> legacy = LoadEncryptedSaveFile();
    if (!legacy) return;
    try {
        legacy->Load();
    } catch (const Exceptions::InvalidSignatureException& e) {
        SaveManagerTelemetry::LogException(LegacySaveFileDebugTag, e, SavingTelemetryEventType::MismatchedLegacyHash);
        // Kept aside so that it is neither trusted nor read again.
        SaveFileUtility::MoveAside(legacy->GetSaveFileFullPath());
        // The data and hash files are moved as a pair, so that neither is left behind to be
        // matched with a file of another state.
        SaveFileUtility::MoveAside(legacy->GetHashFileFullPath());
        ReportSaveFileWarning("the save file {0} of the earlier format failed its check; it was kept aside.",
                              legacy->GetSaveFileFullPath().string());
        return;
    } catch (const std::exception& e) {
        SaveManagerTelemetry::LogException(LegacySaveFileDebugTag, SavingTelemetryEventType::LegacyLoadingFailure, e);
        // Other read failures leave both files in place. They are tried again in the next run, or
        // after Clear() has reset the flag.
        return;
    }
    if (AttemptFileFormatUpgrade(legacy, _secureSaveFile)) {
        Detamsel::Log(LogTag, "The save file of the earlier format was moved into the signed save file.");
    }
}

}  // namespace Tamsel::Saving
