/*
 * Turns a kind and a name into a path, and writes, reads or deletes the map found there. WriteMap,
 * ReadMap and DeleteMap start from MapPath, so a refused name or an escaping path ends them before
 * the map file is opened. They then check what the target is without following a link. The folder
 * setting is the one shared state; it is read again for each path, so SetFolder affects the next
 * operation and moves no existing map.
 */
#include "tools/level_editor/LevelEditorFiles.h"

#include <system_error>
#include <utility>

#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Racing::LevelEditor {

namespace fs = std::filesystem;

namespace {

fs::path& EditorFolderSetting() {
    static fs::path folder;
    return folder;
}

// Whether `path` is absent or a regular file reached without any link.
bool IsPlainFileOrAbsent(const fs::path& path, std::string* why) {
    std::error_code ec;
    // symlink_status reports on the link itself, where status would report on its target; a link
    // to a regular file therefore falls through to the refusal.
    const fs::file_status status = fs::symlink_status(path, ec);
    if (ec || status.type() == fs::file_type::not_found) return true;
    if (status.type() == fs::file_type::regular) return true;
    *why = path.string() + " is not a regular file";
    return false;
}

}  // namespace

fs::path LevelEditorFiles::Folder() {
    const fs::path& set = EditorFolderSetting();
    if (!set.empty()) return set;
    return Engine::Application::persistentDataPath() / std::string(DEFAULT_FOLDER_NAME);
}

void LevelEditorFiles::SetFolder(fs::path folder) { EditorFolderSetting() = std::move(folder); }

bool LevelEditorFiles::IsSafeMapName(std::string_view name) {
    if (name.empty() || name.size() > MAX_NAME_LENGTH) return false;
    for (const char c : name) {
        // Explicit ASCII ranges keep the answer independent of the locale; the bytes of an
        // accented UTF-8 letter fall outside them.
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_' && c != '-') return false;
    }
    return true;
}

std::optional<fs::path> LevelEditorFiles::MapPath(std::string_view kind, std::string_view name) {
    if (!IsSafeMapName(kind) || !IsSafeMapName(name)) {
        Detamsel::LogError(LOG_TAG, "\"" + std::string(name) + "\" cannot name a map file; nothing is written or read");
        return std::nullopt;
    }
    const fs::path folder = Folder();
    // Kind "Puzzles" and name "loop-1" give <folder>/Puzzles/loop-1.json. The extension is added
    // after the name check, which would refuse its dot.
    fs::path path = folder / std::string(kind) / (std::string(name) + std::string(EXTENSION));
    if (!Engine::FileUtil::IsReallyInside(path, folder)) {
        Detamsel::LogError(LOG_TAG, path.string() + " leads outside " + folder.string() + "; refused");
        return std::nullopt;
    }
    return path;
}

bool LevelEditorFiles::WriteMap(std::string_view kind, std::string_view name, std::string_view text) {
    const std::optional<fs::path> path = MapPath(kind, name);
    if (!path) return false;
    std::string error;
    // The type check comes first and short-circuits the write; whichever step fails fills the
    // error that is logged.
    if (!IsPlainFileOrAbsent(*path, &error) || !Engine::FileUtil::WriteAllAtomic(*path, text, &error)) {
        Detamsel::LogError(LOG_TAG, "The map " + std::string(name) + " was not saved: " + error);
        return false;
    }
    return true;
}

std::optional<std::string> LevelEditorFiles::ReadMap(std::string_view kind, std::string_view name) {
    const std::optional<fs::path> path = MapPath(kind, name);
    if (!path) return std::nullopt;
    std::string error;
    std::error_code ec;
    // A missing map returns silently here, because the check below accepts an absent file and logs
    // just refusals.
    if (!fs::exists(fs::symlink_status(*path, ec))) return std::nullopt;
    if (!IsPlainFileOrAbsent(*path, &error)) {
        Detamsel::LogError(LOG_TAG, "The map " + std::string(name) + " is not read: " + error);
        return std::nullopt;
    }
    return Engine::FileUtil::ReadAll(*path);
}

bool LevelEditorFiles::DeleteMap(std::string_view kind, std::string_view name) {
    const std::optional<fs::path> path = MapPath(kind, name);
    if (!path) return false;
    std::error_code ec;
    // A link has its own type here, so it is neither followed nor removed.
    if (fs::symlink_status(*path, ec).type() != fs::file_type::regular) return false;
    return fs::remove(*path, ec);
}

}  // namespace Tamsel::Racing::LevelEditor
