/*
 * Walks through the puzzle catalogue, opening one puzzle at a time in the editor. Run builds the
 * name list and opens the first entry; each later SaveCurrentPuzzle call saves the open puzzle and
 * moves on, so the caller's calls drive the loop. A non-empty name list marks a run in progress.
 */
#include "tools/level_editor/AutoRunSolver.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/naming/ContentNames.h"
#include "game/challenges/ChallengeMapCollectionData.h"
#include "game/framework/logging/TRDetamsel.h"
#include "tools/level_editor/PuzzleEditorSaveHandler.h"

namespace Tamsel::Racing::LevelEditor {

RALLUX_CONTENT_NAMES(DataAsset, PuzzleChallengeMapCollectionData::RESOURCE_PATH);

// Defined here because the unique_ptr member needs the complete PuzzleEditorSaveHandler, which the
// header only forward-declares.
AutoRunSolver::AutoRunSolver() = default;
AutoRunSolver::~AutoRunSolver() = default;

bool AutoRunSolver::Run() {
    // Only a root object outlives the loads of the run.
    transform()->SetParent(nullptr, false);
    Engine::Object::DontDestroyOnLoad(gameObject());
    m_SaveHandler = std::make_unique<PuzzleEditorSaveHandler>();
    // Both lists are emptied first, so a second run does not mix with the results of an earlier
    // one.
    m_SavedPuzzles.clear();
    m_AllPuzzles.clear();
    const auto catalogue =
        Engine::Content::LoadAsset<PuzzleChallengeMapCollectionData>(PuzzleChallengeMapCollectionData::RESOURCE_PATH);
    if (catalogue != nullptr)
        for (const PuzzleFileData& file : catalogue->FileDatas()) m_AllPuzzles.push_back(file.FullName);
    if (m_AllPuzzles.empty()) {
        TRDetamsel::LogWarning(LOG_TAG, "[AutoRunSolver] The puzzle catalogue is empty or missing; nothing to solve.");
        return false;
    }
    m_CurrentPuzzleIndex = 0;
    OpenCurrentPuzzle();
    return true;
}

void AutoRunSolver::OpenCurrentPuzzle() {
    PuzzleEditorSaveHandler::OpenEditor(m_AllPuzzles[static_cast<std::size_t>(m_CurrentPuzzleIndex)]);
}

void AutoRunSolver::SaveCurrentPuzzle() {
    // Makes a call before the first run or after the last puzzle do nothing.
    if (m_AllPuzzles.empty() || !m_SaveHandler) return;
    // A failed save is not recorded but the run still advances, so SavedPuzzles can be shorter
    // than the index.
    if (m_SaveHandler->Save(true)) m_SavedPuzzles.push_back(m_SaveHandler->LastSavedName());
    ++m_CurrentPuzzleIndex;
    if (m_CurrentPuzzleIndex < static_cast<int>(m_AllPuzzles.size())) {
        OpenCurrentPuzzle();
        return;
    }
    TRDetamsel::Log(LOG_TAG, ALL_SAVED_MESSAGE);
    // Ends the run: IsRunning turns false, while the saved names stay readable.
    m_AllPuzzles.clear();
}

void AutoRunSolverView::OnViewLoaded(const Flow::ParameterDictionary& parameters) {
    Flow::View::OnViewLoaded(parameters);
    if (AutoRunSolver* solver = m_AutoRunSolver.get()) solver->Run();
}

void AutoRunSolverView::DescribeFields(Engine::FieldTable<AutoRunSolverView>& f) {
    f.Field("m_AutoRunSolver", &AutoRunSolverView::m_AutoRunSolver);
}

}  // namespace Tamsel::Racing::LevelEditor
