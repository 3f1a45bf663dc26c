// Where the level editors keep the maps they write: one folder (the data
// folder's "LevelEditor/" unless a setting names another), one sub-folder per
// kind ("Puzzles/"), one "<name>.json" per map. A map's name becomes a file
// name only when it is made of letters, digits, '_' and '-' (no separator,
// no dot, so never ".."), and every path stays inside the folder once links
// are resolved. A map is written whole or not at all, and only over a
// regular file: a link or a special file planted in the folder is refused.
// The maps a designer keeps are copied from there into `resources/`.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::Racing::LevelEditor {

class LevelEditorFiles {
public:
    static constexpr std::string_view DEFAULT_FOLDER_NAME = "LevelEditor";
    static constexpr std::string_view PUZZLES_FOLDER = "Puzzles";
    static constexpr std::string_view EXTENSION = ".json";
    static constexpr std::size_t MAX_NAME_LENGTH = 64;
    static constexpr std::string_view LOG_TAG = "LevelEditor";

    LevelEditorFiles() = delete;

    /// The editors' folder: the one set, else <persistent data>/LevelEditor.
    static std::filesystem::path Folder();
    /// Names another folder (empty: back to the default).
    static void SetFolder(std::filesystem::path folder);

    /// Letters, digits, '_' and '-' only, 1 to MAX_NAME_LENGTH of them.
    static bool IsSafeMapName(std::string_view name);
    /// <folder>/<kind>/<name>.json, or nothing (logged) for an unsafe name or
    /// a path that would leave the folder.
    static std::optional<std::filesystem::path> MapPath(std::string_view kind, std::string_view name);

    /// Writes the text whole as the map; false (logged) for an unsafe name, a
    /// target that is not a regular file (a link, a folder, a device) or a
    /// failed write, which leaves any earlier file as it was.
    static bool WriteMap(std::string_view kind, std::string_view name, std::string_view text);
    /// The map's text, or nothing when it is missing, refused or unreadable.
    static std::optional<std::string> ReadMap(std::string_view kind, std::string_view name);
    /// Deletes the map's regular file; true when one was deleted.
    static bool DeleteMap(std::string_view kind, std::string_view name);
};

}  // namespace Tamsel::Racing::LevelEditor
