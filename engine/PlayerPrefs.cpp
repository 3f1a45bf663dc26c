/*
 * Keeps one in-memory store for the process and funnels every read and change through Loaded,
 * which fills it from disk the first time it is needed. Getters look a value up by its exact type;
 * setters and deletes change the map and mark it dirty, and nothing reaches the file until Save is
 * called. Save turns the whole map into text through PlayerPrefsFile, compares it with the bytes
 * last known to be on disk, and writes only when they differ. Reset empties the store, so the next
 * call starts again from the file.
 */
#include "engine/PlayerPrefs.h"

#include <optional>
#include <set>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/PlayerPrefsFile.h"

namespace Engine {

namespace {

using PlayerPrefsFile::UnknownEntry;
using PlayerPrefsFile::Value;

struct PrefsStore {
    // True from the first use on, even when reading failed, so one run tries the file once until
    // Reset.
    bool loaded = false;
    // Set by each change and cleared when Save finds the text unchanged or has written it; a
    // failed save leaves it set, so the next Save tries again.
    bool dirty = false;
    /// Set when the file on disk could not be read or moved aside: it is
    /// never overwritten, and this run's preferences live in memory only.
    bool keepFileUntouched = false;
    PlayerPrefsFile::Contents contents;
    /// The bytes the file holds, as read or last written by this store: a
    /// save that would write them again leaves the file alone.
    std::optional<std::string> onDisk;
    /// Unknown entries already reported by a typed read in this run.
    std::set<std::string, std::less<>> reportedKeys;
};

PrefsStore& PlayerPrefsStatics() {
    static PrefsStore s_Store;
    return s_Store;
}

constexpr std::string_view kPrefsFileName = "prefs.json";

// A file that cannot be used is kept byte for byte under another name and a
// fresh store is started; when it cannot even be moved, it stays as it is and
// is never written over.
void SetAsideUnreadablePrefs(PrefsStore& s, const std::filesystem::path& path, std::string_view reason) {
    // After a successful move keepFileUntouched stays false and onDisk stays empty, so the next
    // Save with changes creates a new file at the old path.
    if (const auto aside = FileUtil::MoveAside(path)) {
        Debug::LogErrorFormat("PlayerPrefs: {0} is unreadable ({1}); it was kept as {2} and a fresh store is started.",
                              path.string(), reason, aside->filename().string());
        return;
    }
    Debug::LogErrorFormat(
        "PlayerPrefs: {0} is unreadable ({1}) and cannot be moved aside; it is left untouched and the preferences "
        "of this run are kept in memory only.",
        path.string(), reason);
    s.keepFileUntouched = true;
}

PrefsStore& Loaded() {
    PrefsStore& s = PlayerPrefsStatics();
    if (s.loaded) return s;
    // Set before any of the early returns below, so that a missing or unreadable file is not
    // looked up, and its error not logged, on every later call.
    s.loaded = true;
    const auto path = PlayerPrefs::FilePath();
    FileUtil::RemoveStaleTemporaries(path.parent_path(), {kPrefsFileName});
    std::error_code ec;
    // symlink_status does not follow a link, so a link whose target is gone still counts as
    // present and goes on to the read instead of passing for a first start.
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return s;
    const std::optional<std::string> text = FileUtil::ReadAll(path);
    if (!text) {
        Debug::LogErrorFormat(
            "PlayerPrefs: {0} cannot be read; it is left untouched and the preferences of this run are kept in "
            "memory only.",
            path.string());
        s.keepFileUntouched = true;
        return s;
    }
    std::string reason;
    std::optional<PlayerPrefsFile::Contents> contents = PlayerPrefsFile::Parse(*text, &reason);
    if (!contents) {
        SetAsideUnreadablePrefs(s, path, reason);
        return s;
    }
    s.contents = std::move(*contents);
    // The raw text is kept, not a rewritten form: a file laid out differently from what Write
    // produces is rewritten by the first save that follows a change.
    s.onDisk = std::move(*text);
    for (const auto& [key, value] : s.contents.values) {
        if (const auto* unknown = std::get_if<UnknownEntry>(&value))
            Debug::LogErrorFormat("PlayerPrefs: the entry '{0}' of {1} is unreadable ({2}); it is kept as it is.", key,
                                  path.string(), unknown->reason);
    }
    return s;
}

template <typename T>
T Get(std::string_view key, T defaultValue) {
    PrefsStore& s = Loaded();
    auto it = s.contents.values.find(key);
    if (it == s.contents.values.end()) return defaultValue;
    // The stored type must match exactly: an int 3 read through GetFloat gives the default, with
    // no conversion and no log.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    // The insert comes second in the condition, so only unreadable entries are recorded; it
    // succeeds once per key, which limits the log to one line however often the key is read.
    if (std::holds_alternative<UnknownEntry>(it->second) && s.reportedKeys.insert(std::string(key)).second)
        Debug::LogErrorFormat("PlayerPrefs: '{0}' holds an unreadable entry; its default is used.", key);
    return defaultValue;
}

void Set(std::string_view key, Value value) {
    auto& s = Loaded();
    // Replaces an entry of another type too, including an unreadable one, whose kept JSON is then
    // gone from the next save.
    s.contents.values.insert_or_assign(std::string(key), std::move(value));
    s.dirty = true;
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Get<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
// The explicit std::string picks the variant's text alternative; a string_view does not convert to
// it implicitly.
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) {
    auto& values = Loaded().contents.values;
    // An unreadable entry counts as present here, although every getter answers with its default.
    return values.find(key) != values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    auto& s = Loaded();
    auto it = s.contents.values.find(key);
    // Deleting an absent key leaves the store unmarked, so it causes no save.
    if (it == s.contents.values.end()) return;
    s.contents.values.erase(it);
    s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    auto& s = Loaded();
    s.contents.values.clear();
    s.dirty = true;
}

bool PlayerPrefs::Save() {
    auto& s = Loaded();
    if (!s.dirty) return true;
    if (s.keepFileUntouched) {
        Debug::LogErrorFormat("PlayerPrefs: not saved; {0} is kept untouched, as it could not be read or moved aside.",
                              FilePath().string());
        return false;
    }
    std::string text = PlayerPrefsFile::Write(s.contents);
    // Write gives equal text for equal contents because the map is sorted. With 5 on disk, setting
    // 6 and then 5 marks the store dirty, yet the texts match and no write happens.
    if (s.onDisk && *s.onDisk == text) {
        s.dirty = false;  // set again to what it held
        return true;
    }
    std::string error;
    if (!FileUtil::WriteAllAtomic(FilePath(), text, &error)) {
        Debug::LogError("PlayerPrefs: save failed: " + error);
        return false;
    }
    // Updated only after the write succeeded; otherwise a retry would compare equal and skip the
    // write.
    s.onDisk = std::move(text);
    s.dirty = false;
    return true;
}

std::vector<std::string> PlayerPrefs::Keys() {
    std::vector<std::string> keys;
    for (const auto& [key, value] : Loaded().contents.values) keys.push_back(key);
    return keys;
}

std::filesystem::path PlayerPrefs::FilePath() { return Application::persistentDataPath() / kPrefsFileName; }

// Assigns over the static object, so the untouched-file flag and the reported keys are cleared as
// well and the file gets a new try.
void PlayerPrefs::Reset() { PlayerPrefsStatics() = PrefsStore{}; }

}  // namespace Engine
