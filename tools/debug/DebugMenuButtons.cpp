/*
 * Fills four combo boxes when the menu wakes, keeps the record picked in each, and draws the
 * buttons that act on those picks or on the game's managers. The Draw overrides let the base grid
 * draw first and then add their own buttons; a button is drawn and answered in the same call, so
 * its handler runs in the middle of drawing. Managers are looked up anew for each use and may be
 * null, in which case their part of the action is skipped. The launchers settle the stage or level
 * first, and changes of screen end in TriggerAction.
 */
#include "tools/debug/DebugMenuButtons.h"

#include <algorithm>
#include <any>
#include <array>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/content/EnumNames.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/gui/GUI.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "framework/meta/ui/views/dialogs/DialogBuilder.h"
#include "game/builder/FTUXController.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/challenges/ToyboxManager.h"
#include "game/challenges/VehicleProgressionManager.h"
#include "game/debug/FPSLabel.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/services/RacingServices.h"
#include "game/framework/time/ValidatedTimeService.h"
#include "game/grid/files/StageDataManager.h"
#include "game/menus/TrackSharingManager.h"
#include "game/stadium_mode/MTLevelListDataAsset.h"
#include "game/stage/status/GameStatus.h"
#include "game/telemetry/TelemetryCustomUserPropertiesHandler.h"
#include "tools/level_editor/ComboBox.h"
#include "tools/level_editor/SharedTrackFileData.h"

namespace Tamsel::Racing {

namespace {

using Actions = GameConstants::FlowManagerConstants::Actions;
using LevelEditor::ComboBox;
using LevelEditor::ComboBoxRecord;
using LevelEditor::SharedTrackFileData;

// Action names spelled out by this file itself. kConfirm alone is a caption, shared by both
// buttons of the challenge log's dialog.
constexpr std::string_view kMonsterTruckCarSelection = "GO_TO_MONSTER_TRUCK_CAR_SELECTION";
constexpr std::string_view kAutoRunSolver = "GO_TO_AUTO_RUN_SOLVER";
constexpr std::string_view kPuzzleScreenshotTool = "GO_TO_PUZZLE_SCREENSHOT_TOOL";
constexpr std::string_view kRaceScreenshotTool = "GO_TO_RACE_SCREENSHOT_TOOL";
constexpr std::string_view kCommunityScreenshotTool = "GO_TO_COMMUNITY_SCREENSHOT_TOOL";
constexpr std::string_view kConfirm = "Confirm";

// These are the actions this file hands to TriggerAction directly. The tool actions stay out:
// GoToTool takes them from kTools and first asks the flow whether it has them.
RALLUX_CONTENT_NAMES(FlowAction, Actions::GO_TO_RX_MAIN_MENU, Actions::CLOSE, Actions::GO_TO_CAR_SELECTION,
                     Actions::GO_TO_PUZZLE_SCENE, Actions::GO_TO_RACE_CHALLENGE_CAR_SELECTION_SCENE,
                     kMonsterTruckCarSelection);

// Null when the service is not there; the callers test for it.
ChallengeProgressionManager* ChallengeProgression() { return RacingServices::Get<ChallengeProgressionManager>(); }

// Asks IsInstanceNull before Instance, so a missing game status comes back as null, and the
// callers have one pointer to test.
GameStatus* Status() { return GameStatus::IsInstanceNull() ? nullptr : GameStatus::Instance(); }

std::string OnOff(bool on) { return on ? "ON" : "OFF"; }

/// One copy of each record of a challenge type's catalog, for a combo box.
std::shared_ptr<ComboBox::ItemDataList> ChallengeRecords(GameEnums::eChallengeType type) {
    // The list itself is never null: without a manager it stays empty, and the combo box still
    // gets a list to show. The records are copies, so a pick does not depend on how long the
    // catalog keeps its originals.
    auto records = std::make_shared<ComboBox::ItemDataList>();
    ChallengeProgressionManager* progression = ChallengeProgression();
    IChallengeManager* manager = progression != nullptr ? progression->GetChallengeManager(type) : nullptr;
    if (manager == nullptr) return records;
    for (const BaseChallengeFileData* file : manager->ChallengeFileDatas()) {
        if (file == nullptr) continue;
        // Each record is copied as its own type, because a copy made through the base reference
        // would lose the derived fields, and the cast in OnPuzzleSelected or
        // OnRaceChallengeSelected would then give null. A record of neither type is kept as a
        // plain base record.
        if (const auto* puzzle = dynamic_cast<const PuzzleFileData*>(file))
            records->push_back(std::make_shared<PuzzleFileData>(*puzzle));
        else if (const auto* race = dynamic_cast<const RaceChallengeFileData*>(file))
            records->push_back(std::make_shared<RaceChallengeFileData>(*race));
        else
            records->push_back(std::make_shared<BaseChallengeFileData>(*file));
    }
    return records;
}

// A box that the scene does not set is skipped; its selection then stays empty and the launcher
// works without a pick.
void SetUpComboBox(ComboBox* box, std::shared_ptr<ComboBox::ItemDataList> records,
                   Tamsel::Event<ComboBoxRecord>::Handler onSelected) {
    if (box == nullptr) return;
    box->Initialize();
    // The handler goes on before the records, so a selection raised while UpdateData runs would
    // already reach it.
    box->AddOnItemSelected(std::move(onSelected));
    box->UpdateData(std::move(records));
}

}  // namespace

// DebugMenuSceneView calls this on every Update of a development build once it has its buttons, so
// the same value arrives again and again.
void DebugMenuButtons::SetCanvasActive(bool active) {
    if (Engine::GameObject* canvas = m_DebugCanvas.get()) canvas->SetActive(active);
}

// The four lists are filled once, here. A map that joins a catalog or the roster later does not
// show up in them, and one that leaves stays listed, which is why the launchers check an id
// against the current data before they change the screen.
void DebugMenuButtons::OnAwake() {
    DebugButtonGrid::OnAwake();
    SetUpComboBox(m_PuzzleLoadComboBox.get(), ChallengeRecords(GameEnums::eChallengeType::PUZZLE),
                  {this, &DebugMenuButtons::OnPuzzleSelected});
    SetUpComboBox(m_RaceChallengeLoadComboBox.get(), ChallengeRecords(GameEnums::eChallengeType::RACE_CHALLENGE),
                  {this, &DebugMenuButtons::OnRaceChallengeSelected});

    auto worldTracks = std::make_shared<ComboBox::ItemDataList>();
    for (auto& record : SharedTrackFileData::FromWorldwideMapRoster(RacingServices::Get<TrackSharingManager>()))
        worldTracks->push_back(std::move(record));
    SetUpComboBox(m_WorldwideMapLoadComboBox.get(), std::move(worldTracks),
                  {this, &DebugMenuButtons::OnWorldwideMapSelected});

    // The asset gives bare level names, so each is wrapped in a record the combo box can hold;
    // OnMTStadiumLevelSelected reads back only its FullName. Without the asset the list stays
    // empty.
    auto levels = std::make_shared<ComboBox::ItemDataList>();
    if (m_MTLevelListDataAsset != nullptr)
        for (const std::string& level : m_MTLevelListDataAsset->AllLevels())
            levels->push_back(std::make_shared<SharedTrackFileData>(level, std::string(), std::string(), 0, 0));
    SetUpComboBox(m_MTStadiumLoadComboBox.get(), std::move(levels),
                  {this, &DebugMenuButtons::OnMTStadiumLevelSelected});
}

// The loop runs over the addresses of the members, so no reference is copied. A box added to
// OnAwake must be added to this list too, or it is never cleaned up.
void DebugMenuButtons::OnDestroy() {
    for (const Engine::Ref<ComboBox>* box :
         {&m_PuzzleLoadComboBox, &m_RaceChallengeLoadComboBox, &m_WorldwideMapLoadComboBox, &m_MTStadiumLoadComboBox})
        if (ComboBox* combo = box->get()) combo->CleanUp();
}

// A null record, or one of another type, casts to null and so clears the earlier pick; the
// launcher then falls back to the first map of the catalog. The shared pointer keeps the picked
// record alive even if the combo box drops its list.
void DebugMenuButtons::OnPuzzleSelected(ComboBoxRecord data) {
    m_SelectedPuzzleFileData = std::dynamic_pointer_cast<const PuzzleFileData>(data);
}

void DebugMenuButtons::OnRaceChallengeSelected(ComboBoxRecord data) {
    m_SelectedRaceChallengeFileData = std::dynamic_pointer_cast<const RaceChallengeFileData>(data);
}

// As with the puzzles, a failed cast clears the pick, and GoToSelectedWorldwideMap then takes the
// front of the roster.
void DebugMenuButtons::OnWorldwideMapSelected(ComboBoxRecord data) {
    m_SelectedSharedTrackFileData = std::dynamic_pointer_cast<const SharedTrackFileData>(data);
}

// Keeps the name and not the record, since the launcher looks the level up in the asset by name. A
// null record clears the key.
void DebugMenuButtons::OnMTStadiumLevelSelected(ComboBoxRecord data) {
    m_SelectedMTStadiumLevelKey = data != nullptr ? data->FullName : std::string();
}

void DebugMenuButtons::DrawProdDebug(const Engine::GUIStyle& style) {
    DebugButtonGrid::DrawProdDebug(style);
    if (Engine::GUI::Button(GetButtonRect(0, 13), Engine::GUIContent("Go back to \nMain Menu"), style))
        TriggerAction(Actions::GO_TO_RX_MAIN_MENU);
    if (Engine::GUI::Button(GetButtonRect(6, 0), Engine::GUIContent("Next Day"), style)) {
        CancelAllTouches();
        NextDay();
    }
    if (Engine::GUI::Button(GetButtonRect(6, 1), Engine::GUIContent("Next Week"), style)) {
        CancelAllTouches();
        if (TrackSharingManager* sharing = RacingServices::Get<TrackSharingManager>())
            sharing->OnNextWeekButtonTrigger();
    }
    if (Engine::GUI::Button(GetButtonRect(6, 2), Engine::GUIContent("Next Hour"), style)) {
        CancelAllTouches();
        if (TrackSharingManager* sharing = RacingServices::Get<TrackSharingManager>())
            sharing->OnNextHourButtonTrigger();
        // The hour shift has two receivers, track sharing and the status's stage data. Each is
        // tested on its own, so a missing one does not hold back the other.
        if (GameStatus* status = Status())
            if (const auto& stages = status->StageDataManager()) stages->OnNextHourButtonTrigger();
    }
}

// The status is fetched once and serves the whole draw. Without it the overlay switches are left
// out, as their captions need its flags, while the other buttons are still drawn.
void DebugMenuButtons::DrawDeviceDebug(const Engine::GUIStyle& style) {
    DebugButtonGrid::DrawDeviceDebug(style);
    GameStatus* status = Status();
    // The overlay flag the challenge log puts back; kept while its dialog is open.
    if (status != nullptr && !m_IsChallengeLogOpen) m_IsDebugInfoEnabledBeforePopup = status->IsDebugInfoEnabled();

    if (Engine::GUI::Button(GetButtonRect(2, 0), Engine::GUIContent("Unlock\nCurrent Reward"), style)) {
        CancelAllTouches();
        UnlockCurrentReward(1);
    }
    if (Engine::GUI::Button(GetButtonRect(3, 0), Engine::GUIContent("Unlock\n 5 Rewards"), style)) {
        CancelAllTouches();
        UnlockCurrentReward(5);
    }
    if (Engine::GUI::Button(GetButtonRect(4, 0), Engine::GUIContent("Unlock\n 10 Reward"), style)) {
        CancelAllTouches();
        UnlockCurrentReward(10);
    }
    // Unlike the smaller unlocks, this one leaves for the main menu, even when there was no
    // vehicle manager to unlock anything.
    if (Engine::GUI::Button(GetButtonRect(5, 0), Engine::GUIContent("Unlock\nAll Rewards"), style)) {
        CancelAllTouches();
        if (VehicleProgressionManager* vehicles = RacingServices::Get<VehicleProgressionManager>())
            vehicles->UnlockAllRewards();
        TriggerAction(Actions::GO_TO_RX_MAIN_MENU);
    }
    if (Engine::GUI::Button(GetButtonRect(2, 1), Engine::GUIContent("Unlock\nNew Wheel"), style)) {
        CancelAllTouches();
        UnlockNewWheel();
    }
    const FTUXController* ftux = RacingServices::Get<FTUXController>();
    // The tests stand before the Button call, so the button is not even drawn without a controller
    // or once the onboarding is complete.
    if (ftux != nullptr && !ftux->IsFtuxCompleted() &&
        Engine::GUI::Button(GetButtonRect(1, 13), Engine::GUIContent("Skip Ftux"), style)) {
        CancelAllTouches();
        SkipFtux();
    }

    if (Engine::GUI::Button(GetButtonRect(0, 2), Engine::GUIContent("Go to\nSelected Puzzle"), style)) {
        CancelAllTouches();
        GoToSelectedChallenge(GameEnums::eChallengeType::PUZZLE);
    }
    if (Engine::GUI::Button(GetButtonRect(3, 2), Engine::GUIContent("Go to\nSelected Race Challenge"), style)) {
        CancelAllTouches();
        GoToSelectedChallenge(GameEnums::eChallengeType::RACE_CHALLENGE);
    }
    if (Engine::GUI::Button(GetButtonRect(0, 7), Engine::GUIContent("Go to\nSelected Worldwide Map"), style)) {
        CancelAllTouches();
        GoToSelectedWorldwideMap();
    }
    if (Engine::GUI::Button(GetButtonRect(0, 9), Engine::GUIContent("Go to\nSelected MTStadium Map"), style)) {
        CancelAllTouches();
        GoToSelectedMTStadiumMap();
    }

    // Read once before the button, so that the caption and the value set on a press come from the
    // same state.
    const bool fpsOn = FPSLabel::IsEnabled();
    if (Engine::GUI::Button(GetButtonRect(6, 4), Engine::GUIContent("FPS:" + OnOff(fpsOn)), style))
        FPSLabel::SetFPSLabelEnabled(!fpsOn);
    if (status != nullptr) {
        if (Engine::GUI::Button(GetButtonRect(6, 5),
                                Engine::GUIContent("Game Status Info\n" + OnOff(status->IsDebugInfoEnabled())), style))
            status->SetIsDebugInfoEnabled(!status->IsDebugInfoEnabled());
        if (Engine::GUI::Button(GetButtonRect(6, 6),
                                Engine::GUIContent("Game Status Menu\n" + OnOff(status->IsDebugMenuEnabled())), style))
            status->SetIsDebugMenuEnabled(!status->IsDebugMenuEnabled());
    }

    // Each step takes one x, with minus at y 12 and plus at y 13: i = 1 draws -10 at (3, 12) and
    // +10 at (3, 13). The loop bound must match the array, and a fourth step would land on (5,
    // 12), where the log button sits.
    static constexpr std::array<int, 3> kSteps{1, 10, 100};
    for (int i = 0; i < 3; ++i) {
        const std::string step = std::to_string(kSteps[static_cast<std::size_t>(i)]);
        if (Engine::GUI::Button(GetButtonRect(2 + i, 12), Engine::GUIContent("Challenge \nIndex -" + step), style))
            MoveChallengeIndex(-kSteps[static_cast<std::size_t>(i)]);
        if (Engine::GUI::Button(GetButtonRect(2 + i, 13), Engine::GUIContent("Challenge \nIndex +" + step), style))
            MoveChallengeIndex(kSteps[static_cast<std::size_t>(i)]);
    }
    if (Engine::GUI::Button(GetButtonRect(5, 12), Engine::GUIContent("Log \nChallenge Info"), style)) {
        CancelAllTouches();
        ShowChallengeInfo();
    }
}

void DebugMenuButtons::DrawEditorDebug(const Engine::GUIStyle& style) {
    DebugButtonGrid::DrawEditorDebug(style);
    struct ToolButton {
        int x;
        int y;
        std::string_view label;
        std::string_view action;
        bool clearSelectedStage;
    };
    // The three editors clear the selected stage before they open; the solver and the three
    // screenshot tools keep it. A place chosen here must also be free among the buttons of
    // DrawProdDebug and DrawDeviceDebug, since all of them go through GetButtonRect.
    static constexpr std::array<ToolButton, 7> kTools{{
        {0, 3, "Go to Puzzle\nEditor Tool", Actions::GO_TO_PUZZLE_EDITOR_TOOL, true},
        {0, 4, "Run AutoSolver", kAutoRunSolver, false},
        {0, 5, "Puzzle\nScreenshot Tool", kPuzzleScreenshotTool, false},
        {3, 3, "Go to Race\nEditor Tool", Actions::GO_TO_RACE_EDITOR_TOOL, true},
        {3, 4, "Race\nScreenshot Tool", kRaceScreenshotTool, false},
        {6, 8, "Go to Shared Track\nEditor Tool", Actions::GO_TO_SHARED_TRACK_EDITOR_TOOL, true},
        {6, 9, "Community\nScreenshot Tool", kCommunityScreenshotTool, false},
    }};
    for (const ToolButton& tool : kTools)
        if (Engine::GUI::Button(GetButtonRect(tool.x, tool.y), Engine::GUIContent(std::string(tool.label)), style)) {
            CancelAllTouches();
            GoToTool(tool.action, tool.clearSelectedStage);
        }
}

// Tells three services of the new day in turn; each may be missing without stopping the others.
void DebugMenuButtons::NextDay() {
    if (ValidatedTimeService* time = RacingServices::Get<ValidatedTimeService>()) time->TriggerNewDayEvent();
    if (ToyboxManager* toybox = RacingServices::Get<ToyboxManager>()) toybox->OnNextDayButtonTrigger();
    if (TrackSharingManager* sharing = RacingServices::Get<TrackSharingManager>()) sharing->OnNextDayButtonTrigger();
}

// Asks for the current reward before each unlock and stops as soon as there is none. If the
// rewards run out after three unlocks, a call with 5 ends in its fourth round.
void DebugMenuButtons::UnlockCurrentReward(int times) {
    VehicleProgressionManager* vehicles = RacingServices::Get<VehicleProgressionManager>();
    if (vehicles == nullptr) return;
    for (int i = 0; i < times; ++i) {
        if (vehicles->GetCurrentDayReward() == nullptr) break;
        vehicles->UnlockCurrentReward();
    }
}

void DebugMenuButtons::UnlockNewWheel() {
    ChallengeProgressionManager* progression = ChallengeProgression();
    if (progression == nullptr) return;
    // The last socket is left for a challenge to fill: its payoff wins the car.
    if (progression->CollectedWheelCount() >= progression->WheelsToNewCar() - 1) return;
    // With WheelsToNewCar at 4, a press takes the count from 2 to 3, and at 3 the test above
    // returns. The telemetry total rises only here, after that test, so presses that add no wheel
    // are not counted.
    progression->SetCollectedWheelCount(progression->CollectedWheelCount() + 1);
    TelemetryCustomUserPropertiesHandler::IncrementProperty(
        TelemetryCustomUserPropertiesHandler::eCustomUserProperties::TOTAL_NB_REDWHEELS_EARNED, 1);
}

// Raises the new day event even when there is no onboarding controller. It is the time service's
// event alone: the toybox and track sharing calls of NextDay are not made here.
void DebugMenuButtons::SkipFtux() {
    if (FTUXController* ftux = RacingServices::Get<FTUXController>()) ftux->SkipFtux();
    if (ValidatedTimeService* time = RacingServices::Get<ValidatedTimeService>()) time->TriggerNewDayEvent();
}

// Moves relative to the current index: at 40, the -10 button asks for 30. The sum is passed on as
// it comes, so any limit on it lies with SetChallengeIndex.
void DebugMenuButtons::MoveChallengeIndex(int adjustment) {
    if (ChallengeProgressionManager* progression = ChallengeProgression())
        progression->SetChallengeIndex(progression->GetCurrentChallengeIndex() + adjustment);
}

std::string DebugMenuButtons::ChallengeInfoText(ChallengeProgressionManager& progression) {
    std::string text;
    for (GameEnums::eChallengeType type :
         {GameEnums::eChallengeType::RACE_CHALLENGE, GameEnums::eChallengeType::PUZZLE}) {
        // Each type has its own current index. At index 12 the first loop logs 7 to 11 under the
        // labels -5 to -1, then comes 12 as the current one, and the last loop logs 13 to 17 under
        // 1 to 5.
        const int index = progression.GetChallengeIndex(type);
        text += Engine::EnumToString(type) + "\n";
        for (int offset = -5; offset <= -1; ++offset)
            text += std::to_string(offset) + ":" + progression.LogChallengeInfo(type, index + offset, false) + "\n";
        text += "\n";
        text += "Current -> " + progression.LogChallengeInfo(type, index, false) + "\n\n";
        for (int offset = 1; offset <= 5; ++offset)
            text += std::to_string(offset) + ":" + progression.LogChallengeInfo(type, index + offset, false) + "\n";
        text += "\n";
    }
    return text;
}

void DebugMenuButtons::ShowChallengeInfo() {
    ChallengeProgressionManager* progression = ChallengeProgression();
    GameStatus* status = Status();
    // While a log is open a second press does nothing; otherwise two dialogs would share the one
    // saved overlay flag.
    if (progression == nullptr || status == nullptr || m_IsChallengeLogOpen) return;
    // Set before the overlay is switched off, because DrawDeviceDebug saves the overlay's flag on
    // every draw while this is false. With the overlay on, the saved flag is true; the draws
    // behind the dialog then leave it alone, and closing puts true back. Without this mark the
    // next draw would save the false set below.
    m_IsChallengeLogOpen = true;
    status->SetIsDebugInfoEnabled(false);
    const std::string text = ChallengeInfoText(*progression);
    Detamsel::LogError(std::string(CHALLENGE_INFO_LOG_PREFIX) + text);

    UI::Views::Dialogs::DialogBuilder dialog;
    dialog.ConfirmButtonText = std::string(kConfirm);
    dialog.CancelButtonText = std::string(kConfirm);
    dialog.ScrollMessageText = text;
    // The lambda captures nothing, so the plus sign can turn it into a plain function pointer for
    // both events. Giving it a capture would no longer compile.
    auto closeDialog = [] { TriggerAction(Actions::CLOSE); };
    dialog.Confirmed().Add(+closeDialog);
    dialog.Cancelled().Add(+closeDialog);
    // However the dialog goes (its buttons, its close button, the back key),
    // the overlay gets its flag back.
    Engine::Ref<DebugMenuButtons> self(this);
    // This can run after the menu is gone, so it holds a reference that is tested on use instead
    // of the bare this pointer. The status is also looked up again and not taken from the local
    // above.
    dialog.Closed().Add([self] {
        DebugMenuButtons* menu = self.get();
        if (menu == nullptr) return;
        menu->m_IsChallengeLogOpen = false;
        if (GameStatus* gameStatus = Status()) gameStatus->SetIsDebugInfoEnabled(menu->m_IsDebugInfoEnabledBeforePopup);
    });
    // When no dialog comes up, the two changes made before it are undone on the spot; otherwise
    // the mark would stay set and block every later log.
    if (!dialog.ShowDialog()) {
        m_IsChallengeLogOpen = false;
        status->SetIsDebugInfoEnabled(m_IsDebugInfoEnabledBeforePopup);
    }
}

// Launches the picked map, or the first of the catalog when nothing is picked. Puzzles go straight
// to their scene, race challenges to the car selection.
void DebugMenuButtons::GoToSelectedChallenge(GameEnums::eChallengeType type) {
    ChallengeProgressionManager* progression = ChallengeProgression();
    GameStatus* status = Status();
    IChallengeManager* manager = progression != nullptr ? progression->GetChallengeManager(type) : nullptr;
    if (manager == nullptr || status == nullptr) return;
    const bool puzzle = type == GameEnums::eChallengeType::PUZZLE;
    // The two pointers have sibling types with no common type of their own, so one side is cast to
    // the base to let the conditional compile.
    const BaseChallengeFileData* selected =
        puzzle ? static_cast<const BaseChallengeFileData*>(m_SelectedPuzzleFileData.get())
               : m_SelectedRaceChallengeFileData.get();
    if (selected != nullptr) {
        status->SetSelectedStageId(selected->FullName);
    } else {
        // Reads the manager's present catalog, not the combo box's copies. An empty catalog or a
        // null first record leaves the status's stage id as it was, and the check below judges
        // that id.
        const std::vector<const BaseChallengeFileData*> files = manager->ChallengeFileDatas();
        if (!files.empty() && files.front() != nullptr) status->SetSelectedStageId(files.front()->FullName);
    }
    // A stage id the catalog does not hold (an empty catalog keeps the last
    // one played, which may be a track) would open the mode on a stale map.
    const std::string stageId = status->SelectedStageId();
    // Looks up which manager owns the id and compares it with the one for this mode. That turns
    // away both an unknown id and one of the other mode: a race id left in the status gives the
    // race manager, so the puzzle launcher stays on the menu.
    if (progression->GetChallengeManager(std::string_view(stageId)) != manager) {
        Detamsel::LogErrorFormat(LOG_TAG, "The {0} catalog has no map \"{1}\"; the menu stays.",
                                 Engine::EnumToString(type), stageId);
        return;
    }
    // From here the manager and the status name the same map; both are set before the flow is
    // triggered.
    manager->SetCurrentChallengeID(stageId);
    TriggerAction(puzzle ? Actions::GO_TO_PUZZLE_SCENE : Actions::GO_TO_RACE_CHALLENGE_CAR_SELECTION_SCENE);
}

// Takes the picked track, else the front of the roster. The status is written only after the
// roster check, so a refused launch leaves the selected stage as it was.
void DebugMenuButtons::GoToSelectedWorldwideMap() {
    GameStatus* status = Status();
    TrackSharingManager* sharing = RacingServices::Get<TrackSharingManager>();
    if (status == nullptr) return;
    std::string stageId;
    if (m_SelectedSharedTrackFileData != nullptr) {
        stageId = m_SelectedSharedTrackFileData->StageId();
    } else if (sharing != nullptr && !sharing->WorldwideMapRoster().empty() &&
               sharing->WorldwideMapRoster().front() != nullptr) {
        stageId = sharing->WorldwideMapRoster().front()->StageId;
    }
    // The pick is a record from when the menu woke, so its id is searched in the roster as it is
    // now. A missing sharing manager ends the test before the roster is read and counts as not
    // known.
    const bool known = sharing != nullptr &&
                       std::any_of(sharing->WorldwideMapRoster().begin(), sharing->WorldwideMapRoster().end(),
                                   [&](const auto& stage) { return stage != nullptr && stage->StageId == stageId; });
    if (!known) {
        Detamsel::LogErrorFormat(LOG_TAG, "The world-track roster has no track \"{0}\"; the menu stays.", stageId);
        return;
    }
    status->SetSelectedStageId(stageId);
    TriggerAction(Actions::GO_TO_CAR_SELECTION);
}

// There is no fallback to a first level here: the picked key must be in the asset's list, and
// without an asset the list is empty, so the launch is refused.
void DebugMenuButtons::GoToSelectedMTStadiumMap() {
    const std::vector<std::string> levels =
        m_MTLevelListDataAsset != nullptr ? m_MTLevelListDataAsset->AllLevels() : std::vector<std::string>{};
    if (std::find(levels.begin(), levels.end(), m_SelectedMTStadiumLevelKey) == levels.end()) {
        Detamsel::LogErrorFormat(LOG_TAG, "The stadium's level list has no level \"{0}\"; the menu stays.",
                                 m_SelectedMTStadiumLevelKey);
        return;
    }
    // The level goes through a static of the asset class and not through the status's stage id,
    // and it is set before the flow moves on. The parameters are a local, alive only until
    // TriggerAction returns.
    RXN::MTLevelListDataAsset::SetDebugLevel(m_SelectedMTStadiumLevelKey);
    Flow::ParameterDictionary parameters;
    parameters.insert_or_assign(std::string(GameConstants::FlowManagerConstants::Parameters::SHOW_ONLY_MONSTER_TRUCKS),
                                std::any(true));
    TriggerAction(kMonsterTruckCarSelection, &parameters);
}

// Opens a tool only if the flow has its action at the current view node, so the same action can be
// found from one screen and not from another.
void DebugMenuButtons::GoToTool(std::string_view action, bool clearSelectedStage) {
    Flow::FlowManager* flow = Flow::FlowManager::IsInstanceNull() ? nullptr : Flow::FlowManager::Instance();
    // Seam: the race, shared-track and screenshot tools' views; the other editors and capture tools bring them.
    if (flow == nullptr || flow->FindAction(flow->CurrentViewNode(), action) == nullptr) {
        Detamsel::LogWarningFormat(LOG_TAG, "\"{0}\" has no screen in this build; the menu stays.", action);
        return;
    }
    // Comes after the check above, so a tool that cannot open does not cost the player the
    // selected stage, and before the trigger, so the editor starts with none.
    if (clearSelectedStage)
        if (GameStatus* status = Status()) status->SetSelectedStageId(std::string());
    TriggerAction(action);
}

// False also when there is no flow manager. The callers in this file ignore the result, so those
// that must not fail silently check beforehand, as GoToTool does.
bool DebugMenuButtons::TriggerAction(std::string_view action, const Flow::ParameterDictionary* parameters) {
    if (Flow::FlowManager::IsInstanceNull()) return false;
    return Flow::FlowManager::Instance()->TriggerAction(action, parameters);
}

// Binds the references that content fills in, under the names it is looked up by. The picks and
// the two challenge log flags are run-time state and stay out.
void DebugMenuButtons::DescribeFields(Engine::FieldTable<DebugMenuButtons>& f) {
    f.Field("m_DebugCanvas", &DebugMenuButtons::m_DebugCanvas);
    f.Field("m_PuzzleLoadComboBox", &DebugMenuButtons::m_PuzzleLoadComboBox);
    f.Field("m_RaceChallengeLoadComboBox", &DebugMenuButtons::m_RaceChallengeLoadComboBox);
    f.Field("m_WorldwideMapLoadComboBox", &DebugMenuButtons::m_WorldwideMapLoadComboBox);
    f.Field("m_MTStadiumLoadComboBox", &DebugMenuButtons::m_MTStadiumLoadComboBox);
    f.Field("m_MTLevelListDataAsset", &DebugMenuButtons::m_MTLevelListDataAsset);
}

}  // namespace Tamsel::Racing
