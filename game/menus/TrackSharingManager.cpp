/*
 * Keeps the world tracks on offer this week. Start-up reads the rotation day, the built-in roster
 * and then the two saved lists; once ONE_WEEK calendar days have passed, the week is rebuilt from
 * previously played tracks, epic tracks and weighted random draws. Seasonal tracks go into a list
 * of their own beside the week. Picks taken from the roster share its record, while records read
 * from the list files are separate objects, which is why like counts are copied across by stage
 * id.
 */
#include "game/menus/TrackSharingManager.h"

#include <algorithm>
#include <charconv>
#include <system_error>

#include "engine/Application.h"
#include "engine/Random.h"
#include "framework/core/json/JsonValue.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/platform/TimeSpan.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/device/ntp/ValidatedTime.h"
#include "game/framework/logging/TRDetamsel.h"
#include "game/framework/saving/FileSaveLoadHandler.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IChallengeGameStatus.h"
#include "game/framework/time/ValidatedTimeService.h"
#include "game/grid/files/StageDataManager.h"
#include "game/menus/ISeasonalTrackLists.h"
#include "game/menus/SeasonalService.h"

namespace Tamsel::Racing {

using Debugging::Detamsel;
using Platform::DateTime;
using Platform::eDateTimeKind;
using Platform::TimeSpan;
using Utilities::FileSaveLoadHandler;

namespace {

bool IsEpic(const StageData& record) {
    return record.MapQuality == eMapQuality::EPIC || record.MapQuality == eMapQuality::EPIC_PLUS;
}

/// The record's date moved by `hours`, or the date itself when that leaves the calendar.
DateTime ShiftedByHours(const DateTime& date, int hours) {
    // The kind is kept, so a moved date is still read as UTC or local as before. The range check
    // matters for dates at the edge: the maximum date moved by +1 hour comes back unchanged.
    const std::int64_t ticks = date.Ticks() + static_cast<std::int64_t>(hours) * TimeSpan::TICKS_PER_HOUR;
    if (ticks < 0 || ticks > DateTime::MAX_TICKS) return date;
    return DateTime(ticks, date.Kind());
}

}  // namespace

// --- Start-up --------------------------------------------------------------------------

void TrackSharingManager::Initialize() {
    // The picks draw from a copy of the global random source: as repeatable
    // as the run's seed, and the rest of the run draws what it drew before.
    m_Random.setState(Engine::Random::state());
    // The default date means "never rotated"; IsNewWeek answers true for it, so a run without a
    // save manager starts with a new week.
    m_LastWorldwideMapsRotationDay = DateTime();
    if (!Saving::SaveManager::IsInstanceNull()) {
        const std::string text =
            Saving::SaveManager::Instance()->Load(LAST_WORLDWIDE_MAPS_ROTATION_DAY_SAVE_KEY, std::string_view());
        if (!ValidatedTimeService::TryParseSavedDateTime(text, m_LastWorldwideMapsRotationDay)) {
            if (!text.empty())
                Detamsel::LogWarningFormat(LOG_TAG, "Unreadable world-track rotation day \"{0}\"; counted as never.",
                                           text.substr(0, 64));
            // Set again so that a failed parse counts as never, whatever it left in the field.
            m_LastWorldwideMapsRotationDay = DateTime();
        }
    }
    m_SeasonalTrackLists.SetService(RacingServices::Get<SeasonalService>());
    // The roster has to be loaded before the lists, because LoadListFile drops each record whose
    // id is not in it.
    LoadFakeWorldwideMapRoster();
    LoadDatasFromFile();
    // A new week has just been built and saved, so the check below concerns a week carried over
    // from an earlier run.
    if (TryUpdateTodaysWorldwideMaps()) return;
    const bool holdsEmpty =
        std::any_of(m_WorldwideMaps.begin(), m_WorldwideMaps.end(), [](const auto& record) { return record->IsEmpty; });
    // A carried-over week that is short or holds an empty record gets fresh picks, yet the next
    // rotation is still counted from the saved day.
    if (m_WorldwideMaps.size() != static_cast<std::size_t>(WORLDWIDE_MAP_COUNT) || holdsEmpty)
        SetupTodaysWorldwideMaps();  // the rotation day stays
}

const ISeasonalTrackLists* TrackSharingManager::SeasonalTracks() const {
    // Lists registered in the services (the tests' own seasons) come first;
    // else the seasonal service's additions answer.
    if (const ISeasonalTrackLists* registered = RacingServices::Get<ISeasonalTrackLists>()) return registered;
    // Null tells the callers that there are no seasons to ask; they test for it before use.
    return m_SeasonalTrackLists.Service() != nullptr ? &m_SeasonalTrackLists : nullptr;
}

void TrackSharingManager::LoadFakeWorldwideMapRoster() {
    m_WorldwideMapRoster.clear();
    m_StageIdToIndex.clear();
    const Json::JsonObjectPtr roster = FileSaveLoadHandler::LoadDataToHashtable(
        WORLDWIDE_MAP_ROSTER_SAVE_FILE_NAME, FileSaveLoadHandler::InternalWorldwideMapSaveFilePathForLoading, true);
    if (!roster) {
        Detamsel::LogWarningFormat(LOG_TAG, "The world-track roster {0} is missing; no world track can be picked.",
                                   WORLDWIDE_MAP_ROSTER_SAVE_FILE_NAME);
        return;
    }
    for (const auto& [key, value] : *roster) {
        std::optional<StageData> record = value.IsString() ? StageData::FromJson(value.AsString()) : std::nullopt;
        int number = 0;
        // The whole key has to be a number: "007" gives 7, while "12a" stops before its end and
        // the track is left out.
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
        if (!record || error != std::errc() || end != key.data() + key.size()) {
            Detamsel::LogWarningFormat(LOG_TAG, "The roster track {0} cannot be read; it is left out.", key);
            continue;
        }
        // Done before the record is moved from on the next line. If two entries share a stage id,
        // emplace keeps the number of the first.
        m_StageIdToIndex.emplace(record->StageId, number);
        m_WorldwideMapRoster.push_back(std::make_shared<StageData>(std::move(*record)));
    }
}

// Returns the records that could be read and, through keepUntouched, whether later saves must
// leave the file alone. SaveListFile honours that flag, so a damaged file that is still in place
// is not overwritten with a partial list.
TrackSharingManager::StageList TrackSharingManager::LoadListFile(std::string_view fileName, bool& keepUntouched) const {
    StageList records;
    keepUntouched = false;
    const FileSaveLoadHandler::ObjectFile file =
        FileSaveLoadHandler::ReadObjectFile(fileName, Grids::StageDataManager::MAX_SLOT_FILE_BYTES);
    if (file.Missing) return records;
    // Counts just the records that fail to parse. Records dropped for not being roster tracks do
    // not mark the file as damaged, so they vanish from it at the next save.
    int unreadable = 0;
    if (file.Content) {
        for (const auto& [key, value] : *file.Content) {
            std::optional<StageData> record = value.IsString() ? StageData::FromJson(value.AsString()) : std::nullopt;
            if (!record) {
                Detamsel::LogWarningFormat(LOG_TAG, "The world track {0} of {1} cannot be read; it is skipped.", key,
                                           fileName);
                ++unreadable;
                continue;
            }
            // The ids of these records later name track files and thumbnails:
            // only the roster's own tracks are taken.
            if (!IsPlainStageId(record->StageId) || GetDataById(record->StageId) == nullptr) {
                Detamsel::LogWarningFormat(LOG_TAG,
                                           "The world track {0} of {1} is no roster track (\"{2}\"); it is dropped.",
                                           key, fileName, record->StageId.substr(0, 64));
                continue;
            }
            records.push_back(std::make_shared<StageData>(std::move(*record)));
        }
        if (unreadable == 0) return records;
    }
    const std::string reason =
        file.Content ? std::to_string(unreadable) + " of its records cannot be read" : file.Unreadable;
    // Reached when the file as a whole or some of its records could not be read. With five records
    // and one broken, four are returned and the file is set aside; if that fails, keepUntouched
    // becomes true. With the pre-saved maps on, the flag is not needed, as SaveListFile writes
    // nothing then.
    keepUntouched =
        !FileSaveLoadHandler::SetAsideUnreadableFile(fileName, reason) && !FileSaveLoadHandler::IsPreSavedMapsEnabled();
    return records;
}

void TrackSharingManager::LoadDatasFromFile() {
    m_WorldwideMaps.clear();
    m_PreviouslyPlayedWorldwideMaps.clear();
    // Going through AddStageData filters out duplicates, puzzle tracks and empty records, so the
    // week can come out shorter than the file. Initialize notices that by the count. The
    // previously played list below is taken as it was read.
    for (const auto& record : LoadListFile(TODAYS_WORLDWIDE_MAPS_SAVE_FILE_NAME, m_KeepTodaysMapsUntouched))
        AddStageData(record, false);
    m_PreviouslyPlayedWorldwideMaps =
        LoadListFile(PREVIOUSLY_PLAYED_MAPS_SAVE_FILE_NAME, m_KeepPreviouslyPlayedMapsUntouched);
}

void TrackSharingManager::AddStageData(const std::shared_ptr<StageData>& record, bool replaceEmptyStage) {
    if (!record) {
        TRDetamsel::Log(LOG_TAG, "Attempting to add null StageData, aborting.");
        return;
    }
    // Records of the list files are roster tracks (checked as they are read),
    // so none joins the roster here.
    if (record->IsPuzzleChallenge) return;
    if (IsInThisWeek(record->StageId) || record->IsEmpty) return;
    // One empty record makes room for the new one, so the length stays the same: six records with
    // one empty are still six afterwards. Without an empty record the list grows.
    if (replaceEmptyStage) {
        auto empty = std::find_if(m_WorldwideMaps.begin(), m_WorldwideMaps.end(),
                                  [](const auto& week) { return week->IsEmpty; });
        if (empty != m_WorldwideMaps.end()) m_WorldwideMaps.erase(empty);
    }
    m_WorldwideMaps.push_back(record);
}

// --- The weekly rotation -----------------------------------------------------------------

std::int64_t TrackSharingManager::CalendarDaysBetween(const DateTime& from, const DateTime& to) {
    // Whole days are counted on the local calendar, so UTC dates are converted first; other kinds
    // are taken as local already. The division drops the time of day.
    const auto localDay = [](const DateTime& date) {
        const DateTime local = date.Kind() == eDateTimeKind::Utc ? date.ToLocalTime() : date;
        return local.Ticks() / TimeSpan::TICKS_PER_DAY;
    };
    // Counts the midnights crossed, not spans of 24 hours: from 23:50 to 00:10 the next day is 1.
    // The result is negative when the second date is on an earlier day.
    return localDay(to) - localDay(from);
}

bool TrackSharingManager::IsNewWeek() const {
    if (m_LastWorldwideMapsRotationDay == DateTime()) return true;
    // A clock that stands before the rotation day gives a negative count, so the week stays as it
    // is.
    return CalendarDaysBetween(m_LastWorldwideMapsRotationDay, Ntp::ValidatedTime::LocalTime()) >= ONE_WEEK;
}

bool TrackSharingManager::TryUpdateTodaysWorldwideMaps() {
    const bool newWeek = IsNewWeek();
    if (newWeek) {
        ValidatedTimeService::UpdateLastNewDayDateTime(m_LastWorldwideMapsRotationDay);
        SaveRotationDay();
        SetupTodaysWorldwideMaps();
        m_SetupNewWeekThisSession = true;
    }
    // Runs with or without a new week, because the seasonal list is not part of the saved files.
    // It follows the setup, which empties m_TempStageNames at its end.
    AddSeasonalMaps();
    return newWeek;
}

void TrackSharingManager::SaveRotationDay() const {
    if (Saving::SaveManager::IsInstanceNull()) return;
    Saving::SaveManager::Instance()->Save(LAST_WORLDWIDE_MAPS_ROTATION_DAY_SAVE_KEY,
                                          ValidatedTimeService::FormatSavedDateTime(m_LastWorldwideMapsRotationDay),
                                          true);
}

// Builds the week in order of priority. Each step leaves out ids that the earlier ones put in, and
// the random step comes last because it works out the open slots from what is already there. The
// rotation day is not touched, so Initialize can also use this to repair a week.
void TrackSharingManager::SetupTodaysWorldwideMaps() {
    m_WorldwideMaps.clear();
    AddPreviouslyPlayedWorldwideMaps();
    AddEpicWorldwideMaps();
    AddRandomWorldwideMaps();
    m_TempStageNames.clear();
    SaveDatasToFile();
}

// Puts a pick into the week, in place of an empty record if there is one. It does not look for
// duplicates: callers have to filter with IsInThisWeek first.
void TrackSharingManager::AddPick(const std::shared_ptr<StageData>& pick) {
    auto empty =
        std::find_if(m_WorldwideMaps.begin(), m_WorldwideMaps.end(), [](const auto& week) { return week->IsEmpty; });
    if (empty != m_WorldwideMaps.end()) m_WorldwideMaps.erase(empty);
    m_WorldwideMaps.push_back(pick);
    m_TempStageNames.push_back(pick->StageName);
}

bool TrackSharingManager::IsInThisWeek(std::string_view stageId) const {
    return std::any_of(m_WorldwideMaps.begin(), m_WorldwideMaps.end(),
                       [stageId](const auto& week) { return week->StageId == stageId; });
}

bool TrackSharingManager::IsAnySeasonTrack(std::string_view stageId) const {
    // HasId is asked without naming a season, so tracks listed for a season that is not running
    // are held back from the weekly picks too. Without season lists nothing is held back.
    const ISeasonalTrackLists* seasons = SeasonalTracks();
    return seasons != nullptr && seasons->HasId(stageId);
}

void TrackSharingManager::AddPreviouslyPlayedWorldwideMaps() {
    const DateTime now = DateTime::Now();
    // Only world tracks age out. TotalDays has a fraction, so with a limit of 7 a track played
    // exactly 7 days ago stays and one played 7.1 days ago goes. The shortened list is written by
    // the save that ends the setup.
    std::erase_if(m_PreviouslyPlayedWorldwideMaps, [&now](const auto& played) {
        return played->IsWorldwideMap &&
               (now - played->LastTimePlayed).TotalDays() > MAXIMUM_DAYS_FOR_PREVIOUSLY_PLAYED_MAP;
    });
    StageList candidates;
    for (const auto& played : m_PreviouslyPlayedWorldwideMaps)
        if (!IsInThisWeek(played->StageId) && !IsAnySeasonTrack(played->StageId)) candidates.push_back(played);
    // The liked tracks are a second list over the same records; they stay among the candidates as
    // well.
    StageList liked;
    std::copy_if(candidates.begin(), candidates.end(), std::back_inserter(liked),
                 [](const auto& played) { return played->UserHasLiked; });
    m_TempStageNames.clear();
    for (int i = 0; i < FAKE_WORLDWIDE_ROSTER_PREVIOUSLY_PLAYED_MAP_COUNT; ++i) {
        std::shared_ptr<StageData> pick;
        if (!liked.empty()) {
            const auto at = liked.begin() + m_Random.Range(0, static_cast<int>(liked.size()));
            // The pointer is copied before the erase, which invalidates the iterator.
            pick = *at;
            liked.erase(at);
        } else if (!candidates.empty()) {
            pick = candidates[static_cast<std::size_t>(m_Random.Range(0, static_cast<int>(candidates.size())))];
        } else {
            // Nothing is left to pick; the slot stays open for the later steps.
            continue;
        }
        AddPick(pick);
        // A liked pick has to leave this list too, or it could be drawn again once the liked ones
        // run out. With A, B and C where only B is liked, the first pick is B and the second comes
        // from A and C.
        std::erase(candidates, pick);
    }
}

void TrackSharingManager::AddEpicWorldwideMaps() {
    StageList candidates;
    for (const auto& record : m_WorldwideMapRoster)
        if (IsEpic(*record) && !IsInThisWeek(record->StageId) && !IsAnySeasonTrack(record->StageId))
            candidates.push_back(record);
    m_TempStageNames.clear();
    // Ends early when the epic tracks run out; the random step then sees more open slots.
    for (int i = 0; i < FAKE_WORLDWIDE_ROSTER_EPIC_MAPS_COUNT && !candidates.empty(); ++i) {
        const auto at = candidates.begin() + m_Random.Range(0, static_cast<int>(candidates.size()));
        // Holds the record while AddPick stores it. The iterator stays valid for the erase below,
        // because AddPick changes other lists and not the candidates.
        const std::shared_ptr<StageData> pick = *at;
        AddPick(pick);
        candidates.erase(at);
    }
}

// A float holds 24 bits exactly, so the largest draw, 16777215 / 16777216, is not rounded up to
// 1.0. Using all 32 bits could round up to it.
float TrackSharingManager::DrawUnitInterval(Engine::RandomGenerator& generator) {
    // 24 random bits: every float of the form k / 2^24, 1.0 never drawn.
    return static_cast<float>(generator.NextUInt() >> 8) * (1.0f / 16777216.0f);
}

// Fills the open slots with draws weighted by quality. The buckets hold shared records, so taking
// one out of a bucket leaves the roster as it was.
void TrackSharingManager::AddRandomWorldwideMaps() {
    struct Bucket {
        float weight;
        StageList records;
    };
    Bucket buckets[] = {
        {BASIC_MAP_SELECTION_CHANCE, {}}, {GREAT_MAP_SELECTION_CHANCE, {}}, {EPIC_MAP_SELECTION_CHANCE, {}}};
    for (const auto& record : m_WorldwideMapRoster) {
        // Seasonal tracks reach the player through AddSeasonalMaps instead. A record whose quality
        // fits none of the tests below lands in no bucket and cannot be drawn.
        if (IsAnySeasonTrack(record->StageId)) continue;
        if (record->MapQuality == eMapQuality::BASIC) buckets[0].records.push_back(record);
        if (record->MapQuality == eMapQuality::GREAT) buckets[1].records.push_back(record);
        if (IsEpic(*record)) buckets[2].records.push_back(record);
    }
    m_TempStageNames.clear();
    // Taken once before the loop, since each pick makes the week longer. A full week gives 0 and
    // no draw.
    const int missing = WORLDWIDE_MAP_COUNT - static_cast<int>(m_WorldwideMaps.size());
    for (int draw = 0; draw < missing; ++draw) {
        // r in [0, 1): the running sum reaches exactly 1.0 after the last
        // bucket, so a draw always finds a bucket while one holds tracks.
        const float r = DrawUnitInterval(m_Random);
        float sum = 0.0f;
        for (Bucket& bucket : buckets) {
            // Done before the emptiness test and the index draw, so tracks already picked by the
            // earlier steps neither count nor get chosen twice.
            std::erase_if(bucket.records, [this](const auto& record) { return IsInThisWeek(record->StageId); });
            sum += bucket.weight;
            // The running sum turns the weights into ranges. If they were 0.5, 0.3 and 0.2, a draw
            // of 0.6 would pass the first bucket and stop at the second, where the sum is 0.8. An
            // empty bucket hands the draw on to the next one.
            if (sum > r && !bucket.records.empty()) {
                const auto at = bucket.records.begin() + m_Random.Range(0, static_cast<int>(bucket.records.size()));
                const std::shared_ptr<StageData> pick = *at;
                AddPick(pick);
                bucket.records.erase(at);
                break;
            }
        }
    }
}

void TrackSharingManager::AddSeasonalMaps() {
    const ISeasonalTrackLists* seasons = SeasonalTracks();
    if (seasons == nullptr || !seasons->IsSeasonalActive()) return;
    int id = seasons->ActiveSeasonalID();
    // A season can be active while its id reads 0; the SKYVANE_ID list is used then.
    if (id == 0) id = ISeasonalTrackLists::SKYVANE_ID;
    for (const std::string& stageId : seasons->SeasonalStageIDs(id)) {
        auto record = std::find_if(m_WorldwideMapRoster.begin(), m_WorldwideMapRoster.end(),
                                   [&stageId](const auto& roster) { return roster->StageId == stageId; });
        // Ids without a roster record are passed over, and so are tracks already in the list, so
        // calling this again adds no duplicates.
        if (record == m_WorldwideMapRoster.end() || IsSeasonalTrack(std::string_view(stageId))) continue;
        // Shares the roster's record, which lets IsSeasonalTrack compare by address. The track
        // takes no slot of the week.
        m_SeasonalMaps.push_back(*record);
        m_TempStageNames.push_back((*record)->StageName);
    }
}

// --- Queries -------------------------------------------------------------------------------

StageData* TrackSharingManager::GetDataById(std::string_view stageId) const {
    // The pointer belongs to the roster and stays valid only while the roster keeps the record;
    // loading the roster again clears it.
    for (const auto& record : m_WorldwideMapRoster)
        if (record->StageId == stageId) return record.get();
    return nullptr;
}

bool TrackSharingManager::GetMapIndex(const StageData* stageData, int& index) const {
    // Set before the first return, so the caller gets 0 whenever the answer is false.
    index = 0;
    if (stageData == nullptr) return false;
    const auto found = m_StageIdToIndex.find(stageData->StageId);
    if (found == m_StageIdToIndex.end()) return false;
    index = found->second;
    return true;
}

bool TrackSharingManager::IsSeasonalTrack(const StageData* stageData) const {
    // Compares addresses: a separate copy with the same stage id does not match here, so use the
    // overload taking an id for such records. Null matches nothing.
    return std::any_of(m_SeasonalMaps.begin(), m_SeasonalMaps.end(),
                       [stageData](const auto& season) { return season.get() == stageData; });
}

bool TrackSharingManager::IsSeasonalTrack(std::string_view stageId) const {
    return std::any_of(m_SeasonalMaps.begin(), m_SeasonalMaps.end(),
                       [stageId](const auto& season) { return season->StageId == stageId; });
}

StageData* TrackSharingManager::LastWorldwideMapSelected() {
    const IChallengeGameStatus* status = IChallengeGameStatus::Current();
    // Looked up afresh on each call, so the result follows the current game status. It is null
    // without one, or when the selected stage is not a roster track.
    m_LastWorldwideMapSelected = status != nullptr ? GetDataById(status->SelectedStageId()) : nullptr;
    return m_LastWorldwideMapSelected;
}

bool TrackSharingManager::IsPlainStageId(std::string_view stageId) {
    if (stageId.empty() || stageId.size() > FileSaveLoadHandler::MAX_FILE_NAME_LENGTH) return false;
    // Dots and slashes are refused, so an id such as "../x" cannot lead a file name out of its
    // folder. The ranges are plain ASCII and do not depend on the locale.
    return std::all_of(stageId.begin(), stageId.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
    });
}

// --- Lists and files ---------------------------------------------------------------------

void TrackSharingManager::AddToRoster(std::shared_ptr<StageData> record) {
    if (!record) return;
    // The number is the record's position counted from 1: added to 40 records, it gets 41. Both
    // the id and the size are read before the push, which moves the record away. An id that
    // already has a number keeps it.
    m_StageIdToIndex.emplace(record->StageId, static_cast<int>(m_WorldwideMapRoster.size()) + 1);
    m_WorldwideMapRoster.push_back(std::move(record));
}

void TrackSharingManager::TryAddToPreviouslyPlayedMaps(const StageData* stageData) {
    if (stageData == nullptr) return;
    // The roster's own record when it is one; a copy of anything else.
    auto roster = std::find_if(m_WorldwideMapRoster.begin(), m_WorldwideMapRoster.end(),
                               [stageData](const auto& record) { return record.get() == stageData; });
    // Sharing the roster's record lets later changes to it show in this list as well. Any other
    // object belongs to the caller, so the list needs a copy that it owns.
    TryAddToPreviouslyPlayedMaps(roster != m_WorldwideMapRoster.end() ? *roster
                                                                      : std::make_shared<StageData>(*stageData));
}

void TrackSharingManager::TryAddToPreviouslyPlayedMaps(const std::shared_ptr<StageData>& stageData) {
    if (!stageData) return;
    const bool known = std::any_of(m_PreviouslyPlayedWorldwideMaps.begin(), m_PreviouslyPlayedWorldwideMaps.end(),
                                   [&stageData](const auto& played) { return played->StageId == stageData->StageId; });
    // A track already listed keeps its first play time, so racing it again does not lengthen its
    // stay.
    if (known) return;
    // The race starting now is the play the 7 days of the list count from: a
    // roster record carries no play time of its own (the maximum date), so
    // without it a raced world track would never leave the list.
    stageData->LastTimePlayed = DateTime::Now();
    m_PreviouslyPlayedWorldwideMaps.push_back(stageData);
    SaveDatasToFile();
}

void TrackSharingManager::UpdateSelectedWorldwideMapsLikeCount() {
    for (const auto& week : m_WorldwideMaps) {
        const StageData* roster = GetDataById(week->StageId);
        // A week record picked from the roster is the very same object and needs no copying; this
        // serves the records read from the list file.
        if (roster == nullptr || roster == week.get()) continue;
        week->LikeCount = roster->LikeCount;
        week->LastTimeLikeCountUpdated = roster->LastTimeLikeCountUpdated;
        week->LikeCountRecentlyUpdated = roster->LikeCountRecentlyUpdated;
    }
}

void TrackSharingManager::SaveListFile(std::string_view fileName, const StageList& list, bool keepUntouched) const {
    if (keepUntouched) return;                                 // an unreadable file that could not be moved aside
    if (FileSaveLoadHandler::IsPreSavedMapsEnabled()) return;  // the marketing maps are read only
    Json::JsonObject file;
    for (std::size_t i = 0; i < list.size(); ++i) file.Set(std::to_string(i), Json::JsonValue(list[i]->ToJson()));
    const Utilities::eFileSaveResult result = FileSaveLoadHandler::SaveFile(fileName, file);
    if (result != Utilities::eFileSaveResult::OK)
        Detamsel::LogWarningFormat(LOG_TAG, "The world-track list {0} was not saved ({1}).", fileName,
                                   static_cast<int>(result));
}

void TrackSharingManager::SaveDatasToFile() {
    // Each list has its own flag, so one damaged file does not stop the other from being saved.
    SaveListFile(TODAYS_WORLDWIDE_MAPS_SAVE_FILE_NAME, m_WorldwideMaps, m_KeepTodaysMapsUntouched);
    SaveListFile(PREVIOUSLY_PLAYED_MAPS_SAVE_FILE_NAME, m_PreviouslyPlayedWorldwideMaps,
                 m_KeepPreviouslyPlayedMapsUntouched);
    // The roster is built-in: only the authoring command writes it (WriteRosterBack).
}

// --- Authoring -----------------------------------------------------------------------------

bool TrackSharingManager::WriteRosterBack(const std::filesystem::path& folder) {
    // The sort is stable, so tracks with equal dates keep their order and writing the roster twice
    // gives the same numbering.
    std::stable_sort(m_WorldwideMapRoster.begin(), m_WorldwideMapRoster.end(),
                     [](const auto& a, const auto& b) { return a->StageCreatedDate < b->StageCreatedDate; });
    const std::size_t digits = std::to_string(m_WorldwideMapRoster.size()).size();
    Json::JsonObject file;
    for (std::size_t i = 0; i < m_WorldwideMapRoster.size(); ++i) {
        std::string key = std::to_string(i + 1);
        // Zeros bring the keys to equal length, so they sort as text in number order: among 120
        // tracks, 7 becomes "007", which the loader reads as 7 again. No key is longer than the
        // count's own digits, so the subtraction cannot wrap.
        key.insert(0, digits - key.size(), '0');
        file.Set(key, Json::JsonValue(m_WorldwideMapRoster[i]->ToJson()));
    }
    const std::filesystem::path target =
        folder.empty() ? FileSaveLoadHandler::InternalWorldwideMapSaveFilePathEditorOnly() : folder;
    std::error_code ec;
    // The error code keeps this from throwing; success is judged by the save result below.
    std::filesystem::create_directories(target, ec);
    const Utilities::eFileSaveResult result =
        FileSaveLoadHandler::SaveFile(WORLDWIDE_MAP_ROSTER_SAVE_FILE_NAME, file, target, true, true);
    if (result == Utilities::eFileSaveResult::OK) return true;
    Detamsel::LogErrorFormat(LOG_TAG, "The world-track roster could not be written into {0} ({1}).", target.string(),
                             static_cast<int>(result));
    return false;
}

// Creates or updates the roster record of a stage and returns it. Nothing is written to disk here.
// The result is null for a new puzzle track without a valid race, so callers have to check it.
std::shared_ptr<StageData> TrackSharingManager::TrySaveCurrentStage(
    std::string_view stageId, bool isRaceValid, int raceMaxLaps, int mapCharacter, std::string_view mapName,
    bool hasDisconnectedStartTrack, bool isPuzzleChallenge, bool isWorldwideMap, int lapCount) {
    auto found = std::find_if(m_WorldwideMapRoster.begin(), m_WorldwideMapRoster.end(),
                              [stageId](const auto& record) { return record->StageId == stageId; });
    const bool existing = found != m_WorldwideMapRoster.end();
    if (!existing && isPuzzleChallenge && !isRaceValid) return nullptr;
    // An existing record is changed in place, so lists that share it see the new values at once.
    std::shared_ptr<StageData> record = existing ? *found : std::make_shared<StageData>();
    record->StageId = std::string(stageId);
    record->IsPuzzleChallenge = isPuzzleChallenge;
    // A stage whose start track is disconnected still has content, so it does not count as empty
    // even though its race is invalid.
    record->IsEmpty = !isRaceValid && !hasDisconnectedStartTrack;
    record->StageCreatedDate = DateTime::Now();
    record->HasDisconnectedStartTrack = hasDisconnectedStartTrack;
    // A lap count of 0 means none was given: 3 with a maximum of 5 stores 3, while 0 stores 5.
    record->LapsCount = lapCount != 0 ? lapCount : raceMaxLaps;
    record->TimesEdited = existing ? record->TimesEdited + 1 : 0;
    record->IsWorldwideMap = isWorldwideMap;
    record->StageCharacter = mapCharacter;
    if (!mapName.empty()) record->StageName = Grids::StageDataManager::MapNameReplaceWhiteSpaces(mapName);
    // The lists may hold their own copies read from file; the first entry with this id in each is
    // pointed at the updated record, so both show the same track. A new stage saved under
    // EMPTY_STAGE_ID replaces an empty entry in the same way.
    if (existing || stageId == EMPTY_STAGE_ID) {
        for (StageList* list : {&m_WorldwideMaps, &m_PreviouslyPlayedWorldwideMaps})
            for (auto& entry : *list)
                if (entry->StageId == stageId) {
                    entry = record;
                    break;
                }
    }
    if (!existing) {
        record->LastTimeLikeCountUpdated = DateTime::Now();
        AddToRoster(record);
    }
    return record;
}

// --- Development builds --------------------------------------------------------------------

void TrackSharingManager::DebugSkipHour(int hours) {
    if (!Engine::Application::isDevelopmentBuild()) return;
    for (const auto& week : m_WorldwideMaps) {
        // The roster's record too: the like update copies its clock into the week's.
        StageData* roster = GetDataById(week->StageId);
        // When both are the same object, only the shift below applies; otherwise -1 hour would
        // count as -2.
        if (roster != nullptr && roster != week.get())
            roster->LastTimeLikeCountUpdated = ShiftedByHours(roster->LastTimeLikeCountUpdated, hours);
        week->LastTimeLikeCountUpdated = ShiftedByHours(week->LastTimeLikeCountUpdated, hours);
    }
    // Follows the shifts, so the copies receive the roster's already moved clock.
    UpdateSelectedWorldwideMapsLikeCount();
    SaveDatasToFile();
}

void TrackSharingManager::UpdateLastWorldwideMapsRotationDay(int days) {
    // A day that means "never" is left alone, since moving it forward would turn it into a real
    // date and stop the pending rotation.
    if (m_LastWorldwideMapsRotationDay == DateTime()) return;
    m_LastWorldwideMapsRotationDay = ShiftedByHours(m_LastWorldwideMapsRotationDay, days * 24);
    SaveRotationDay();
}

void TrackSharingManager::DebugSkipDay(int days) {
    if (!Engine::Application::isDevelopmentBuild()) return;
    // Moves and saves the day only; the tracks change when TryUpdateTodaysWorldwideMaps next
    // checks it.
    UpdateLastWorldwideMapsRotationDay(days);
}

// Moving the stored times back by an hour has the same effect on their age as an hour passing.
void TrackSharingManager::OnNextHourButtonTrigger() { DebugSkipHour(-1); }

void TrackSharingManager::OnNextDayButtonTrigger() {
    // UpdateLastWorldwideMapsRotationDay does not test the build itself, so the check has to come
    // before it.
    if (!Engine::Application::isDevelopmentBuild()) return;
    UpdateLastWorldwideMapsRotationDay(-1);
    DebugSkipHour(-24);
}

void TrackSharingManager::OnNextWeekButtonTrigger() {
    if (!Engine::Application::isDevelopmentBuild()) return;
    // For a week rotated today, the day count goes from 0 to ONE_WEEK, which is just enough for
    // IsNewWeek to answer true at the next check.
    UpdateLastWorldwideMapsRotationDay(-ONE_WEEK);
    DebugSkipHour(-ONE_WEEK * 24);
}

}  // namespace Tamsel::Racing
