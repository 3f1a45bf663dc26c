/*
 * Builds the puzzle editor on top of the base level editor and runs its canvas. The view offers
 * its own race configuration manager as a service, starts the two selection modes, passes placed
 * savable pieces to PuzzlePieces and lists the puzzles to choose from. The canvas controller
 * reaches the modes and the save handler through the view, and a test run carries the last saved
 * name into the puzzle scene. CleanUpView takes back the delayed call, the listener and the
 * service that InitializeView set up.
 */
#include "tools/level_editor/LevelDesignEditorToolView.h"

#include <algorithm>
#include <any>
#include <filesystem>
#include <system_error>

#include "engine/GameObject.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/ui/Button.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/core/utilities/DelayCall.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/challenges/ChallengeFileData.h"
#include "game/challenges/ChallengeProgressionManager.h"
#include "game/framework/constants/GameConstants.h"
#include "game/framework/services/RacingServices.h"
#include "game/grid/GridObject.h"
#include "game/grid/GridObjectManager.h"
#include "game/stage/Stage.h"
#include "game/stage/status/GameStatus.h"
#include "game/tracks/finish/FinishLineManager.h"
#include "game/tracks/validation/PuzzleRaceConfigurationManager.h"
#include "tools/level_editor/AutoRunSolver.h"
#include "tools/level_editor/LevelEditorFiles.h"
#include "tools/level_editor/LevelEditorScene.h"
#include "tools/level_editor/PuzzleEditorSaveHandler.h"
#include "tools/level_editor/PuzzleSelectionMode.h"
#include "tools/level_editor/TutorialSelectionMode.h"
#include "tools/level_editor/TutorialVOsPanel.h"

namespace Tamsel::Racing::LevelEditor {

using Actions = GameConstants::FlowManagerConstants::Actions;
RALLUX_CONTENT_NAMES(FlowAction, Actions::GO_TO_PUZZLE_SCENE);

namespace {

// Null without a progression service, so callers have to check the result.
IChallengeManager* PuzzleChallenges() {
    ChallengeProgressionManager* progression = RacingServices::Get<ChallengeProgressionManager>();
    return progression != nullptr ? progression->GetChallengeManager(GameEnums::eChallengeType::PUZZLE) : nullptr;
}

// An absent game status reads the same as no selection: an empty id.
std::string SelectedStageId() {
    return GameStatus::IsInstanceNull() ? std::string() : GameStatus::Instance()->SelectedStageId();
}

}  // namespace

LevelDesignEditorToolView::~LevelDesignEditorToolView() = default;

void LevelDesignEditorToolView::InitializeView() {
    BaseLevelEditorToolView::InitializeView();

    m_PuzzleRace = std::make_shared<PuzzleRaceConfigurationManager>();
    // Registered before Initialize, so a lookup of the service during the setup finds this
    // manager. The view keeps its own reference so that CleanUpView can withdraw this very
    // instance.
    RacingServices::Set<RaceConfigurationManager>(m_PuzzleRace);
    m_PuzzleRace->Initialize();
    m_PuzzleRace->ValidateRaceConfiguration();

    if (auto* mode = m_PuzzleSelectionMode.get()) mode->Initialize();
    if (auto* mode = m_TutorialSelectionMode.get()) mode->Initialize();

    if (GridObjectManager* objects = RacingServices::Get<GridObjectManager>()) {
        // Removing first leaves a single subscription when InitializeView runs again.
        objects->OnGridObjectRegistered().Remove({this, &LevelDesignEditorToolView::OnGridObjectRegistered});
        objects->OnGridObjectRegistered().Add({this, &LevelDesignEditorToolView::OnGridObjectRegistered});
        m_ListensToRegistrations = true;
        // Pieces placed before the view began to listen raised no event for it, so they are passed
        // through by hand. The list is copied so that the loop does not depend on the manager's
        // own list staying unchanged.
        const std::vector<Engine::Ref<GridObject>> placed = objects->SnappingGridObjects();
        for (const auto& ref : placed) OnGridObjectRegistered(ref.get(), false);
    }

    if (FinishLineManager* finish = RacingServices::Get<FinishLineManager>()) {
        finish->SetIsEnabled(false);
        finish->CleanUp();
    }

    // The solver is looked up when the delay ends, so one created in the meantime is found, and
    // without one nothing is saved. The id is kept for CleanUpView to cancel the call.
    m_AutoRunCall = Tamsel::Utilities::DelayCall::BySeconds(AUTO_RUN_SAVE_DELAY, [] {
        if (AutoRunSolver* solver = Engine::FindObjectOfType<AutoRunSolver>(true)) solver->SaveCurrentPuzzle();
    });
}

// Serves both the manager's event and InitializeView's pass over the placed pieces; the instance
// limit plays no part here.
void LevelDesignEditorToolView::OnGridObjectRegistered(GridObject* gridObject, bool /*hasReachedMaxInstances*/) {
    // The editor's own markers (the grid bounds) are no part of the map.
    if (gridObject == nullptr || !gridObject->IsSavable()) return;
    PuzzlePieces::Register(gridObject);
}

void LevelDesignEditorToolView::CleanUpView() {
    // An id of -1 means that no call was scheduled. Cancelling keeps a pending save from running
    // after the view has been cleaned up.
    if (m_AutoRunCall >= 0) Tamsel::Utilities::DelayCall::CancelWithID(m_AutoRunCall);
    m_AutoRunCall = -1;
    if (auto* mode = m_PuzzleSelectionMode.get()) mode->CleanUp();
    if (auto* mode = m_TutorialSelectionMode.get()) mode->CleanUp();
    if (GridObjectManager* objects = RacingServices::Get<GridObjectManager>();
        objects != nullptr && m_ListensToRegistrations)
        objects->OnGridObjectRegistered().Remove({this, &LevelDesignEditorToolView::OnGridObjectRegistered});
    m_ListensToRegistrations = false;
    if (m_PuzzleRace) {
        m_PuzzleRace->CleanUp();
        // Names this manager so that a different one registered since then is not the one
        // withdrawn. It has to come before the reset, while the pointer still identifies the
        // instance.
        RacingServices::RemoveIfHolds(typeid(RaceConfigurationManager),
                                      static_cast<RaceConfigurationManager*>(m_PuzzleRace.get()));
        m_PuzzleRace.reset();
    }
}

// Puts the challenge manager's puzzles first, in its order, then the saved maps not yet listed,
// sorted by name. Listed B, A and saved D, A, C give B, A, C, D.
std::vector<ComboBoxRecord> LevelDesignEditorToolView::GetChallengeDatas() const {
    std::vector<ComboBoxRecord> records;
    // New records are built from the names alone, so the result does not point into the manager's
    // own files.
    if (const IChallengeManager* manager = PuzzleChallenges())
        for (const BaseChallengeFileData* file : manager->ChallengeFileDatas())
            if (file != nullptr) records.push_back(std::make_shared<PuzzleFileData>(file->FullName));
    std::error_code ec;
    const std::filesystem::path folder = LevelEditorFiles::Folder() / std::string(LevelEditorFiles::PUZZLES_FOLDER);
    std::vector<std::string> saved;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.is_regular_file(ec) && entry.path().extension() == LevelEditorFiles::EXTENSION)
            saved.push_back(entry.path().stem().string());
    // The order of a directory's entries is unspecified; sorting makes the list the same each
    // time.
    std::sort(saved.begin(), saved.end());
    for (const std::string& name : saved) {
        const bool listed = std::any_of(records.begin(), records.end(),
                                        [&name](const ComboBoxRecord& record) { return record->FullName == name; });
        // A name already listed is not repeated, and a file whose name IsSafeMapName refuses is
        // not offered.
        if (!listed && LevelEditorFiles::IsSafeMapName(name)) records.push_back(std::make_shared<PuzzleFileData>(name));
    }
    return records;
}

// Rebuilds the whole list on a call with a selection, reading the folder again. The record
// returned is therefore a new object each time: compare it by full name, not by pointer.
ComboBoxRecord LevelDesignEditorToolView::GetCurrentBaseFileData() const {
    const std::string selected = SelectedStageId();
    if (selected.empty()) return nullptr;
    for (const ComboBoxRecord& record : GetChallengeDatas())
        if (record->FullName == selected) return record;
    return nullptr;
}

// OnSaveButtonFired and TestLevel cast the view's handler to this type, and with a handler of an
// unrelated type both would do nothing.
std::unique_ptr<LevelEditorSaveHandler> LevelDesignEditorToolView::CreateSaveHandler() {
    return std::make_unique<PuzzleEditorSaveHandler>();
}

void LevelDesignEditorToolView::DescribeFields(Engine::FieldTable<LevelDesignEditorToolView>& f) {
    f.Field("m_PuzzleSelectionMode", &LevelDesignEditorToolView::m_PuzzleSelectionMode);
    f.Field("m_TutorialSelectionMode", &LevelDesignEditorToolView::m_TutorialSelectionMode);
}

// --- The puzzle editor's canvas

std::vector<BaseLevelEditorUIController::ModePair> LevelEditorUIController::ModePairs() {
    std::vector<ModePair> pairs = BaseLevelEditorUIController::ModePairs();
    // The switches below hold this pointer as found now, so they must not be called after the view
    // is destroyed. They ask it for the mode at each call, and with no view or no mode they do
    // nothing.
    const auto* view = dynamic_cast<LevelDesignEditorToolView*>(EditorView());
    pairs.push_back({m_TrackSelectionButtonON.get(), m_TrackSelectionButtonOFF.get(), [view](bool on) {
                         PuzzleSelectionMode* mode = view != nullptr ? view->PuzzleSelection() : nullptr;
                         if (mode == nullptr) return;
                         if (on)
                             mode->EnableMode();
                         else
                             mode->DisableMode();
                     }});
    pairs.push_back({m_TutorialSelectionButtonON.get(), m_TutorialSelectionButtonOFF.get(), [view](bool on) {
                         TutorialSelectionMode* mode = view != nullptr ? view->TutorialSelection() : nullptr;
                         if (mode == nullptr) return;
                         if (on)
                             mode->EnableMode();
                         else
                             mode->DisableMode();
                     }});
    // Unlike the two pairs above, this one does not enable or disable a mode; it changes a setting
    // of the tutorial selection mode.
    pairs.push_back({m_CarSpawnButtonON.get(), m_CarSpawnButtonOFF.get(), [view](bool on) {
                         if (TutorialSelectionMode* mode = view != nullptr ? view->TutorialSelection() : nullptr)
                             mode->SetCarDemoPlacementTrack(on);
                     }});
    return pairs;
}

void LevelEditorUIController::Initialize() {
    BaseLevelEditorUIController::Initialize();
    BindExtraButtons(true);
}

void LevelEditorUIController::CleanUp() {
    BaseLevelEditorUIController::CleanUp();
    BindExtraButtons(false);
}

void LevelEditorUIController::BindExtraButtons(bool bind) {
    // A repeated call with the same value does nothing, so a second Initialize in a row hooks no
    // button twice.
    if (bind == m_ExtraBound) return;
    m_ExtraBound = bind;
    // One list of buttons serves both directions, so a button added below is also removed. Removal
    // passes a newly built handler and relies on it matching the earlier one by object and method.
    const auto hook = [bind](Engine::Button* button, Tamsel::Event<>::Handler handler) {
        if (button == nullptr) return;
        if (bind)
            button->onClick.Add(std::move(handler));
        else
            button->onClick.Remove(handler);
    };
    hook(m_CacheCameraButton.get(), {this, &LevelEditorUIController::CacheCamera});
    hook(m_TutorialVOsButton.get(), {this, &LevelEditorUIController::ShowTutorialVOs});
    hook(m_SaveErrorCloseButton.get(), {this, &LevelEditorUIController::HideSaveError});
}

void LevelEditorUIController::CacheCamera() {
    const auto* view = dynamic_cast<LevelDesignEditorToolView*>(EditorView());
    if (TutorialSelectionMode* mode = view != nullptr ? view->TutorialSelection() : nullptr)
        mode->CacheCurrentCameraPosition();
}

void LevelEditorUIController::ShowTutorialVOs() {
    if (TutorialVOsPanel* panel = Engine::FindObjectOfType<TutorialVOsPanel>(true)) panel->Show();
}

void LevelEditorUIController::HideSaveError() {
    if (Engine::GameObject* error = SaveErrorPanel()) error->SetActive(false);
}

bool LevelEditorUIController::HandleExtraKeys() {
    // Acts on the release of T. The result is true even when neither button is there to press.
    if (!Engine::Input::GetKeyUp(Engine::KeyCode::T)) return false;
    PressVisible(m_TrackSelectionButtonON.get(), m_TrackSelectionButtonOFF.get());
    return true;
}

void LevelEditorUIController::OnSaveButtonFired() {
    const BaseLevelEditorToolView* view = EditorView();
    auto* handler = dynamic_cast<PuzzleEditorSaveHandler*>(view != nullptr ? view->SaveHandler() : nullptr);
    // After a successful save the map is loaded back under the name just saved; a failed save
    // skips the load and leaves the editor's current map alone.
    if (handler != nullptr && handler->Save(false)) handler->Load(handler->LastSavedName());
}

void LevelEditorUIController::TestLevel() {
    const BaseLevelEditorToolView* view = EditorView();
    const auto* handler = dynamic_cast<const PuzzleEditorSaveHandler*>(view != nullptr ? view->SaveHandler() : nullptr);
    const std::string id = handler != nullptr ? handler->LastSavedName() : std::string();
    // Leaves before anything is changed, so a test needs a map with a saved name.
    if (id.empty()) return;
    // The game status and the challenge manager each get the id, if present, before the scene is
    // left.
    if (!GameStatus::IsInstanceNull()) GameStatus::Instance()->SetSelectedStageId(id);
    if (IChallengeManager* manager = PuzzleChallenges()) manager->SetCurrentChallengeID(id);
    // The puzzle scene plays the saved map, which the editors' folder holds until it is copied into the resources.
    Flow::ParameterDictionary parameters;
    // If no text is found the key stays out and the scene is still opened, with the id alone. The
    // text is held as a std::string inside the std::any, so a reader has to cast to exactly that
    // type.
    if (std::optional<std::string> text = PuzzleEditorSaveHandler::FindMapText(id))
        parameters.insert_or_assign(std::string(Stage::CUSTOM_MAP_KEY), std::any(std::move(*text)));
    LeaveSceneFor(Actions::GO_TO_PUZZLE_SCENE, parameters);
}

void LevelEditorUIController::DescribeFields(Engine::FieldTable<LevelEditorUIController>& f) {
    f.Field("m_TrackSelectionButtonON", &LevelEditorUIController::m_TrackSelectionButtonON);
    f.Field("m_TrackSelectionButtonOFF", &LevelEditorUIController::m_TrackSelectionButtonOFF);
    f.Field("m_TutorialSelectionButtonON", &LevelEditorUIController::m_TutorialSelectionButtonON);
    f.Field("m_TutorialSelectionButtonOFF", &LevelEditorUIController::m_TutorialSelectionButtonOFF);
    f.Field("m_CarSpawnButtonON", &LevelEditorUIController::m_CarSpawnButtonON);
    f.Field("m_CarSpawnButtonOFF", &LevelEditorUIController::m_CarSpawnButtonOFF);
    // These three buttons may stay unassigned, since BindExtraButtons passes over null ones.
    f.Field("m_CacheCameraButton", &LevelEditorUIController::m_CacheCameraButton);
    f.Field("m_TutorialVOsButton", &LevelEditorUIController::m_TutorialVOsButton);
    f.Field("m_SaveErrorCloseButton", &LevelEditorUIController::m_SaveErrorCloseButton);
}

}  // namespace Tamsel::Racing::LevelEditor
