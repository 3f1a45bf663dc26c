/*
 * Carries a playable scene from the flow's loading call to its destruction. InitializeView settles
 * the stage id and parameters, starts the stage and listens for its leave requests. A request that
 * is not a popup is parked in m_FlowActionToTrigger and m_FlowParameters until TriggerFlowAction
 * takes both and hands them to the FlowManager. Closing and destruction share Cleanup, with
 * m_DidCleanup telling OnDestroy whether it has already run. JoinAsPlayer and UnloadVehicleAssets
 * help derived screens with the cars they bring in.
 */
#include "game/stage/GameSceneView.h"

#include <optional>
#include "engine/content/FieldTable.h"

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/content/FieldCodecs.h"
#include "engine/render/MeshRenderer.h"
#include "framework/content/assets/AssetHandleCollection.h"
#include "framework/core/extensions/TransformExtensions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/views/ActiveScene.h"
#include "game/framework/backbutton/GameSceneBackButtonService.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneTransition.h"
#include "game/grid/GridObject.h"
#include "game/rendering/AssetLoader.h"
#include "game/rendering/LODSetting.h"
#include "game/rendering/StageLightManager.h"
#include "game/rendering/TierManager.h"
#include "game/stage/Stage.h"
#include "game/stage/StageServicesHandler.h"
#include "game/stage/status/GameStatus.h"
#include "game/stage/status/PlayerData.h"
#include "game/vehicles/VehicleComponent.h"
#include "game/vehicles/VehicleManager.h"

namespace Tamsel::Racing {

namespace {

constexpr std::string_view kGameSceneViewLogTag = "GameSceneView";

using LogHandler = Tamsel::Event<std::string_view, std::string_view, Engine::LogType>::Handler;

}  // namespace

GameSceneView::GameSceneView() = default;
// Defined here, where GameSceneBackButtonService is a complete type: the header only declares it,
// and the unique_ptr member needs the full type to delete it.
GameSceneView::~GameSceneView() = default;

void GameSceneView::DescribeFields(Engine::FieldTable<GameSceneView>& fields) {
    fields.Field("m_Transitions", &GameSceneView::m_Transitions);
    fields.Field("m_Stage", &GameSceneView::m_Stage);
    fields.Field("m_CustomMap", &GameSceneView::m_CustomMap);
}

void GameSceneView::SetStage(Stage* stage) { m_Stage = stage; }

// --- Loading -----------------------------------------------------------------------

void GameSceneView::OnViewLoading(const ParameterDictionary& parameters) {
    View::OnViewLoading(parameters);
    // The base class hears every loading call, but the stage is set up on the first one only. A
    // view that found no stage also counts as initialized and does not try again.
    if (m_IsInitialized) return;
    InitializeView(parameters);
    m_IsInitialized = true;
}

void GameSceneView::UseBuilderMeshLevels() {
    if (LODSetting* levels = m_Stage ? m_Stage->GetLODSetting() : nullptr)
        levels->SetLevels(Tiers::TierManager::GetBuilderModeMeshDefinitions());
}

void GameSceneView::UseRacingMeshLevels() {
    if (LODSetting* levels = m_Stage ? m_Stage->GetLODSetting() : nullptr)
        levels->SetLevels(Tiers::TierManager::GetRacingMeshDefinitions());
}

void GameSceneView::InitializeView(const ParameterDictionary& parameters) {
    // An anchor that is already set is kept. Otherwise it is made before the stage starts, so
    // GenericPoolAnchor() is no longer null by the time the stage runs.
    if (!m_GenericPoolAnchor) {
        Engine::GameObject* anchor = Engine::GameObject::Create(std::string(GENERIC_POOL_ANCHOR_NAME), transform());
        Extensions::TransformExtensions::SetIdentity(anchor->transform());
        m_GenericPoolAnchor = anchor->transform();
    }

    std::string stageId = GameStatus::Instance()->SelectedStageId();
    if (stageId.empty()) stageId = std::string(Stage::TEMP_EMPTY_STAGE_ID);

    // The caller's parameters are const, so the map text goes into a copy and the stage gets that
    // copy.
    ParameterDictionary stageParameters = parameters;
    if (!m_CustomMap.empty()) {
        std::optional<std::string> text = Engine::Resources::LoadText(m_CustomMap);
        if (!text) {
            Detamsel::LogError(kGameSceneViewLogTag, "The custom map " + m_CustomMap + " of " + gameObject()->name() +
                                                         " is not a resource; the stage plays without it");
        } else {
            // The view's own track wins over one the flow may have passed.
            if (stageParameters.contains(ParameterKeys::CUSTOM_MAP))
                Detamsel::LogWarning(kGameSceneViewLogTag,
                                     "The flow parameters already hold CustomMap; the view's custom map "
                                     "replaces it");
            stageParameters.insert_or_assign(std::string(ParameterKeys::CUSTOM_MAP), std::any(std::move(*text)));
        }
        // A configured custom map overrides the selected id, even when its text could not be
        // loaded. With "A" selected, an empty m_CustomMap starts stage "A", while any path in it
        // starts "CustomMapStage".
        stageId = std::string(CUSTOM_MAP_STAGE_ID);
    }

    Stage* stage = m_Stage.get();
    if (stage == nullptr) {
        Detamsel::LogError(kGameSceneViewLogTag, "The view " + gameObject()->name() + " has no stage to start");
        return;
    }
    stage->Initialize(stageId, stageParameters);
    // Added between Initialize and StartGame, so a leave request raised while the game starts
    // already reaches the view.
    stage->OnFlowActionTriggered().Add({this, &GameSceneView::OnStageFlowActionTriggered});
    stage->StartGame();
}

void GameSceneView::OnViewLoaded(const ParameterDictionary& parameters) {
    View::OnViewLoaded(parameters);

    auto& logged = Engine::Application::logMessageReceived();
    const LogHandler handler(this, &GameSceneView::OnApplicationMessageLogged);
    // Removing the handler before adding it keeps a single registration when OnViewLoaded runs
    // more than once; otherwise each message would arrive several times.
    logged.Remove(handler);
    logged.Add(handler);

    // An earlier service must go through CleanUp. Assigning over the pointer would destroy it
    // without that call.
    DropBackButtonService();
    m_BackButtonService = std::make_unique<GameSceneBackButtonService>();
    m_BackButtonService->Initialize(nullptr);

    m_LastActiveScene = Tamsel::Flow::ActivateSceneByName(gameObject()->scene().name());
}

void GameSceneView::GainFocus(const ParameterDictionary& parameters) {
    View::GainFocus(parameters);
    if (Stage* stage = m_Stage.get()) stage->OnStageFocusGain(parameters);
}

// --- Leaving -----------------------------------------------------------------------

void GameSceneView::OnStageFlowActionTriggered(const std::string& actionKey, const ParameterDictionary& parameters,
                                               bool isPopUp) {
    // A popup opens over the running scene, so it neither touches the pending action nor passes
    // through PreProcessClosingView.
    if (isPopUp) {
        Flow::FlowManager::Instance()->TriggerAction(actionKey, &parameters, {}, Engine::LoadSceneMode::Additive);
        return;
    }
    // Stored before PreProcessClosingView because an override may return without leaving and call
    // TriggerFlowAction later. There is one slot: if "A" is still waiting when "B" arrives, the
    // view leaves with "B" and "A" is lost.
    m_FlowActionToTrigger = actionKey;
    m_FlowParameters = parameters;
    PreProcessClosingView();
}

void GameSceneView::PreProcessClosingView() { TriggerFlowAction(); }

void GameSceneView::TriggerFlowAction() {
    // Taken first: what the flow does next may ask this view to leave again.
    const std::string action = std::move(m_FlowActionToTrigger);
    const ParameterDictionary parameters = std::move(m_FlowParameters);
    // A moved-from string or map is valid but its content is unspecified, so both are cleared
    // explicitly. A second TriggerFlowAction then finds an empty action and triggers nothing in
    // the flow.
    m_FlowActionToTrigger.clear();
    m_FlowParameters.clear();

    // The loop walks a copy, so a change to m_Transitions while a transition is asked or activated
    // cannot invalidate the iteration. Null entries are skipped.
    const std::vector<Engine::Ref<GameSceneTransition>> transitions = m_Transitions;
    for (const auto& transition : transitions) {
        GameSceneTransition* live = transition.get();
        if (live != nullptr && live->IsTransition(Key(), action)) {
            live->Activate();
            break;
        }
    }
    if (!action.empty())
        Flow::FlowManager::Instance()->TriggerAction(action, &parameters, {}, Engine::LoadSceneMode::Additive);
}

// --- Closing -----------------------------------------------------------------------

void GameSceneView::OnViewClosed() {
    View::OnViewClosed();
    // When an override of CleanupOnViewClosed returns false, the stage stays up after closing and
    // OnDestroy runs the cleanup instead, because m_DidCleanup is still false.
    if (CleanupOnViewClosed()) Cleanup();
    DropBackButtonService();
    // The earlier scene may no longer be valid by now, so it is checked before it becomes active
    // again.
    if (m_LastActiveScene.IsValid()) Engine::SceneManager::SetActiveScene(m_LastActiveScene);
}

void GameSceneView::SetVehicleRenderersToDefaultLayer(VehicleComponent* vehicle) {
    if (Engine::GameObject* visual = vehicle != nullptr ? vehicle->Visual() : nullptr)
        for (Engine::MeshRenderer* renderer : visual->GetComponentsInChildren<Engine::MeshRenderer>(true))
            renderer->gameObject()->setLayer(GameConstants::LayerInfo::Layers::DEFAULT_LAYER());
}

// Does nothing without both the grid object and the vehicle. When the game status or the player's
// data is missing, the car is still registered, but as not human and without a player or race
// progress. The player is set before RegisterVehicle, so the manager receives a car already tied
// to its player.
void GameSceneView::JoinAsPlayer(GridObject* gridObject, VehicleComponent* vehicle, GameEnums::ePlayerID playerId) {
    if (gridObject == nullptr || vehicle == nullptr) return;
    SetVehicleRenderersToDefaultLayer(vehicle);
    const GameStatus* status = GameStatus::IsInstanceNull() ? nullptr : GameStatus::Instance();
    const GameStatus::PlayerDataPtr player = status != nullptr ? status->GetPlayerData(playerId) : nullptr;
    const bool human = player != nullptr && player->IsHuman();
    if (player != nullptr) {
        vehicle->SetPlayer(playerId, human);
        vehicle->GetVehicleLapDetector().m_RaceProgress = player->RaceProgress();
    }
    if (auto* vehicles = RacingServices::Get<VehicleManager>()) vehicles->RegisterVehicle(gridObject, vehicle, human);
}

void GameSceneView::UnloadVehicleAssets(Assets::AssetHandleCollection& handles) {
    // The handles are copied out first because Clear empties the collection. By the time the
    // assets are unloaded, the collection no longer lists them.
    const std::vector<Assets::AssetHandlePtr> held = handles.handles();
    handles.Clear();
    for (Assets::AssetHandlePtr handle : held)
        if (!handle->IsDisposed()) AssetLoaderExtension::Unload(this, handle);
}

void GameSceneView::Cleanup() {
    // Set before the stage is called and even when there is no stage, so OnDestroy does not start
    // a second cleanup. An override has to call this version to keep that rule.
    m_DidCleanup = true;
    if (Stage* stage = m_Stage.get()) stage->TryTriggerCleanUp();
}

void GameSceneView::DropBackButtonService() {
    // With no service this is a no-op, which lets loading, closing and destruction all call it in
    // any order.
    if (!m_BackButtonService) return;
    m_BackButtonService->CleanUp();
    m_BackButtonService.reset();
}

void GameSceneView::RemoveStageHandler() {
    // The handler must name the same object and method as the one added in InitializeView, or it
    // would not match.
    if (Stage* stage = m_Stage.get())
        stage->OnFlowActionTriggered().Remove({this, &GameSceneView::OnStageFlowActionTriggered});
}

void GameSceneView::OnDestroy() {
    View::OnDestroy();
    if (!m_DidCleanup) Cleanup();
    // The log and stage handlers hold a pointer to this view and are not removed on closing. Left
    // registered past this point, they would call into a destroyed object.
    Engine::Application::logMessageReceived().Remove(LogHandler(this, &GameSceneView::OnApplicationMessageLogged));
    RemoveStageHandler();
    // A view destroyed without closing leaves no back-button handler behind.
    DropBackButtonService();
    m_FlowActionToTrigger.clear();
    m_FlowParameters.clear();
    StageLightManager::ResetGlobalValues();
}

void GameSceneView::OnApplicationFocus(bool focused) {
    // Regaining the focus needs no action, and the touch manager is used only if it already
    // exists.
    if (focused || Input::TouchManager::IsInstanceNull()) return;
    Input::TouchManager::Instance()->CancelAllTouches();
}

}  // namespace Tamsel::Racing
