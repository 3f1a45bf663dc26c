#include "game/challenges/ProgressionPlayerData.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"
#include "game/challenges/ChallengeProgressionManager.h"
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

/// Reads an int member when it is one; a value of another kind is logged and kept out.
void ReadInt(const nlohmann::json& json, std::string_view key, int& field) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    if (it->is_number_integer() && *it >= std::numeric_limits<int>::min() && *it <= std::numeric_limits<int>::max())
        field = it->get<int>();
    else
        Debugging::Detamsel::LogWarningFormat(kPlayerDataLogTag,
                                              "The saved value of {0} is not an integer; it is ignored.", key);
}

void ReadInfo(const nlohmann::json& json, std::string_view key, Progression::ProgressionInfo& info) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_object()) return;
    ReadInt(*it, "x", info.x);
    ReadInt(*it, "y", info.y);
}

}  // namespace

// The per-type data.

void ChallengePlayerData::RegisterNewChallengeAttempt(eChallengeType challengeType, std::string_view /*challengeID*/,
                                                      bool isEndlessRunner, bool isMonsterTruck) {
    auto* service = RacingServices::Get<ChallengeProgressionManager>();
    auto* rewards = RacingServices::Get<VehicleProgressionManager>();
    const std::string type = isMonsterTruck                            ? "monster_truck"
                             : isEndlessRunner                         ? "endless_runner"
                             : challengeType == eChallengeType::PUZZLE ? "puzzle"
                                                                       : "race";
    std::string prize, prizeRewardNb, challengeNb, levelPuzzle, levelRace, chapterPuzzle, chapterRace, completeCount,
        needed, remaining, earned;
    if (rewards != nullptr) {
        prize = rewards->GetCurrentDayRewardID();
        prizeRewardNb = std::to_string(rewards->GetCurrentRewardPosition());
    }
    if (service != nullptr) {
        const int index = service->GetChallengeIndex(challengeType);
        challengeNb = std::to_string(index);
        if (!isEndlessRunner && !isMonsterTruck) {
            if (const auto* entry = service->GetProgressionEntry(index, challengeType)) {
                const bool puzzle = challengeType == eChallengeType::PUZZLE;
                (puzzle ? levelPuzzle : levelRace) = std::to_string(entry->DataChallengeNumber);
                (puzzle ? chapterPuzzle : chapterRace) = std::to_string(entry->DataChapterNumber);
            }
        }
        completeCount = std::to_string(service->TotalCompletedChallengesCount());
        needed = std::to_string(service->WheelsToNewCar());
        remaining = std::to_string(service->WheelsToNewCar() - service->CollectedWheelCount());
        earned = std::to_string(service->CollectedWheelCount());
    }
    Telemetry::StartChallenge(type, prize, prizeRewardNb, challengeNb, levelPuzzle, levelRace, chapterPuzzle,
                              chapterRace, completeCount, needed, remaining, earned);
}

// The record.

ProgressionPlayerData::ProgressionPlayerData() { m_IndexSettled = SetIndexFromFtux(); }

bool ProgressionPlayerData::SetIndexFromFtux() {
    const auto* ftux = RacingServices::Get<IFtuxProgress>();
    if (ftux == nullptr) return false;
    const int step = ftux->CurrentFtuxStepNumber();
    CurrentChallengeIndex = step < 50 ? -2 : step > 59 ? 0 : -1;
    return true;
}

bool ProgressionPlayerData::TrySettleIndex() {
    if (m_IndexSettled) return false;
    const int before = CurrentChallengeIndex;
    m_IndexSettled = SetIndexFromFtux();
    return m_IndexSettled && before != CurrentChallengeIndex;
}

void ProgressionPlayerData::SetTotalCompletedChallenges(int value) {
    m_TotalCompletedChallenges = value;
    Properties::SetPropertyValue(Property::TOTAL_NB_CHALLENGE_COMPLETED, value);
}

void ProgressionPlayerData::SetNewRewardsUnlocked(int value) {
    m_NewRewardsUnlocked = value;
    Save();
}

std::string ProgressionPlayerData::ToJson() const {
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
    json["LastSelectedChallengeType"] = static_cast<int>(LastSelectedChallengeType);
    json["NewRewardsUnlocked"] = m_NewRewardsUnlocked;
    json["PuzzlePlayerData"] = {{"ChallengeType", static_cast<int>(m_PuzzlePlayerData->ChallengeType())}};
    nlohmann::ordered_json race;
    race["ChallengeType"] = static_cast<int>(m_RaceChallengePlayerData->ChallengeType());
    race["DailyChallengesFailureCount"] = nlohmann::ordered_json::object();
    for (const auto& [id, count] : m_RaceChallengePlayerData->DailyChallengesFailureCount)
        race["DailyChallengesFailureCount"][id] = count;
    json["RaceChallengePlayerData"] = std::move(race);
    return json.dump();
}

std::unique_ptr<ProgressionPlayerData> ProgressionPlayerData::FromJson(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) return nullptr;
    auto record = std::make_unique<ProgressionPlayerData>();
    if (json.contains("CurrentChallengeIndex")) record->m_IndexSettled = true;
    int total = record->m_TotalCompletedChallenges;
    ReadInt(json, "TotalCompletedChallenges", total);
    record->SetTotalCompletedChallenges(total);
    ReadInt(json, "CurrentChallengeIndex", record->CurrentChallengeIndex);
    ReadInt(json, "CurrentRaceChallengeIndex", record->CurrentRaceChallengeIndex);
    ReadInt(json, "CurrentPuzzleChallengeIndex", record->CurrentPuzzleChallengeIndex);
    ReadInt(json, "ChallengesCompletedToday", record->ChallengesCompletedToday);
    ReadInt(json, "RaceChallengesCompletedToday", record->RaceChallengesCompletedToday);
    ReadInt(json, "PuzzleChallengesCompletedToday", record->PuzzleChallengesCompletedToday);
    ReadInfo(json, "CurrentPuzzleProgressionInfo", record->CurrentPuzzleProgressionInfo);
    ReadInfo(json, "CurrentRaceChallengeProgressionInfo", record->CurrentRaceChallengeProgressionInfo);
    ReadInt(json, "SocketsFilled", record->SocketsFilled);
    int type = static_cast<int>(record->LastSelectedChallengeType);
    ReadInt(json, "LastSelectedChallengeType", type);
    if (type >= 0 && type <= static_cast<int>(eChallengeType::RACE_CHALLENGE))
        record->LastSelectedChallengeType = static_cast<eChallengeType>(type);
    ReadInt(json, "NewRewardsUnlocked", record->m_NewRewardsUnlocked);
    if (auto race = json.find("RaceChallengePlayerData"); race != json.end() && race->is_object()) {
        auto failures = race->find("DailyChallengesFailureCount");
        if (failures != race->end() && failures->is_object())
            for (auto it = failures->begin(); it != failures->end(); ++it)
                if (it->is_number_integer())
                    record->m_RaceChallengePlayerData->DailyChallengesFailureCount[it.key()] = it->get<int>();
    }
    // Bounds of a record that may come from the cloud.
    record->CurrentChallengeIndex = std::max(record->CurrentChallengeIndex, MIN_CHALLENGE_INDEX);
    record->SocketsFilled = std::max(record->SocketsFilled, 0);
    return record;
}

ProgressionPlayerData ProgressionPlayerData::Load() {
    auto* saveManager = Saving::SaveManager::Instance();
    if (saveManager == nullptr) return {};
    const std::string text = saveManager->Load(SAVE_KEY, std::string_view());
    if (text.empty() || text == "null") return {};
    auto record = FromJson(text);
    if (!record) {
        Debugging::Detamsel::LogError(kPlayerDataLogTag,
                                      "The saved challenge progression cannot be read; a new record is used.");
        return {};
    }
    return std::move(*record);
}

void ProgressionPlayerData::Save() const {
    if (auto* saveManager = Saving::SaveManager::Instance()) saveManager->Save(SAVE_KEY, ToJson(), true);
}

Progression::ProgressionInfo ProgressionPlayerData::GetChallengeProgressInfo(eChallengeType challengeType) const {
    switch (challengeType) {
        case eChallengeType::RACE_CHALLENGE:
            return CurrentRaceChallengeProgressionInfo;
        case eChallengeType::PUZZLE:
            return CurrentPuzzleProgressionInfo;
        default:
            return {-1, -1};
    }
}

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

void ProgressionPlayerData::RegisterNewCompletedChallenge(eChallengeType challengeType,
                                                          Progression::ProgressionInfo nextProgressionInfo,
                                                          std::string_view challengeID, int completedTimeSeconds) {
    if (challengeID.empty()) return;
    SetTotalCompletedChallenges(m_TotalCompletedChallenges + 1);
    ++ChallengesCompletedToday;
    if (challengeType == eChallengeType::RACE_CHALLENGE) {
        CurrentRaceChallengeProgressionInfo = nextProgressionInfo;
        ++RaceChallengesCompletedToday;
        ++CurrentChallengeIndex;
        ++CurrentRaceChallengeIndex;
    } else if (challengeType == eChallengeType::PUZZLE) {
        CurrentPuzzleProgressionInfo = nextProgressionInfo;
        ++PuzzleChallengesCompletedToday;
        ++CurrentChallengeIndex;
        ++CurrentPuzzleChallengeIndex;
    }
    Properties::IncrementProperty(Property::TOTAL_NB_REDWHEELS_EARNED, 1);
    UpdateTelemetryOnChallengesCompleted(challengeType, challengeID);
    RequirePlayerData(challengeType).RegisterNewCompletedChallenge(challengeID, completedTimeSeconds);
}

void ProgressionPlayerData::UpdateTelemetryOnChallengesCompleted(eChallengeType challengeType,
                                                                 std::string_view challengeID) {
    const bool puzzle = challengeType == eChallengeType::PUZZLE;
    Properties::IncrementProperty(
        puzzle ? Property::TOTAL_CHALLENGES_COMPLETED_PUZZLE : Property::TOTAL_CHALLENGES_COMPLETED_RACE, 1);
    Properties::SetPropertyValue(puzzle ? Property::LAST_CHALLENGE_PUZZLE : Property::LAST_CHALLENGE_RACE, challengeID);
}

void ProgressionPlayerData::OnNewDay() {
    ChallengesCompletedToday = 0;
    RaceChallengesCompletedToday = 0;
    PuzzleChallengesCompletedToday = 0;
}

void ProgressionPlayerData::ForceCompleteFtux() {
    OnNewDay();
    if (CurrentChallengeIndex < 0) {
        CurrentChallengeIndex = 0;
        CurrentPuzzleChallengeIndex = 1;
        CurrentRaceChallengeIndex = 1;
    }
    CurrentPuzzleProgressionInfo = {1, 1};
    CurrentRaceChallengeProgressionInfo = {1, 1};
    m_PuzzlePlayerData = std::make_unique<PuzzlePlayerData>();
    m_RaceChallengePlayerData = std::make_unique<RaceChallengePlayerData>();
    m_IndexSettled = true;
}

}  // namespace Tamsel::Racing
