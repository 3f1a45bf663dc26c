/*
 * Drives the builder's screen from loading to exit. Initialization subscribes to whichever of the
 * piece mechanics and the tray list is still pending, and each handler repeats the same readiness
 * check, so the last to finish ends the loading. Once loaded, the view starts the builder's state
 * machine, the music and the visit's telemetry. Losing focus hides the interface; gaining it reads
 * the popup's answer from the parameters, restores the interface and may save and leave. The
 * context, tray and services are looked up afresh on each use and may be null.
 */
#include "game/stage/BuilderSceneView.h"

#include <any>

#include "framework/audio/AudioManager.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/utilities/DelayCall.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/audio/VOController.h"
#include "game/builder/BuilderFtuxContext.h"
#include "game/builder/BuilderFtuxState.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeSaveMapState.h"
#include "game/builder/BuilderModeState.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/FTUXController.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/GameSceneContextWrapperService.h"
#include "game/grid/files/GridLoader.h"
#include "game/grid/files/StageData.h"
#include "game/grid/files/StageDataManager.h"
#include "game/stage/Stage.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Music, "RXNA_Music_Builder");

namespace {

constexpr std::string_view kFromKey = "FROM";
constexpr std::string_view kRacingSelectionPopup = "BUILDER_MODE_RACE_SELECTION_POPUP";
constexpr std::string_view kExitChoiceKey = "RACING_SELECTION_EXIT_CHOICE";
constexpr std::string_view kPopupIdKey = "POPUP_ID_KEY";
constexpr std::string_view kConfirmedKey = "POPUP_WAS_CONFIRMED_KEY";

// Null both when the key is absent and when the stored value has another type, because the pointer
// form of any_cast does not throw. The pointer refers into the dictionary, so it is valid only as
// long as that entry is.
template <typename T>
const T* Find(const ParameterDictionary& parameters, std::string_view key) {
    auto it = parameters.find(std::string(key));
    return it == parameters.end() ? nullptr : std::any_cast<T>(&it->second);
}

}  // namespace

BuilderModeContext* BuilderSceneView::GetBuilderModeContext() const {
    auto* wrapper = RacingServices::Get<GameSceneContextWrapperService>();
    return wrapper != nullptr ? wrapper->GetGameSceneContext<BuilderModeContext>() : nullptr;
}

void BuilderSceneView::InitializeView(const ParameterDictionary& parameters) {
    UseBuilderMeshLevels();
    GameSceneView::InitializeView(parameters);
    // When everything is ready already, no handler is added.
    if (CheckLoadingComplete()) return;
    if (auto* loader = RacingServices::Get<GridLoader>(); loader != nullptr && !loader->AllMechanicsInitialized()) {
        loader->OnMechanicsInitialized().Add({this, &BuilderSceneView::OnMechanicsInitialized});
        // Remembered so that Cleanup removes the handler only while it is still registered.
        m_ListensToMechanics = true;
    }
    if (GridScrollItemController* list = TrayList(); list != nullptr && !list->IsTrayReady())
        list->OnPreloadComplete().Add({this, &BuilderSceneView::OnTrayPreloadComplete});
}

// Walks from the context through the tray controller and the tray to its list, giving null at the
// first missing link. CheckLoadingComplete counts null as ready, so a builder without a tray is
// not held in loading.
GridScrollItemController* BuilderSceneView::TrayList() const {
    const BuilderModeContext* context = GetBuilderModeContext();
    const GridTrayController* trays = context != nullptr ? context->GetGridTrayController() : nullptr;
    const GridTray* tray = trays != nullptr ? trays->GetGridTray() : nullptr;
    return tray != nullptr ? tray->ScrollItemController() : nullptr;
}

void BuilderSceneView::OnTrayPreloadComplete() {
    // The handler comes off on its first call, so one preload leads to one check from here.
    if (GridScrollItemController* list = TrayList())
        list->OnPreloadComplete().Remove({this, &BuilderSceneView::OnTrayPreloadComplete});
    CheckLoadingComplete();
}

void BuilderSceneView::OnMechanicsInitialized() {
    if (auto* loader = RacingServices::Get<GridLoader>())
        loader->OnMechanicsInitialized().Remove({this, &BuilderSceneView::OnMechanicsInitialized});
    m_ListensToMechanics = false;
    CheckLoadingComplete();
}

// A missing loader or list counts as ready. With the mechanics done and the tray still preloading,
// StopLoading is not called; the tray's own handler calls this again later and both conditions
// then hold.
bool BuilderSceneView::CheckLoadingComplete() {
    const auto* loader = RacingServices::Get<GridLoader>();
    const bool mechanicsReady = loader == nullptr || loader->AllMechanicsInitialized();
    const GridScrollItemController* list = TrayList();
    const bool trayReady = list == nullptr || list->IsTrayReady();
    if (mechanicsReady && trayReady) StopLoading();
    return !IsLoading();
}

void BuilderSceneView::OnViewLoaded(const ParameterDictionary& parameters) {
    GameSceneView::OnViewLoaded(parameters);
    // The flags are reset before START is entered, so the first state does not run with those of
    // an earlier visit.
    VOController::PerBuilderModeSessionFlags::ResetFlags();
    if (BuilderModeContext* context = GetBuilderModeContext()) context->SetState(eBuilderModeStateID::START);
    PlayBuilderMusic();
    SendBuilderVisitTelemetry();
    // A development tool opened over the builder (a level editor): its action, once the builder is up.
    if (const std::string* tool = FindParameter<std::string>(parameters, ViewInputKeys::EDITOR_TOOL_PARAMETER_KEY);
        tool != nullptr && !tool->empty()) {
        // Copied because the call runs a frame later, when the parameter dictionary that the
        // pointer refers to may be gone. The lambda captures the string alone and not the view,
        // and it looks for the flow manager again when it runs.
        std::string action = *tool;
        Tamsel::Utilities::DelayCall::ByOneFrame([action] {
            if (!Flow::FlowManager::IsInstanceNull()) Flow::FlowManager::Instance()->TriggerAction(action);
        });
    }
}

void BuilderSceneView::SendBuilderVisitTelemetry() {
    // The entry point goes to the telemetry service first, so it is in place before the start
    // event is sent.
    BuilderVisitTelemetry::RecordEntryPoint(FromViewKey());
    m_BuilderModeTelemetry = std::make_unique<BuilderVisitTelemetry>(this);
    m_BuilderModeTelemetry->SendStartBuilderModeEvent();
}

void BuilderSceneView::PlayBuilderMusic() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) {
        audio->SetMusicAsLooping(true);
        audio->PlayMusic(BUILDER_MUSIC, true);
    }
}

void BuilderSceneView::GainFocus(const ParameterDictionary& parameters) {
    // The base raises the stage's focus-gain event once: the builder's states hear each answer once.
    GameSceneView::GainFocus(parameters);

    const auto* from = Find<std::string>(parameters, kFromKey);
    const auto* choice = Find<int>(parameters, kExitChoiceKey);
    // Only a non-zero choice from the race selection popup keeps the builder music from being
    // played again. A choice of 0, a missing choice or any other origin plays it.
    const bool leavingForCars = from != nullptr && *from == kRacingSelectionPopup && choice != nullptr && *choice != 0;
    if (!leavingForCars) PlayBuilderMusic();

    const std::string lastView =
        Flow::FlowManager::IsInstanceNull() ? std::string() : Flow::FlowManager::Instance()->LastActiveViewKey();
    const auto* popupId = Find<std::string>(parameters, kPopupIdKey);
    // The view key alone is not enough here: the generic popup must also carry the exit popup's
    // id.
    const bool exitPopup =
        lastView == "GENERIC_MESSAGE_POPUP" && popupId != nullptr && *popupId == BUILDER_MODE_EXIT_POPUP_ID;
    const bool disconnectedPopup = lastView == "DISCONNECTED_TRACK_POPUP";
    const bool dialog = lastView == "DIALOG_PROMPT";

    BuilderModeContext* context = GetBuilderModeContext();
    if (context == nullptr) return;
    if (exitPopup || disconnectedPopup || dialog) {
        const auto* ftux = RacingServices::Get<FTUXController>();
        // A missing onboarding controller counts as completed onboarding, which gives the full
        // default interface. Otherwise TryShowUI shows just what the current onboarding state
        // permits.
        if (ftux == nullptr || ftux->IsFtuxCompleted()) {
            if (GridTrayController* trays = context->GetGridTrayController()) trays->OpenToPreviousTrayType(true);
            if (BuilderModeUIManager* ui = context->GetBuilderModeUIManager()) ui->ShowDefaultUI(true, 1);
        } else {
            TryShowUI(*context);
        }
    }
    // A closed dialog needs nothing beyond the interface; the rest handles an answer about
    // leaving.
    if (!exitPopup && !disconnectedPopup) return;
    const bool* confirmed = Find<bool>(parameters, kConfirmedKey);
    // Leaving takes an explicit true and the back button as the last one pressed. A popup that was
    // cancelled, or that carries no answer, leaves the player in the builder.
    if (confirmed == nullptr || !*confirmed ||
        context->LastBuilderModeSelectedButton() != BuilderModeContext::eLastBuilderModeSelectedButton::BACK_BUTTON)
        return;
    Stage* stage = GetStage();
    if (stage == nullptr) return;
    const Grids::StageDataManager* records = stage->StageRecords();
    const Grids::StageData* data = records != nullptr ? records->GetDataById(stage->StageId()) : nullptr;
    // An unnamed track goes to the naming state and returns here, so the flow action below is not
    // triggered by this call.
    if (BuilderModeSaveMapState::IsUnnamed(data)) {
        context->SetState(eBuilderModeStateID::SAVE_MAP);
        return;
    }
    const auto* race = RacingServices::Get<RaceConfigurationManager>();
    // The last argument is true unless the race service exists and reports a valid race. The save
    // is called before the flow action that leaves the scene.
    context->SaveCurrentGrid(true, data->StageName, race == nullptr || !race->IsRaceValid());
    stage->TriggerFlowAction(context->BackButtonFlowAction(), {}, false);
}

void BuilderSceneView::TryShowUI(BuilderModeContext& context) {
    const BuilderFtuxContext* ftux = context.GetBuilderFtuxContext();
    // With no onboarding context, or a current state of another type, the cast gives null and
    // neither the panels nor the tray are touched.
    const auto* state = ftux != nullptr ? dynamic_cast<const BuilderFtuxState*>(ftux->CurrentState()) : nullptr;
    if (state == nullptr) return;
    BuilderModeUIManager* ui = context.GetBuilderModeUIManager();
    auto showAtOnce = [](EliteUIPanel* panel) {
        if (panel != nullptr) panel->Show(0.0f, false, true);
    };
    if (ui != nullptr) {
        if (state->CanShowBackButton()) showAtOnce(ui->m_BackButtonPanel.get());
        if (state->CanShowRaceButton()) showAtOnce(ui->m_RaceButtonPanel.get());
        // The theme panel belongs to the free-play manager alone, so other managers skip it
        // whatever the state allows.
        if (auto* freePlay = dynamic_cast<FreePlayBuilderModeUIManager*>(ui);
            freePlay != nullptr && state->CanShowThemePanel())
            showAtOnce(freePlay->m_ThemeTrayPanel.get());
    }
    // Reopened whichever panels were allowed, and also when there is no interface manager.
    if (GridTrayController* trays = context.GetGridTrayController()) trays->OpenToPreviousTrayType(true);
}

void BuilderSceneView::LoseFocus(const ParameterDictionary& parameters) {
    GameSceneView::LoseFocus(parameters);
    if (BuilderModeContext* context = GetBuilderModeContext())
        if (BuilderModeUIManager* ui = context->GetBuilderModeUIManager()) ui->HideDefaultUI(true);
}

// The handlers are bound to this view, so they are removed before the base cleanup; a late event
// would otherwise call into a view already torn down. The tray subscription has no flag, so its
// removal is attempted whenever the list can be reached.
void BuilderSceneView::Cleanup() {
    if (m_ListensToMechanics)
        if (auto* loader = RacingServices::Get<GridLoader>())
            loader->OnMechanicsInitialized().Remove({this, &BuilderSceneView::OnMechanicsInitialized});
    m_ListensToMechanics = false;
    if (GridScrollItemController* list = TrayList())
        list->OnPreloadComplete().Remove({this, &BuilderSceneView::OnTrayPreloadComplete});
    GameSceneView::Cleanup();
}

}  // namespace Tamsel::Racing
