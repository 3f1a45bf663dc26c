/*
 * Owns the player's challenge record and moves it on as challenges start, are cancelled or are
 * completed, leaving type-specific work to a puzzle manager and a race manager. Both managers are
 * initialized with the one m_Record, and the service's Save writes what has gathered in it.
 * ManagerOf maps a type to its manager, and callers must handle its null result for other types.
 * Queries turn the record's positions into entries and file names through the progression data.
 * Initialize subscribes to the new-day event, and CleanUp or the destructor removes that
 * subscription.
 */
#include "game/challenges/ChallengeProgressionManager.h"

#include <algorithm>

#include "engine/Delegate.h"
#include "engine/Format.h"
#include "engine/content/Content.h"
#include "framework/core/logging/Detamsel.h"
#include "game/challenges/PlayerMaxWheelsProgression.h"
#include "game/challenges/RecordFields.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/framework/definitions/RewardDefinition.h"
#include "game/framework/events/ChallengeGameEvents.h"
#include "game/framework/services/IFtuxProgress.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/time/ValidatedTimeService.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kChallengeProgressionLogTag = "ChallengeProgression";
using eChallengeType = GameEnums::eChallengeType;
using Progression::ProgressionInfo;

/// The value of a race challenge, of a puzzle, or of any other type.
template <typename T>
T ByType(eChallengeType type, T race, T puzzle, T other) {
    return type == eChallengeType::RACE_CHALLENGE ? race : type == eChallengeType::PUZZLE ? puzzle : other;
}

}  // namespace

// Negative indexes have a fixed challenge type. The keys must cover -2 and -1, because
// GetChallengeTypeByIndex looks them up with at(), which throws on a missing key.
const std::map<int, eChallengeType> ChallengeProgressionManager::NEGATIVE_INDEX_CHALLENGE_TYPES = {
    {-2, eChallengeType::PUZZLE}, {-1, eChallengeType::RACE_CHALLENGE}};
// One static object for the whole program; UpdateDebugInfo overwrites its text.
ChallengeDebugInfo ChallengeProgressionManager::ChallengeInfo;

// The managers.

std::vector<const BaseChallengeFileData*> BaseChallengeManager::ChallengeFileDatas() const {
    return m_CollectionData ? m_CollectionData->ChallengeFileDatas() : std::vector<const BaseChallengeFileData*>{};
}

void BaseChallengeManager::SetChallengeProgressionData(
    std::shared_ptr<const Progression::ChallengeProgressionData> data) {
    // Refused data is dropped here, so m_ProgressionData is either null or usable, and later code
    // needs only a null check. The name is logged before reset() lets go of the asset.
    if (data && !data->IsUsable()) {
        Debugging::Detamsel::LogErrorFormat(kChallengeProgressionLogTag,
                                            "The progression data {0} is refused; no {1} can be offered.", data->name(),
                                            Engine::EnumName(ChallengeType()));
        data.reset();
    }
    m_ProgressionData = std::move(data);
}

const BaseChallengeFileData* BaseChallengeManager::GetNextChallenge(ProgressionInfo previousProgressionInfo) {
    // The path runs from the previous position to the next one, then to its entry, then to the
    // catalog file. The last step uses the entry's data numbers, not its position, since a
    // repeated or generated position refers to a map with other numbers. OnNewChallengeChosen is
    // called only when a file was found.
    if (!m_ProgressionData || !m_CollectionData) return nullptr;
    const auto* entry =
        m_ProgressionData->GetChallengefileEntry(m_ProgressionData->GetNextChallengeInfo(previousProgressionInfo));
    if (entry == nullptr) return nullptr;
    const auto* file = m_CollectionData->GetChallengeFileData(entry->DataChapterNumber, entry->DataChallengeNumber);
    if (file != nullptr) OnNewChallengeChosen(file->FullName);
    return file;
}

std::string RaceChallengeManager::FlowAction() {
    // This is more than a query: while onboarding is unfinished it also starts the current race
    // challenge, which records an attempt and sends the started event. Call it only when the
    // player really goes on. Without the onboarding service, or after onboarding, it starts
    // nothing and leads to car selection.
    const auto* ftux = RacingServices::Get<IFtuxProgress>();
    if (ftux == nullptr || ftux->IsChallengeFTUXCompleted()) return std::string(CAR_SELECTION_FLOW_ACTION);
    m_Service.OnChallengeStarted(eChallengeType::RACE_CHALLENGE,
                                 m_Service.GetCurrentChallengeID(eChallengeType::RACE_CHALLENGE));
    return std::string(SCENE_FLOW_ACTION);
}

void RaceChallengeManager::OnNewDay() {
    // The change stays in memory here; NotifyNewDay saves once after both managers have run.
    if (m_Record != nullptr) m_Record->GetRaceChallengePlayerData().DailyChallengesFailureCount.clear();
}

void RaceChallengeManager::NotifyChallengeFailure() {
    if (m_Record == nullptr) return;
    // Counts the failure under the current challenge's ID without saving, so it reaches storage
    // with the record's next Save.
    m_Record->GetRaceChallengePlayerData().DailyChallengesFailureCount.Add(CurrentChallengeID());
}

// The service.

ChallengeProgressionManager::ChallengeProgressionManager()
    : m_WheelsTable(Engine::Content::LoadAsset<PlayerMaxWheelsProgression>(PlayerMaxWheelsProgression::RESOURCE_PATH)),
      m_Record(ProgressionPlayerData::Load()),
      m_PuzzleManager(*this),
      m_RaceChallengeManager(*this) {
    // A missing table is not fatal: WheelsToNewCar then returns 1, which makes the clamp below
    // reset SocketsFilled to 0.
    if (!m_WheelsTable)
        Debugging::Detamsel::LogErrorFormat(kChallengeProgressionLogTag, "The wheels table {0} cannot be loaded.",
                                            PlayerMaxWheelsProgression::RESOURCE_PATH);
    // Old records are converted before the managers receive them. The clamp that follows keeps the
    // sockets below a full set: if 5 wheels are needed, a stored 7 becomes 4. The inner max stops
    // the upper bound from falling below 0, which std::clamp does not allow.
    TryConvertToSeparatePuzzleRacingChallenges(m_Record);
    // A record from the cloud never holds a full set of wheels.
    m_Record.SocketsFilled = std::clamp(m_Record.SocketsFilled, 0, std::max(0, WheelsToNewCar() - 1));
    m_PuzzleManager.Initialize(m_Record);
    m_RaceChallengeManager.Initialize(m_Record);
}

// The new-day delegate holds a pointer to this object, so it must not outlive it. After CleanUp
// this call does nothing.
ChallengeProgressionManager::~ChallengeProgressionManager() { Unsubscribe(); }

void ChallengeProgressionManager::Initialize() {
    // m_Subscribed is set only when the service was there, so Unsubscribe removes only what was
    // really added.
    if (auto* timeService = RacingServices::Get<ValidatedTimeService>()) {
        timeService->OnNewDayRefreshed().Add(Tamsel::Delegate<void()>(this, &ChallengeProgressionManager::OnNewDay));
        m_Subscribed = true;
    }
    UpdateDebugInfo();
}

void ChallengeProgressionManager::CleanUp() {
    m_PuzzleManager.CleanUp();
    m_RaceChallengeManager.CleanUp();
    Unsubscribe();
}

void ChallengeProgressionManager::Unsubscribe() {
    if (!m_Subscribed) return;
    // Clearing the flag first makes repeated calls harmless. The service is looked up again
    // because it may be gone by now, and Remove is given the same object and method as Add.
    m_Subscribed = false;
    if (auto* timeService = RacingServices::Get<ValidatedTimeService>())
        timeService->OnNewDayRefreshed().Remove(Tamsel::Delegate<void()>(this, &ChallengeProgressionManager::OnNewDay));
}

void ChallengeProgressionManager::SettleRecord() {
    // Saves only when settling changed something. Methods that depend on the shared index call
    // this first, so even a query such as GetCurrentChallengeIndex can write the record.
    if (m_Record.TrySettleIndex()) m_Record.Save();
}

bool ChallengeProgressionManager::TryConvertToSeparatePuzzleRacingChallenges(ProgressionPlayerData& record) {
    const int i = record.CurrentChallengeIndex;
    int& race = record.CurrentRaceChallengeIndex;
    int& puzzle = record.CurrentPuzzleChallengeIndex;
    // A zero means that an index was never set. Once both are nonzero the record counts as
    // converted, so running this again on later loads changes nothing.
    const bool either = race == 0 || puzzle == 0;
    if (i == 0) {
        if (!either) return false;
        race = puzzle = 1;
        return true;
    }
    // At -1 only the puzzle index is set; the race index can stay 0 and is filled once the shared
    // index has reached 0 or more.
    if (i == -1) {
        if (puzzle != 0) return false;
        puzzle = 1;
        return true;
    }
    if (i < -1 || !either) return false;
    // The old shared index ran in blocks of six, three puzzles and then three races, so each full
    // block adds 3 to both new indexes.
    const int q = i / 6;
    const int a = i % 6;
    const int base = 3 * q + 1;
    // The first part of a block advances puzzles only. Index 8 gives q = 1, a = 2 and base = 4, so
    // race is 4 and puzzle is 6.
    if (a < 4) {
        race = base;
        puzzle = base + a;
    } else {
        // The rest of the block advances races while the puzzles stay at their full three. Index
        // 10 gives a = 4, so race is 4 + 1 = 5 and puzzle is 7; index 11 gives 6 and 7, and index
        // 12 opens the next block with 7 and 7.
        race = base + a % 3;
        puzzle = base + 3;
    }
    return true;
}

int ChallengeProgressionManager::WheelsToNewCar() const {
    // The number of wheels needed depends on how many rewards are already unlocked, so it can
    // change after a reward.
    return m_WheelsTable ? m_WheelsTable->GetMaxWheelsCount(m_Record.NewRewardsUnlocked()) : 1;
}

BaseChallengeManager* ChallengeProgressionManager::ManagerOf(eChallengeType challengeType) {
    switch (challengeType) {
        case eChallengeType::PUZZLE:
            return &m_PuzzleManager;
        case eChallengeType::RACE_CHALLENGE:
            return &m_RaceChallengeManager;
        default:
            return nullptr;
    }
}

const Progression::ChallengeProgressionData* ChallengeProgressionManager::ProgressionDataOf(
    eChallengeType challengeType) {
    auto* manager = ManagerOf(challengeType);
    // Null covers both a type without a manager and a manager whose data is absent or was refused.
    return manager ? manager->ChallengeProgressionData() : nullptr;
}

IChallengeManager* ChallengeProgressionManager::GetChallengeManager(eChallengeType challengeType) {
    return ManagerOf(challengeType);
}

IChallengeManager* ChallengeProgressionManager::GetChallengeManager(std::string_view challengeID) {
    // Puzzles are searched first, so an ID listed in both catalogs belongs to the puzzle manager.
    // An empty or unknown ID gives null.
    for (BaseChallengeManager* manager : {static_cast<BaseChallengeManager*>(&m_PuzzleManager),
                                          static_cast<BaseChallengeManager*>(&m_RaceChallengeManager)})
        if (const auto* catalog = manager->ChallengeCollectionData();
            catalog != nullptr && catalog->GetChallengeFileData(challengeID) != nullptr)
            return manager;
    return nullptr;
}

// Challenge events.

void ChallengeProgressionManager::OnChallengeStarted(eChallengeType challengeType, std::string_view challengeID) {
    auto* manager = ManagerOf(challengeType);
    if (manager == nullptr) return;
    // The index is settled before the attempt is registered, and the event goes out after the
    // save, so listeners find the attempt already in the record.
    SettleRecord();
    manager->OnChallengeStarted(challengeID);
    m_Record.RegisterNewChallengeAttempt(challengeType, challengeID);
    m_Record.Save();
    ChallengeStartedGameEvent::SendEvent(challengeType);
}

void ChallengeProgressionManager::OnEndlessRunnerStarted(eChallengeType challengeType, std::string_view challengeID) {
    if (ManagerOf(challengeType) == nullptr) return;
    // An endless run only registers an attempt: the index is not settled and the manager is not
    // told. The two flags tell the modes apart, with the first set here and the second in
    // OnMonsterTruckStarted.
    m_Record.RegisterNewChallengeAttempt(challengeType, challengeID, true, false);
    m_Record.Save();
    ChallengeStartedGameEvent::SendEvent(challengeType);
}

void ChallengeProgressionManager::OnMonsterTruckStarted(eChallengeType challengeType, std::string_view challengeID) {
    if (ManagerOf(challengeType) == nullptr) return;
    m_Record.RegisterNewChallengeAttempt(challengeType, challengeID, false, true);
    m_Record.Save();
    ChallengeStartedGameEvent::SendEvent(challengeType);
}

void ChallengeProgressionManager::OnChallengeCancelled(eChallengeType challengeType) {
    auto* manager = ManagerOf(challengeType);
    if (manager == nullptr) return;
    // The record takes the current challenge ID before the manager handles the cancellation.
    m_Record.NotifyCancelChallenge(challengeType, manager->CurrentChallengeID());
    manager->OnChallengeCancelled();
    ChallengeCancelledGameEvent::SendEvent(challengeType);
}

void ChallengeProgressionManager::OnChallengeCompleted(eChallengeType challengeType, int seconds) {
    // The event goes out before the record advances, so listeners still see the position of the
    // challenge just finished. It is also sent for types that have no manager.
    ChallengeCompletedGameEvent::SendEvent(challengeType, seconds);
    auto* manager = ManagerOf(challengeType);
    if (manager == nullptr) return;
    SettleRecord();
    const auto* data = manager->ChallengeProgressionData();
    const ProgressionInfo current = m_Record.GetChallengeProgressInfo(manager->ChallengeType());
    // Without progression data the position still moves on, but only within its chapter: (2, 5)
    // becomes (2, 6), with no check that such an entry exists.
    const ProgressionInfo next = data ? data->GetNextChallengeInfo(current) : ProgressionInfo{current.x, current.y + 1};
    // The manager's current ID is read and the record saved before the manager hears of the
    // completion.
    m_Record.RegisterNewCompletedChallenge(manager->ChallengeType(), next, manager->CurrentChallengeID(), seconds);
    m_Record.Save();
    manager->OnChallengeCompleted();
    UpdateDebugInfo();
}

void ChallengeProgressionManager::ForceCompleteFtux() {
    m_Record.ForceCompleteFtux();
    m_Record.Save();
    // Finishing onboarding by force also runs the new-day pass, so race failure counts from before
    // are cleared.
    NotifyNewDay();
    UpdateDebugInfo();
}

void ChallengeProgressionManager::OnNewDay() {
    NotifyNewDay();
    UpdateDebugInfo();
}

void ChallengeProgressionManager::NotifyNewDay() {
    // The managers change the record first, then the record does its own new-day work, and a
    // single save covers all of it.
    m_PuzzleManager.OnNewDay();
    m_RaceChallengeManager.OnNewDay();
    m_Record.OnNewDay();
    m_Record.Save();
}

// Writes the record as it stands, without settling the index, including changes that were left
// unsaved, such as a counted failure.
void ChallengeProgressionManager::SaveProgression() { m_Record.Save(); }

// Queries.

int ChallengeProgressionManager::ChallengesCompletedToday(eChallengeType challengeType) const {
    return ByType(challengeType, m_Record.RaceChallengesCompletedToday, m_Record.PuzzleChallengesCompletedToday,
                  m_Record.ChallengesCompletedToday);
}

eChallengeType ChallengeProgressionManager::GetChallengeTypeByIndex(int challengeIndex) {
    if (challengeIndex >= 0) return eChallengeType::RACE_CHALLENGE;
    // Indexes below -2 are treated as -2, so at() finds a key for any negative number: -1 gives a
    // race challenge, -2 and -7 give a puzzle.
    return NEGATIVE_INDEX_CHALLENGE_TYPES.at(challengeIndex < -1 ? -2 : -1);
}

eChallengeType ChallengeProgressionManager::GetCurrentChallengeType() {
    SettleRecord();
    // The player's last selection counts only from index 0 on. Below that, or with nothing
    // selected yet, the index alone decides the type.
    if (m_Record.CurrentChallengeIndex >= 0 && m_Record.LastSelectedChallengeType != eChallengeType::NONE)
        return m_Record.LastSelectedChallengeType;
    return GetChallengeTypeByIndex(m_Record.CurrentChallengeIndex);
}

ProgressionInfo ChallengeProgressionManager::GetCurrentChallengeProgressionInfo(eChallengeType challengeType) {
    // NONE stands for the current type, and resolving it may settle and save the record; a named
    // type is read as it is.
    if (challengeType == eChallengeType::NONE) challengeType = GetCurrentChallengeType();
    return m_Record.GetChallengeProgressInfo(challengeType);
}

std::string ChallengeProgressionManager::GetChallengeID(eChallengeType challengeType, ProgressionInfo progressionInfo) {
    const auto* data = ProgressionDataOf(challengeType);
    const auto* entry = data ? data->GetChallengefileEntry(progressionInfo) : nullptr;
    // An empty string means that there is no progression data or no entry at that position.
    return entry ? entry->FileName : std::string();
}

std::string ChallengeProgressionManager::GetCurrentChallengeID(eChallengeType challengeType) {
    return GetChallengeID(challengeType, m_Record.GetChallengeProgressInfo(challengeType));
}

int ChallengeProgressionManager::GetCurrentChallengeIndex() {
    SettleRecord();
    // The type last selected chooses the index; with no selection the shared index is returned.
    return ByType(m_Record.LastSelectedChallengeType, m_Record.CurrentRaceChallengeIndex,
                  m_Record.CurrentPuzzleChallengeIndex, m_Record.CurrentChallengeIndex);
}

int ChallengeProgressionManager::GetChallengeIndex(eChallengeType challengeType) {
    SettleRecord();
    // While the shared index is negative it holds for all types, and the separate indexes are not
    // consulted.
    if (m_Record.CurrentChallengeIndex < 0) return m_Record.CurrentChallengeIndex;
    return ByType(challengeType, m_Record.CurrentRaceChallengeIndex, m_Record.CurrentPuzzleChallengeIndex,
                  m_Record.CurrentChallengeIndex);
}

std::pair<ProgressionInfo, ProgressionInfo> ChallengeProgressionManager::GetChallengeProgressionInfoByIndex(
    eChallengeType challengeType, int challengeIndex,
    const Progression::ChallengeProgressionData* puzzleProgressionData,
    const Progression::ChallengeProgressionData* raceChallengeProgressionData) {
    challengeIndex = std::clamp(challengeIndex, MIN_CHALLENGE_INDEX, RecordFields::MAX_COUNT);
    int puzzles = 0;
    int races = 0;
    // Only the requested type gets a count; the other stays at 0, so its half of the pair is the
    // position after no completed challenges. Index 5 counts as 7 completed, which with 1
    // onboarding entry and 18 entries per chapter gives (1, 7). A negative index leaves both
    // counts at 0.
    if (challengeIndex >= 0) (challengeType == eChallengeType::PUZZLE ? puzzles : races) = challengeIndex + 2;
    const ProgressionInfo none{-1, -1};
    return {puzzleProgressionData ? puzzleProgressionData->GetNextChallengeInfo(puzzles) : none,
            raceChallengeProgressionData ? raceChallengeProgressionData->GetNextChallengeInfo(races) : none};
}

const Progression::ProgressionEntry* ChallengeProgressionManager::GetProgressionEntry(int challengeIndex,
                                                                                      eChallengeType challengeType) {
    const auto* puzzleData = ProgressionDataOf(eChallengeType::PUZZLE);
    const auto* raceData = ProgressionDataOf(eChallengeType::RACE_CHALLENGE);
    const auto [puzzleInfo, raceInfo] =
        GetChallengeProgressionInfoByIndex(challengeType, challengeIndex, puzzleData, raceData);
    eChallengeType effective = challengeType;
    // A negative index takes the current type. From 0 on, the last selected type has priority over
    // the argument, which is used only when nothing has been selected.
    if (challengeIndex < 0)
        effective = GetCurrentChallengeType();
    else if (m_Record.LastSelectedChallengeType != eChallengeType::NONE)
        effective = m_Record.LastSelectedChallengeType;
    if (effective == eChallengeType::PUZZLE)
        return puzzleData ? puzzleData->GetChallengefileEntry(puzzleInfo) : nullptr;
    if (effective == eChallengeType::RACE_CHALLENGE)
        return raceData ? raceData->GetChallengefileEntry(raceInfo) : nullptr;
    return nullptr;
}

bool ChallengeProgressionManager::IsChallengeCompleted(int challengeIndex) {
    SettleRecord();
    // The current index itself is not completed, and numbers below the minimum are never reported
    // as completed.
    return challengeIndex >= MIN_CHALLENGE_INDEX && challengeIndex < m_Record.CurrentChallengeIndex;
}

bool ChallengeProgressionManager::IsChallengeCompleted(eChallengeType challengeType, ProgressionInfo progressionInfo) {
    // Types other than PUZZLE are compared with the race position.
    const ProgressionInfo current = challengeType == eChallengeType::PUZZLE
                                        ? m_Record.CurrentPuzzleProgressionInfo
                                        : m_Record.CurrentRaceChallengeProgressionInfo;
    // Chapters are compared first, then entries. With the current position at (3, 5), both (2, 18)
    // and (3, 4) are completed, while (3, 5) is not.
    return progressionInfo.x < current.x || (progressionInfo.x == current.x && progressionInfo.y < current.y);
}

// Debug operations.

void ChallengeProgressionManager::SetChallengeIndex(int newIndex) {
    // Values below -1 all become the lowest index, and large ones are capped, so the record gets a
    // number within its limits.
    if (newIndex < -1) newIndex = MIN_CHALLENGE_INDEX;
    newIndex = std::min(newIndex, RecordFields::MAX_COUNT);
    const auto* puzzleData = ProgressionDataOf(eChallengeType::PUZZLE);
    const auto* raceData = ProgressionDataOf(eChallengeType::RACE_CHALLENGE);
    // Two calls are needed because one call applies the index to a single type. The first supplies
    // only the puzzle half and the second only the race half.
    const ProgressionInfo puzzleInfo =
        GetChallengeProgressionInfoByIndex(eChallengeType::PUZZLE, newIndex, puzzleData, raceData).first;
    const ProgressionInfo raceInfo =
        GetChallengeProgressionInfoByIndex(eChallengeType::RACE_CHALLENGE, newIndex, puzzleData, raceData).second;
    // All three indexes and both positions are replaced together, so that they describe the same
    // point of progress before the save.
    m_Record.CurrentChallengeIndex = newIndex;
    m_Record.CurrentRaceChallengeIndex = newIndex;
    m_Record.CurrentPuzzleChallengeIndex = newIndex;
    m_Record.CurrentPuzzleProgressionInfo = puzzleInfo;
    m_Record.CurrentRaceChallengeProgressionInfo = raceInfo;
    m_Record.Save();
}

std::string ChallengeProgressionManager::LogChallengeInfo(eChallengeType challengeType, int challengeIndex,
                                                          bool /*useTwoLines*/) {
    if (challengeIndex < -1) challengeIndex = MIN_CHALLENGE_INDEX;
    const auto [puzzleInfo, raceInfo] =
        GetChallengeProgressionInfoByIndex(challengeType, challengeIndex, ProgressionDataOf(eChallengeType::PUZZLE),
                                           ProgressionDataOf(eChallengeType::RACE_CHALLENGE));
    // Types other than PUZZLE show the race position, though the file name is still looked up
    // under the given type and is empty if that type has no manager.
    const ProgressionInfo info = challengeType == eChallengeType::PUZZLE ? puzzleInfo : raceInfo;
    const std::string text =
        Tamsel::Format("Index: {0}, Type: {1}, Progression Info: ({2}, {3}), File Name: {4}", challengeIndex,
                       Engine::EnumName(challengeType), info.x, info.y, GetChallengeID(challengeType, info));
    Debugging::Detamsel::Log(kChallengeProgressionLogTag, text);
    return text;
}

void ChallengeProgressionManager::UpdateDebugInfo() {
    // The placeholder stays when the vehicle service is not registered or has no further reward to
    // unlock.
    std::string next = "n/a";
    if (auto* rewards = RacingServices::Get<VehicleProgressionManager>())
        if (auto reward = rewards->GetNextRewardToUnlock()) next = reward->ID();
    // The text is a snapshot of the record, so code that changes the counts shown here has to call
    // this method again afterwards.
    std::string text = std::string("Challenge completed today: ")
                           .append(std::to_string(m_Record.ChallengesCompletedToday))
                           .append("\n\nWheels Collected: ")
                           .append(std::to_string(m_Record.SocketsFilled))
                           .append(", Total Wheels for Next Reward: ")
                           .append(std::to_string(WheelsToNewCar()))
                           .append("\nTotal rewards unlocked: ")
                           .append(std::to_string(m_Record.NewRewardsUnlocked()))
                           .append("\nNext reward to Unlock: ")
                           .append(next);
    ChallengeInfo.SetCurrentInfo(std::move(text), 11);
}

}  // namespace Tamsel::Racing
