// The race scene's screen: a game scene view whose stage hosts the racing
// services and the race context. It reads the flow parameters, takes over
// the cars the screens before it loaded or loads the missing ones by their
// definition id, keeps the flow's loading screen up until every car is in
// and the track's mechanics are ready (in either order), then makes the race
// cameras, switches the effects to racing, arms the lap detectors, lets the
// flow go on and hides the props buried in solid terrain. Once loaded it
// starts the race in INITIALIZE and plays the race music (the series' own
// when a piece of the race path belongs to it).
//
// A car that fails to load or instantiates without a grid object counts as
// resolved: its player leaves the game status and the race (no clock,
// result or winner names it) with a logged error, and the race starts
// without it. Without player one's car the loading ends and the race goes
// home instead.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "framework/content/assets/AssetHandleCollection.h"
#include "game/framework/enums/GameEnums.h"
#include "game/racing/mode/RaceSceneParameters.h"
#include "game/stage/GameSceneView.h"
#include "game/stage/RaceTelemetry.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Racing {

class GridObject;
class RaceFtuxContext;
class RacingModeContext;

class RaceSceneView : public GameSceneView {
public:
    static constexpr std::string_view NON_CLEANED_UP_STATE_WARNING_MSG =
        "Loaded/Instantiated vehicles have not been properly cleaned up from previous race. Forcing clean up now";
    /// The part of a track piece's item id that marks the series with its own race music.
    static constexpr std::string_view LUMADASH_ITEM_ID_PART = "Lumadash";
    /// The tag of renderers that are switched off where solid terrain covers them.
    static constexpr std::string_view HIDDEN_BY_SOLID_TERRAIN_TAG = "HiddenBySolidTerrain";
    /// Where the race goes when player one's car never arrives.
    static constexpr std::string_view NO_PLAYER_ONE_FLOW_ACTION = "GO_TO_RX_MAIN_MENU";

    RaceSceneView();
    ~RaceSceneView() override;

    /// The flow waits for StopLoading (the cars and the mechanics).
    bool InitialLoadingState() const override { return true; }
    void InitializeView(const ParameterDictionary& parameters) override;
    void OnViewLoaded(const ParameterDictionary& parameters) override;
    void OnViewOpened() override;
    void GainFocus(const ParameterDictionary& parameters) override;
    void Cleanup() override;
    /// The track's mechanics are ready: the race path is validated again with the finish line.
    virtual void OnAllMechanicsInitialized();

    /// The race cameras, the racing effects, the lap detectors, the end of loading, the hidden props.
    void StartRacingMode();
    /// A loaded car joins the race as that player's.
    void SetupVehicle(GridObject* gridObject, GameEnums::ePlayerID playerId);
    /// Destroys every registered car and unloads the view's car assets.
    void ReleaseVehicles();
    void PlayThemeMusicRace();
    void TurnOffHiddenProps();
    void ReduceOverdraw() { TurnOffHiddenProps(); }
    /// The grid object at that world position has a terrain that is neither NONE nor a liquid.
    static bool HasSolidTerrain(Engine::Vector3 position);

    /// The scene's race context (null before the view is loaded and after clean-up).
    RacingModeContext* GetRacingModeContext() const;
    /// The car assets the view loads itself.
    const Assets::AssetHandleCollection& VehicleHandles() const { return *m_VehicleHandles; }
    /// StartRacingMode has run.
    bool IsRacingModeStarted() const { return m_RacingModeStarted; }

    /// The race onboarding made from the template (null without one, before loading and after clean-up).
    RaceFtuxContext* FtuxContext() const { return m_FtuxContext.get(); }

    static void DescribeFields(Engine::FieldTable<RaceSceneView>& fields);

    std::string m_FtuxContextAsset;  // the onboarding context's template, set in the scene ("" for none)

private:
    struct QueuedVehicle {
        GameEnums::ePlayerID playerId;
        bool resolved = false;
    };

    /// The car asset of that player's definition, queued for loading; false when it cannot be.
    bool QueueVehicle(GameEnums::ePlayerID playerId);
    void StartLoadingVehicles();
    void OnAllVehiclesLoaded(Assets::AssetHandleCollection& collection);
    void OnVehicleHandleDisposed(Assets::IAssetHandle<>& handle);
    void OnVehicleInstantiated(Engine::GameObject* node, const Assets::AssetHandlePtr& handle);
    /// A queued car that will never race: its player leaves the race.
    void DropVehicle(const Assets::AssetHandlePtr& handle, std::string_view why);
    void DropPlayer(GameEnums::ePlayerID playerId, std::string_view why);
    /// Every car asset has loaded or failed; instantiates the loaded ones.
    void CheckAllVehiclesLoaded();
    /// Every instantiation has come back; hands the assets to the cars and starts when the mechanics are ready.
    void CheckAllVehiclesInstantiated();
    void StartWhenMechanicsReady();
    void OnMechanicsInitialized();
    void OnMechanicsInitializedForStart();
    void StopListeningToHandles();
    /// Instantiates the onboarding template and initialises it with the view's parameters.
    void CreateFtuxContext(const ParameterDictionary& parameters);
    void ReleaseFtuxContext();

    Engine::Ref<RacingModeContext> m_RacingModeContext;
    Engine::Ref<RaceFtuxContext> m_FtuxContext;                       // the instantiated onboarding
    std::unique_ptr<Assets::AssetHandleCollection> m_VehicleHandles;  // the car assets this view loads
    std::map<const Assets::IAssetHandle<>*, GameEnums::ePlayerID> m_VehiclePlayerData;        // whose car each asset is
    std::map<const Assets::IAssetHandle<>*, Engine::Ref<GridObject>> m_InstantiatedVehicles;  // asset → its car
    int m_VehiclesInstantiated = 0;   // instantiations come back (including failed ones)
    int m_VehiclesToInstantiate = 0;  // instantiations asked for
    bool m_InstantiationStarted = false;
    bool m_ListensToMechanics = false;          // for the path validation
    bool m_ListensToMechanicsForStart = false;  // to start the race
    bool m_RacingModeStarted = false;
    bool m_PlayerOneMissing = false;                 // player one's car never arrived: the race goes home
    std::unique_ptr<RaceTelemetry> m_RaceTelemetry;  // the race's start and end report
};

}  // namespace Tamsel::Racing
