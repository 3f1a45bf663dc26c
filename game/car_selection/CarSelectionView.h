// The car selection screen: each person picks a car from a card list (one
// selection context per player, set in the scene) and sees it on a podium;
// the race button writes the people and, for one player, five computer
// opponents into the game status, renders the chosen cars for the loading
// screen, hands the loaded car objects over to the next scene and opens it.
// The endless-runner, monster-truck and race-challenge screens derive from it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"
#include "game/cars/CarSelectionContext.h"
#include "game/cars/CarSelectionUIManager.h"
#include "game/framework/backbutton/BackButtonScreenView.h"
#include "game/framework/backbutton/GameSceneBackButtonService.h"
#include "game/framework/enums/GameEnums.h"
#include "game/telemetry/CarSelectTelemetry.h"
#include "game/telemetry/RacingTelemetryService.h"

namespace Tamsel::Racing::Audio {
class CarSelectionSFXPlayer;
}

namespace Tamsel::Racing {

class CarCardScrollData;
class CarsRenderSetup;
class IVehicleCatalog;
class RXLoadingScreen;

class CarSelectionView : public BackButtonScreenView<VehicleSelectionBackButtonService> {
public:
    using ParameterDictionary = Flow::ParameterDictionary;
    using eVehicleID = GameEnums::eVehicleID;
    using CarSelectExitReason = RacingTelemetryService::CarSelectExitReason;

    /// The computer cars of a one-player race (players two to six).
    static constexpr int NUMBER_OF_AI_CARS = 5;
    static constexpr float SINGLE_PLAYER_SHADOW_DISTANCE = 15.0f;
    static constexpr float MULTIPLAYER_SHADOW_DISTANCE = 10.0f;
    static constexpr std::string_view MULTIPLAYER_ONBOARDING_ACTION = "GO_TO_MULTIPLAYER_ONBOARDING_POPUP";
    static constexpr std::string_view MULTIPLAYER_ONBOARDING_POPUP_VIEW = "MULTIPLAYER_ONBOARDING_POPUP";
    static constexpr std::string_view ONE_PLAYER_ENTRANCE_VO = "CAR_SELECTION_1P_ENTRANCE_RANDOM";
    static constexpr std::string_view TWO_PLAYER_ENTRANCE_VO = "CAR_SELECTION_2P_ENTRANCE_RANDOM";
    static constexpr std::string_view MONSTER_TRUCK_SCENE_TAG = "destroyer";
    // The parameters handed to the next scene.
    static constexpr std::string_view CUSTOM_LOADING_SCREEN = "CustomLoadingScreen";
    static constexpr std::string_view PLAYER_ONE_RENDER_TEXTURE = "PlayerOneVehicleRenderTexture";
    static constexpr std::string_view PLAYER_TWO_RENDER_TEXTURE = "PlayerTwoVehicleRenderTexture";
    static constexpr std::string_view PLAYER_ONE_GRID_OBJECT = "PlayerOneLoadedVehicleGridObject";
    static constexpr std::string_view PLAYER_TWO_GRID_OBJECT = "PlayerTwoLoadedVehicleGridObject";

    CarSelectionView();
    ~CarSelectionView() override;

    // --- The flow's view ---
    void OnViewLoaded(const ParameterDictionary& parameters) override;
    void GainFocus(const ParameterDictionary& parameters) override;
    void CloseView(const ParameterDictionary& parameters) override;
    void OnViewOpened() override;
    void OnViewClosed() override;

    // --- What the variants change ---
    /// Whether a launch seats computer opponents: one player only.
    virtual bool ShouldSpawnAI() const { return !m_IsMultiplayer; }
    /// Five opponents, each of another model, in seats two to six.
    virtual void CreateAIPlayerData();
    /// The parameters the launch action carries; none for no dictionary at all.
    virtual std::optional<ParameterDictionary> SetupAndGetCustomLoadingScreenParameters();
    /// Writes the exit reason and triggers the launch action.
    virtual void TriggerGoToRaceSceneAction();

    // --- The race press ---
    /// Ignored until every person's car is loaded; then touches stop, the
    /// players are seated and the launch action is triggered.
    void OnRaceButtonPressed();
    void CreateHumanPlayerDatas();
    /// The two-player explainer popup (bound to a button in the scene).
    void ShowMultiplayerOnboarding();
    void PlayEntranceVO();

    /// Fills the computer roster to NUMBER_OF_AI_CARS cars, each of another
    /// model, none of the player's base model nor a monster truck: a roster
    /// of more than four does not change; otherwise each missing car is a
    /// model drawn from those left, then one of its skins, both uniformly
    /// with the engine's random source. `shippedVehicles` (all when empty)
    /// are the cars the game holds: only their models and skins are drawn,
    /// so a roster may stay short when fewer models ship.
    static void FillAIRosterWithRandomSkins(std::vector<eVehicleID>& aiVehicles, eVehicleID playerVehicleID,
                                            const std::vector<eVehicleID>& shippedVehicles = {});
    /// Seats two to six, in order, each take a car drawn from the roster
    /// (and removed from it) as computer players.
    static void SetAIPlayerDatas(std::vector<eVehicleID>& aiVehicles, const IVehicleCatalog& vehicleProgressionManager);
    /// MONSTER_TRUCK when the screen's object name holds "destroyer" in any case, else `reason`.
    static CarSelectExitReason ExitReasonFor(std::string_view viewObjectName, CarSelectExitReason reason);
    /// Appends the car unless it is the player's, already listed, or the roster is full.
    static void TryAddToRoster(eVehicleID vehicleID, std::vector<eVehicleID>& aiRoster, eVehicleID playerVehicleID);

    // --- Properties ---
    bool IsMultiplayer() const { return m_IsMultiplayer; }
    const std::vector<Engine::Ref<CarSelectionContext>>& CarSelectionContexts() const { return m_CarSelectionContexts; }
    CarSelectionUIManager* PlayerUIManager(std::size_t index) const;
    CarSelectExitReason TelemetryExitReason() const { return m_TelemetryExitReason; }
    const std::string& TriggerRaceSceneFlowAction() const { return m_TriggerRaceSceneFlowAction; }
    /// Launches that passed the race press.
    int RacesLaunched() const { return m_RacesLaunched; }

    static void DescribeFields(Engine::FieldTable<CarSelectionView>& f);

    // Set in the scene.
    std::vector<Engine::Ref<CarSelectionContext>> m_CarSelectionContexts;  // one per player, in seat order
    Engine::Ref<RXLoadingScreen> m_RacingModeLoadingScreen;                // may be empty
    Engine::Ref<CarsRenderSetup> m_CarsRenderSetup;
    Engine::Ref<CarCardScrollData> m_CarCardScrollData;  // player one's list
    CarSelectExitReason m_TelemetryExitReason = CarSelectExitReason::RACE;
    std::string m_TriggerRaceSceneFlowAction{"GO_TO_RACE_SCENE"};

protected:
    /// Sets the telemetry's exit reason and triggers the launch action with `parameters` (none: no dictionary).
    void LaunchWith(CarSelectExitReason reason, const std::optional<ParameterDictionary>& parameters);
    /// The roster the base draws: the car of seat one is the player's.
    static eVehicleID PlayerOneVehicleID();

private:
    void OnCarLoaded(CarSelectionContext* context);
    void Unsubscribe();

    bool m_IsMultiplayer = false;
    bool m_Loaded = false;
    int m_RacesLaunched = 0;
    std::unique_ptr<Audio::CarSelectionSFXPlayer> m_SFXPlayer;
    std::unique_ptr<Events::CarSelectTelemetry> m_CarSelectTelemetry;  // the visit's report
    /// What the report reads of the screen when it closes.
    Events::CarSelectTelemetry::CarSelection TelemetrySelection() const;
};

}  // namespace Tamsel::Racing
