// The puzzle level-design tool, opened over the builder by
// "GO_TO_PUZZLE_EDITOR_TOOL" on the puzzle chosen by the selected stage id
// (none: a new level). Every piece registered on the grid gets puzzle data:
// on a fresh map each ordinary track piece starts as a piece the player must
// place, unique pieces and decorations start locked. The race path is
// validated by the puzzle's rule and the finish line is not shown. Half a
// second after it opens, a running auto-run solver saves the puzzle.
#pragma once

#include <memory>
#include <vector>

#include "engine/Object.h"
#include "tools/level_editor/BaseLevelEditorToolView.h"
#include "tools/level_editor/BaseLevelEditorUIController.h"

namespace Tamsel::Racing {
class GridObject;
class PuzzleRaceConfigurationManager;
}  // namespace Tamsel::Racing

namespace Tamsel::Racing::LevelEditor {

class PuzzleSelectionMode;
class TutorialSelectionMode;

class LevelDesignEditorToolView : public BaseLevelEditorToolView {
public:
    static constexpr std::string_view VIEW_KEY = "PUZZLE_EDITOR_TOOL";
    static constexpr float AUTO_RUN_SAVE_DELAY = 0.5f;

    ~LevelDesignEditorToolView() override;

    void InitializeView() override;
    /// The catalogue's puzzles, then the maps of the editors' folder it does not list.
    std::vector<ComboBoxRecord> GetChallengeDatas() const override;
    /// The record whose full name is the selected stage id.
    ComboBoxRecord GetCurrentBaseFileData() const override;
    std::unique_ptr<LevelEditorSaveHandler> CreateSaveHandler() override;

    /// Gives the piece puzzle data and its first state (see the file comment).
    void OnGridObjectRegistered(GridObject* gridObject, bool hasReachedMaxInstances);

    PuzzleSelectionMode* PuzzleSelection() const { return m_PuzzleSelectionMode.get(); }
    TutorialSelectionMode* TutorialSelection() const { return m_TutorialSelectionMode.get(); }

    static void DescribeFields(Engine::FieldTable<LevelDesignEditorToolView>& f);

protected:
    void CleanUpView() override;

private:
    Engine::Ref<PuzzleSelectionMode> m_PuzzleSelectionMode;
    Engine::Ref<TutorialSelectionMode> m_TutorialSelectionMode;
    std::shared_ptr<PuzzleRaceConfigurationManager> m_PuzzleRace;
    int m_AutoRunCall = -1;
    bool m_ListensToRegistrations = false;
};

/// The puzzle editor's canvas: the base's, with the track-selection pair (T)
/// that switches the puzzle selection mode, the tutorial pair that switches
/// the tutorial mode, and the test-level button that plays the saved puzzle.
class LevelEditorUIController : public BaseLevelEditorUIController {
public:
    /// The base's, and the tutorial panel's and the save-error panel's buttons.
    void Initialize() override;
    void CleanUp() override;
    /// Stores the current file as the selected stage and the puzzle
    /// manager's current challenge, and opens the puzzle scene.
    void TestLevel() override;
    /// The base's save; the solver's trial pieces are then cleared by reopening the saved file.
    void OnSaveButtonFired() override;

    Engine::Button* TrackSelectionButtonON() const { return m_TrackSelectionButtonON.get(); }
    Engine::Button* TrackSelectionButtonOFF() const { return m_TrackSelectionButtonOFF.get(); }

    static void DescribeFields(Engine::FieldTable<LevelEditorUIController>& f);

protected:
    std::vector<ModePair> ModePairs() override;
    bool HandleExtraKeys() override;

private:
    Engine::Ref<Engine::Button> m_TrackSelectionButtonON;
    Engine::Ref<Engine::Button> m_TrackSelectionButtonOFF;
    Engine::Ref<Engine::Button> m_TutorialSelectionButtonON;
    Engine::Ref<Engine::Button> m_TutorialSelectionButtonOFF;
    Engine::Ref<Engine::Button> m_CarSpawnButtonON;      // taps choose the car-spawn piece
    Engine::Ref<Engine::Button> m_CarSpawnButtonOFF;     // taps choose the tutorial piece again
    Engine::Ref<Engine::Button> m_CacheCameraButton;     // keeps the camera's position for the tutorial
    Engine::Ref<Engine::Button> m_TutorialVOsButton;     // opens the voice-over panel
    Engine::Ref<Engine::Button> m_SaveErrorCloseButton;  // hides the save-error panel
    bool m_ExtraBound = false;

    void CacheCamera();
    void ShowTutorialVOs();
    void HideSaveError();
    void BindExtraButtons(bool bind);
};

}  // namespace Tamsel::Racing::LevelEditor
