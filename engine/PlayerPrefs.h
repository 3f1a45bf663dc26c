// The engine's key-value preference store: int, float and string values by
// key, kept in "prefs.json" in the persistent data folder (its format:
// engine/PlayerPrefsFile.h). Reads come from memory (the file is read on
// first use, after removing the temporaries a killed save left); Save writes
// the whole file at once, so an interrupted save leaves the previous file
// intact. Reading a key as a type other than the one it was stored as gives
// the default. Nothing the store cannot read is thrown away: an unreadable
// file is moved aside ("prefs.json.corrupt<N>") before a fresh store starts,
// or, when it cannot be moved, left untouched while the run keeps its
// preferences in memory; an unreadable entry reads as the default (logged)
// and is written back as it was.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Writes the store when it changed; false when the write failed.
    static bool Save();
    /// Every key, sorted.
    static std::vector<std::string> Keys();

    /// The file the store lives in.
    static std::filesystem::path FilePath();
    /// Forgets what is in memory (the next read loads the file again), as a
    /// restart would; unsaved changes are dropped.
    static void Reset();
};

}  // namespace Engine
