/*
 * Keeps a racer's result and best lap-count times, and moves them to and from JSON text in the
 * save manager. Saving, loading, testing and deleting all go through GetSaveManagerKey, so they
 * agree on where a stage's record lies. Reading is tolerant: only text that is not a JSON object
 * is refused as a whole, while a missing or mistyped field keeps its default.
 */
#include "game/racing/RaceResults.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IModeStage.h"
#include "game/grid/files/StageDataManager.h"

namespace Tamsel::Racing::Races {

namespace {

using Json = nlohmann::ordered_json;
using Debugging::Detamsel;

constexpr std::string_view kLogTag = "RaceResults";

/// The float as the shortest decimal that reads back as it ("12.3", not 12.300000190734863).
double ForJson(float value) {
    char text[32];
    // std::to_chars writes no terminator, and strtod below needs one.
    const auto end = std::to_chars(text, text + sizeof(text), value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

// On a missing key or a value that is no number, `out` keeps what it held; callers that need the
// field test the result.
template <typename T>
bool ReadNumber(const Json& object, const char* key, T& out) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return false;
    out = it->get<T>();
    return true;
}

}  // namespace

void RaceResults::UpdateBestTimes(float time, int lapsCount) {
    // Cleared first, since a record loaded from a save still carries the flag of an earlier race.
    m_IsHighscore = false;
    bool hasLapsCount = false;
    for (sLapBestTime& entry : m_LapBestTimes) {
        if (entry.LapsCount != lapsCount) continue;
        hasLapsCount = true;
        // With 60 s stored for 3 laps, 58 s replaces it and sets the flag, while 61 s or another
        // 60 s leaves both the time and the cleared flag.
        if (entry.BestTime > time) {
            entry.BestTime = time;
            m_IsHighscore = true;
            return;
        }
    }
    // Reached with the flag still false: a first time had nothing to beat.
    if (!hasLapsCount) m_LapBestTimes.push_back({time, lapsCount});
}

// Merging {58 s, 3 laps} and {20 s, 1 lap} into {60 s, 3 laps} leaves 58 s for 3 laps and appends
// the 1-lap time.
void RaceResults::MergeBestTimes(const RaceResults& other) {
    for (const sLapBestTime& theirs : other.m_LapBestTimes) {
        bool found = false;
        for (sLapBestTime& mine : m_LapBestTimes) {
            if (mine.LapsCount != theirs.LapsCount) continue;
            found = true;
            if (theirs.BestTime < mine.BestTime) mine.BestTime = theirs.BestTime;
            // Only the first entry of a lap count is compared, the same one BestTimeFor returns.
            break;
        }
        if (!found) m_LapBestTimes.push_back(theirs);
    }
}

std::optional<float> RaceResults::BestTimeFor(int lapsCount) const {
    for (const sLapBestTime& entry : m_LapBestTimes)
        if (entry.LapsCount == lapsCount) return entry.BestTime;
    return std::nullopt;
}

std::string RaceResults::ToJson() const {
    Json lapBestTimes = Json::array();
    for (const sLapBestTime& entry : m_LapBestTimes)
        lapBestTimes.push_back(Json{{"BestTime", ForJson(entry.BestTime)}, {"LapsCount", entry.LapsCount}});
    // ordered_json keeps insertion order, so the order of this list is the order of the stored
    // keys.
    const Json record{{"CourseID", m_CourseID},
                      {"Duration", ForJson(m_Duration)},
                      {"Score", Json{{"FirstPlaceBonus", m_Score.FirstPlaceBonus()}}},
                      {"IsHighscore", m_IsHighscore},
                      {"BoltXPAquired", m_BoltXPAquired},
                      {"DistanceXPAquired", ForJson(m_DistanceXPAquired)},
                      {"LapBestTimes", std::move(lapBestTimes)}};
    return record.dump();
}

std::shared_ptr<RaceResults> RaceResults::FromJson(std::string_view text) {
    // With the last argument false a syntax error throws nothing but yields a discarded value,
    // which the object test below turns away.
    const Json record = Json::parse(text.begin(), text.end(), nullptr, false);
    if (!record.is_object()) {
        Detamsel::LogError(kLogTag, "A saved race record is not a JSON object; a new record replaces it.");
        return nullptr;
    }
    auto results = std::make_shared<RaceResults>();
    if (const auto it = record.find("CourseID"); it != record.end() && it->is_string())
        results->m_CourseID = it->get<std::string>();
    ReadNumber(record, "Duration", results->m_Duration);
    if (const auto it = record.find("IsHighscore"); it != record.end() && it->is_boolean())
        results->m_IsHighscore = it->get<bool>();
    ReadNumber(record, "BoltXPAquired", results->m_BoltXPAquired);
    ReadNumber(record, "DistanceXPAquired", results->m_DistanceXPAquired);
    if (const auto it = record.find("LapBestTimes"); it != record.end() && it->is_array()) {
        for (const Json& entry : *it) {
            // Made anew for each entry, so a half-read one cannot pass its values on to the next.
            sLapBestTime lap;
            const bool complete = entry.is_object() && ReadNumber(entry, "BestTime", lap.BestTime) &&
                                  ReadNumber(entry, "LapsCount", lap.LapsCount);
            if (!complete || lap.LapsCount < 1 || !std::isfinite(lap.BestTime)) {
                Detamsel::LogWarning(kLogTag, fmt::format("A saved best time is dropped: {0}", entry.dump()));
                // One bad entry costs only itself; the other best times are kept.
                continue;
            }
            results->m_LapBestTimes.push_back(lap);
        }
    }
    return results;
}

std::string RaceResults::GetSaveManagerKey(std::string_view id) {
    using Grids::StageDataManager;
    // If the temporary stage was made from a source "P7", the key is "P7.Results". Without a
    // stage, its records or a source id, the temporary id itself is used below.
    if (id == StageDataManager::TEMP_STAGE_ID) {
        const auto* stage = RacingServices::Get<IModeStage>();
        const StageDataManager* records = stage != nullptr ? stage->StageRecords() : nullptr;
        if (records != nullptr)
            if (const std::string source = records->TempStageSourceId(); !source.empty())
                return source + std::string(RECORD_SUFFIX);
    }
    return std::string(id).append(RECORD_SUFFIX);
}

std::shared_ptr<RaceResults> RaceResults::LoadRecord(std::string_view id) {
    auto* saveManager = Saving::SaveManager::Instance();
    if (saveManager == nullptr) return nullptr;
    const std::string key = GetSaveManagerKey(id);
    if (!saveManager->ContainsKey(key)) return nullptr;
    const std::string text = saveManager->Load(key, std::string_view());
    // An empty text ends here quietly; FromJson would log it as a broken record.
    if (text.empty()) return nullptr;
    return FromJson(text);
}

void RaceResults::SaveRecord(std::string_view id, const std::shared_ptr<RaceResults>& results) {
    // Tested before the save manager is looked up, so a null record throws even where there is
    // none.
    if (!results) throw ArgumentNullException("results");
    // A race's results must survive a crash: they reach disk this frame.
    if (auto* saveManager = Saving::SaveManager::Instance()) {
        saveManager->Save(GetSaveManagerKey(id), results->ToJson(), true);
        saveManager->SaveSoon();
    }
}

// Looks at the key alone: a text that LoadRecord would refuse still counts as a record.
bool RaceResults::HasRecord(std::string_view stageId) {
    const auto* saveManager = Saving::SaveManager::Instance();
    return saveManager != nullptr && saveManager->ContainsKey(GetSaveManagerKey(stageId));
}

// The key is mapped here as well, so deleting the temporary stage's record removes that of its
// source puzzle.
void RaceResults::DeleteRecord(std::string_view stageId) {
    if (auto* saveManager = Saving::SaveManager::Instance()) saveManager->Remove(GetSaveManagerKey(stageId));
}

std::shared_ptr<RaceResults> RaceResults::GetWinner(std::span<const std::shared_ptr<RaceResults>> results) {
    std::shared_ptr<RaceResults> winner;
    for (const auto& result : results)
        if (result && (!winner || result->Duration() < winner->Duration())) winner = result;
    return winner;
}

// With a single present result, or when all durations are equal, this is the same object GetWinner
// returns.
std::shared_ptr<RaceResults> RaceResults::GetLoser(std::span<const std::shared_ptr<RaceResults>> results) {
    std::shared_ptr<RaceResults> loser;
    for (const auto& result : results)
        if (result && (!loser || result->Duration() > loser->Duration())) loser = result;
    return loser;
}

}  // namespace Tamsel::Racing::Races
