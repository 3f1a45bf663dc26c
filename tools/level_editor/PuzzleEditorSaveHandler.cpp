/*
 * Turns the map open in the puzzle editor into JSON text on disk, and reopens the editor on a
 * stored map. Saving runs in a fixed order: the name is chosen and checked first, then the table
 * is built, encoded and written, so a bad name stops the save before the solver touches the grid.
 * A step that fails after the build check logs its reason and shows the error panel when a
 * controller is found. Apart from the last saved name the handler keeps no state; it looks the
 * view up in the scene on each call.
 */
#include "tools/level_editor/PuzzleEditorSaveHandler.h"

#include <any>

#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/logging/BuildInfo.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/naming/ContentNames.h"
#include "framework/flow_ui/flow/FlowManager.h"
#include "game/framework/constants/GameConstants.h"
#include "game/grid/files/GridSaveLoadHandler.h"
#include "game/puzzles/PuzzleSolver.h"
#include "game/puzzles/PuzzleSolverScene.h"
#include "game/stage/Stage.h"
#include "game/stage/status/GameStatus.h"
#include "tools/level_editor/BaseEditorCurrentDataPanel.h"
#include "tools/level_editor/BaseLevelEditorUIController.h"
#include "tools/level_editor/GridBoundsEditMode.h"
#include "tools/level_editor/LevelDesignEditorToolView.h"
#include "tools/level_editor/LevelEditorFiles.h"
#include "tools/level_editor/LevelEditorScene.h"
#include "tools/level_editor/PuzzleSelectionMode.h"

namespace Tamsel::Racing::LevelEditor {

using Actions = GameConstants::FlowManagerConstants::Actions;
RALLUX_CONTENT_NAMES(FlowAction, Actions::GO_TO_PUZZLE_EDITOR_TOOL);

namespace {

LevelDesignEditorToolView* PuzzleEditorView() { return Engine::FindObjectOfType<LevelDesignEditorToolView>(true); }

}  // namespace

// A valid data panel decides the name even when the save is forced. The base file's name is a
// fallback for forced saves only, so an ordinary save with an invalid panel yields nothing and
// Save stops there.
std::optional<std::string> PuzzleEditorSaveHandler::TargetName(bool forceSave) {
    const LevelDesignEditorToolView* view = PuzzleEditorView();
    const BaseLevelEditorUIController* controller = view != nullptr ? view->UIController() : nullptr;
    const BaseEditorCurrentDataPanel* panel = controller != nullptr ? controller->CurrentDataPanel() : nullptr;
    if (panel != nullptr && panel->IsPanelDataValid()) return panel->GenerateFileName();
    if (forceSave && view != nullptr)
        if (const ComboBoxRecord current = view->GetCurrentBaseFileData()) return current->FullName;
    return std::nullopt;
}

Json::JsonObjectPtr PuzzleEditorSaveHandler::BuildPuzzleTable() {
    LevelDesignEditorToolView* view = PuzzleEditorView();
    if (view != nullptr) {
        // The limits and bounds are pushed out before the table is generated, so that it can hold
        // the current ones. Without a view both are skipped and the table is still made.
        if (PuzzleSelectionMode* mode = view->PuzzleSelection()) mode->SaveTrayLimits();
        if (GridBoundsEditMode* bounds = view->GridBoundsMode()) bounds->SaveBounds();
    }
    // Must come before the solver runs: its trial pieces stay on the grid and would otherwise be
    // saved as part of the map.
    Json::JsonObjectPtr table = Grids::GridSaveLoadHandler::GenerateSaveData();
    if (!table) return nullptr;
    // Solved on the open grid, as the solver's one-shot command solves a freshly loaded map.
    PuzzleSolver solver;
    solver.Initialize();
    const SolvedPuzzle solved = solver.SolvePuzzle();
    // An incomplete solve only warns and does not fail the save.
    if (!solver.LastSolveComplete())
        Detamsel::LogWarning(LOG_TAG, "The solver did not finish this puzzle; its partial solution is saved.");
    solver.CleanUp();
    table->Set(Grids::GridSaveLoadHandler::SOLVED_PUZZLE_KEY, Json::JsonValue(solved.ToJson()));
    return table;
}

bool PuzzleEditorSaveHandler::Save(bool forceSave) {
    if (!Debugging::BuildInfo::IsDevelopmentBuild()) return false;
    LevelDesignEditorToolView* view = PuzzleEditorView();
    // Returns false itself, so a failing step can return the call directly. The view may be null;
    // the error is then only logged.
    const auto fail = [view](const std::string& why) {
        Detamsel::LogError(LOG_TAG, why);
        if (BaseLevelEditorUIController* controller = view != nullptr ? view->UIController() : nullptr)
            controller->ShowSaveErrorPanel();
        return false;
    };
    const std::optional<std::string> name = TargetName(forceSave);
    if (!name) return fail("The chapter and challenge fields must both hold numbers; nothing was saved.");
    if (!LevelEditorFiles::IsSafeMapName(*name)) return fail("\"" + *name + "\" cannot name a map; nothing was saved.");
    const Json::JsonObjectPtr table = BuildPuzzleTable();
    if (!table) return fail("There is no map to save.");
    // The whole text is encoded before the file is touched, so a map that cannot be encoded leaves
    // an earlier file as it was.
    const std::optional<std::string> text = Json::TamselJson::JSONEncodeWithoutWhitespace(*table);
    if (!text) return fail("The map " + *name + " cannot be written as text; nothing was saved.");
    if (!LevelEditorFiles::WriteMap(LevelEditorFiles::PUZZLES_FOLDER, *name, *text))
        return fail("The map " + *name + " was not saved.");
    // Set only after the write succeeds, so a failed save keeps the previous name.
    m_LastSavedName = *name;
    Detamsel::Log(LOG_TAG, "Saved " + *name + " in " + LevelEditorFiles::Folder().string());
    return true;
}

std::optional<std::string> PuzzleEditorSaveHandler::FindMapText(std::string_view fileId) {
    if (fileId.empty()) return std::nullopt;
    if (auto text = LevelEditorFiles::ReadMap(LevelEditorFiles::PUZZLES_FOLDER, fileId)) return text;
    // The id is joined into a resource path below ("CHAPTER03_07" becomes the puzzles folder, "/"
    // and that name), so an id that cannot name a map finds nothing.
    if (!LevelEditorFiles::IsSafeMapName(fileId)) return std::nullopt;
    return Engine::Resources::LoadText(std::string(PuzzleSolverScene::PUZZLES_FOLDER) + "/" + std::string(fileId));
}

void PuzzleEditorSaveHandler::OpenEditor(std::string_view fileId) {
    if (!GameStatus::IsInstanceNull()) GameStatus::Instance()->SetSelectedStageId(std::string(fileId));
    Flow::ParameterDictionary parameters;
    // When no text is found the key is left out and the editor is opened all the same. The value
    // is stored as a std::string, so a reader must any_cast to exactly that type.
    if (std::optional<std::string> text = FindMapText(fileId))
        parameters.insert_or_assign(std::string(Stage::CUSTOM_MAP_KEY), std::any(std::move(*text)));
    LeaveSceneFor(Actions::GO_TO_PUZZLE_EDITOR_TOOL, parameters);
}

void PuzzleEditorSaveHandler::Load(std::string_view fileId) {
    if (!Debugging::BuildInfo::IsDevelopmentBuild()) return;
    OpenEditor(fileId);
}

void PuzzleEditorSaveHandler::Delete(std::string_view fileId) {
    // Seam: the puzzle screenshot tool's DeleteScreenshot; the screenshot tools bring it.
    if (!Debugging::BuildInfo::IsDevelopmentBuild()) return;
    // Only the editors' copy goes; FindMapText then falls through to the built-in map of that
    // name, if there is one.
    if (LevelEditorFiles::DeleteMap(LevelEditorFiles::PUZZLES_FOLDER, fileId))
        Detamsel::Log(LOG_TAG, "Deleted the editors' copy of " + std::string(fileId));
}

}  // namespace Tamsel::Racing::LevelEditor
