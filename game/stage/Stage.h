// The root of every playable scene (builder, puzzle, race, endless runner,
// stadium, benchmark). The scene's view initialises it once with a stage id
// and the flow parameters; the stage then sets up the scene's services
// through its StageServicesHandler, registers itself in RacingServices,
// starts the game once the track grid is ready, and from then on drives the
// whole simulation every frame with its own frame time (the engine's scaled
// frame time times its multiplier, 0 while its own or the global pause is
// on): grid objects, AI opponents, the mode context and the manually updated
// tweens. Gameplay code leaves the scene through TriggerFlowAction and hears
// the screen regain the focus through OnFocusGainActionTriggered. When the
// view closes, the stage tears the scene's services down on its next late
// update (or when it is destroyed; during application quit only the grid
// objects go).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/json/JsonValue.h"
#include "game/builder/ThemeTray.h"
#include "game/framework/stage/IModeStage.h"
#include "game/framework/states/ParameterDictionary.h"
#include "game/grid/files/IGridStage.h"
#include "game/rendering/LODSetting.h"
#include "game/vehicles/IVehicleLapTrack.h"
#include "game/vehicles/IVehicleRoad.h"
#include "game/vehicles/IVehicleTrackFollowing.h"

namespace Tamsel::Racing {

class GameContextProperties;
class GridObject;
class NewGridSetupDataAsset;
class StageGridSizeDataAsset;
class StageServicesHandler;

class Stage : public Engine::Behaviour, public Grids::IGridStage, public IModeStage {
public:
    static constexpr std::string_view THEME_TO_OPEN_KEY = "THEME_TO_OPEN";  // builder tray theme to open first
    static constexpr std::string_view CUSTOM_MAP_KEY = "CustomMap";         // a track as JSON text
    static constexpr std::string_view TEMP_SAVED_STAGE_ID = "TamselQEV_TempStageId";
    static constexpr std::string_view TEMP_EMPTY_STAGE_ID = "TamselQEV_EmptyStageId";
    static constexpr float DELTA_TIME_MAX_VALUE = 2.0f;
    static constexpr float DELTA_TIME_MIN_VALUE = 0.0f;
    static constexpr float DEFAULT_DELTA_TIME_MULTIPLIER = 1.0f;

    using FlowActionEvent = Tamsel::Event<const std::string&, const ParameterDictionary&, bool>;

    Stage();
    ~Stage() override;

    /// Initialises the stage once: id, custom map, tray theme, the services
    /// (set up, parameters, initialisation) and the grid-ready listener. A
    /// second call logs an error and changes nothing.
    void Initialize(const std::string& stageId, const ParameterDictionary& parameters);
    /// Starts the game now when the grid is ready and the game has not
    /// started; otherwise it starts when the grid becomes ready.
    void StartGame();
    /// Asks the scene's view to leave the scene or open a popup.
    void TriggerFlowAction(const std::string& actionKey, const ParameterDictionary& parameters, bool isPopUp) override;
    /// The screen regained the focus (with what a closed popup returned).
    void OnStageFocusGain(const ParameterDictionary& parameters);
    /// The stage's own pause; with resetDeltaTimeMultiplier the multiplier
    /// goes back to 1.
    void SetIsPaused(bool isPaused, bool resetDeltaTimeMultiplier) override;
    /// Stores the multiplier clamped to 0..2.
    void SetDeltaTimeMultiplier(float value) override;
    /// Initialises a new grid object with the stage's simulation settings.
    void InitializeGridObject(GridObject* gridObject, bool registerToManager);
    /// Requests the clean-up; it runs at the next late update, or, when the
    /// stage is switched off (its scene is being unloaded: no late update
    /// comes), at the end of this frame, before the unload destroys the
    /// scene's objects at the start of the next.
    void TryTriggerCleanUp();

    const std::string& StageId() const { return m_StageId; }
    /// Also stores the id as the registered Grid's grid id.
    void SetStageId(const std::string& stageId);
    bool IsPaused() const override { return m_IsPaused; }
    GameContextProperties* ModeContextProperties() const override { return m_GameContextPropertiesInstance.get(); }
    float DeltaTimeMultiplier() const override { return m_DeltaTimeMultiplier; }
    ThemeTray::eTrayTheme InitialTheme() const { return m_InitialTheme; }
    const Json::JsonObjectPtr& CustomMap() const { return m_CustomMap; }
    const std::shared_ptr<GameContextProperties>& GameContextPropertiesInstance() const {
        return m_GameContextPropertiesInstance;
    }
    LODSetting* GetLODSetting() const { return m_LODSetting.get(); }
    Engine::Transform* TrackPropsPool() const;
    const std::shared_ptr<StageGridSizeDataAsset>& GetStageGridSizeDataAsset() const { return m_GridSizeDataAsset; }
    const std::shared_ptr<NewGridSetupDataAsset>& GetNewGridSetupDataAsset() const { return m_NewGridSetupDataAsset; }
    StageServicesHandler* ServicesHandler() const;

    bool HasInitialized() const { return m_HasInitialized; }
    bool HasCleanUp() const { return m_HasCleanUp; }
    bool GridMechanicsLoaded() const { return m_GridMechanicsLoaded; }
    bool GridMechanicsInitialized() const { return m_GridMechanicsInitialized; }

    /// Adding a handler first removes the same handler.
    FlowActionEvent& OnFlowActionTriggered() { return m_OnFlowActionTriggered; }
    FocusGainEvent& OnFocusGainActionTriggered() override { return m_OnFocusGainActionTriggered; }

    // What the modes' states ask of the stage.
    const std::string& ModeStageId() const override { return m_StageId; }
    /// The game status's saved-track records, or null.
    Grids::StageDataManager* StageRecords() const override;
    /// The game status's selected stage.
    void SetSelectedStageId(std::string_view stageId) override;
    void SetModeStageId(const std::string& stageId) override { SetStageId(stageId); }
    void SetSoloHumanRacer(const std::shared_ptr<VehicleDefinition>& vehicle) override;
    void CheckSufficientMemory() override;

    // Scene set-up for scenes built in code: the same fields a scene document
    // sets through DescribeFields.
    void SetServicesHandler(StageServicesHandler* handler);
    void SetGameContextPropertiesTemplate(std::shared_ptr<GameContextProperties> properties);
    void SetTrackPropsPool(Engine::Transform* pool);

    // What the track files and the loader ask of the stage.
    const std::string& GridStageId() const override { return m_StageId; }
    Json::JsonObjectPtr GridCustomMap() const override { return m_CustomMap; }
    void InitializeStageGridObject(GridObject* gridObject, bool registerToManager) override {
        InitializeGridObject(gridObject, registerToManager);
    }
    const NewGridSetupDataAsset* GridSetups() const override { return m_NewGridSetupDataAsset.get(); }
    bool IsGridRaceValid() const override;
    /// The race configuration's lap count; DEFAULT_LAPS_COUNT before a race path was validated.
    int GridMaxLaps() const override;
    const LODSetting* GridLODSetting() const override { return m_LODSetting.get(); }
    const Grids::StageData* FindWorldwideMap(std::string_view stageId) const override;

    static constexpr int DEFAULT_LAPS_COUNT = 3;

    static void DescribeFields(Engine::FieldTable<Stage>& fields);

protected:
    void Update() override;
    void LateUpdate() override;
    /// A requested clean-up runs now: the scene is leaving.
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override { m_IsApplicationQuitting = true; }

private:
    /// What the scene's cars ask of the road.
    std::shared_ptr<IVehicleRoad> m_VehicleRoad = MakeVehicleRoad();
    static std::shared_ptr<IVehicleRoad> MakeVehicleRoad();
    /// What the scene's cars' driving asks of the road's lanes.
    std::shared_ptr<IVehicleTrackFollowing> m_VehicleTrackFollowing = MakeVehicleTrackFollowing();
    static std::shared_ptr<IVehicleTrackFollowing> MakeVehicleTrackFollowing();
    std::shared_ptr<IVehicleLapTrack> m_VehicleLapTrack = MakeVehicleLapTrack();
    static std::shared_ptr<IVehicleLapTrack> MakeVehicleLapTrack();

    bool CanRun() const;
    float FrameTime() const;
    void OnGridReady();
    void StartGameInternal();
    void CleanUp(bool complete);
    /// Runs the requested clean-up of a switched-off stage at the frame's end.
    void CleanUpAtFrameEnd();
    static void RunFrameEndCleanUps();

    // Set by the scene document (DescribeFields) or the set-up calls above.
    std::shared_ptr<StageGridSizeDataAsset> m_GridSizeDataAsset;
    std::shared_ptr<NewGridSetupDataAsset> m_NewGridSetupDataAsset;
    std::shared_ptr<GameContextProperties> m_GameContextProperties;  // the template
    Engine::Ref<StageServicesHandler> m_StageServicesHandler;
    Engine::Ref<LODSetting> m_LODSetting;  // the scene's template level-of-detail group
    Engine::Ref<Engine::Transform> m_TrackPropsPool;

    // Run time.
    bool m_HasInitialized = false;            // the first Initialize has run; never cleared
    bool m_TryCleanUp = false;                // a clean-up is requested: the stage stops updating and cleans up
    bool m_HasCleanUp = false;                // the clean-up has run (once)
    bool m_IsApplicationQuitting = false;     // the app is quitting: destruction skips the services' clean-up
    bool m_GridMechanicsLoaded = false;       // the track loader reported the grid ready
    bool m_GridMechanicsInitialized = false;  // the game has started: the grid's mechanics are initialised
    bool m_IsPaused = false;                  // the stage's own pause; the global pause is asked apart
    /// Scales the engine's frame time for the simulation, 0 to 2: the cinematic camera's slow motion.
    float m_DeltaTimeMultiplier = DEFAULT_DELTA_TIME_MULTIPLIER;
    /// The view's handler of TriggerFlowAction; cleared at the clean-up.
    FlowActionEvent m_OnFlowActionTriggered;
    /// The handlers of the modes' states (the builder's saving, its race selection) for the screen regaining the focus.
    FocusGainEvent m_OnFocusGainActionTriggered;
    /// The track played or built: set by Initialize, changed when a mode plays it under another id.
    std::string m_StageId;
    /// The stage's own copy of the mode's properties, made at Initialize, destroyed at the clean-up.
    std::shared_ptr<GameContextProperties> m_GameContextPropertiesInstance;
    /// The track handed over as JSON text by the flow, decoded at Initialize; dropped at the clean-up.
    Json::JsonObjectPtr m_CustomMap;
    /// The builder tray's theme to open first, from the flow parameters.
    ThemeTray::eTrayTheme m_InitialTheme = ThemeTray::eTrayTheme::DEFAULT;
};

}  // namespace Tamsel::Racing
