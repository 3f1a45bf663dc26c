// The app-wide service of the world tracks: the built-in roster of tracks
// made by the game's designers ("Stadium/WorldwideMaps/Jsons/
// WorldwideMapRosterSaveFile"), this week's selection of six of them, the
// world tracks the player has raced, and the active season's tracks.
//
// The selection is made anew on the first launch and then once 7 calendar
// days have passed (local dates, so a daylight-saving change never moves it)
// since the stored rotation day: up to 2 previously raced tracks (liked ones
// first), up to 2 epic tracks, then weighted draws (BASIC 0.3, GREAT 0.4,
// epic 0.3) until 6; never a season's track, never one twice. This week's
// list and the raced list are the device files "TodaysWorldwideMapsSaveFile"
// and "PreviouslyPlayedMapsSaveFile" in "SaveFiles", read back next launch;
// their records are kept only when their stage id is a roster track's and a
// plain file-name token, since those ids later name track files. A list file
// that cannot be read whole is kept aside byte for byte (logged) before it
// is written again. The roster itself is written back only by the authoring
// command (WriteRosterBack), never while the game runs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Random.h"
#include "framework/core/platform/DateTime.h"
#include "game/framework/services/IRacingService.h"
#include "game/grid/files/StageData.h"
#include "game/menus/SeasonalTrackLists.h"

namespace Tamsel::Racing {

class SeasonalService;
class ISeasonalTrackLists;

class TrackSharingManager : public IRacingService {
public:
    static constexpr std::string_view TODAYS_WORLDWIDE_MAPS_SAVE_FILE_NAME = "TodaysWorldwideMapsSaveFile";
    static constexpr std::string_view PREVIOUSLY_PLAYED_MAPS_SAVE_FILE_NAME = "PreviouslyPlayedMapsSaveFile";
    static constexpr std::string_view WORLDWIDE_MAP_ROSTER_SAVE_FILE_NAME = "WorldwideMapRosterSaveFile";
    static constexpr std::string_view WORLDWIDE_MAP_ROSTER_TELEMETRY_SAVE_FILE_NAME = "WorldwideMapsTelemetry";
    static constexpr int WORLDWIDE_MAP_COUNT = 6;
    static constexpr double MAXIMUM_DAYS_FOR_PREVIOUSLY_PLAYED_MAP = 7.0;
    static constexpr int FAKE_WORLDWIDE_ROSTER_PREVIOUSLY_PLAYED_MAP_COUNT = 2;
    static constexpr int FAKE_WORLDWIDE_ROSTER_EPIC_MAPS_COUNT = 2;
    static constexpr int FAKE_WORLDWIDE_ROSTER_RANDOM_MAP_COUNT = 2;
    static constexpr float BASIC_MAP_SELECTION_CHANCE = 0.3f;
    static constexpr float GREAT_MAP_SELECTION_CHANCE = 0.4f;
    static constexpr float EPIC_MAP_SELECTION_CHANCE = 0.3f;
    static constexpr std::string_view LAST_WORLDWIDE_MAPS_ROTATION_DAY_SAVE_KEY = "LastWorldwideMapsRotationDay";
    static constexpr int ONE_WEEK = 7;
    static constexpr std::string_view EMPTY_STAGE_ID = "TamselQEV_EmptyStageId";
    static constexpr std::string_view LOG_TAG = "TrackSharingManager";

    using StageList = std::vector<std::shared_ptr<StageData>>;

    TrackSharingManager() = default;

    eServiceInitializationPriority InitializationPriority() const override {
        return eServiceInitializationPriority::TrackSharingManager;
    }
    eServiceCleanUpPriority CleanUpPriority() const override { return eServiceCleanUpPriority::TrackSharingManager; }
    /// Reads the rotation day, the roster and both list files, then rotates
    /// when a week has passed, else rebuilds an incomplete week's list
    /// (keeping the rotation day).
    void Initialize() override;
    /// Forgets the roster numbers; the lists stay.
    void CleanUp() override { m_StageIdToIndex.clear(); }

    // --- Queries ---
    /// The first roster record with that stage id, or null.
    StageData* GetDataById(std::string_view stageId) const;
    /// The roster number of the record's stage id; false (index 0) when it
    /// is not a roster track.
    bool GetMapIndex(const StageData* stageData, int& index) const;
    /// Whether that very record is one of the season's tracks.
    bool IsSeasonalTrack(const StageData* stageData) const;
    /// Whether a season track has that stage id.
    bool IsSeasonalTrack(std::string_view stageId) const;

    const StageList& WorldwideMaps() const { return m_WorldwideMaps; }
    const StageList& SeasonalMaps() const { return m_SeasonalMaps; }
    const StageList& WorldwideMapRoster() const { return m_WorldwideMapRoster; }
    const StageList& PreviouslyPlayedMaps() const { return m_PreviouslyPlayedWorldwideMaps; }
    /// The roster record of the stage the game status has selected (kept),
    /// or null when that is no world track.
    StageData* LastWorldwideMapSelected();
    /// Set by a rotation; the new-week callout clears it when it shows.
    bool SetupNewWeekThisSession() const { return m_SetupNewWeekThisSession; }
    void SetSetupNewWeekThisSession(bool value) { m_SetupNewWeekThisSession = value; }
    /// The day of the last rotation (local midnight); the minimum date-time
    /// when none happened.
    Platform::DateTime LastWorldwideMapsRotationDay() const { return m_LastWorldwideMapsRotationDay; }

    // --- Operations ---
    /// The weekly rotation check; true when it rotated. The season's tracks
    /// are (re)listed in every case.
    bool TryUpdateTodaysWorldwideMaps();
    /// Appends the record to the raced tracks unless its stage id is there,
    /// then saves. Nothing for no record.
    void TryAddToPreviouslyPlayedMaps(const std::shared_ptr<StageData>& stageData);
    void TryAddToPreviouslyPlayedMaps(const StageData* stageData);
    /// Copies the roster's like data into this week's records.
    void UpdateSelectedWorldwideMapsLikeCount();
    /// Writes this week's list and the raced list to their device files.
    void SaveDatasToFile();
    /// Adds a record to the roster (the roster's own reading, the authoring
    /// command and tests).
    void AddToRoster(std::shared_ptr<StageData> record);

    // --- Authoring ---
    /// Reads the built-in roster anew (Initialize does; the authoring
    /// command reads it alone). A missing roster leaves it empty.
    void LoadFakeWorldwideMapRoster();
    /// The roster write-back of the authoring command: the roster sorted by
    /// creation date (oldest first, kept in memory) written as
    /// "WorldwideMapRosterSaveFile.json" into `folder` (the resources' roster
    /// folder when empty), keys the 1-based roster number zero-padded to the
    /// count's digits, sorted. False (logged) when it could not be written.
    bool WriteRosterBack(const std::filesystem::path& folder = {});
    /// Puts a track into the roster by its id (a new record, or the roster
    /// record of that id updated, also in both lists) and returns it; null
    /// for a puzzle challenge whose race is not valid that the roster does
    /// not hold. Nothing is written: the authoring command writes the roster.
    std::shared_ptr<StageData> TrySaveCurrentStage(std::string_view stageId, bool isRaceValid, int raceMaxLaps,
                                                   int mapCharacter, std::string_view mapName,
                                                   bool hasDisconnectedStartTrack, bool isPuzzleChallenge,
                                                   bool isWorldwideMap, int lapCount);

    // --- Development builds only (the developer menus); nothing otherwise ---
    void OnNextHourButtonTrigger();
    void OnNextDayButtonTrigger();
    void OnNextWeekButtonTrigger();
    /// Moves the like clocks of this week's tracks by `hours`.
    void DebugSkipHour(int hours);
    /// Moves the rotation day by `days`.
    void DebugSkipDay(int days);

    /// Whole calendar days from the local date of `from` to the local date
    /// of `to` (negative when `to` is earlier); UTC times count by their
    /// local date.
    static std::int64_t CalendarDaysBetween(const Platform::DateTime& from, const Platform::DateTime& to);
    /// Whether a stage id read from a file may name a track file: letters,
    /// digits, "_" and "-" only, 1 to 128 of them.
    static bool IsPlainStageId(std::string_view stageId);
    /// A uniform draw in [0, 1) (24 random bits; 1.0 is never drawn).
    static float DrawUnitInterval(Engine::RandomGenerator& generator);

private:
    bool IsNewWeek() const;
    void LoadDatasFromFile();
    /// One list file's records that pass the checks (the others logged).
    StageList LoadListFile(std::string_view fileName, bool& keepUntouched) const;
    void AddStageData(const std::shared_ptr<StageData>& record, bool replaceEmptyStage);
    void SetupTodaysWorldwideMaps();
    void AddPick(const std::shared_ptr<StageData>& pick);
    void AddPreviouslyPlayedWorldwideMaps();
    void AddEpicWorldwideMaps();
    void AddRandomWorldwideMaps();
    void AddSeasonalMaps();
    bool IsInThisWeek(std::string_view stageId) const;
    bool IsAnySeasonTrack(std::string_view stageId) const;
    void SaveListFile(std::string_view fileName, const StageList& list, bool keepUntouched) const;
    void UpdateLastWorldwideMapsRotationDay(int days);
    void SaveRotationDay() const;
    const ISeasonalTrackLists* SeasonalTracks() const;

    StageList m_WorldwideMaps;
    StageList m_SeasonalMaps;
    StageList m_PreviouslyPlayedWorldwideMaps;
    StageList m_WorldwideMapRoster;
    SeasonalTrackLists m_SeasonalTrackLists;
    std::map<std::string, int, std::less<>> m_StageIdToIndex;
    std::vector<std::string> m_TempStageNames;
    Platform::DateTime m_LastWorldwideMapsRotationDay;
    StageData* m_LastWorldwideMapSelected = nullptr;
    bool m_SetupNewWeekThisSession = false;
    Engine::RandomGenerator m_Random;
    bool m_KeepTodaysMapsUntouched = false;
    bool m_KeepPreviouslyPlayedMapsUntouched = false;
};

}  // namespace Tamsel::Racing
