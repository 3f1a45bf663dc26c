/*
 * Lists the built-in tracks from the resource folders and turns a `--stage` value into checked
 * track text. Read fills the catalog that Find, LoadTrack and Describe work on. LoadTrack tries
 * the value as a path first and then as a built-in name; both ways end in IsReadableTrack, so text
 * comes back only if it decodes and holds at least one track member.
 */
#include "app/runner/TrackCatalog.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/FileUtil.h"
#include "engine/Resources.h"
#include "framework/core/json/JsonValue.h"
#include "game/framework/saving/FileSaveLoadHandler.h"
#include "game/grid/files/GridSaveLoadHandler.h"
#include "game/menus/TrackSharingManager.h"

namespace Tamsel::Racing {

namespace fs = std::filesystem;

namespace {

// Both fields are views, so they must point at text that outlives the table; Read copies the kind
// into each Track.
struct TrackFolder {
    std::string_view folder;
    std::string_view kind;
};

// The order here is the order of the catalog, and so decides which track Find returns when two
// folders hold the same name.
constexpr TrackFolder kTrackFolders[] = {
    {"Maps", "test track"},
    {Utilities::FileSaveLoadHandler::InternalPuzzleSaveFilePathForLoading, "puzzle"},
    {Utilities::FileSaveLoadHandler::InternalRaceChallengeSaveFilePathForLoading, "race challenge"},
    {Utilities::FileSaveLoadHandler::InternalWorldwideMapSaveFilePathForLoading, "world track"},
};

// The members of which a track holds at least one: its pieces, its tiles or its cars.
constexpr std::string_view kTrackMembers[] = {
    Grids::GridSaveLoadHandler::SNAPPING_GRID_OBJECTS_KEY,
    Grids::GridSaveLoadHandler::FREEFORM_GRID_OBJECTS_KEY,
    Grids::GridSaveLoadHandler::TILES_KEY,
    Grids::GridSaveLoadHandler::VEHICLES_KEY,
};

// The text is a track the stage can read; else why not.
bool IsReadableTrack(std::string_view text, const std::string& source, std::string& why) {
    const Json::JsonObjectPtr table = Grids::GridSaveLoadHandler::DecodeTrackText(text, source);
    if (table == nullptr) {
        why = text.empty() ? source + " is empty, not a track" : source + " is not a track file (see the log)";
        return false;
    }
    // One member is enough, and what it holds is not looked at here.
    for (std::string_view member : kTrackMembers)
        if (table->Find(member) != nullptr) return true;
    // The member names are spelled out in this text, so a change to kTrackMembers needs one here
    // too.
    why = source + " is not a track file: it holds no SnappingGridObjects, FreeformGridObjects, Tiles or Vehicles";
    return false;
}

}  // namespace

TrackCatalog TrackCatalog::Read() {
    TrackCatalog catalog;
    for (const TrackFolder& folder : kTrackFolders) {
        std::vector<Track> tracks;
        for (const std::string& path : Engine::Resources::LoadAllPaths(folder.folder)) {
            // The name is what follows the last slash: "Maps/Oval" gives "Oval", and a path
            // without a slash is its own name.
            const std::size_t slash = path.rfind('/');
            // The world-track folder also holds the roster, which is no track.
            if (path.substr(slash == std::string::npos ? 0 : slash + 1) ==
                TrackSharingManager::WORLDWIDE_MAP_ROSTER_SAVE_FILE_NAME)
                continue;
            tracks.push_back({path.substr(slash == std::string::npos ? 0 : slash + 1), path, std::string(folder.kind)});
        }
        // Sorts within one folder only, which keeps the kinds together in the catalog.
        std::sort(tracks.begin(), tracks.end(), [](const Track& a, const Track& b) { return a.name < b.name; });
        catalog.m_Tracks.insert(catalog.m_Tracks.end(), tracks.begin(), tracks.end());
    }
    return catalog;
}

const TrackCatalog::Track* TrackCatalog::Find(std::string_view name) const {
    // The match is exact, case included. The pointer returned leads into m_Tracks, so it is good
    // only while the catalog lives and is not changed.
    for (const Track& track : m_Tracks)
        if (track.name == name) return &track;
    return nullptr;
}

std::optional<std::string> TrackCatalog::LoadTrack(const std::string& value, std::string& why, bool& unknown) const {
    unknown = false;
    std::error_code ec;
    const fs::path file(value);
    // An existing file wins over a built-in track of the same name. An empty value, or a path
    // whose check fails with an error, goes on to the name lookup.
    if (!value.empty() && fs::exists(file, ec)) {
        if (!fs::is_regular_file(file, ec)) {
            why = value + " is not a track file (a folder or a special file)";
            return std::nullopt;
        }
        const std::size_t limit = Grids::GridSaveLoadHandler::MaxTrackFileBytes();
        // The size is checked before the read, so an oversized file is never loaded; exactly the
        // limit still passes. The call must stand left of `ec`, which it sets, and a size that
        // cannot be read is refused here as well.
        if (fs::file_size(file, ec) > limit || ec) {
            why = value + " is larger than a track file may be (" + std::to_string(limit) + " bytes)";
            return std::nullopt;
        }
        std::optional<std::string> text = Engine::FileUtil::ReadAll(file);
        if (!text) {
            why = value + " cannot be read";
            return std::nullopt;
        }
        if (!IsReadableTrack(*text, value, why)) return std::nullopt;
        return text;
    }
    const Track* track = Find(value);
    if (track == nullptr) {
        why = "'" + value + "' is neither a track file nor a built-in track";
        // Set on this path alone, so a caller can tell a mistyped name from a track that exists
        // but cannot be used.
        unknown = true;
        return std::nullopt;
    }
    std::optional<std::string> text = Engine::Resources::LoadText(track->resource);
    if (!text) {
        why = "the built-in track " + track->resource + " cannot be read";
        return std::nullopt;
    }
    if (!IsReadableTrack(*text, track->resource, why)) return std::nullopt;
    return text;
}

std::string TrackCatalog::Describe() const {
    std::string text = "built-in tracks (or give a track file's path):\n";
    for (const Track& track : m_Tracks) text += "  " + track.name + " (" + track.kind + ", " + track.resource + ")\n";
    if (m_Tracks.empty()) text += "  (none)\n";
    return text;
}

}  // namespace Tamsel::Racing
