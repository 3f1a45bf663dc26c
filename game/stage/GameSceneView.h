// The screen of every playable scene (builder, puzzle, race, endless
// runner, stadium, benchmark): a flow view whose scene holds one Stage.
// When the flow loads the screen the view picks the stage id, initialises
// and starts the stage; once loaded it installs the scene's back-button
// chain and makes its own scene the active scene. The stage's requests to
// leave become flow actions: popups open at once, any other action waits
// until PreProcessClosingView lets it go (subclasses delay it there, e.g.
// to save the track first) and may activate one of the scene's transitions
// on the way. When the flow closes the screen the view asks the stage to
// clean up, removes the back-button chain and gives the active scene back.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Debug.h"
#include "engine/Object.h"
#include "engine/Scene.h"
#include "engine/Transform.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"
#include "game/framework/enums/GameEnums.h"
#include "game/framework/stage/IScenePoolAnchor.h"
#include "game/framework/states/ParameterDictionary.h"

namespace Tamsel::Assets {
class AssetHandleCollection;
}

namespace Tamsel::Racing {

class GameSceneBackButtonService;
class GridObject;
class VehicleComponent;
class GameSceneTransition;
class Stage;

class GameSceneView : public Flow::View, public IScenePoolAnchor {
public:
    /// The stage id of a scene that plays its own built-in track.
    static constexpr std::string_view CUSTOM_MAP_STAGE_ID = "CustomMapStage";
    /// The name of the node that parents the scene's pooled objects.
    static constexpr std::string_view GENERIC_POOL_ANCHOR_NAME = "Generic Pool Anchor";

    struct ParameterKeys {
        /// The flow parameter that carries the built-in track to the stage.
        static constexpr std::string_view CUSTOM_MAP = "CustomMap";
    };

    GameSceneView();
    ~GameSceneView() override;

    // The flow's life-cycle calls.
    void OnViewLoading(const ParameterDictionary& parameters) override;
    void OnViewLoaded(const ParameterDictionary& parameters) override;
    void GainFocus(const ParameterDictionary& parameters) override;
    void OnViewClosed() override;

    // The engine's hooks.
    void OnDestroy() override;
    void OnApplicationPause(bool /*paused*/) override {}
    void OnApplicationQuit() override {}
    /// Losing the focus cancels every touch in progress.
    void OnApplicationFocus(bool focused) override;

    /// Whether closing the screen cleans the stage up (true here).
    virtual bool CleanupOnViewClosed() const { return true; }
    /// Runs once, when the flow first loads the screen.
    virtual void InitializeView(const ParameterDictionary& parameters);
    /// Hears every message the engine logs; does nothing here.
    virtual void OnApplicationMessageLogged(std::string_view /*message*/, std::string_view /*stackTrace*/,
                                            Engine::LogType /*type*/) {}
    /// A non-popup leave request arrived; here it leaves at once.
    virtual void PreProcessClosingView();
    /// Marks the view cleaned up and asks the stage to clean up.
    virtual void Cleanup();

    /// Leaves the scene with the pending action, through the first matching
    /// transition (at most one is activated).
    void TriggerFlowAction();

    /// The parent node of the scene's pooled objects (null before InitializeView).
    Engine::Transform* GenericPoolAnchor() const override { return m_GenericPoolAnchor.get(); }
    Stage* GetStage() const { return m_Stage.get(); }
    void SetStage(Stage* stage);
    std::vector<Engine::Ref<GameSceneTransition>>& Transitions() { return m_Transitions; }
    /// The resource path of the built-in track this scene plays ("" when none).
    const std::string& CustomMap() const { return m_CustomMap; }
    void SetCustomMap(std::string resourcePath) { m_CustomMap = std::move(resourcePath); }

    bool IsInitialized() const { return m_IsInitialized; }
    bool DidCleanup() const { return m_DidCleanup; }
    const std::string& PendingFlowAction() const { return m_FlowActionToTrigger; }
    const ParameterDictionary& PendingFlowParameters() const { return m_FlowParameters; }
    GameSceneBackButtonService* BackButtonService() const { return m_BackButtonService.get(); }

    static void DescribeFields(Engine::FieldTable<GameSceneView>& fields);

protected:
    /// The stage's level-of-detail template takes the device tier's builder-mode mesh levels (the builder
    /// and benchmark scenes), before the stage loads its grid objects; nothing without a tier or a template.
    void UseBuilderMeshLevels();
    /// The same with the tier's racing mesh levels (the race and endless-runner scenes).
    void UseRacingMeshLevels();

    /// A car loaded for the scene (or handed over) joins it as that player's: its visual's mesh renderers on
    /// the default layer, the player's data from the game status, registered with the vehicle manager
    /// (human as the data says).
    static void JoinAsPlayer(GridObject* gridObject, VehicleComponent* vehicle, GameEnums::ePlayerID playerId);
    /// The car's visual's mesh renderers move to the default layer (a car from a podium's layer).
    static void SetVehicleRenderersToDefaultLayer(VehicleComponent* vehicle);
    /// Empties the collection, unloading every asset of it not yet disposed.
    void UnloadVehicleAssets(Assets::AssetHandleCollection& handles);

    /// The stage's leave request: popups at once, anything else pending.
    void OnStageFlowActionTriggered(const std::string& actionKey, const ParameterDictionary& parameters, bool isPopUp);

    std::vector<Engine::Ref<GameSceneTransition>> m_Transitions;  // examined, in order, when the scene is left
    Engine::Ref<Stage> m_Stage;                                   // the scene's stage
    std::string m_CustomMap;  // resource path of a built-in track (JSON text) to play instead of the selected one
    std::string m_FlowActionToTrigger;     // the pending action that leaves the scene
    ParameterDictionary m_FlowParameters;  // its parameters
    std::unique_ptr<GameSceneBackButtonService> m_BackButtonService;
    Engine::Scene m_LastActiveScene;  // active before this view opened
    bool m_IsInitialized = false;
    bool m_DidCleanup = false;
    Engine::Ref<Engine::Transform> m_GenericPoolAnchor;

private:
    void RemoveStageHandler();
    void DropBackButtonService();
};

}  // namespace Tamsel::Racing
