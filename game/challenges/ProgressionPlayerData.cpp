/*
 * Keeps the player's challenge progress: indices, positions, day counters, today's failures and
 * the rewards unlocked. Load turns the saved text into a record through FromJson, and ToJson with
 * Save writes it back under the same key. A new record takes its index from the onboarding step;
 * if that service is not there yet, the index stays unsettled until TrySettleIndex succeeds.
 * Completing a challenge or starting a new day changes the record in memory without calling Save
 * here, whereas SetNewRewardsUnlocked saves at once. Several changes are also mirrored to
 * telemetry.
 */
#include "game/challenges/ProgressionPlayerData.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/RecordFields.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/telemetry/Telemetry.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kPlayerDataLogTag = "ProgressionPlayerData";
using eChallengeType = GameEnums::eChallengeType;
using Properties = ::TelemetryCustomUserPropertiesHandler;
using Property = Properties::eCustomUserProperties;

nlohmann::ordered_json InfoToJson(Progression::ProgressionInfo info) { return {{"x", info.x}, {"y", info.y}}; }

using RecordFields::MAX_COUNT;

// Adds this file's log tag and the usual range from 0 to MAX_COUNT. Fields that may be negative,
// such as the challenge indices, have to pass their own lower bound.
void ReadInt(const nlohmann::json& json, std::string_view key, int& field, int low = 0, int high = MAX_COUNT) {
    RecordFields::ReadInt(kPlayerDataLogTag, json, key, field, low, high);
}

/// A position: an object of two integers, at or after the first chapter's
/// first entry; otherwise `fallback`, logged.
void ReadInfo(const nlohmann::json& json, std::string_view key, Progression::ProgressionInfo& info,
              Progression::ProgressionInfo fallback) {
    auto it = json.find(key);
    // A missing or null position is no error: info keeps what it held and nothing is logged.
    if (it == json.end() || it->is_null()) return;
    if (!it->is_object()) {
        Debugging::Detamsel::LogWarningFormat(kPlayerDataLogTag, "The saved {0} is not a position; it is ignored.",
                                              key);
        return;
    }
    // Both coordinates go into a copy, so info changes only after the pair has been judged as a
    // whole. The full int range is passed on purpose, leaving the bounds to the check below;
    // otherwise one coordinate could be handled alone and leave a mixed position.
    Progression::ProgressionInfo read = info;
    ReadInt(*it, "x", read.x, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    ReadInt(*it, "y", read.y, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // Chapters start at 0, the onboarding's own, but entries start at 1. So (0, 1) is accepted,
    // while (1, 0) is replaced by the complete fallback and not just in its second number.
    if (read.x < 0 || read.y < 1 || read.x > MAX_COUNT || read.y > MAX_COUNT) {
        Debugging::Detamsel::LogErrorFormat(kPlayerDataLogTag,
                                            "The saved {0} ({1}, {2}) lies outside the chapters; it falls back to "
                                            "({3}, {4}).",
                                            key, read.x, read.y, fallback.x, fallback.y);
        read = fallback;
    }
    info = read;
}

}  // namespace

// Today's failures.

std::vector<DailyFailureCounts::Entry>::const_iterator DailyFailureCounts::Find(std::string_view id) const {
    // A linear search, kept short by the cap on the entries.
    return std::find_if(m_Entries.begin(), m_Entries.end(), [id](const Entry& entry) { return entry.first == id; });
}

// Finds or adds the count of a challenge. The reference points into the vector, so it must not be
// held across another call that may add or drop an entry.
int& DailyFailureCounts::operator[](std::string_view id) {
    const auto found = Find(id);
    // Find yields a const iterator; its distance from the start gives the index for writable
    // access. Returning here, before the cap is looked at, means a known challenge never pushes
    // another one out.
    if (found != m_Entries.end()) return m_Entries[static_cast<std::size_t>(found - m_Entries.begin())].second;
    if (m_Entries.size() >= MAX_DAILY_FAILURES) {
        // The warning names the first entry, so it has to be logged before that entry is erased.
        Debugging::Detamsel::LogWarningFormat(kPlayerDataLogTag,
                                              "Today's failures of more than {0} challenges are kept; those of {1} "
                                              "are dropped.",
                                              MAX_DAILY_FAILURES, m_Entries.front().first);
        // New entries go to the back and a repeated failure does not move its entry, so the front
        // is the one added earliest, even if it failed again a moment ago.
        m_Entries.erase(m_Entries.begin());
    }
    m_Entries.emplace_back(std::string(id), 0);
    return m_Entries.back().second;
}

void DailyFailureCounts::Add(std::string_view id) {
    int& count = (*this)[id];
    count = RecordFields::AddClamped(count, 1);
}

int DailyFailureCounts::at(std::string_view id) const {
    const auto found = Find(id);
    // Unlike operator[], this never adds an entry, so asking about a challenge without failures
    // throws and cannot displace another one.
    if (found == m_Entries.end()) throw std::out_of_range("No failures of that challenge today.");
    return found->second;
}

// The per-type data.

void ChallengePlayerData::RegisterNewChallengeAttempt(eChallengeType challengeType, std::string_view /*challengeID*/,
                                                      bool isEndlessRunner, bool isMonsterTruck) {
    // Gathers the values of the start event; the method itself changes no progress. Either service
    // may be absent, in which case its values stay empty and the event is still sent.
    auto* service = RacingServices::Get<ChallengeProgressionManager>();
    auto* rewards = RacingServices::Get<VehicleProgressionManager>();
    // The first match wins: monster truck comes before endless runner, and both before the
    // challenge type. Any type other than PUZZLE is reported as a race.
    const std::string type = isMonsterTruck                            ? "monster_truck"
                             : isEndlessRunner                         ? "endless_runner"
                             : challengeType == eChallengeType::PUZZLE ? "puzzle"
                                                                       : "race";
    // Text and not numbers, so that a value nobody supplied goes out empty and cannot be mistaken
    // for a real 0.
    std::string prize, prizeRewardNb, challengeNb, levelPuzzle, levelRace, chapterPuzzle, chapterRace, completeCount,
        needed, remaining, earned;
    if (rewards != nullptr) {
        prize = rewards->GetCurrentDayRewardID();
        prizeRewardNb = std::to_string(rewards->GetCurrentRewardPosition());
    }
    if (service != nullptr) {
        const int index = service->GetChallengeIndex(challengeType);
        challengeNb = std::to_string(index);
        // Endless runner and monster truck attempts report no level or chapter. Otherwise one of
        // the two pairs is filled: a puzzle whose map is challenge 7 of chapter 2 sets the puzzle
        // level to 7 and the puzzle chapter to 2 and leaves the race pair empty. These are the
        // numbers of the map's own name, not its place in the progression.
        if (!isEndlessRunner && !isMonsterTruck) {
            if (const auto* entry = service->GetProgressionEntry(index, challengeType)) {
                const bool puzzle = challengeType == eChallengeType::PUZZLE;
                (puzzle ? levelPuzzle : levelRace) = std::to_string(entry->DataChallengeNumber);
                (puzzle ? chapterPuzzle : chapterRace) = std::to_string(entry->DataChapterNumber);
            }
        }
        completeCount = std::to_string(service->TotalCompletedChallengesCount());
        needed = std::to_string(service->WheelsToNewCar());
        // With 10 wheels needed and 4 collected, 6 remain.
        remaining = std::to_string(service->WheelsToNewCar() - service->CollectedWheelCount());
        earned = std::to_string(service->CollectedWheelCount());
    }
    Telemetry::StartChallenge({.type = type,
                               .challenge_prize = prize,
                               .challenge_prize_reward_nb = prizeRewardNb,
                               .challenge_nb = challengeNb,
                               .challenge_level_puzzle = levelPuzzle,
                               .challenge_level_race = levelRace,
                               .challenge_level_chapter_puzzle = chapterPuzzle,
                               .challenge_level_chapter_race = chapterRace,
                               .challenge_complete_count = completeCount,
                               .nb_redwheels_needed = needed,
                               .nb_redwheels_remaining = remaining,
                               .total_nb_redwheels_earned = earned});
}

// The record.

ProgressionPlayerData::ProgressionPlayerData() { m_IndexSettled = SetIndexFromFtux(); }

// Derives the index from the onboarding step and reports whether it could. Without the service the
// index is left as it is, and the false result keeps it open for another try.
bool ProgressionPlayerData::SetIndexFromFtux() {
    const auto* ftux = RacingServices::Get<IFtuxProgress>();
    if (ftux == nullptr) return false;
    const int step = ftux->CurrentFtuxStepNumber();
    // Steps up to 49 give -2, steps 50 to 59 give -1, and from 60 on the index is 0. Negative
    // values mean that onboarding is not finished, which FromJson uses to choose the first
    // chapter.
    CurrentChallengeIndex = step < 50 ? -2 : step > 59 ? 0 : -1;
    return true;
}

// Tries again what the constructor could not do without the onboarding service. Once the index is
// settled this does nothing, so progress made since then is not overwritten by the onboarding
// step.
bool ProgressionPlayerData::TrySettleIndex() {
    if (m_IndexSettled) return false;
    const int before = CurrentChallengeIndex;
    m_IndexSettled = SetIndexFromFtux();
    // True only when this call settled the index and also changed it; settling on the value
    // already held returns false.
    return m_IndexSettled && before != CurrentChallengeIndex;
}

// The telemetry property is set from the clamped value, so the two always agree. FromJson uses
// this setter too, which means that loading a record publishes its total as well.
void ProgressionPlayerData::SetTotalCompletedChallenges(int value) {
    m_TotalCompletedChallenges = std::clamp(value, 0, MAX_COUNT);
    Properties::SetPropertyValue(Property::TOTAL_NB_CHALLENGE_COMPLETED, m_TotalCompletedChallenges);
}

void ProgressionPlayerData::SetNewRewardsUnlocked(int value) {
    // Clamped before the save, so the stored count is already within range.
    m_NewRewardsUnlocked = std::clamp(value, 0, MAX_COUNT);
    Save();
}

std::string ProgressionPlayerData::ToJson() const {
    // The ordered variant writes the members in the order they are added here, where the plain one
    // would sort them by key.
    nlohmann::ordered_json json;
    json["TotalCompletedChallenges"] = m_TotalCompletedChallenges;
    json["CurrentChallengeIndex"] = CurrentChallengeIndex;
    json["CurrentRaceChallengeIndex"] = CurrentRaceChallengeIndex;
    json["CurrentPuzzleChallengeIndex"] = CurrentPuzzleChallengeIndex;
    json["ChallengesCompletedToday"] = ChallengesCompletedToday;
    json["RaceChallengesCompletedToday"] = RaceChallengesCompletedToday;
    json["PuzzleChallengesCompletedToday"] = PuzzleChallengesCompletedToday;
    json["CurrentPuzzleProgressionInfo"] = InfoToJson(CurrentPuzzleProgressionInfo);
    json["CurrentRaceChallengeProgressionInfo"] = InfoToJson(CurrentRaceChallengeProgressionInfo);
    json["SocketsFilled"] = SocketsFilled;
    // Enums are stored as their integer values, so renumbering the challenge types would change
    // the meaning of existing saves.
    json["LastSelectedChallengeType"] = static_cast<int>(LastSelectedChallengeType);
    json["NewRewardsUnlocked"] = m_NewRewardsUnlocked;
    // The type written for each of the two player data objects is not read back by FromJson, which
    // leaves those objects as the constructor made them apart from the race failures.
    json["PuzzlePlayerData"] = {{"ChallengeType", static_cast<int>(m_PuzzlePlayerData->ChallengeType())}};
    nlohmann::ordered_json race;
    race["ChallengeType"] = static_cast<int>(m_RaceChallengePlayerData->ChallengeType());
    // Appended as they are (the ids are unique): an insertion by key would
    // search the whole object each time.
    nlohmann::ordered_json failures = nlohmann::ordered_json::object();
    // The object behind ordered_json is a vector of pairs, which is why it can reserve and append;
    // the sorted map of plain json could not.
    auto& members = failures.get_ref<nlohmann::ordered_json::object_t&>();
    members.reserve(m_RaceChallengePlayerData->DailyChallengesFailureCount.size());
    for (const auto& [id, count] : m_RaceChallengePlayerData->DailyChallengesFailureCount)
        members.emplace_back(id, count);
    race["DailyChallengesFailureCount"] = std::move(failures);
    json["RaceChallengePlayerData"] = std::move(race);
    // With its default settings dump throws on a string that is not valid UTF-8, and the challenge
    // ids are written here unchecked.
    return json.dump();
}

std::unique_ptr<ProgressionPlayerData> ProgressionPlayerData::FromJson(std::string_view text) {
    // Parsing runs with exceptions turned off. Malformed text gives a discarded value, which is no
    // object and so ends in the same null result as a valid text of another kind. Past this point
    // a bad field costs that field, not the record.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return nullptr;
    auto record = std::make_unique<ProgressionPlayerData>();
    // A saved index takes precedence over the onboarding step that the constructor has just
    // applied. A save without the key stays unsettled unless the constructor found the service.
    if (json.contains("CurrentChallengeIndex")) record->m_IndexSettled = true;
    // Read into a local and passed through the setter, so that the telemetry total follows the
    // loaded one.
    int total = record->m_TotalCompletedChallenges;
    ReadInt(json, "TotalCompletedChallenges", total);
    record->SetTotalCompletedChallenges(total);
    const int minIndex = MIN_CHALLENGE_INDEX;
    // The lower bound is needed because -2 and -1 are regular values during onboarding and the
    // usual range begins at 0.
    ReadInt(json, "CurrentChallengeIndex", record->CurrentChallengeIndex, minIndex);
    ReadInt(json, "CurrentRaceChallengeIndex", record->CurrentRaceChallengeIndex, minIndex);
    ReadInt(json, "CurrentPuzzleChallengeIndex", record->CurrentPuzzleChallengeIndex, minIndex);
    ReadInt(json, "ChallengesCompletedToday", record->ChallengesCompletedToday);
    ReadInt(json, "RaceChallengesCompletedToday", record->RaceChallengesCompletedToday);
    ReadInt(json, "PuzzleChallengesCompletedToday", record->PuzzleChallengesCompletedToday);
    // Before the onboarding's end the first chapter is the onboarding's own.
    const Progression::ProgressionInfo first =
        record->CurrentChallengeIndex < 0 ? Progression::ProgressionInfo{0, 1} : Progression::ProgressionInfo{1, 1};
    // The fallback depends on the challenge index, so the index must be read before the positions.
    // An index of -1 falls back to (0, 1), an index of 0 to (1, 1).
    ReadInfo(json, "CurrentPuzzleProgressionInfo", record->CurrentPuzzleProgressionInfo, first);
    ReadInfo(json, "CurrentRaceChallengeProgressionInfo", record->CurrentRaceChallengeProgressionInfo, first);
    ReadInt(json, "SocketsFilled", record->SocketsFilled);
    int type = static_cast<int>(record->LastSelectedChallengeType);
    // Read with the full int range so that the check below decides on the saved number and can log
    // it unchanged.
    ReadInt(json, "LastSelectedChallengeType", type, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    // The number is cast only after this check, so the field never holds a value outside the
    // range. A type numbered above RACE_CHALLENGE would be refused until the bound is raised with
    // it.
    if (type >= 0 && type <= static_cast<int>(eChallengeType::RACE_CHALLENGE))
        record->LastSelectedChallengeType = static_cast<eChallengeType>(type);
    else
        Debugging::Detamsel::LogWarningFormat(
            kPlayerDataLogTag, "The saved LastSelectedChallengeType {0} names no type; it is ignored.", type);
    // Written to the member directly, since SetNewRewardsUnlocked would save the record while it
    // is still being read.
    ReadInt(json, "NewRewardsUnlocked", record->m_NewRewardsUnlocked);
    // A missing or null entry leaves the failure table empty without a warning.
    if (auto race = json.find("RaceChallengePlayerData"); race != json.end() && !race->is_null()) {
        auto failures = race->is_object() ? race->find("DailyChallengesFailureCount") : race->end();
        // The object test comes first, so the failures iterator is looked at only when it came
        // from a real lookup; in the other case it is just the end.
        if (!race->is_object() || (failures != race->end() && !failures->is_null() && !failures->is_object())) {
            Debugging::Detamsel::LogWarning(kPlayerDataLogTag,
                                            "The saved daily failures are not a table; they are ignored.");
        } else if (failures != race->end() && failures->is_object()) {
            // A table past the cap keeps its first challenges (the reader sorts
            // them by id); the rest are dropped, counted in one warning.
            auto& counts = record->m_RaceChallengePlayerData->DailyChallengesFailureCount;
            std::size_t dropped = 0;
            std::size_t unusable = 0;
            for (auto it = failures->begin(); it != failures->end(); ++it) {
                // Checked before operator[] is reached, which would otherwise make room by
                // dropping an entry already loaded and log a warning each time. Entries skipped as
                // unusable take up no room, and past the cap an entry counts as dropped whatever
                // its type.
                if (counts.size() >= DailyFailureCounts::MAX_DAILY_FAILURES) {
                    ++dropped;
                    continue;
                }
                if (!it->is_number_integer()) {
                    ++unusable;
                    continue;
                }
                int count = 0;
                // The value is an integer by now; reading it through ReadInt applies the same
                // range as for the other counts.
                ReadInt(*failures, it.key(), count);
                // Entries are added in id order, not in the order of the failures. After a load,
                // the first one to be displaced by a new failure is therefore the one with the
                // lowest id.
                counts[it.key()] = count;
            }
            if (unusable != 0)
                Debugging::Detamsel::LogWarningFormat(
                    kPlayerDataLogTag, "{0} saved daily failure counts are not integers; they are ignored.", unusable);
            if (dropped != 0)
                Debugging::Detamsel::LogWarningFormat(kPlayerDataLogTag,
                                                      "The saved daily failures name more than {0} challenges; {1} "
                                                      "are dropped.",
                                                      DailyFailureCounts::MAX_DAILY_FAILURES, dropped);
        }
    }
    return record;
}

// Always gives a usable record: whatever is missing or unreadable leads to a new one, whose index
// comes from the onboarding step.
ProgressionPlayerData ProgressionPlayerData::Load() {
    auto* saveManager = Saving::SaveManager::Instance();
    if (saveManager == nullptr) return {};
    const std::string text = saveManager->Load(SAVE_KEY, std::string_view());
    // An empty text or a stored null counts as having no save and is not logged, unlike the
    // unreadable text below.
    if (text.empty() || text == "null") return {};
    auto record = FromJson(text);
    if (!record) {
        Debugging::Detamsel::LogError(kPlayerDataLogTag,
                                      "The saved challenge progression cannot be read; a new record is used.");
        return {};
    }
    // The record owns its player data through unique pointers, so it is moved out and cannot be
    // copied.
    return std::move(*record);
}

// Writes the complete record each time. Without a save manager nothing is written and the caller
// is not told.
void ProgressionPlayerData::Save() const {
    // Progress must survive a crash: it reaches disk this frame.
    if (auto* saveManager = Saving::SaveManager::Instance()) {
        saveManager->Save(SAVE_KEY, ToJson(), true);
        saveManager->SaveSoon();
    }
}

Progression::ProgressionInfo ProgressionPlayerData::GetChallengeProgressInfo(eChallengeType challengeType) const {
    switch (challengeType) {
        case eChallengeType::RACE_CHALLENGE:
            return CurrentRaceChallengeProgressionInfo;
        case eChallengeType::PUZZLE:
            return CurrentPuzzleProgressionInfo;
        default:
            // No real position has these numbers, as chapters start at 0 and entries at 1, so a
            // caller can recognise a type without progress.
            return {-1, -1};
    }
}

// The record keeps ownership. ForceCompleteFtux replaces both objects, so a pointer from here must
// not be kept beyond that call.
ChallengePlayerData* ProgressionPlayerData::GetChallengePlayerData(eChallengeType challengeType) {
    switch (challengeType) {
        case eChallengeType::RACE_CHALLENGE:
            return m_RaceChallengePlayerData.get();
        case eChallengeType::PUZZLE:
            return m_PuzzlePlayerData.get();
        default:
            return nullptr;
    }
}

// For callers that cannot go on without the data: the null of GetChallengePlayerData becomes an
// exception here.
ChallengePlayerData& ProgressionPlayerData::RequirePlayerData(eChallengeType challengeType) {
    if (auto* data = GetChallengePlayerData(challengeType)) return *data;
    throw ArgumentException("Only puzzles and race challenges have a player data.");
}

void ProgressionPlayerData::RegisterNewChallengeAttempt(eChallengeType challengeType, std::string_view challengeID,
                                                        bool isEndlessRunner, bool isMonsterTruck) {
    RequirePlayerData(challengeType)
        .RegisterNewChallengeAttempt(challengeType, challengeID, isEndlessRunner, isMonsterTruck);
}

void ProgressionPlayerData::NotifyCancelChallenge(eChallengeType challengeType, std::string_view challengeID) {
    RequirePlayerData(challengeType).NotifyCancelChallenge(challengeID);
}

// Advances the record by one finished challenge. The caller works out nextProgressionInfo, the
// position to be played next and not the one just completed; it is stored without any check.
void ProgressionPlayerData::RegisterNewCompletedChallenge(eChallengeType challengeType,
                                                          Progression::ProgressionInfo nextProgressionInfo,
                                                          std::string_view challengeID, int completedTimeSeconds) {
    // Without an id nothing is counted at all, neither in the record nor in telemetry.
    if (challengeID.empty()) return;
    using RecordFields::AddClamped;
    SetTotalCompletedChallenges(AddClamped(m_TotalCompletedChallenges, 1));
    ChallengesCompletedToday = AddClamped(ChallengesCompletedToday, 1);
    if (challengeType == eChallengeType::RACE_CHALLENGE) {
        // Only the position of the finished type moves on, so puzzles and races progress
        // independently while sharing CurrentChallengeIndex.
        CurrentRaceChallengeProgressionInfo = nextProgressionInfo;
        RaceChallengesCompletedToday = AddClamped(RaceChallengesCompletedToday, 1);
        // The explicit lower bound lets a negative index climb one step at a time: -2 becomes -1,
        // and the next completion brings it to 0, the end of onboarding.
        CurrentChallengeIndex = AddClamped(CurrentChallengeIndex, 1, MIN_CHALLENGE_INDEX);
        CurrentRaceChallengeIndex = AddClamped(CurrentRaceChallengeIndex, 1, MIN_CHALLENGE_INDEX);
    } else if (challengeType == eChallengeType::PUZZLE) {
        CurrentPuzzleProgressionInfo = nextProgressionInfo;
        PuzzleChallengesCompletedToday = AddClamped(PuzzleChallengesCompletedToday, 1);
        CurrentChallengeIndex = AddClamped(CurrentChallengeIndex, 1, MIN_CHALLENGE_INDEX);
        CurrentPuzzleChallengeIndex = AddClamped(CurrentPuzzleChallengeIndex, 1, MIN_CHALLENGE_INDEX);
    }
    // One completed challenge is worth one wheel, whichever type it was.
    Properties::IncrementProperty(Property::TOTAL_NB_REDWHEELS_EARNED, 1);
    UpdateTelemetryOnChallengesCompleted(challengeType, challengeID);
    // Called last, so the counters, indices and positions are already up to date when the data of
    // the type is told.
    RequirePlayerData(challengeType).RegisterNewCompletedChallenge(challengeID, completedTimeSeconds);
}

void ProgressionPlayerData::UpdateTelemetryOnChallengesCompleted(eChallengeType challengeType,
                                                                 std::string_view challengeID) {
    // Everything that is not a puzzle is reported under the race properties. The totals are raised
    // by one, while the last challenge is simply replaced.
    const bool puzzle = challengeType == eChallengeType::PUZZLE;
    Properties::IncrementProperty(
        puzzle ? Property::TOTAL_CHALLENGES_COMPLETED_PUZZLE : Property::TOTAL_CHALLENGES_COMPLETED_RACE, 1);
    Properties::SetPropertyValue(puzzle ? Property::LAST_CHALLENGE_PUZZLE : Property::LAST_CHALLENGE_RACE, challengeID);
}

// Clears the three counters of the day; the overall total, the indices and the positions carry
// over.
void ProgressionPlayerData::OnNewDay() {
    ChallengesCompletedToday = 0;
    RaceChallengesCompletedToday = 0;
    PuzzleChallengesCompletedToday = 0;
}

void ProgressionPlayerData::ForceCompleteFtux() {
    OnNewDay();
    // Only a record still in onboarding has its indices moved. One that is already past it keeps
    // them, although its positions are set back to (1, 1) below like any other.
    if (CurrentChallengeIndex < 0) {
        CurrentChallengeIndex = 0;
        CurrentPuzzleChallengeIndex = 1;
        CurrentRaceChallengeIndex = 1;
    }
    CurrentPuzzleProgressionInfo = {1, 1};
    CurrentRaceChallengeProgressionInfo = {1, 1};
    // Fresh objects replace the old ones, which also discards the failures recorded today.
    m_PuzzlePlayerData = std::make_unique<PuzzlePlayerData>();
    m_RaceChallengePlayerData = std::make_unique<RaceChallengePlayerData>();
    // Marks the index as decided, or a later TrySettleIndex could put it back to -2 or -1 from an
    // onboarding step that has not caught up.
    m_IndexSettled = true;
}

}  // namespace Tamsel::Racing
