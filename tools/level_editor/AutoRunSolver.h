// The auto-run solver: opens every puzzle of the built-in catalogue
// ("DataAssets/PuzzleChallengeMapCollectionData") in the puzzle editor in
// turn; the editor, half a second after it opens, has it save the puzzle
// (a forced save, with the solver's result) and go on to the next. After the
// last it logs "[AutoRunSolver] All Puzzles Saved!"; an empty or missing
// catalogue is logged and ends the run at once. Its node survives the scene
// loads of the run. Its view ("GO_TO_AUTO_RUN_SOLVER") starts it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/flow_ui/views/View.h"

namespace Tamsel::Racing::LevelEditor {

class PuzzleEditorSaveHandler;

class AutoRunSolver : public Engine::Behaviour {
public:
    static constexpr std::string_view ALL_SAVED_MESSAGE = "[AutoRunSolver] All Puzzles Saved!";
    static constexpr std::string_view LOG_TAG = "AutoRunSolver";

    AutoRunSolver();
    ~AutoRunSolver() override;

    /// Keeps the node across loads and opens the first puzzle; false when there is none.
    bool Run();
    /// Saves the open puzzle and opens the next one (or ends the run).
    void SaveCurrentPuzzle();

    const std::vector<std::string>& AllPuzzles() const { return m_AllPuzzles; }
    int CurrentPuzzleIndex() const { return m_CurrentPuzzleIndex; }
    bool IsRunning() const { return !m_AllPuzzles.empty(); }
    /// The names saved so far in this run.
    const std::vector<std::string>& SavedPuzzles() const { return m_SavedPuzzles; }

    static void DescribeFields(Engine::FieldTable<AutoRunSolver>&) {}

private:
    void OpenCurrentPuzzle();

    std::vector<std::string> m_AllPuzzles;
    int m_CurrentPuzzleIndex = 0;
    std::unique_ptr<PuzzleEditorSaveHandler> m_SaveHandler;
    std::vector<std::string> m_SavedPuzzles;
};

/// The auto-run solver's screen: loading it starts the run.
class AutoRunSolverView : public Flow::View {
public:
    void OnViewLoaded(const Flow::ParameterDictionary& parameters) override;

    static void DescribeFields(Engine::FieldTable<AutoRunSolverView>& f);

private:
    Engine::Ref<AutoRunSolver> m_AutoRunSolver;
};

}  // namespace Tamsel::Racing::LevelEditor
