// The app-wide record of the current run that every scene consults: the
// participants of the next or current race with their cars (one per seat),
// the selected track, the store of the user's saved tracks, race positions
// and the winner, and a few device and debug flags. Created on first use
// and kept across scene loads. Only the human cars of seats one and two
// and the selected stage id are saved.
//
// The participants keep the order in which their seats were first filled
// (replacing a seat keeps its place); that order settles every tie.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "framework/core/patterns/singleton/SingletonComponent.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/stage/IChallengeGameStatus.h"
#include "game/framework/stage/IPlayerSeats.h"
#include "game/framework/stage/IRaceParticipants.h"
#include "game/stage/status/PlayerData.h"

namespace Engine {
class GUIStyle;
}

namespace Tamsel::Racing {

class FPSLabel;
class FTUXController;
class RacingModeContext;
class StageNameData;
namespace Grids {
class StageDataManager;
}
using Grids::StageDataManager;

class GameStatus : public Patterns::Singleton::SingletonComponent<GameStatus>,
                   public IRaceParticipants,
                   public IChallengeGameStatus,
                   public IPlayerSeats {
public:
    static constexpr std::string_view SAVE_LAST_SELECTED_STAGE_ID = "LastSelectedStageId";
    static constexpr std::string_view PLAYER_PREF_SAVE_KEY_INFO = "GameStatusInfoEnabled";
    static constexpr std::string_view PLAYER_PREF_SAVE_KEY_MENU = "GameStatusMenuEnabled";
    static constexpr std::string_view PLAYER_ONE_VEHICLE_DEFINITION_SAVE_KEY = "PlayerOneVehicleDefinition";
    static constexpr std::string_view PLAYER_TWO_VEHICLE_DEFINITION_SAVE_KEY = "PlayerTwoVehicleDefinition";
    /// The stage id of a track played without being saved; never stored.
    static constexpr std::string_view TEMP_STAGE_ID = "TamselQEV_TempStageId";

    /// The cast characters (the world-track visuals use them).
    enum class eCharacterNames { None = 0, Dorvo = 1, Wembi = 2, Ozzo = 3, Pellow = 4, Rindo = 5, Jantz = 6 };

    using PlayerDataPtr = std::shared_ptr<Players::PlayerData>;

    GameStatus();
    ~GameStatus() override;

    /// The singleton's own step, then the track configuration and the
    /// sandbox hardware cache are installed, the free space is checked and
    /// the frame-time sampler is created.
    void Initialize() override;
    /// The singleton's own step, then the track configuration and the
    /// hardware cache are removed.
    void Clear() override;
    /// Feeds the frame-time sampler.
    void Update() override;
    /// Development builds: the frame-rate label (while on) in the screen's
    /// lower left corner.
    void OnGUI() override;

    // Participants.
    PlayerDataPtr PlayerOneData() const { return GetPlayerData(GameEnums::ePlayerID::PLAYER_ONE); }
    PlayerDataPtr PlayerTwoData() const { return GetPlayerData(GameEnums::ePlayerID::PLAYER_TWO); }
    /// Both seat one and seat two are taken by people.
    bool IsMultiplayer() const override;
    /// The participant of the seat, or null.
    PlayerDataPtr GetPlayerData(GameEnums::ePlayerID playerID) const;
    /// The first participant (in order) whose car has that id; participants
    /// without a car are skipped.
    PlayerDataPtr GetPlayerData(GameEnums::eVehicleID vehicleID) const;
    /// Stores the participant under its seat; a person's car in seat one or
    /// two is saved by the name of its vehicle id.
    void SetPlayerData(const PlayerDataPtr& playerData);
    /// Keeps the participant of `exception` (if any), cleans up and drops
    /// every other, and stores the kept one again (saving its car again).
    void ClearPlayerDatas(GameEnums::ePlayerID exception) override;
    /// A new participant of the seat with that car (IPlayerSeats).
    void SeatPlayer(GameEnums::ePlayerID seat, std::shared_ptr<VehicleDefinition> car, bool isHuman) override;
    std::shared_ptr<VehicleDefinition> SeatVehicleDefinition(GameEnums::ePlayerID seat) const override {
        return PlayerVehicleDefinition(seat);
    }
    /// Cleans up and drops the participant of the seat (nothing when the seat is empty); the
    /// saved human cars stay as they are.
    void RemovePlayerData(GameEnums::ePlayerID playerID);
    /// Both previous positions 0 and every race result dropped.
    void ClearRaceResults() override;
    // What a race asks of its participants (IRaceParticipants).
    const Players::PlayerData* FindPlayerData(GameEnums::ePlayerID playerID) const override {
        return GetPlayerData(playerID).get();
    }
    bool HasPlayer(GameEnums::ePlayerID playerID) const override { return GetPlayerData(playerID) != nullptr; }
    bool HasVehicleDefinition(GameEnums::ePlayerID playerID) const override;
    std::shared_ptr<VehicleDefinition> PlayerVehicleDefinition(GameEnums::ePlayerID playerID) const override;
    bool IsHumanPlayer(GameEnums::ePlayerID playerID) const override;
    int PlayerPosition(GameEnums::ePlayerID playerID) override { return GetPlayerPosition(GetPlayerData(playerID)); }
    void SetRaceResult(GameEnums::ePlayerID playerID, std::shared_ptr<Races::RaceResults> results) override;
    /// The participant whose result has the smallest duration (the first of
    /// equal ones); null when none has a result. Without a participant in
    /// seat one: ArgumentNullException.
    PlayerDataPtr GetWinner() const;
    /// The participants with a car and a result, fastest first (ties keep
    /// their order). The same list object every time, refilled per call.
    const std::vector<PlayerDataPtr>& GetPlayerDatasInRaceTimeOrder();
    /// The race position of the participant (1 = leading); participants
    /// without a car or progress are not ranked and get count + 1.
    int GetPlayerPosition(const PlayerDataPtr& playerData);
    int GetPlayerPosition(GameEnums::ePlayerID playerID) override;
    int GetHumanPlayerCurrentPlacement(GameEnums::ePlayerID playerID) const override;
    /// When the vehicle progression is running and seats one and two are
    /// empty: the saved human cars take their seats again. A saved name that
    /// names no car is logged and skipped.
    void LoadHumanPlayers() override;
    Grids::StageDataManager* UserStageRecords() const override { return m_StageDataManager.get(); }

    // Track selection and storage.
    const std::shared_ptr<Racing::StageDataManager>& StageDataManager() const { return m_StageDataManager; }
    void SetStageDataManager(std::shared_ptr<Racing::StageDataManager> manager);
    const std::shared_ptr<Racing::StageNameData>& StageNameData() const { return m_StageNameData; }
    void SetStageNameData(std::shared_ptr<Racing::StageNameData> data);
    const std::string& SelectedStageId() const override { return m_SelectedStageId; }
    /// Stores the id and saves it (cloud mirroring allowed) unless it is the
    /// temporary stage id.
    void SetSelectedStageId(std::string stageId) override;
    /// Every seat emptied, then seat one the person and the next seats the computer.
    void SeatNewRace(const std::shared_ptr<VehicleDefinition>& humanCar,
                     const std::vector<GameEnums::eVehicleID>& computerCars) override;

    // Device and debug state.
    bool HasSufficientMemory() const { return m_HasSufficientMemory; }
    /// Measures the free space again (after a track is saved or deleted).
    void CheckSufficientMemory();
    bool IsDebugInfoEnabled() const { return m_IsDebugInfoEnabled; }
    /// Stores the flag and writes it to the preference store as 1 or 0.
    void SetIsDebugInfoEnabled(bool enabled);
    /// The debug menu component's enabled state (false without one).
    bool IsDebugMenuEnabled() const;
    /// Enables or disables the debug menu (when present) and writes the flag
    /// to the preference store.
    void SetIsDebugMenuEnabled(bool enabled);
    Engine::Behaviour* Debugging() const { return m_Debugging.get(); }
    void SetDebugging(Engine::Behaviour* debugging) { m_Debugging = debugging; }
    const FPSLabel* FPS() const { return m_FPS.get(); }
    FPSLabel* FPS() { return m_FPS.get(); }
    /// The style of debug labels, made on first use: the skin's label style
    /// with font size ceil(screen height x 0.025), normal font style, black
    /// text and lower-left alignment; the same style on every call.
    const Engine::GUIStyle& LabelStyle();

    int CompletedVersusRaceToday() const { return m_CompletedVersusRaceToday; }
    void SetCompletedVersusRaceToday(int count) { m_CompletedVersusRaceToday = count; }
    int HumanPlayerOnePreviousPosition() const { return m_HumanPlayerOnePreviousPosition; }
    int HumanPlayerTwoPreviousPosition() const { return m_HumanPlayerTwoPreviousPosition; }

private:
    /// The registered onboarding controller, looked up at each use.
    static FTUXController* FtuxController();
    /// True when `better` ranks ahead of `other` in the race.
    bool IsAhead(const Players::PlayerData& better, const Players::PlayerData& other) const;

    std::vector<std::pair<GameEnums::ePlayerID, PlayerDataPtr>> m_PlayerDatas;  // one per seat, in order
    std::vector<PlayerDataPtr> m_PlayerDatasInRaceTimeOrder;                    // refilled by the orderings
    std::shared_ptr<Racing::StageDataManager> m_StageDataManager;
    std::shared_ptr<Racing::StageNameData> m_StageNameData;
    std::string m_SelectedStageId;
    bool m_HasSufficientMemory = true;
    std::unique_ptr<FPSLabel> m_FPS;
    std::unique_ptr<Engine::GUIStyle> m_LabelStyle;  // the debug label style, once made
    bool m_IsDebugInfoEnabled = false;
    Engine::Ref<Engine::Behaviour> m_Debugging;  // the debug button grid, optional
    int m_CompletedVersusRaceToday = 0;
    int m_HumanPlayerOnePreviousPosition = 0;
    int m_HumanPlayerTwoPreviousPosition = 0;
    RacingModeContext* m_TempRacingModeContext = nullptr;  // held only while positions are computed
};

}  // namespace Tamsel::Racing
