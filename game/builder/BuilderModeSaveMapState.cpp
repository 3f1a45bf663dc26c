/*
 * Saves the track and then moves on by the button that brought the player here. A track that
 * already has a name is saved at once; an unnamed one first loads the payoff, waits for a name
 * from the stage's focus-gain event, saves, and shows the title once the thumbnails are reported.
 * If the payoff cannot be made, the name popup is opened directly and the title is left out.
 * Loading is asynchronous, so m_LoadGeneration marks which load a callback belongs to, and late
 * ones are dropped. EndState takes the route onwards, while CancelState gives the builder its
 * controls back.
 */
#include "game/builder/BuilderModeSaveMapState.h"
#include "game/builder/GridScrollItemController.h"
#include "game/builder/GridTray.h"
#include "game/builder/GridTrayController.h"

#include <any>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/text/LocalizedTextUtility.h"
#include "game/builder/BuilderFtuxContext.h"
#include "game/builder/BuilderModeContext.h"
#include "game/builder/BuilderModePayoff.h"
#include "game/builder/GridHint.h"
#include "game/builder/StageTouchManager.h"
#include "game/builder/hints/HintManager.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/stage/IModeStage.h"
#include "game/grid/GridObjectManager.h"
#include "game/grid/files/StageData.h"
#include "game/grid/files/StageDataManager.h"
#include "game/grid/files/StageScreenshotHandler.h"
#include "game/rendering/BuilderModeCameraController.h"
#include "game/rendering/DynamicCameraHandler.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"
#include "game/tracks/validation/RaceConfigurationManager.h"

namespace Tamsel::Racing {

RALLUX_CONTENT_NAMES(Text, "TRACK_UNTITLED");

RALLUX_CONTENT_NAMES(FlowAction, BuilderModeSaveMapState::MAP_NAME_POPUP_ACTION);

namespace {

constexpr std::string_view kSaveMapLogTag = "BuilderModeSaveMapState";
constexpr std::string_view kSaveMapFromKey = "FROM";
// CancelState gives this number to the UI manager and the enum value itself to the tray
// controller, so both must go on meaning the same tray.
constexpr int kSaveMapDefaultTrayType = 1;  // GridTray::eGridTrayType::BASIC_GRID_OBJECTS

void SetHandlingTouches(bool handling) {
    if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->SetIsHandlingTouches(handling);
}

// Without a race manager the start counts as disconnected, so a track that could not be checked is
// not recorded as valid.
bool HasDisconnectedStartTrack() {
    const auto* race = RacingServices::Get<RaceConfigurationManager>();
    return race == nullptr || !race->IsRaceValid();
}

}  // namespace

// Gives null when the stage, its records or the entry for the stage id is missing. IsUnnamed reads
// null as unnamed, which sends such a track down the naming path.
const Grids::StageData* BuilderModeSaveMapState::CurrentStageData() {
    const IModeStage* stage = RacingServices::Get<IModeStage>();
    const Grids::StageDataManager* records = stage != nullptr ? stage->StageRecords() : nullptr;
    return records != nullptr ? records->GetDataById(stage->ModeStageId()) : nullptr;
}

BuilderModeSaveMapState::BuilderModeSaveMapState() = default;

BuilderModeSaveMapState::~BuilderModeSaveMapState() = default;

// Cuts at each single space and keeps empty pieces. "Red" gives only a middle word, "Red Road" a
// first and a middle one, and "Red Hot Sand Road" gives "Red", "Hot Sand" and "Road". An empty
// name is one empty piece, so all three words end up empty. The pieces are views into fullName,
// which must therefore not point into one of the three output strings: they are cleared before the
// pieces are copied.
void BuilderModeSaveMapState::SplitName(std::string_view fullName, std::string& firstWord, std::string& middleWord,
                                        std::string& lastWord) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t space = fullName.find(' ', start);
        pieces.push_back(
            fullName.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    firstWord.clear();
    middleWord.clear();
    lastWord.clear();
    if (pieces.size() == 1) {
        middleWord = pieces[0];
    } else if (pieces.size() == 2) {
        firstWord = pieces[0];
        middleWord = pieces[1];
    } else {
        firstWord = pieces.front();
        lastWord = pieces.back();
        // Starts after the first piece and stops before the last. With four pieces it visits 1 and
        // 2, and the space goes in only before the second of them, so the middle word gets no
        // leading space.
        for (std::size_t i = 1; i + 1 < pieces.size(); ++i) {
            if (i > 1) middleWord += ' ';
            middleWord += pieces[i];
        }
    }
}

bool BuilderModeSaveMapState::IsUnnamed(const Grids::StageData* stageData) {
    if (stageData == nullptr) return true;
    // Saved names keep their spaces as '_': compare them as the player reads them.
    const std::string name = Grids::StageDataManager::MapNameInsertWhiteSpaces(stageData->StageName);
    // Two names count as no name: the fixed one for new tracks and the localized untitled text.
    // Both are compared in the form with spaces, not the stored one.
    return name == NEW_TRACK_NAME ||
           name == UI::Components::Text::LocalizedTextUtility::GetLocalizedText(TRACK_UNTITLED_KEY, "");
}

// --- Life cycle ----------------------------------------------------------------------

void BuilderModeSaveMapState::Initialize(MachineContext* context) {
    BuilderModeState::Initialize(context);
    // Running out does not end the state, it only brings up the skip panel. The callback is set
    // once here, and ShowMapName starts the timer.
    m_StateTimer.OnDone = [this] { ShowSkipPanel(); };
}

void BuilderModeSaveMapState::StartState() {
    BuilderModeState::StartState();
    BuilderModeContext* context = CurrentBuilderModeContext();
    if (BuilderFtuxContext* ftux = context != nullptr ? context->GetBuilderFtuxContext() : nullptr)
        ftux->StopRaceButtonCTA();
    HideBuildingUI();
    if (context != nullptr)
        if (HintManager* hints = context->GetHintManager()) hints->StopInactivityTimer(false);
    if (auto* hint = RacingServices::Get<GridHint>()) hint->SetDisableAutomaticHints(true);
    if (context != nullptr) context->SetDisconnectedBillboardsActive(false);
    m_StateTimer.Reset();
    const Grids::StageData* data = CurrentStageData();
    // Decided before anything is saved, because saving gives the track its name.
    // OnAllScreenshotsTaken reads the flag later to choose between the title and a direct end.
    m_ShouldPlayPayoffSequence = IsUnnamed(data);

    // Touches are closed at three places while the track is saved or the payoff plays. The popup
    // and the title animation need only the first of them back, through SetHandlingTouches.
    SetHandlingTouches(false);
    if (auto* touches = RacingServices::Get<StageTouchManager>()) touches->SetIsEnabled(false);
    if (auto* manager = RacingServices::Get<GridObjectManager>()) manager->SetDisableTouches(true);

    // The data cannot be null in this branch, since IsUnnamed answers true for null and the flag
    // would then be set.
    if (!m_ShouldPlayPayoffSequence)
        SaveMap(data->StageName, HasDisconnectedStartTrack());
    else
        LoadPayoff();
}

void BuilderModeSaveMapState::UpdateState(float deltaTime) {
    BuilderModeState::UpdateState(deltaTime);
    m_StateTimer.Update();
    if (BuilderModePayoff* payoff = m_BuilderPayoff.get()) payoff->UpdatePayoff();
}

// Drops the listeners and the timer before the route is taken, so no late name, thumbnail report
// or skip reaches a state that has ended. The payoff stays loaded here; the next LoadPayoff,
// CancelState or CleanUp releases it.
void BuilderModeSaveMapState::EndState() {
    StopWaiting();
    ListenToSkipButton(false);
    m_StateTimer.Stop();
    BuilderModeState::EndState();
    SetHandlingTouches(true);
    BuilderModeContext* context = CurrentBuilderModeContext();
    IModeStage* stage = RacingServices::Get<IModeStage>();
    if (context != nullptr) {
        // The button pressed last decides the route: back triggers the flow action stored in the
        // context, race goes on to RACING_SELECTION, and NONE leaves the builder's state as it is.
        switch (context->LastBuilderModeSelectedButton()) {
            case BuilderModeContext::eLastBuilderModeSelectedButton::BACK_BUTTON:
                if (stage != nullptr) stage->TriggerFlowAction(context->BackButtonFlowAction(), {}, false);
                break;
            case BuilderModeContext::eLastBuilderModeSelectedButton::RACE_BUTTON:
                context->SetState(eBuilderModeStateID::RACING_SELECTION);
                break;
            case BuilderModeContext::eLastBuilderModeSelectedButton::NONE:
                break;
        }
    }
    if (stage != nullptr) stage->CheckSufficientMemory();
}

// Leaves without following the selected button. Besides dropping the waits, it releases the payoff
// at once and brings back the default UI, trays, billboards, hints and touches that StartState put
// away.
void BuilderModeSaveMapState::CancelState() {
    BuilderModeState::CancelState();
    StopWaiting();
    ListenToSkipButton(false);
    m_StateTimer.Stop();
    CleanUpBuilderPayoff();
    SetHandlingTouches(true);
    BuilderModeContext* context = CurrentBuilderModeContext();
    if (context != nullptr)
        if (BuilderModeUIManager* ui = context->GetBuilderModeUIManager())
            ui->ShowDefaultUI(false, kSaveMapDefaultTrayType);
    if (context != nullptr)
        if (GridTrayController* tray = context->GetGridTrayController())
            tray->ShowDefaultTrays(false, GridTray::eGridTrayType::BASIC_GRID_OBJECTS);
    if (context != nullptr) context->SetDisconnectedBillboardsActive(true);
    if (auto* hint = RacingServices::Get<GridHint>()) {
        hint->SetDisableAutomaticHints(false);
        hint->RestartHintBehaviours();
    }
    if (auto* touches = RacingServices::Get<StageTouchManager>()) {
        touches->SetIsEnabled(true);
        if (auto* manager = RacingServices::Get<GridObjectManager>()) manager->SetDisableTouches(false);
    }
}

void BuilderModeSaveMapState::CleanUp() {
    BuilderModeState::CleanUp();
    StopWaiting();
    ListenToSkipButton(false);
    // Raised before the unload, so that callbacks of the load being given up, among them the one
    // for a disposed handle, find another number and do nothing.
    ++m_LoadGeneration;
    if (m_BuilderModePayoffLoader != nullptr) AssetLoaderExtension::Unload(this, m_BuilderModePayoffLoader);
    m_BuilderPayoff = nullptr;
}

// --- The payoff ----------------------------------------------------------------------

void BuilderModeSaveMapState::LoadPayoff() {
    // Also sets the loader to null, which the callback below relies on to notice a load that
    // completes inside Load.
    CleanUpBuilderPayoff();
    // If the counter stood at 4, the clean-up above made it 5 and this load gets 6. A CancelState
    // during loading raises it to 7, and a callback that still carries 6 is ignored.
    const int generation = ++m_LoadGeneration;
    AssetLoader::HandleCallback onLoaded(this, [this, generation](Assets::IAssetHandle<Engine::GameObject>&) {
        // A load that completes inside Load itself is taken up once the handle is known.
        if (generation == m_LoadGeneration && m_BuilderModePayoffLoader != nullptr) OnPayoffLoaded();
    });
    AssetLoader::HandlePtr handle = AssetLoaderExtension::Load(this, m_PayoffKey, onLoaded);
    m_BuilderModePayoffLoader = handle;
    // Checked before the Disposed listener is added, because a handle that is already disposed has
    // nothing left to announce.
    if (handle == nullptr || handle->IsDisposed()) {
        SkipMissingPayoff("the asset did not load");
        return;
    }
    // The generation test keeps our own unloads from passing for failures, as each of them raises
    // the counter first.
    handle->Disposed.Add({this, [this, generation](Assets::IAssetHandle<Engine::GameObject>&) {
                              // Disposed before its instance arrived: the load failed.
                              if (generation == m_LoadGeneration && m_BuilderPayoff.get() == nullptr)
                                  SkipMissingPayoff("the asset did not load");
                          }});
    // Takes up the load that was already complete when Load returned, which the callback had to
    // pass over for want of a handle.
    if (handle->IsLoaded()) OnPayoffLoaded();
}

void BuilderModeSaveMapState::OnPayoffLoaded() {
    const int generation = m_LoadGeneration;
    // Making the instance takes time as well: the reference tells whether this state still exists
    // when the node arrives, and the generation whether the node still belongs to the current
    // load.
    Engine::Ref<BuilderModeSaveMapState> self(this);
    AssetLoaderExtension::InstantiateAssetAsync(this, m_BuilderModePayoffLoader,
                                                [self, generation](Engine::GameObject* node, const auto&) {
                                                    BuilderModeSaveMapState* state = self.get();
                                                    if (state == nullptr || generation != state->m_LoadGeneration)
                                                        return;
                                                    state->OnPayoffInstantiated(node);
                                                });
}

void BuilderModeSaveMapState::OnPayoffInstantiated(Engine::GameObject* node) {
    // The state may have ended while the node was being made; then no payoff is started and no
    // name is waited for.
    if (!IsStateActive()) return;
    if (node == nullptr) {
        SkipMissingPayoff("no instance was made");
        return;
    }
    auto* payoff = node->GetComponent<BuilderModePayoff>();
    if (payoff == nullptr) {
        SkipMissingPayoff("its instance has no BuilderModePayoff");
        return;
    }
    m_BuilderPayoff = payoff;
    // Listening and the waiting flag are both set before the blimp starts, since OnStageFocusGain
    // drops an answer that arrives while the flag is false.
    ListenToFocusGain(true);
    payoff->Initialize([this] { OnPayoffDone(); }, m_BlimpTimelineAnchor.get());
    m_IsWaitingForMapName = true;
    payoff->PlayBlimpTransition();
}

// Can be reached twice for one failure, by the handle check and by the Disposed listener.
// OpenMapNamePopup sets the waiting flag, so the second call returns at once and the popup is
// opened a single time.
void BuilderModeSaveMapState::SkipMissingPayoff(std::string_view why) {
    if (!IsStateActive() || m_IsWaitingForMapName) return;
    Debugging::Detamsel::LogWarning(kSaveMapLogTag, std::string("The naming payoff \"") + m_PayoffKey +
                                                        "\" is left out: " + std::string(why) +
                                                        "; the map-name popup opens at once.");
    ++m_LoadGeneration;
    if (m_BuilderModePayoffLoader != nullptr) AssetLoaderExtension::Unload(this, m_BuilderModePayoffLoader);
    m_BuilderModePayoffLoader = nullptr;
    // With no payoff set, OnAllScreenshotsTaken goes straight to EndState after the save, even
    // though m_ShouldPlayPayoffSequence is still true.
    m_BuilderPayoff = nullptr;
    OpenMapNamePopup();
}

// Subscribes and sets the flag before the popup is triggered, so an answer given at once is not
// lost. Touches come back on because StartState turned them off and the popup needs them.
void BuilderModeSaveMapState::OpenMapNamePopup() {
    ListenToFocusGain(true);
    m_IsWaitingForMapName = true;
    SetHandlingTouches(true);
    if (IModeStage* stage = RacingServices::Get<IModeStage>())
        stage->TriggerFlowAction(std::string(MAP_NAME_POPUP_ACTION), {}, true);
}

// May be called with nothing loaded; then it only raises the generation. The payoff cleans up
// before the unload, because the unload takes its instance away.
void BuilderModeSaveMapState::CleanUpBuilderPayoff() {
    ++m_LoadGeneration;
    if (BuilderModePayoff* payoff = m_BuilderPayoff.get()) {
        payoff->CleanUp();
        // The handle gives its instance back when it is released; without one the node goes here.
        if (m_BuilderModePayoffLoader == nullptr) Engine::Object::Destroy(payoff->gameObject());
    }
    m_BuilderPayoff = nullptr;
    if (m_BuilderModePayoffLoader != nullptr) AssetLoaderExtension::Unload(this, m_BuilderModePayoffLoader);
    m_BuilderModePayoffLoader = nullptr;
}

void BuilderModeSaveMapState::OnPayoffDone() {
    // The payoff's callback, the skip button and the thumbnail report can each end the state. The
    // active check keeps a later one from taking the route a second time.
    if (IsStateActive()) EndState();
}

// --- The name ------------------------------------------------------------------------

void BuilderModeSaveMapState::OnStageFocusGain(const ParameterDictionary& parameters) {
    if (!IsStateActive() || !m_IsWaitingForMapName) return;
    auto it = parameters.find(std::string(MAP_NAME_PARAMETER_KEY));
    if (it != parameters.end()) {
        const auto* name = std::any_cast<std::string>(&it->second);
        // The value must hold a std::string exactly; with another type the cast gives null, the
        // answer is ignored and the state goes on waiting.
        if (name == nullptr) return;
        // Copied because the pointer leads into the caller's dictionary, while the name is still
        // needed after the calls below.
        const std::string mapName = *name;
        // Has to come before SaveMap: it also removes the thumbnail listener, and called
        // afterwards it would drop the one SaveMap has just added.
        StopWaiting();
        if (BuilderModePayoff* payoff = m_BuilderPayoff.get()) payoff->OnMapNamePopupDone(mapName);
        if (!Input::TouchManager::IsInstanceNull()) Input::TouchManager::Instance()->CancelAllTouches();
        TelemetryCustomUserPropertiesHandler::IncrementProperty(
            TelemetryCustomUserPropertiesHandler::eCustomUserProperties::TOTAL_NB_TRACK_BUILT, 1);
        SaveMap(mapName, HasDisconnectedStartTrack());
        return;
    }
    // Another screen's answer is not ours; the map-name popup closed without a name cancels.
    auto from = parameters.find(std::string(kSaveMapFromKey));
    // A FROM that is missing or not a string gives null and counts as the popup closing without a
    // name. Only a FROM that names another view is passed over.
    const auto* fromView = from != parameters.end() ? std::any_cast<std::string>(&from->second) : nullptr;
    if (fromView != nullptr && *fromView != MAP_NAME_POPUP_VIEW) return;
    Debugging::Detamsel::LogWarning(kSaveMapLogTag,
                                    "The map-name popup closed without a name; the track is not saved.");
    StopWaiting();
    if (BuilderModeContext* context = CurrentBuilderModeContext()) context->SetState(eBuilderModeStateID::PLAY);
}

void BuilderModeSaveMapState::SaveMap(const std::string& mapName, bool hasDisconnectedStartTrack) {
    auto* screenshots = RacingServices::Get<StageScreenshotHandler>();
    if (screenshots != nullptr) {
        // Added before the save, because the thumbnails may be reported while SaveCurrentGrid is
        // still running.
        screenshots->OnAllScreenshotsTaken().Add({this, &BuilderModeSaveMapState::OnAllScreenshotsTaken});
        m_IsListeningToScreenshots = true;
    }
    BuilderModeContext* context = CurrentBuilderModeContext();
    const bool saved = context != nullptr && context->SaveCurrentGrid(true, mapName, hasDisconnectedStartTrack);
    // OnAllScreenshotsTaken clears this flag. If it ran during the save, the state has already
    // moved on and must not be moved on again here.
    if (!m_IsListeningToScreenshots) return;  // the thumbnails were taken at once
    if (saved && screenshots != nullptr) return;
    // Nothing will report thumbnails: go on as if they were taken.
    if (screenshots != nullptr)
        screenshots->OnAllScreenshotsTaken().Remove({this, &BuilderModeSaveMapState::OnAllScreenshotsTaken});
    // Called by hand after a failed save so that the state does not wait for a report that will
    // not come. The result passed is not read.
    OnAllScreenshotsTaken(Utilities::eFileSaveResult::INVALID_CONTENT);
}

void BuilderModeSaveMapState::OnAllScreenshotsTaken(Utilities::eFileSaveResult /*result*/) {
    // Cleared before anything else, even when the state is no longer active, as SaveMap looks at
    // it right after the save.
    m_IsListeningToScreenshots = false;
    if (!IsStateActive()) return;
    // The title needs both an unnamed track and a payoff that was really made. A track that had a
    // name, or whose payoff was left out, ends the state here.
    if (m_ShouldPlayPayoffSequence && m_BuilderPayoff.get() != nullptr)
        ShowMapName();
    else
        EndState();
}

void BuilderModeSaveMapState::ShowMapName() {
    if (BuilderModeContext* context = CurrentBuilderModeContext())
        if (BuilderModeCameraController* camera = context->GetBuilderModeCameraController())
            if (DynamicCameraHandler* handler = camera->GetDynamicCameraHandler()) handler->ReenableBrain();
    SetHandlingTouches(true);
    // The button reacts from now on, while its panel appears only after m_StateDuration. Touches
    // are turned back on just above, or a press would not get through.
    ListenToSkipButton(true);
    m_StateTimer.Start(m_StateDuration);
    if (BuilderModePayoff* payoff = m_BuilderPayoff.get()) payoff->TriggerMapTitleAnimation();
}

void BuilderModeSaveMapState::ShowSkipPanel() {
    BuilderModeContext* context = CurrentBuilderModeContext();
    BuilderModeUIManager* ui = context != nullptr ? context->GetBuilderModeUIManager() : nullptr;
    if (ui != nullptr)
        if (EliteUIPanel* panel = ui->m_SkipButtonPanel.get()) panel->Show(false, true);
}

void BuilderModeSaveMapState::OnSkipButtonFired() { SkipPayoff(); }

void BuilderModeSaveMapState::SkipPayoff() {
    ListenToSkipButton(false);
    // Stopped before the panel is hidden, so the timer cannot bring it up again.
    m_StateTimer.Stop();
    BuilderModeContext* context = CurrentBuilderModeContext();
    BuilderModeUIManager* ui = context != nullptr ? context->GetBuilderModeUIManager() : nullptr;
    if (ui != nullptr)
        if (EliteUIPanel* panel = ui->m_SkipButtonPanel.get()) panel->Hide(false, true);
    if (BuilderModePayoff* payoff = m_BuilderPayoff.get()) payoff->OnMapTitleAnimationSkipped();
    // The payoff may already have reported that it is done while being skipped, which ends the
    // state through OnPayoffDone; hence the check.
    if (IsStateActive()) EndState();
}

// --- Listening -----------------------------------------------------------------------

void BuilderModeSaveMapState::ListenToFocusGain(bool listen) {
    // The flag keeps the handler from being added twice, since both the payoff path and the popup
    // path ask for it, and makes a repeated StopWaiting harmless.
    if (listen == m_IsListeningToFocusGain) return;
    IModeStage* stage = RacingServices::Get<IModeStage>();
    if (stage == nullptr) {
        // Without a stage nothing is subscribed, so the flag stays false and a later call can try
        // again.
        m_IsListeningToFocusGain = false;
        return;
    }
    m_IsListeningToFocusGain = listen;
    const IModeStage::FocusGainEvent::Handler handler(this, &BuilderModeSaveMapState::OnStageFocusGain);
    if (listen)
        stage->OnFocusGainActionTriggered().Add(handler);
    else
        stage->OnFocusGainActionTriggered().Remove(handler);
}

// Looks the button up on each call, as the context or its UI may be gone by then. The flag is set
// even without a button, and turning off returns early when it is clear, so EndState can follow
// SkipPayoff without removing the handler twice.
void BuilderModeSaveMapState::ListenToSkipButton(bool listen) {
    BuilderModeContext* context = CurrentBuilderModeContext();
    BuilderModeUIManager* ui = context != nullptr ? context->GetBuilderModeUIManager() : nullptr;
    UI::UIButton* skip = ui != nullptr ? ui->m_SkipButton.get() : nullptr;
    if (listen) {
        m_IsListeningToSkipButton = true;
        if (skip == nullptr) return;
        skip->gameObject()->SetActive(true);
        skip->ButtonFiredResponse.Add({this, &BuilderModeSaveMapState::OnSkipButtonFired});
        return;
    }
    if (!m_IsListeningToSkipButton) return;
    m_IsListeningToSkipButton = false;
    if (skip == nullptr) return;
    skip->ButtonFiredResponse.Remove({this, &BuilderModeSaveMapState::OnSkipButtonFired});
    skip->gameObject()->SetActive(false);
}

// Ends both waits, for the name and for the thumbnails. It may be called at any time and more than
// once, because each removal depends on its own flag.
void BuilderModeSaveMapState::StopWaiting() {
    m_IsWaitingForMapName = false;
    ListenToFocusGain(false);
    if (m_IsListeningToScreenshots)
        if (auto* screenshots = RacingServices::Get<StageScreenshotHandler>())
            screenshots->OnAllScreenshotsTaken().Remove({this, &BuilderModeSaveMapState::OnAllScreenshotsTaken});
    m_IsListeningToScreenshots = false;
}

// Binds the members to their names in the field table: the wait before the skip panel appears, the
// anchor handed to the payoff's Initialize, and the key LoadPayoff loads. The strings have to
// match the names used in the data.
void BuilderModeSaveMapState::DescribeFields(Engine::FieldTable<BuilderModeSaveMapState>& fields) {
    fields.Field("m_StateDuration", &BuilderModeSaveMapState::m_StateDuration);
    fields.Field("m_BlimpTimelineAnchor", &BuilderModeSaveMapState::m_BlimpTimelineAnchor);
    fields.Field("m_PayoffKey", &BuilderModeSaveMapState::m_PayoffKey);
}

}  // namespace Tamsel::Racing
