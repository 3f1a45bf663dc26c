/*
 * Keeps who sits in which seat, their cars and results, and the selected stage, for the menus, the
 * race and the payoff screen. Seating goes through SetPlayerData, which also saves the cars of the
 * human seats so that LoadHumanPlayers can restore them. Winner, time order and live position are
 * worked out on demand from the seat list, whose order breaks ties. The two sorted queries share
 * one scratch list, and the human positions computed last are remembered for cheap reading.
 * Initialize publishes the object through three interfaces, and Clear or the destructor withdraws
 * it.
 */
#include "game/stage/status/GameStatus.h"

#include <algorithm>
#include <cmath>

#include "engine/PlayerPrefs.h"
#include "engine/gui/GUISkin.h"
#include "engine/gui/GUIStyle.h"
#include "engine/render/Screen.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/BuildInfo.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"
#include "game/builder/FTUXController.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/debug/FPSLabel.h"
#include "game/framework/definitions/VehicleDefinition.h"
#include "game/framework/saving/NativeMemoryWarning.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/StageNameData.h"
#include "game/grid/files/StageDataManager.h"
#include "game/racing/RacingModeContext.h"
#include "game/stadium/sandbox/utilities/KOVAHardwareManager.h"
#include "game/tracks/road/RXTrackConfig.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kGameStatusLogTag = "GameStatus";

using Players::PlayerData;
using Tamsel::Debugging::Detamsel;

// Returns null instead of calling Instance when no save manager exists, so a caller can skip
// saving.
Saving::SaveManager* ExistingSaveManager() {
    return Saving::SaveManager::IsInstanceNull() ? nullptr : Saving::SaveManager::Instance();
}

// Being human is not enough: only seats one and two have a saved car and a remembered position.
bool IsHumanSeat(const PlayerData& player) {
    return player.IsHuman() && (player.PlayerID() == GameEnums::ePlayerID::PLAYER_ONE ||
                                player.PlayerID() == GameEnums::ePlayerID::PLAYER_TWO);
}

}  // namespace

GameStatus::GameStatus() = default;
// Each interface is withdrawn only if it still points here, so destroying an old object cannot
// unset a newer one that has taken its place. After Clear these tests simply find nothing to do.
GameStatus::~GameStatus() {
    if (IRaceParticipants::Current() == this) IRaceParticipants::SetCurrent(nullptr);
    if (IChallengeGameStatus::Current() == this) IChallengeGameStatus::SetCurrent(nullptr);
    if (IPlayerSeats::Current() == this) IPlayerSeats::SetCurrent(nullptr);
}

// Code that knows only one of the three interfaces reaches the game status through its Current
// pointer, which is valid from here until Clear or destruction. The track configuration and
// hardware manager started here are stopped in Clear, not in the destructor.
void GameStatus::Initialize() {
    SingletonComponent<GameStatus>::Initialize();
    IRaceParticipants::SetCurrent(this);
    IChallengeGameStatus::SetCurrent(this);
    IPlayerSeats::SetCurrent(this);
    RXTrackConfig::Initialize();
    KOVA::KOVAHardwareManager::Initialize();
    CheckSufficientMemory();
    m_FPS = std::make_unique<FPSLabel>();
}

void GameStatus::Clear() {
    SingletonComponent<GameStatus>::Clear();
    if (IRaceParticipants::Current() == this) IRaceParticipants::SetCurrent(nullptr);
    if (IChallengeGameStatus::Current() == this) IChallengeGameStatus::SetCurrent(nullptr);
    if (IPlayerSeats::Current() == this) IPlayerSeats::SetCurrent(nullptr);
    RXTrackConfig::CleanUp();
    KOVA::KOVAHardwareManager::CleanUp();
}

void GameStatus::Update() {
    if (m_FPS) m_FPS->Update();
}

void GameStatus::OnGUI() {
    // The counter is updated in every build by Update but drawn only in development builds.
    if (!m_FPS || !Debugging::BuildInfo::IsDevelopmentBuild()) return;
    const auto width = static_cast<float>(Engine::Screen::width());
    m_FPS->Draw({0.0f, static_cast<float>(Engine::Screen::height()), width * 0.25f, 0.0f});
}

FTUXController* GameStatus::FtuxController() { return RacingServices::Get<FTUXController>(); }

// Needs humans in both of the first two seats; a computer in seat two makes it false, however many
// cars take part.
bool GameStatus::IsMultiplayer() const {
    auto one = PlayerOneData();
    auto two = PlayerTwoData();
    return one && two && one->IsHuman() && two->IsHuman();
}

// A linear search over the seat list, which SetPlayerData keeps to one entry per seat. An empty
// seat gives null.
GameStatus::PlayerDataPtr GameStatus::GetPlayerData(GameEnums::ePlayerID playerID) const {
    for (const auto& [seat, player] : m_PlayerDatas)
        if (seat == playerID) return player;
    return nullptr;
}

// If several players drive the same car, the one seated first is returned. Players without a car
// are passed over.
GameStatus::PlayerDataPtr GameStatus::GetPlayerData(GameEnums::eVehicleID vehicleID) const {
    for (const auto& [seat, player] : m_PlayerDatas)
        if (player->VehicleDefinition() && player->VehicleDefinition()->VehicleID() == vehicleID) return player;
    return nullptr;
}

// Replacing a seat keeps its place in the list, and with it its rank in ties; a new seat goes to
// the end. The replaced player's CleanUp is not called here, unlike in RemovePlayerData.
void GameStatus::SetPlayerData(const PlayerDataPtr& playerData) {
    if (!playerData) throw ArgumentNullException("playerData");
    const auto seat = playerData->PlayerID();
    auto it = std::find_if(m_PlayerDatas.begin(), m_PlayerDatas.end(),
                           [seat](const auto& entry) { return entry.first == seat; });
    if (it != m_PlayerDatas.end())
        it->second = playerData;
    else
        m_PlayerDatas.emplace_back(seat, playerData);

    // Computer players and players without a car leave the saved choice untouched, so the last
    // human car of that seat survives.
    if (!IsHumanSeat(*playerData) || !playerData->VehicleDefinition()) return;
    auto* saveManager = Saving::SaveManager::Instance();
    if (saveManager == nullptr) return;
    const auto key = seat == GameEnums::ePlayerID::PLAYER_ONE ? PLAYER_ONE_VEHICLE_DEFINITION_SAVE_KEY
                                                              : PLAYER_TWO_VEHICLE_DEFINITION_SAVE_KEY;
    // LoadHumanPlayers parses this text as the name of an eVehicleID value, so the id written has
    // to be such a name for the car to come back.
    saveManager->Save(key, playerData->VehicleDefinition()->ID(), true);
}

// Cleans up everyone except the player in the given seat. With seats one and two filled and one as
// the exception, two is cleaned up and one becomes the only entry. Passing NONE normally keeps
// nobody.
void GameStatus::ClearPlayerDatas(GameEnums::ePlayerID exception) {
    PlayerDataPtr kept = GetPlayerData(exception);
    // The list is emptied before the CleanUp calls, so nothing that looks up a seat meanwhile
    // meets a player being torn down.
    auto players = std::move(m_PlayerDatas);
    m_PlayerDatas.clear();
    for (const auto& [seat, player] : players)
        if (player != kept) player->CleanUp();
    // Seating the kept player again also writes a human's car to the save once more.
    if (kept) SetPlayerData(kept);
}

void GameStatus::RemovePlayerData(GameEnums::ePlayerID playerID) {
    const auto seat = std::find_if(m_PlayerDatas.begin(), m_PlayerDatas.end(),
                                   [playerID](const auto& entry) { return entry.first == playerID; });
    if (seat == m_PlayerDatas.end()) return;
    // A copy of the shared pointer, because erasing the entry would otherwise drop what may be the
    // last reference before CleanUp runs.
    const PlayerDataPtr player = seat->second;
    m_PlayerDatas.erase(seat);
    if (player) player->CleanUp();
}

bool GameStatus::HasVehicleDefinition(GameEnums::ePlayerID playerID) const {
    const PlayerDataPtr player = GetPlayerData(playerID);
    return player != nullptr && player->VehicleDefinition() != nullptr;
}

std::shared_ptr<VehicleDefinition> GameStatus::PlayerVehicleDefinition(GameEnums::ePlayerID playerID) const {
    const PlayerDataPtr player = GetPlayerData(playerID);
    return player != nullptr ? player->VehicleDefinition() : nullptr;
}

bool GameStatus::IsHumanPlayer(GameEnums::ePlayerID playerID) const {
    const PlayerDataPtr player = GetPlayerData(playerID);
    return player != nullptr && player->IsHuman();
}

void GameStatus::SetRaceResult(GameEnums::ePlayerID playerID, std::shared_ptr<Races::RaceResults> results) {
    if (const PlayerDataPtr player = GetPlayerData(playerID)) player->SetRaceResult(std::move(results));
}

// The remembered positions go back to 0, which reads as no position yet, so a new race does not
// start with the last one's ranks.
void GameStatus::ClearRaceResults() {
    m_HumanPlayerOnePreviousPosition = 0;
    m_HumanPlayerTwoPreviousPosition = 0;
    for (const auto& [seat, player] : m_PlayerDatas) player->SetRaceResult(nullptr);
}

// Throws when seat one is empty. RaceResults picks the winning result from the whole list, which
// can contain nulls for players without one, and the player is then found by comparing pointers.
// The player must therefore still hold that same result object, not an equal copy.
GameStatus::PlayerDataPtr GameStatus::GetWinner() const {
    if (!PlayerOneData()) throw ArgumentNullException("PlayerOneData");
    std::vector<std::shared_ptr<RaceResults>> results;
    results.reserve(m_PlayerDatas.size());
    for (const auto& [seat, player] : m_PlayerDatas) results.push_back(player->RaceResult());
    auto winning = RaceResults::GetWinner(results);
    if (!winning) return GetPlayerData(GameEnums::ePlayerID::NONE);
    for (const auto& [seat, player] : m_PlayerDatas)
        if (player->RaceResult() == winning) return player;
    return GetPlayerData(GameEnums::ePlayerID::NONE);
}

// Players without a car or a result are left out. Times of 62, 58 and 62 seconds for seats one to
// three give the order two, one, three, as the stable sort keeps equal times in seat order. The
// returned reference is to the scratch list that GetPlayerPosition also refills, so copy it if it
// must outlast such a call.
const std::vector<GameStatus::PlayerDataPtr>& GameStatus::GetPlayerDatasInRaceTimeOrder() {
    m_PlayerDatasInRaceTimeOrder.clear();
    for (const auto& [seat, player] : m_PlayerDatas)
        if (player->VehicleDefinition() && player->RaceResult()) m_PlayerDatasInRaceTimeOrder.push_back(player);
    std::stable_sort(m_PlayerDatasInRaceTimeOrder.begin(), m_PlayerDatasInRaceTimeOrder.end(),
                     [](const PlayerDataPtr& a, const PlayerDataPtr& b) {
                         return a->RaceResult()->Duration() < b->RaceResult()->Duration();
                     });
    return m_PlayerDatasInRaceTimeOrder;
}

// Decides by the first test that separates the two: lower elapsed time from the race's statistics,
// having a result over having none, shorter result, then greater race ratio. With equal times and
// no results, 0.8 of the race is ahead of 0.6. A full tie returns false both ways, which leaves
// the order to the stable sort. Both players need a RaceProgress, as the last line reads it
// untested.
bool GameStatus::IsAhead(const PlayerData& better, const PlayerData& other) const {
    if (m_TempRacingModeContext != nullptr) {
        const auto* a = m_TempRacingModeContext->GetRaceStatsHandlerForPlayer(better.PlayerID());
        const auto* b = m_TempRacingModeContext->GetRaceStatsHandlerForPlayer(other.PlayerID());
        if (a != nullptr && b != nullptr && a->ElapsedTime() != b->ElapsedTime())
            return a->ElapsedTime() < b->ElapsedTime();
    }
    const auto& resultA = better.RaceResult();
    const auto& resultB = other.RaceResult();
    if (static_cast<bool>(resultA) != static_cast<bool>(resultB)) return static_cast<bool>(resultA);
    if (resultA && resultB && resultA->Duration() != resultB->Duration())
        return resultA->Duration() < resultB->Duration();
    return better.RaceProgress()->CurrentRaceRatio > other.RaceProgress()->CurrentRaceRatio;
}

int GameStatus::GetPlayerPosition(const PlayerDataPtr& playerData) {
    // The context is held in a member only so that IsAhead can read it during the sort. Without
    // the service it stays as it was, and when null the ranking rests on results and progress.
    if (auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>())
        m_TempRacingModeContext = wrapper->GetGameSceneContext<RacingModeContext>();

    m_PlayerDatasInRaceTimeOrder.clear();
    // Requiring RaceProgress here is what lets IsAhead dereference it.
    for (const auto& [seat, player] : m_PlayerDatas)
        if (player->VehicleDefinition() && player->RaceProgress()) m_PlayerDatasInRaceTimeOrder.push_back(player);
    // Leaders first; equal participants keep their order, so the earlier
    // seat ranks ahead as it does for the winner.
    std::stable_sort(m_PlayerDatasInRaceTimeOrder.begin(), m_PlayerDatasInRaceTimeOrder.end(),
                     [this](const PlayerDataPtr& a, const PlayerDataPtr& b) { return IsAhead(*a, *b); });

    auto it = std::find(m_PlayerDatasInRaceTimeOrder.begin(), m_PlayerDatasInRaceTimeOrder.end(), playerData);
    // Positions count from 1. A player who is not ranked, or a null one, comes after everybody:
    // with four ranked players the answer is 5.
    const int position = it == m_PlayerDatasInRaceTimeOrder.end()
                             ? static_cast<int>(m_PlayerDatasInRaceTimeOrder.size()) + 1
                             : static_cast<int>(it - m_PlayerDatasInRaceTimeOrder.begin()) + 1;

    // Reset once the sort is done, so no pointer to the scene's context is kept after the scene
    // may have gone.
    m_TempRacingModeContext = nullptr;
    if (playerData && IsHumanSeat(*playerData)) {
        if (playerData->PlayerID() == GameEnums::ePlayerID::PLAYER_ONE)
            m_HumanPlayerOnePreviousPosition = position;
        else
            m_HumanPlayerTwoPreviousPosition = position;
    }
    return position;
}

// An empty seat gives 0, while the overload above gives an unranked player a place behind the
// last.
int GameStatus::GetPlayerPosition(GameEnums::ePlayerID playerID) {
    const PlayerDataPtr player = GetPlayerData(playerID);
    return player != nullptr ? GetPlayerPosition(player) : 0;
}

// Sorts nothing: it returns what GetPlayerPosition last stored, so it is 0 until that has run for
// the seat and as old as that call afterwards.
int GameStatus::GetHumanPlayerCurrentPlacement(GameEnums::ePlayerID playerID) const {
    if (!IsHumanPlayer(playerID)) return 0;
    if (playerID == GameEnums::ePlayerID::PLAYER_ONE) return m_HumanPlayerOnePreviousPosition;
    if (playerID == GameEnums::ePlayerID::PLAYER_TWO) return m_HumanPlayerTwoPreviousPosition;
    return 0;
}

// Does nothing if either seat is already taken, so a pair chosen in this session is not
// overwritten by saved cars. Each seat is restored on its own, and a bad entry for one does not
// stop the other.
void GameStatus::LoadHumanPlayers() {
    auto* progression = RacingServices::Get<VehicleProgressionManager>();
    if (progression == nullptr || PlayerOneData() || PlayerTwoData()) return;
    auto* saveManager = Saving::SaveManager::Instance();
    if (saveManager == nullptr) return;

    const std::pair<std::string_view, GameEnums::ePlayerID> seats[] = {
        {PLAYER_ONE_VEHICLE_DEFINITION_SAVE_KEY, GameEnums::ePlayerID::PLAYER_ONE},
        {PLAYER_TWO_VEHICLE_DEFINITION_SAVE_KEY, GameEnums::ePlayerID::PLAYER_TWO}};
    for (const auto& [key, seat] : seats) {
        const std::string name = saveManager->Load(key, std::string_view());
        // Nothing saved for this seat is a normal case and passes without the warning an
        // unreadable name gets.
        if (name.empty()) continue;
        auto vehicleID = Engine::EnumFromName<GameEnums::eVehicleID>(name);
        if (!vehicleID || *vehicleID == GameEnums::eVehicleID::NONE) {
            Detamsel::LogWarningFormat(kGameStatusLogTag,
                                       "The saved car {0} of {1} names no car; the seat stays empty.", name,
                                       Engine::EnumToString(seat));
            continue;
        }
        auto definition = progression->GetVehicleDefinition(*vehicleID);
        if (!definition) {
            Detamsel::LogWarningFormat(kGameStatusLogTag,
                                       "The saved car {0} of {1} has no definition; the seat stays empty.", name,
                                       Engine::EnumToString(seat));
            continue;
        }
        // The last argument marks the player as human, so SetPlayerData writes the same car back
        // under the key it came from.
        SetPlayerData(std::make_shared<PlayerData>(definition, seat, true));
    }
}

void GameStatus::SetStageDataManager(std::shared_ptr<Racing::StageDataManager> manager) {
    m_StageDataManager = std::move(manager);
    // The track collections below the game status find the saved tracks here.
    RacingServices::Set<Racing::StageDataManager>(m_StageDataManager);
}

void GameStatus::SetStageNameData(std::shared_ptr<Racing::StageNameData> data) { m_StageNameData = std::move(data); }

void GameStatus::SeatPlayer(GameEnums::ePlayerID seat, std::shared_ptr<VehicleDefinition> car, bool isHuman) {
    SetPlayerData(std::make_shared<Players::PlayerData>(std::move(car), seat, isHuman));
}

// Clears all seats, puts the human in seat one and deals the computer cars out from seat two on.
// This relies on the seat enum running on without gaps after PLAYER_TWO.
void GameStatus::SeatNewRace(const std::shared_ptr<VehicleDefinition>& humanCar,
                             const std::vector<GameEnums::eVehicleID>& computerCars) {
    ClearPlayerDatas(GameEnums::ePlayerID::NONE);
    SetPlayerData(std::make_shared<Players::PlayerData>(humanCar, GameEnums::ePlayerID::PLAYER_ONE, true));
    const auto* cars = RacingServices::Get<VehicleProgressionManager>();
    int seat = static_cast<int>(GameEnums::ePlayerID::PLAYER_TWO);
    for (GameEnums::eVehicleID id : computerCars) {
        std::shared_ptr<VehicleDefinition> car = cars != nullptr ? cars->GetVehicleDefinition(id) : nullptr;
        // A car without a definition is skipped before the seat number moves on, so no seat is
        // left empty: if the second of three ids is unknown, the first takes seat two and the
        // third the seat after it.
        if (!car) continue;
        SetPlayerData(std::make_shared<Players::PlayerData>(static_cast<GameEnums::ePlayerID>(seat++), car));
    }
}

void GameStatus::SetSelectedStageId(std::string stageId) {
    m_SelectedStageId = std::move(stageId);
    // The temporary stage is selected for this session only; the save keeps the last real stage.
    if (m_SelectedStageId == TEMP_STAGE_ID) return;
    if (auto* saveManager = ExistingSaveManager())
        saveManager->Save(SAVE_LAST_SELECTED_STAGE_ID, m_SelectedStageId, true);
}

void GameStatus::CheckSufficientMemory() { m_HasSufficientMemory = NativeMemoryWarning::HasSufficientDiskSpace(); }

void GameStatus::SetIsDebugInfoEnabled(bool enabled) {
    m_IsDebugInfoEnabled = enabled;
    Engine::PlayerPrefs::SetInt(PLAYER_PREF_SAVE_KEY_INFO, enabled ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

// Built on first use and then kept, so the font size follows the screen height of that moment,
// rounded up: a height of 750 gives 18.75 and so 19. A later change of resolution does not alter
// it.
const Engine::GUIStyle& GameStatus::LabelStyle() {
    if (!m_LabelStyle) {
        m_LabelStyle = std::make_unique<Engine::GUIStyle>(Engine::GUISkin::Default()->label);
        m_LabelStyle->fontSize = static_cast<int>(std::ceil(static_cast<float>(Engine::Screen::height()) * 0.025f));
        m_LabelStyle->fontStyle = Engine::FontStyle::Normal;
        m_LabelStyle->normal.textColor = Engine::Color::black;
        m_LabelStyle->alignment = Engine::TextAnchor::LowerLeft;
    }
    return *m_LabelStyle;
}

bool GameStatus::IsDebugMenuEnabled() const {
    auto* debugging = m_Debugging.get();
    return debugging != nullptr && debugging->enabled();
}

// The preference is written even when there is no debugging component to switch, so the choice is
// stored although IsDebugMenuEnabled still returns false.
void GameStatus::SetIsDebugMenuEnabled(bool enabled) {
    if (auto* debugging = m_Debugging.get()) debugging->setEnabled(enabled);
    Engine::PlayerPrefs::SetInt(PLAYER_PREF_SAVE_KEY_MENU, enabled ? 1 : 0);
    Engine::PlayerPrefs::Save();
}

}  // namespace Tamsel::Racing
