// The endless runner's screen: a game scene view whose stage hosts the
// endless mode context. It takes over the car car selection handed over
// ("PlayerOneLoadedVehicleGridObject"), or loads player one's car and the
// chasing truck itself; cars left over from an earlier scene are logged and
// cleaned first. Once every car is in and the track's mechanics are ready it
// starts the mode in INITIALIZE; the loading screen stays until the
// initialize state has the track (it stops the loading). Once loaded it
// plays the race music.
//
// A car or truck that fails to load (or instantiates without a grid object)
// leaves the mode for the main menu with a logged error, instead of waiting
// behind the loading screen for ever.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "framework/content/assets/AssetHandleCollection.h"
#include "game/framework/enums/GameEnums.h"
#include "game/stage/GameSceneView.h"

namespace Engine {
class GameObject;
}

namespace Tamsel::Racing {

class EndlessRunnerContext;
class GridObject;

class EndlessRunnerSceneView : public GameSceneView {
public:
    static constexpr std::string_view NON_CLEANED_UP_STATE_WARNING_MSG =
        "Loaded/Instantiated vehicles have not been properly cleaned up from previous race. Forcing clean up now";
    /// The asset key of the chasing truck.
    static constexpr std::string_view TRUN_DAX_ID = "TrundaxMonsterTruck_NPC";
    /// Where the mode goes when a car cannot be had.
    static constexpr std::string_view LOAD_FAILED_FLOW_ACTION = "GO_TO_RX_MAIN_MENU";

    EndlessRunnerSceneView();
    ~EndlessRunnerSceneView() override;

    /// The flow waits for StopLoading (the initialize state's, once the track is in).
    bool InitialLoadingState() const override { return true; }
    void InitializeView(const ParameterDictionary& parameters) override;
    void OnViewLoaded(const ParameterDictionary& parameters) override;
    void OnViewOpened() override;
    void Cleanup() override;

    /// The effects in racing mode, the endless context given this view, state INITIALIZE.
    void StartEndlessRunnerMode();
    /// Destroys every registered car and unloads the view's car assets.
    void ReleaseVehicles();
    /// A loaded car joins the run as that player's.
    void SetupVehicle(GridObject* gridObject, GameEnums::ePlayerID playerId);

    /// The scene's endless context (null before the mode starts and after clean-up).
    EndlessRunnerContext* EndlessRunnerModeContext() const;
    const Assets::AssetHandleCollection& VehicleHandles() const { return *m_VehicleHandles; }
    bool IsModeStarted() const { return m_ModeStarted; }
    /// A car could not be had: the mode leaves for the main menu once the view is open.
    bool LoadFailed() const { return m_LoadFailed; }

    static void DescribeFields(Engine::FieldTable<EndlessRunnerSceneView>& fields);

private:
    void LoadVehicles();
    void OnAllVehiclesLoaded(Assets::AssetHandleCollection& collection);
    void OnVehicleHandleDisposed(Assets::IAssetHandle<>& handle);
    void OnVehicleInstantiated(Engine::GameObject* node, const Assets::AssetHandlePtr& handle);
    void CheckAllVehiclesLoaded();
    void CheckAllVehiclesInstantiated();
    void StartWhenMechanicsReady();
    void OnMechanicsInitialized();
    void StopListening();
    /// Logs why and leaves for the main menu (at once when the view is open, else when it opens).
    void FailLoading(std::string_view why);
    void LeaveForMainMenu();

    Engine::Ref<EndlessRunnerContext> m_EndlessRunnerModeContext;
    std::unique_ptr<Assets::AssetHandleCollection> m_VehicleHandles;  // the car and the truck this view loads
    std::map<const Assets::IAssetHandle<>*, GameEnums::ePlayerID> m_VehiclePlayerData;  // only the car has a player
    std::map<const Assets::IAssetHandle<>*, Engine::Ref<GridObject>> m_InstancesByHandle;
    int m_InstantiatedVehicles = 0;  // instantiations come back
    int m_VehiclesToInstantiate = 0;
    bool m_InstantiationStarted = false;
    bool m_ListensToMechanics = false;
    bool m_ModeStarted = false;
    bool m_LoadFailed = false;
    bool m_IsOpened = false;
};

}  // namespace Tamsel::Racing
