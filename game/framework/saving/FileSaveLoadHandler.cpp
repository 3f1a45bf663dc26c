/*
 * Turns file names into checked paths and does the saving, loading, setting aside and deleting of
 * JSON files on them. GetDeviceFilePath is the gate for device files given by name; SaveFile and
 * SaveText then meet in WriteDeviceFile, which looks at the free space before an atomic write.
 * LoadDataToHashtable builds on LoadDataToText and logs what it cannot decode, while
 * ReadObjectFile reports the reason to its caller, who can pass it on to SetAsideUnreadableFile.
 * The calls share the cached save folder, which is computed on first use and stays until
 * ResetCachedPaths.
 */
#include "game/framework/saving/FileSaveLoadHandler.h"

#include <cerrno>
#include <optional>
#include <system_error>

#include <sys/stat.h>

#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "framework/core/extensions/Unicode.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/logging/Detamsel.h"
#include "game/framework/saving/NativeMemoryWarning.h"

namespace Tamsel::Racing::Utilities {

namespace fs = std::filesystem;
using Debugging::Detamsel;

namespace {

std::optional<fs::path>& CachedSaveFolder() {
    static std::optional<fs::path> s_Folder;
    // A static initialiser runs once, so the reset hook is registered a single time however often
    // the folder is asked for.
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.FileSaveLoadHandler", &FileSaveLoadHandler::ResetCachedPaths);
        return true;
    }();
    (void)s_HookAdded;
    return s_Folder;
}

/// Unicode white space, as the old file form stripped it.
bool IsWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

/// The folder a device file of this call lives in.
fs::path FolderOrDefault(const fs::path& customFolder) {
    return customFolder.empty() ? FileSaveLoadHandler::DefaultDeviceSaveFilesPath() : customFolder;
}

/// True when `file` lies directly inside `folder`, links resolved. `file`
/// is the folder joined with a name without separators or "..".
bool IsDirectlyInside(const fs::path& file, const fs::path& folder) {
    // An entry of the folder that is there and is no link is inside it as
    // named: only a link (or a path that cannot be looked at) is resolved.
    struct stat status {};
    if (::lstat(file.c_str(), &status) == 0 && !S_ISLNK(status.st_mode)) return true;
    std::error_code ec;
    // weakly_canonical accepts a path whose last part does not exist yet, which a first save
    // needs. The folder is resolved as well, so that a save folder reached through a link still
    // matches.
    const fs::path resolvedFile = fs::weakly_canonical(file, ec);
    if (ec) return false;
    const fs::path resolvedFolder = fs::weakly_canonical(folder, ec);
    if (ec) return false;
    // A link in the folder that points to "sub/b.json" below it has the parent "sub" and is
    // refused; one that points to a sibling file "b.json" passes.
    return resolvedFile.parent_path().lexically_normal() == resolvedFolder.lexically_normal();
}

/// The object of a JSON text, or null with `unreadable` saying why.
Json::JsonObjectPtr DecodeObjectText(std::string_view text, std::string& unreadable) {
    const Json::JsonValue value = Json::TamselJson::JSONDecode(text);
    // The success flag and the error index describe the latest decode, so they are read before
    // anything else is decoded.
    if (!Json::TamselJson::LastDecodeSuccessful()) {
        unreadable = "not readable JSON (position " + std::to_string(Json::TamselJson::GetLastErrorIndex()) + ")";
        return nullptr;
    }
    // Valid JSON of another kind, such as "[1,2]", ends here.
    if (!value.IsObject()) {
        unreadable = "not a JSON object";
        return nullptr;
    }
    return value.AsObject();
}

// An exhausted disk quota (EDQUOT) counts as a full disk. The default also takes the 0 that
// remains when a failed write gave no error number.
eFileSaveResult ClassifyWriteError(int errorNumber) {
    switch (errorNumber) {
        case ENOSPC:
        case EDQUOT:
            return eFileSaveResult::NO_SPACE;
        case EROFS:
        case EACCES:
        case EPERM:
            return eFileSaveResult::READ_ONLY;
        default:
            return eFileSaveResult::IO_ERROR;
    }
}

}  // namespace

// The reference points into the cache, so it must not be held across ResetCachedPaths. A change of
// the pre-saved-maps preference reaches this folder only after such a reset.
const fs::path& FileSaveLoadHandler::DefaultDeviceSaveFilesPath() {
    auto& cached = CachedSaveFolder();
    if (cached) return *cached;
    // This branch returns before the folder creation and the clean-up below, so the shipped maps
    // folder is neither created nor altered.
    if (IsPreSavedMapsEnabled()) {
        cached = Engine::Application::streamingAssetsPath() / "MarketingMaps" / std::string(SAVE_FILES_FOLDER);
        return *cached;
    }
    cached = Engine::Application::persistentDataPath() / std::string(SAVE_FILES_FOLDER);
    std::error_code ec;
    fs::create_directories(*cached, ec);
    // A failure is logged but the path stays cached: creation is not tried again before a reset,
    // and later saves report their own errors.
    if (ec) {
        Detamsel::LogErrorFormat(LOG_TAG, "[File Save Load Handler] Could not create the save folder {0} : {1}",
                                 cached->string(), ec.message());
    }
    // Every file of the save folder is one of this handler's ".json" files:
    // what a write killed before its rename left goes at the run's first use.
    Engine::FileUtil::RemoveStaleTemporaries(*cached, [](std::string_view target) {
        // The strict comparison leaves out a target named just ".json" (5 characters), which this
        // class cannot produce because names may not start with a dot; "a.json" (6) qualifies.
        return target.size() > FILE_EXTENSION.size() && target.ends_with(FILE_EXTENSION);
    });
    return *cached;
}

bool FileSaveLoadHandler::IsPreSavedMapsEnabled() { return Engine::PlayerPrefs::GetInt(PRE_SAVED_MAPS_KEY, 0) == 1; }

void FileSaveLoadHandler::ResetCachedPaths() { CachedSaveFolder().reset(); }

fs::path FileSaveLoadHandler::InternalPuzzleSaveFilePathEditorOnly() {
    return Engine::Resources::Root() / "ChallengeMode" / "Jsons" / "Puzzles";
}
fs::path FileSaveLoadHandler::InternalRaceChallengeSaveFilePathEditorOnly() {
    return Engine::Resources::Root() / "ChallengeMode" / "Jsons" / "RaceChallenges";
}
fs::path FileSaveLoadHandler::InternalWorldwideMapSaveFilePathEditorOnly() {
    return Engine::Resources::Root() / "Stadium" / "WorldwideMaps" / "Jsons";
}
fs::path FileSaveLoadHandler::InternalWorldwideMapGridScreenshotSaveFilePathEditorOnly() {
    return Engine::Resources::Root() / "Stadium" / "WorldwideMaps" / "GridScreenshots";
}
fs::path FileSaveLoadHandler::InternalWorldwideMapTelemetrySaveFilePathEditorOnly() {
    // parent_path() steps out of the resource root, so these files land in a folder next to it and
    // not among the resources.
    return Engine::Resources::Root().parent_path() / "OtherResources" / "WorldwideMaps";
}
fs::path FileSaveLoadHandler::InternalChallengeReferencesSaveFilePathEditorOnly() {
    return Engine::Resources::Root().parent_path() / "OtherResources" / "ChallengeReferences";
}

bool FileSaveLoadHandler::IsValidFileName(std::string_view fileName) {
    // The length is taken before the extension is set: a name of 128 bytes without a dot gives a
    // file name of 133.
    if (fileName.empty() || fileName.size() > MAX_FILE_NAME_LENGTH) return false;
    if (fileName.front() == '.') return false;
    // The explicit length 3 keeps the NUL in the search set; built from the bare literal, the view
    // would end before it and look for the two slashes only.
    if (fileName.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos) return false;
    // Two dots are refused anywhere, so "a..b" fails too although it is no step to a parent
    // folder.
    return fileName.find("..") == std::string_view::npos;
}

std::string FileSaveLoadHandler::ChangeExtension(std::string_view fileName) {
    const std::size_t lastSeparator = fileName.find_last_of("/\\");
    const std::size_t lastDot = fileName.rfind('.');
    // A dot before the last separator belongs to a folder: "maps.v1/track" becomes
    // "maps.v1/track.json". Names that differ only after their last dot share one file, as
    // "MyTrack.v1" and "MyTrack.v2" do.
    const bool hasExtension =
        lastDot != std::string_view::npos && (lastSeparator == std::string_view::npos || lastDot > lastSeparator);
    std::string result(hasExtension ? fileName.substr(0, lastDot) : fileName);
    result += FILE_EXTENSION;
    return result;
}

std::optional<fs::path> FileSaveLoadHandler::GetDeviceFilePath(std::string_view fileName,
                                                               const fs::path& customFolder) {
    // Checked before the folder is looked up, so a refused name does not cause the save folder to
    // be created.
    if (!IsValidFileName(fileName)) {
        Detamsel::LogErrorFormat(LOG_TAG, "[File Save Load Handler] Refused the file name \"{0}\"", fileName);
        return std::nullopt;
    }
    const fs::path folder = FolderOrDefault(customFolder);
    fs::path path = folder / ChangeExtension(fileName);
    // The name check sees only text; this one catches an existing link that leads out of the
    // folder.
    if (!IsDirectlyInside(path, folder)) {
        Detamsel::LogErrorFormat(LOG_TAG, "[File Save Load Handler] Refused the file name \"{0}\": it leaves {1}",
                                 fileName, folder.string());
        return std::nullopt;
    }
    return path;
}

eFileSaveResult FileSaveLoadHandler::SaveFile(std::string_view fileName, const Json::JsonObject& content,
                                              const fs::path& customFolder, bool removeWhitespace, bool sortKeys) {
    // Tested first and for custom folders too: while the switch is on, even a bad name gives
    // READ_ONLY and not INVALID_NAME.
    if (IsPreSavedMapsEnabled()) return eFileSaveResult::READ_ONLY;

    const std::optional<fs::path> path = GetDeviceFilePath(fileName, customFolder);
    if (!path) return eFileSaveResult::INVALID_NAME;

    // Without white space the text is written so at once (the same text as
    // the compact one stripped of it).
    const std::optional<std::string> text = removeWhitespace
                                                ? Json::TamselJson::JSONEncodeWithoutWhitespace(content, sortKeys)
                                                : Json::TamselJson::JSONEncode(content, true, sortKeys);
    // Encoding is finished before the disk is touched, so content that cannot be encoded leaves an
    // earlier file as it was.
    if (!text) {
        Detamsel::LogErrorFormat(LOG_TAG, "[File Save Load Handler] Could not encode the content of {0}",
                                 path->filename().string());
        return eFileSaveResult::INVALID_CONTENT;
    }
    return WriteDeviceFile(*path, *text);
}

eFileSaveResult FileSaveLoadHandler::SaveText(std::string_view fileName, std::string_view text,
                                              const fs::path& customFolder) {
    if (IsPreSavedMapsEnabled()) return eFileSaveResult::READ_ONLY;
    const std::optional<fs::path> path = GetDeviceFilePath(fileName, customFolder);
    if (!path) return eFileSaveResult::INVALID_NAME;
    // The text goes out as given, without a check that it is JSON; that is up to the caller.
    return WriteDeviceFile(*path, text);
}

eFileSaveResult FileSaveLoadHandler::WriteDeviceFile(const fs::path& path, std::string_view text) {
    // Asked of the parent folder because the file itself may not exist yet. The unknown marker is
    // tested before the minimum so that it is not taken for an amount.
    const std::int64_t freeSpace = NativeMemoryWarning::GetAvailableFreeSpace(path.parent_path());
    if (freeSpace == NativeMemoryWarning::UNKNOWN_FREE_SPACE) {
        Detamsel::LogWarningFormat(LOG_TAG, "[File Save Load Handler] Free space unknown, writing {0} anyway",
                                   path.filename().string());
    } else if (freeSpace <= NativeMemoryWarning::MINIMUM_FREE_SPACE_MB) {
        Detamsel::LogWarningFormat(LOG_TAG, "[File Save Load Handler] Not enough free space to write {0} ({1} MB)",
                                   path.filename().string(), freeSpace);
        return eFileSaveResult::NO_SPACE;
    }

    std::string error;
    int errorNumber = 0;
    if (!Engine::FileUtil::WriteAllAtomic(path, text, &error, &errorNumber)) {
        if (!error.empty()) {
            Detamsel::LogErrorFormat(LOG_TAG, "[File Save Load Handler] Could not write to file : {0}", error);
        }
        // The result is classified even when no error text came back and nothing was logged.
        return ClassifyWriteError(errorNumber);
    }
    return eFileSaveResult::OK;
}

std::string FileSaveLoadHandler::LoadDataToText(std::string_view fileName, const fs::path& customFolder,
                                                bool isInternalPath) {
    // Resource names pass the name check only: they get no extension and no link check, since they
    // are looked up among the resources and not on the device.
    if (isInternalPath) {
        if (!IsValidFileName(fileName)) {
            Detamsel::LogErrorFormat(LOG_TAG, "[File Save Load Handler] Refused the resource name \"{0}\"", fileName);
            return {};
        }
        std::string resourcePath = customFolder.generic_string();
        // An empty folder gives the bare name without a leading slash;
        // "Stadium/WorldwideMaps/Jsons" and "m1" give "Stadium/WorldwideMaps/Jsons/m1".
        if (!resourcePath.empty() && resourcePath.back() != '/') resourcePath += '/';
        resourcePath += fileName;
        return Engine::Resources::LoadText(resourcePath).value_or(std::string());
    }
    const std::optional<fs::path> path = GetDeviceFilePath(fileName, customFolder);
    if (!path) return {};
    return LoadDeviceFileToText(*path);
}

std::string FileSaveLoadHandler::LoadDeviceFileToText(const fs::path& path) {
    std::error_code ec;
    // A missing file is an ordinary case and is not logged; an existence test that fails with an
    // error ends the same way.
    if (!fs::exists(path, ec)) return {};
    std::optional<std::string> text = Engine::FileUtil::ReadAll(path);
    if (!text) {
        Detamsel::LogErrorFormat(LOG_TAG, "[File Save Load Handler] Could not read the file : {0}", path.string());
        return {};
    }
    // The return type is the string and not the optional, so without the move the whole text would
    // be copied.
    return std::move(*text);
}

Json::JsonObjectPtr FileSaveLoadHandler::LoadDataToHashtable(std::string_view fileName, const fs::path& customFolder,
                                                             bool isInternalPath) {
    const std::string text = LoadDataToText(fileName, customFolder, isInternalPath);
    // Missing, refused and empty files all look alike from here on; ReadObjectFile is the one that
    // tells an empty file from a missing one.
    if (text.empty()) return nullptr;
    std::string unreadable;
    Json::JsonObjectPtr content = DecodeObjectText(text, unreadable);
    if (!content) Detamsel::LogWarningFormat(LOG_TAG, "[File Save Load Handler] {0} is {1}", fileName, unreadable);
    return content;
}

FileSaveLoadHandler::ObjectFile FileSaveLoadHandler::ReadObjectFile(std::string_view fileName, std::size_t maxBytes,
                                                                    const fs::path& customFolder) {
    ObjectFile file;
    const std::optional<fs::path> path = GetDeviceFilePath(fileName, customFolder);
    std::error_code ec;
    // symlink_status looks at the entry itself, so a link with no target counts as present;
    // following it would report the file as missing.
    if (!path || !fs::exists(fs::symlink_status(*path, ec))) return file;
    file.Missing = false;
    // This test does follow links: a link to a regular file is accepted, while a folder or a
    // dangling link is refused with a reason.
    if (!fs::is_regular_file(*path, ec)) {
        file.Unreadable = "not a regular file";
        return file;
    }
    const std::uintmax_t size = fs::file_size(*path, ec);
    if (ec) {
        file.Unreadable = "not a readable file";
        return file;
    }
    // Compared before reading, so an oversized file is never loaded into memory; a file of exactly
    // `maxBytes` is accepted.
    if (size > maxBytes) {
        file.Unreadable = "larger than " + std::to_string(maxBytes) + " bytes";
        return file;
    }
    std::optional<std::string> text = Engine::FileUtil::ReadAll(*path);
    if (!text) {
        file.Unreadable = "not a readable file";
        return file;
    }
    file.Text = std::move(*text);
    if (file.Text.empty()) {
        file.Unreadable = "empty";
        return file;
    }
    // Either Content or Unreadable is set by this call. Text keeps the bytes in both cases, so the
    // caller still has them when decoding fails.
    file.Content = DecodeObjectText(file.Text, file.Unreadable);
    return file;
}

std::optional<fs::path> FileSaveLoadHandler::SetAsideUnreadableFile(std::string_view fileName, std::string_view reason,
                                                                    const fs::path& customFolder) {
    // A refused name is logged there as such, and `reason` is then not reported.
    const std::optional<fs::path> path = GetDeviceFilePath(fileName, customFolder);
    if (!path) return std::nullopt;
    if (IsPreSavedMapsEnabled()) {
        Detamsel::LogErrorFormat(LOG_TAG, "[File Save Load Handler] {0} is unreadable ({1}); it is left as it is.",
                                 path->string(), reason);
        return std::nullopt;
    }
    // Moved before anything is logged, because the message depends on the outcome and names the
    // new file.
    std::optional<fs::path> aside = Engine::FileUtil::MoveAside(*path);
    if (!aside) {
        Detamsel::LogErrorFormat(LOG_TAG,
                                 "[File Save Load Handler] {0} is unreadable ({1}) and cannot be moved aside; it is "
                                 "left as it is and not written over.",
                                 path->string(), reason);
        return std::nullopt;
    }
    Detamsel::LogErrorFormat(LOG_TAG, "[File Save Load Handler] {0} is unreadable ({1}); it was kept as {2}.",
                             path->string(), reason, aside->filename().string());
    return aside;
}

bool FileSaveLoadHandler::DeleteFile(std::string_view fileName, const fs::path& customFolder) {
    if (IsPreSavedMapsEnabled()) return false;
    const std::optional<fs::path> path = GetDeviceFilePath(fileName, customFolder);
    if (!path) return false;
    std::error_code ec;
    // The entry itself is examined, so a link is left alone even when its target is a regular file
    // in the folder. A missing file returns false without a log line.
    if (!fs::is_regular_file(fs::symlink_status(*path, ec))) return false;
    // If the file vanishes after the test above, remove gives false without an error, and nothing
    // is logged.
    const bool removed = fs::remove(*path, ec);
    if (ec) {
        Detamsel::LogErrorFormat(LOG_TAG, "[File Save Load Handler] Could not delete the file {0} : {1}",
                                 path->string(), ec.message());
    }
    return removed;
}

std::string FileSaveLoadHandler::RemoveWhitespace(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t offset = 0;
    while (offset < text.size()) {
        // Decoded by character because some white space takes several bytes: U+3000 is three in
        // UTF-8. The loop advances by rune.Length, so it relies on that never being 0.
        const Extensions::Unicode::Rune rune = Extensions::Unicode::Decode(text, offset);
        if (!IsWhiteSpace(rune.Value)) result.append(text.substr(offset, rune.Length));
        offset += rune.Length;
    }
    return result;
}

// Drops the four white-space characters JSON allows between tokens: { "a b" : 1 } becomes {"a
// b":1}, where RemoveWhitespace would also join the key to "ab". The input is not validated.
std::string FileSaveLoadHandler::CompactJson(std::string_view json) {
    // Written through a pointer into room for the whole text, then cut: no
    // character is checked for room on its own.
    std::string result(json.size(), '\0');
    char* out = result.data();
    const std::size_t size = json.size();
    std::size_t i = 0;
    while (i < size) {
        const char c = json[i++];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
        *out++ = c;
        if (c != '"') continue;
        // A string is copied whole, through its closing quote; an escaped
        // character never closes it.
        while (i < size) {
            const char inside = json[i++];
            *out++ = inside;
            if (inside == '"') break;
            // The backslash and the character after it are taken as a pair: in "a\\" the second
            // backslash is used up, so the quote that follows closes the string. The bound covers
            // a text that ends in a backslash.
            if (inside == '\\' && i < size) *out++ = json[i++];
        }
    }
    result.resize(static_cast<std::size_t>(out - result.data()));
    return result;
}

}  // namespace Tamsel::Racing::Utilities
