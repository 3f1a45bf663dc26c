/*
 * Gives every onboarding state of the builder its life cycle and its null-tolerant access to the
 * tray, tabs, hints and race path. Initialize fetches the services, StartState hooks the race
 * button and sets up timers, and CleanUp undoes it all. Three flags record which subscriptions are
 * live, so teardown may run whether or not a derived state subscribed. Events arrive through
 * private handlers or OnNotify and are passed to virtual hooks that derived states override. The
 * two small states at the end do their work inside StartState and end at once.
 */
#include "game/builder/BuilderFtuxState.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/flow_ui/buttons/UIButton.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/scrolling/ScrollEnums.h"
#include "game/audio/GameAudioEvents.h"
#include "game/audio/VOController.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModeRacingSelectionState.h"
#include "game/builder/BuilderModeState.h"
#include "game/builder/BuilderModeUIManager.h"
#include "game/builder/FTUXController.h"
#include "game/builder/GridDraggableItemContainer.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTrayController.h"
#include "game/builder/TrayTab.h"
#include "game/builder/TrayTabPanel.h"
#include "game/builder/hints/HintManager.h"
#include "game/framework/effects/PulsingSpriteUIButtonEffects.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

using Ftux::eFtuxStepsType;

// Must run before StartState, since the helpers read the pointers taken here. An empty id text
// leaves the state id as it was; a text that names no known value makes Cast throw.
void BuilderFtuxState::Initialize(MachineContext* context) {
    MachineState::Initialize(context);
    if (!m_FtuxStateID.empty()) SetStateID(eBuilderFtuxStateID::Cast(m_FtuxStateID).Value());
    m_FtuxController = RacingServices::Get<FTUXController>();
    m_RaceConfigurationManager = RacingServices::Get<RaceConfigurationManager>();
    // The context is found by a dynamic_cast, so a machine with another kind of context leaves the
    // builder context null. The helpers built on it then return null or do nothing.
    const BuilderFtuxContext* ftux = CurrentBuilderFtuxContext();
    m_BuilderModeContext = ftux != nullptr ? ftux->GetBuilderModeContext() : nullptr;
}

// An empty generic id only hides its editor field. Any text there is refused, because the id has
// to come from m_FtuxStateID.
void BuilderFtuxState::OnValidate() {
    if (m_StateID.empty()) {
        m_ShowStateIdInEditor = false;
        return;
    }
    RefuseEditorStateId("BuilderFtuxState", "Builder onboarding");
}

void BuilderFtuxState::StartState() {
    MachineState::StartState();
    // Each link from context to button may be absent, and then there is simply no race button to
    // listen to. ProcessEndState walks the same chain to remove the same handler.
    if (BuilderModeContext* builder = BuilderContext())
        if (BuilderModeUIManager* ui = builder->GetBuilderModeUIManager())
            if (UI::UIButton* race = ui->m_RaceButton.get())
                race->ButtonFiredResponse.Add({this, &BuilderFtuxState::OnRaceButtonFired});
    // Virtual, so a derived state gets its timers ready here, before the code that follows its own
    // call to this StartState can start one.
    SetupTimers();
}

// Both halves are needed: the active flag alone does not tell whether the context has moved on to
// another state.
bool BuilderFtuxState::IsCurrent() const {
    const MachineContext* context = Context();
    return IsStateActive() && context != nullptr && context->CurrentState() == this;
}

void BuilderFtuxState::EndState() {
    if (!IsCurrent()) return;
    MachineState::EndState();
}

// The order matters. The unsubscribing calls and ProcessEndState reach the tray, the race manager
// and the button through the three pointers, so these become null last. Cleared earlier, the
// handlers would stay registered on objects that still call them.
void BuilderFtuxState::CleanUp() {
    MachineState::CleanUp();
    UnsubscribeTraySwitch();
    UnsubscribeRaceConfiguration();
    CleanUpTimers();
    ProcessEndState();
    m_BuilderModeContext = nullptr;
    m_RaceConfigurationManager = nullptr;
    m_FtuxController = nullptr;
}

// Without a controller CurrentStep gives 0, which keeps the panel hidden. Step 70 is still hidden,
// and 71 is the first that shows it.
bool BuilderFtuxState::CanShowThemePanel() const {
    return CurrentStep() > static_cast<int>(eFtuxStepsType::STADIUM_TIME);
}

// Runs from CleanUp and also from derived states that call it when they end or are cancelled, so
// overrides must tolerate being run more than once for one state.
void BuilderFtuxState::ProcessEndState() {
    if (BuilderModeContext* builder = BuilderContext())
        if (BuilderModeUIManager* ui = builder->GetBuilderModeUIManager())
            if (UI::UIButton* race = ui->m_RaceButton.get())
                race->ButtonFiredResponse.Remove({this, &BuilderFtuxState::OnRaceButtonFired});
    StopPulsingHint();
    StopObservingTrayScroll();
}

void BuilderFtuxState::OnRaceButtonFired() {
    StopPulsingHint();
    if (BuilderFtuxContext* context = CurrentBuilderFtuxContext()) context->SetIsRaceButtonFired(true);
}

void BuilderFtuxState::OnNotify(Patterns::Observer::ISubject* subject, const std::any& args) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so unrelated notifications are ignored.
    const auto* state = std::any_cast<UI::Scrollers::ScrollItemNotifyState>(&args);
    if (!m_ObservesTrayScroll || state == nullptr || *state != UI::Scrollers::ScrollItemNotifyState::ScrollFinished)
        return;
    // Observer and flag are dropped before the hook runs. The hook may then start another observed
    // scroll without having its new registration removed here.
    if (subject != nullptr) subject->UnregisterObserver(this);
    m_ObservesTrayScroll = false;
    OnTrayScrollFinished();
}

// OnTrayScrollFinished follows on either branch, so a derived state can put its next step there
// without asking whether the tray had enough items to scroll.
void BuilderFtuxState::ScrollTrayThen() {
    GridScrollItemController* list = TrayList();
    if (list != nullptr && list->IsScrollable())
        StartObservedTrayScroll(*list);
    else
        OnTrayScrollFinished();
}

void BuilderFtuxState::StartObservedTrayScroll(GridScrollItemController& list) {
    // Registered before the scroll starts, so an end reported from inside Scroll360Momentum is
    // heard too. OnNotify has then cleared the flag, and the check below does not run the hook a
    // second time.
    list.RegisterObserver(this);
    m_ObservesTrayScroll = true;
    list.Scroll360Momentum();
    // A list without a momentum behaviour does not spin and never reports a
    // scroll's end: what follows the spin follows at once.
    if (m_ObservesTrayScroll && !list.IsScrolling()) {
        StopObservingTrayScroll();
        OnTrayScrollFinished();
    }
}

// The flag goes down even when the list is already gone, so a late notification is ignored by
// OnNotify.
void BuilderFtuxState::StopObservingTrayScroll() {
    if (m_ObservesTrayScroll)
        if (GridScrollItemController* list = TrayList()) list->UnregisterObserver(this);
    m_ObservesTrayScroll = false;
}

void BuilderFtuxState::ShowTray(eGridTrayType trayType, std::string_view voiceoverTabIntro) {
    const BuilderFtuxContext* context = CurrentBuilderFtuxContext();
    // A missing context counts as "race button not pressed". Only the reveal depends on this test:
    // the idle delay, the intro line and the sound follow in every case.
    if (TrayTab* tab = GetTrayTab(trayType); tab != nullptr && (context == nullptr || !context->IsRaceButtonFired()))
        tab->ShowTab(false);
    DelayIdleTimer();
    VOController::PlayVoiceOver(
        voiceoverTabIntro, [this](VOController::VoiceoverResource*) { OnTapIntroVODone(); }, VO_GUARD);
    Audio::BuilderModeAudioEvents::TriggerEvent(Audio::BuilderModeAudioEvents::eEventType::NEW_TAB);
}

void BuilderFtuxState::RepositionPulsingSpriteHintZPosition(eGridTrayType trayType) {
    const BuilderFtuxContext* context = CurrentBuilderFtuxContext();
    PulsingSpriteUIButtonEffects* effects = context != nullptr ? context->PulsingEffects() : nullptr;
    const TrayTab* tab = GetTrayTab(trayType);
    Engine::Transform* container = tab != nullptr ? tab->ButtonContainer() : nullptr;
    if (effects == nullptr || container == nullptr) return;
    // Parent first, position second: the offset is local, so it has to be measured from the new
    // tab's container. Set before the move, it would be relative to the old parent.
    effects->transform()->SetParent(container, false);
    effects->transform()->setLocalPosition({0.0f, 0.0f, -1.0f});
}

// --- Shared helpers --------------------------------------------------------------------

GridTrayController* BuilderFtuxState::TrayController() const {
    const BuilderModeContext* builder = BuilderContext();
    return builder != nullptr ? builder->GetGridTrayController() : nullptr;
}

// Looked up anew on each call instead of being cached, so callers must expect null whenever one
// link of the chain is absent.
GridScrollItemController* BuilderFtuxState::TrayList() const {
    const GridTrayController* tray = TrayController();
    const GridTray* panel = tray != nullptr ? tray->GetGridTray() : nullptr;
    return panel != nullptr ? panel->ScrollItemController() : nullptr;
}

HintManager* BuilderFtuxState::Hints() const {
    const BuilderModeContext* builder = BuilderContext();
    return builder != nullptr ? builder->GetHintManager() : nullptr;
}

TrayTab* BuilderFtuxState::GetTrayTab(eGridTrayType trayType) const {
    const GridTrayController* tray = TrayController();
    const TrayTabPanel* tabs = tray != nullptr ? tray->GetTrayTabPanel() : nullptr;
    return tabs != nullptr ? tabs->GetTrayTab(trayType) : nullptr;
}

void BuilderFtuxState::SnapTab(eGridTrayType trayType, bool show) const {
    TrayTab* tab = GetTrayTab(trayType);
    if (tab == nullptr) return;
    if (show)
        tab->ShowTab(true);
    else
        tab->HideTab(true);
}

// The step is handed out as an int so that states can compare ranges. The fallback 0 fails every
// "above this step" test in the onboarding.
int BuilderFtuxState::CurrentStep() const {
    return m_FtuxController != nullptr ? static_cast<int>(m_FtuxController->CurrentFtuxStep()) : 0;
}

bool BuilderFtuxState::IsFtuxCompleted() const {
    return m_FtuxController != nullptr && m_FtuxController->IsFtuxCompleted();
}

bool BuilderFtuxState::SkipFtuxConfigActive() const {
    return m_FtuxController != nullptr && m_FtuxController->SkipFtuxConfigActive();
}

int BuilderFtuxState::RacePathLength() const {
    const RacePath* path =
        m_RaceConfigurationManager != nullptr ? m_RaceConfigurationManager->ValidRacePath() : nullptr;
    return path != nullptr ? static_cast<int>(path->TracksInPath().size()) : 0;
}

// The clamp covers the missing path: length 0 would give -1 and becomes 0. A path of 6 tracks
// gives 5, and a lone start piece gives 0.
int BuilderFtuxState::ConnectedPieces() const { return std::max(0, RacePathLength() - 1); }

bool BuilderFtuxState::IsHoldingGridObject() const {
    const auto* manager = RacingServices::Get<GridObjectManager>();
    const GridObject* selected = manager != nullptr ? manager->SelectedGridObject() : nullptr;
    // The manager's selected object is not enough by itself; the object must also report that it
    // is selected.
    return selected != nullptr && selected->IsSelected();
}

// The flag is raised only after the handler was really added, so without a manager there is
// nothing to undo later.
void BuilderFtuxState::SubscribeRaceConfiguration() {
    if (m_RaceConfigurationManager == nullptr) return;
    m_RaceConfigurationManager->OnRaceConfigurationUpdated().Add(
        {this, &BuilderFtuxState::OnRaceConfigurationUpdatedHandler});
    m_ListensToRace = true;
}

void BuilderFtuxState::UnsubscribeRaceConfiguration() {
    if (!m_ListensToRace) return;
    // Cleared before the removal, which makes a second call return early. A state may therefore
    // unsubscribe by itself and still go through CleanUp.
    m_ListensToRace = false;
    if (m_RaceConfigurationManager != nullptr)
        m_RaceConfigurationManager->OnRaceConfigurationUpdated().Remove(
            {this, &BuilderFtuxState::OnRaceConfigurationUpdatedHandler});
}

// With no tray yet the call does nothing and is not retried; a state that needs tab switches must
// call it once the tray exists.
void BuilderFtuxState::SubscribeTraySwitch() {
    GridTrayController* tray = TrayController();
    if (tray == nullptr) return;
    tray->OnTraySwitch.Add({this, &BuilderFtuxState::OnTrayTabTappedHandler});
    m_ListensToTray = true;
}

void BuilderFtuxState::UnsubscribeTraySwitch() {
    if (!m_ListensToTray) return;
    m_ListensToTray = false;
    if (GridTrayController* tray = TrayController())
        tray->OnTraySwitch.Remove({this, &BuilderFtuxState::OnTrayTabTappedHandler});
}

void BuilderFtuxState::DelayIdleTimer() const {
    if (BuilderModeContext* builder = BuilderContext()) builder->DelayIdleTimer();
}

void BuilderFtuxState::PointAtTab(eGridTrayType trayType) const {
    // The highlight is moved before its hint starts, so the pulse begins on the wanted tab. The
    // cast is needed because the move is a non-const method.
    const_cast<BuilderFtuxState*>(this)->RepositionPulsingSpriteHintZPosition(trayType);
    const BuilderFtuxContext* context = CurrentBuilderFtuxContext();
    if (PulsingSpriteUIButtonEffects* effects = context != nullptr ? context->PulsingEffects() : nullptr)
        effects->StartIdleHint();
}

void BuilderFtuxState::StopPulsingHint() const {
    const BuilderFtuxContext* context = CurrentBuilderFtuxContext();
    if (PulsingSpriteUIButtonEffects* effects = context != nullptr ? context->PulsingEffects() : nullptr)
        effects->StopIdleHint();
}

// Empty references and nodes without the component are left out, so an index in the result can
// differ from the index in the list. The pointers are borrowed from the scene objects.
std::vector<GridDraggableItemContainer*> BuilderFtuxState::ItemContainers() const {
    std::vector<GridDraggableItemContainer*> containers;
    if (const GridScrollItemController* list = TrayList())
        for (const Engine::Ref<Engine::GameObject>& node : list->ItemContainers)
            if (node.get() != nullptr)
                if (auto* container = node->GetComponent<GridDraggableItemContainer>()) containers.push_back(container);
    return containers;
}

GridDraggableItemContainer* BuilderFtuxState::FirstItemContainer() const {
    const std::vector<GridDraggableItemContainer*> containers = ItemContainers();
    return containers.empty() ? nullptr : containers.front();
}

Engine::Vector3 BuilderFtuxState::ScreenCentreInGuiWorld() {
    Engine::Vector3 centre(static_cast<float>(Engine::Screen::width()) * 0.5f,
                           static_cast<float>(Engine::Screen::height()) * 0.5f, 0.0f);
    // Without an interface camera the result stays in pixels: a 1920 by 1080 screen gives (960,
    // 540, 0).
    const Engine::Camera* gui =
        Cameras::CameraManager::IsInstanceNull() ? nullptr : Cameras::CameraManager::Instance()->GUICamera();
    if (gui != nullptr) centre = gui->ScreenToWorldPoint(centre);
    // The conversion can return a depth of its own, so z is flattened again afterwards.
    centre.z = 0.0f;
    return centre;
}

// A key never saved, or no save manager, reads as false. The flag holds only a view of its key, so
// the key's characters must outlive it.
void SavedOnboardingFlag::Load() {
    auto* saves = Saving::SaveManager::Instance();
    m_Value = saves != nullptr && saves->Load(m_Key, false);
}

void SavedOnboardingFlag::Set(bool value) {
    // The value in memory changes even when no save manager exists; in that case it is not kept
    // for the next session.
    m_Value = value;
    if (auto* saves = Saving::SaveManager::Instance()) saves->Save(m_Key, value);
}

bool BuilderFtuxState::LoadFlag(std::string_view key) {
    SavedOnboardingFlag flag(key);
    flag.Load();
    return flag.Get();
}

void BuilderFtuxState::SaveFlag(std::string_view key, bool value) { SavedOnboardingFlag(key).Set(value); }

void BuilderFtuxState::DescribeFields(Engine::FieldTable<BuilderFtuxState>& fields) {
    fields.Field("m_FtuxStateID", &BuilderFtuxState::m_FtuxStateID);
}

// --- INITIALIZATION --------------------------------------------------------------------

void BuilderFtuxInitializationState::StartState() {
    // Goes first because it makes the state active; EndState below ignores a state that is not
    // current, and the chain would stop here.
    BuilderFtuxState::StartState();
    // Under the skip flag tabs, buttons and step stay as they are, and the chain goes on to the short onboarding.
    if (SkipFtuxConfigActive()) {
        EndState();
        return;
    }
    // Done before the step is read below: a player arriving at 70 moves to 71 and so falls within
    // the range that hides the buttons in this same visit.
    if (m_FtuxController != nullptr && m_FtuxController->CurrentFtuxStep() == eFtuxStepsType::STADIUM_TIME)
        m_FtuxController->SetCurrentFtuxStep(eFtuxStepsType::BUILDER_MODE_BASIC_TRACKS_TAB);
    for (eGridTrayType tab :
         {eGridTrayType::EPIC_GRID_OBJECTS, eGridTrayType::DECORATIONS, eGridTrayType::TERRAINS, eGridTrayType::CARS})
        SnapTab(tab, false);
    const int step = CurrentStep();
    BuilderModeContext* builder = BuilderContext();
    // Covers steps 71 to 79. At 80, the step set once the map is saved, a later visit skips the
    // block and keeps the normal buttons.
    if (step > static_cast<int>(eFtuxStepsType::STADIUM_TIME) && step <= 79 && builder != nullptr) {
        BuilderModeUIManager* ui = builder->GetBuilderModeUIManager();
        if (ui != nullptr) ui->HideGameFlowButtons(true);
        if (MachineState* saveMap = builder->GetState(eBuilderModeStateID::SAVE_MAP.Value())) {
            saveMap->OnStateEnded().Add({this, &BuilderFtuxInitializationState::OnFtuxMapSaved});
            // Remembered so that CleanUp removes the handler from the very state it was added to.
            // The handler outlives this state's EndState on purpose, as the map is saved much
            // later in the chain.
            m_WatchedSaveMap = saveMap;
        }
        // The cast gives null for a null manager as well as for another kind of builder interface,
        // and both skip the setting.
        if (auto* freePlay = dynamic_cast<FreePlayBuilderModeUIManager*>(ui))
            freePlay->SetDisableBackButtonSaveMap(true);
    }
    EndState();
}

// Called while another state is current, so it relies only on the controller and the builder
// context, which stay set until CleanUp.
void BuilderFtuxInitializationState::OnFtuxMapSaved() {
    if (m_FtuxController != nullptr) m_FtuxController->SetCurrentFtuxStep(eFtuxStepsType::RACE_MODE);
    if (BuilderModeContext* builder = BuilderContext())
        if (auto* selection = dynamic_cast<BuilderModeRacingSelectionState*>(
                builder->GetState(eBuilderModeStateID::RACING_SELECTION.Value())))
            selection->SetForceSinglePlayerChoice(true);
}

void BuilderFtuxInitializationState::CleanUp() {
    // Removed before the base clean-up; the reference is null when StartState never reached the
    // watching branch.
    if (MachineState* saveMap = m_WatchedSaveMap.get())
        saveMap->OnStateEnded().Remove({this, &BuilderFtuxInitializationState::OnFtuxMapSaved});
    m_WatchedSaveMap = nullptr;
    BuilderFtuxState::CleanUp();
}

// --- Post-race -------------------------------------------------------------------------

void BuilderModePostRaceFtuxState::StartState() {
    BuilderFtuxState::StartState();
    // Both conditions are required: at the post-race menu step with the choice not yet seen, the
    // back button keeps its usual action.
    if (m_FtuxController != nullptr &&
        m_FtuxController->CurrentFtuxStep() == eFtuxStepsType::POST_RACE_MODE_MAIN_MENU &&
        m_FtuxController->IsPostRaceTrackSelectionSeen())
        if (BuilderModeContext* builder = BuilderContext()) builder->SetBackButtonFlowAction("GO_TO_RX_MAIN_MENU");
    // Reached in every case, since this state only adjusts the button and must not hold up the
    // chain.
    EndState();
}

}  // namespace Tamsel::Racing
