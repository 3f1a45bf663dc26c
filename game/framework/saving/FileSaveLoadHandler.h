// The one place that writes, reads and deletes the game's own JSON files
// (track files, the saved-track list, world-track lists, custom cars) and
// reads the built-in maps shipped as text resources. Device files live in the
// persistent data folder's "SaveFiles" (or a caller's folder), always with
// the extension ".json". While the pre-saved-maps switch is on (preference
// "PreSavedMaps" = 1) the save folder is the read-only "MarketingMaps"
// folder of the streaming assets: files are read from there and never
// written or deleted.
//
// File names come from stage ids, track names and car ids, some of which
// arrive from outside (shared tracks, the cloud), so every name is checked
// before it is joined to its folder: no path separators, no "..", no leading
// dot, no NUL, at most MAX_FILE_NAME_LENGTH bytes, and the joined path must
// lie directly inside the folder. A refused name is logged and nothing is
// read, written or deleted.
//
// Files are written whole or not at all (a temporary file, then a rename),
// as compact JSON: the whitespace between tokens is dropped, the texts
// inside strings are kept as they are. Files written by older versions
// (whitespace stripped everywhere) read as they stand.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/core/json/JsonValue.h"
#include "game/framework/saving/FileSaveResult.h"

namespace Tamsel::Racing::Utilities {

class FileSaveLoadHandler {
public:
    static constexpr std::string_view SAVE_FILES_FOLDER = "SaveFiles";
    static constexpr std::string_view FILE_EXTENSION = ".json";
    /// The preference that switches device files to the pre-saved maps.
    static constexpr std::string_view PRE_SAVED_MAPS_KEY = "PreSavedMaps";
    /// The longest file name accepted, in bytes, before the extension is set.
    static constexpr std::size_t MAX_FILE_NAME_LENGTH = 128;
    static constexpr std::string_view LOG_TAG = "FileSaveLoadHandler";

    // Resource folders of the built-in maps (text resources, no extension).
    static constexpr std::string_view InternalPuzzleSaveFilePathForLoading = "ChallengeMode/Jsons/Puzzles";
    static constexpr std::string_view InternalRaceChallengeSaveFilePathForLoading =
        "ChallengeMode/Jsons/RaceChallenges";
    static constexpr std::string_view InternalWorldwideMapSaveFilePathForLoading = "Stadium/WorldwideMaps/Jsons";
    static constexpr std::string_view InternalWorldwideMapGridScreenshotSaveFilePathForLoading =
        "Stadium/WorldwideMaps/GridScreenshots";

    // Authoring folders of the level-design tools, which write built-in
    // content into the project's resources (and beside them).
    static std::filesystem::path InternalPuzzleSaveFilePathEditorOnly();
    static std::filesystem::path InternalRaceChallengeSaveFilePathEditorOnly();
    static std::filesystem::path InternalWorldwideMapSaveFilePathEditorOnly();
    static std::filesystem::path InternalWorldwideMapGridScreenshotSaveFilePathEditorOnly();
    static std::filesystem::path InternalWorldwideMapTelemetrySaveFilePathEditorOnly();
    static std::filesystem::path InternalChallengeReferencesSaveFilePathEditorOnly();

    FileSaveLoadHandler() = delete;

    /// The device save folder, computed (and created, unless read-only) on
    /// first use and kept for the run.
    static const std::filesystem::path& DefaultDeviceSaveFilesPath();
    /// Whether the pre-saved-maps switch is on.
    static bool IsPreSavedMapsEnabled();

    /// Writes the object as the file `fileName` (extension set to ".json") in
    /// the folder (the device save folder when empty). Compact unless
    /// `removeWhitespace` is false (then indented); keys sorted when asked.
    static eFileSaveResult SaveFile(std::string_view fileName, const Json::JsonObject& content,
                                    const std::filesystem::path& customFolder = {}, bool removeWhitespace = true,
                                    bool sortKeys = false);
    /// Writes a JSON text already made as the file `fileName`, as SaveFile
    /// writes the text of its object.
    static eFileSaveResult SaveText(std::string_view fileName, std::string_view text,
                                    const std::filesystem::path& customFolder = {});

    /// The whole text of the file, or "" when it is missing, unreadable or
    /// its name is refused. An internal path reads the text resource
    /// `folder/fileName` instead.
    static std::string LoadDataToText(std::string_view fileName, const std::filesystem::path& customFolder = {},
                                      bool isInternalPath = false);
    /// The text of a device file at a path GetDeviceFilePath gave: empty
    /// when the file is missing or cannot be read (logged).
    static std::string LoadDeviceFileToText(const std::filesystem::path& path);
    /// The file's JSON object, or null (missing file, empty text, not an
    /// object, or text the codec cannot read; the last two are logged).
    static Json::JsonObjectPtr LoadDataToHashtable(std::string_view fileName,
                                                   const std::filesystem::path& customFolder = {},
                                                   bool isInternalPath = false);

    /// What a device file that should hold one JSON object was found to be.
    struct ObjectFile {
        /// No file (or a refused name): nothing to read, nothing to keep.
        bool Missing = true;
        /// The object, when the file is one.
        Json::JsonObjectPtr Content;
        /// The bytes read (empty when the file was refused unread).
        std::string Text;
        /// Why the file cannot be used, when it is there and is no object:
        /// empty, too large, unreadable, not JSON or not an object.
        std::string Unreadable;
    };
    /// Reads a device file that should hold one JSON object, refusing it
    /// unread above `maxBytes`. Nothing is logged: the caller decides what an
    /// unreadable file means (see SetAsideUnreadableFile).
    static ObjectFile ReadObjectFile(std::string_view fileName, std::size_t maxBytes,
                                     const std::filesystem::path& customFolder = {});
    /// Moves an unreadable device file aside, byte for byte, as
    /// "<name>.json.corrupt<N>" (never over another file), and logs the error
    /// with `reason`; the new path. Nothing is moved while the pre-saved maps
    /// are on, or when the move fails: then the error says the file is left
    /// as it is, and the caller must not write over it.
    static std::optional<std::filesystem::path> SetAsideUnreadableFile(std::string_view fileName,
                                                                       std::string_view reason,
                                                                       const std::filesystem::path& customFolder = {});

    /// Deletes the device file when it exists; true when one was deleted.
    /// Never touches anything outside the folder; nothing while the
    /// pre-saved maps are on.
    static bool DeleteFile(std::string_view fileName, const std::filesystem::path& customFolder = {});

    /// True when the name may be joined to a folder (see the rules above).
    static bool IsValidFileName(std::string_view fileName);
    /// The name with its extension set to ".json": from the last dot on
    /// replaced, or appended when it has none ("MyTrack.v2" -> "MyTrack.json").
    static std::string ChangeExtension(std::string_view fileName);
    /// The checked path of the device file, or nothing (logged) for a
    /// refused name.
    static std::optional<std::filesystem::path> GetDeviceFilePath(std::string_view fileName,
                                                                  const std::filesystem::path& customFolder = {});

    /// The text without any Unicode white-space character, strings included
    /// (the old file form; kept for tools that compare old files).
    static std::string RemoveWhitespace(std::string_view text);
    /// JSON text without the white space between tokens; the contents of
    /// strings are untouched.
    static std::string CompactJson(std::string_view json);

    /// Forgets the cached save folder (engine reset).
    static void ResetCachedPaths();

private:
    // Writes a checked device path whole, when the disk has room for it.
    static eFileSaveResult WriteDeviceFile(const std::filesystem::path& path, std::string_view text);
};

}  // namespace Tamsel::Racing::Utilities
