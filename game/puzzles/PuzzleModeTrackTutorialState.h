// The puzzle scene's PUZZLE_TUTORIAL state. At game start it looks for the
// map's tutorial piece; a map that marks one and gives it everything the
// tutorial needs (its per-map limit, its voice-over record, road on the
// demonstration tiles) gets the tutorial machine, a tray of that one item
// and room for exactly one more of it. The state then runs the tutorial and
// gives the limit and the full puzzle tray back when it is done; without a
// tutorial (or with a map that lacks its data, which is logged) it takes the
// hidden missing pieces off the grid, validates the race and ends at once.
#pragma once

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "game/builder/BuilderModeState.h"
#include "game/puzzles/PuzzleTutorialContext.h"

namespace Tamsel::Racing {

class GridObject;

class PuzzleModeTrackTutorialState : public BuilderModeState {
public:
    static constexpr std::string_view LOG_TAG = "PuzzleModeTrackTutorialState";

    void StartState() override;
    void UpdateState(float deltaTime) override;
    void CleanUp() override;
    /// Prepares the tutorial (see the top of this header).
    void OnGameStart() override;

    /// The first snapping grid object whose puzzle data marks it as the tutorial piece, or null.
    static GridObject* FindTutorialPiece();
    /// Empty when the map gives the tutorial piece what the tutorial needs, else why not.
    static std::string CheckTutorialData(GridObject* tutorialPiece);
    /// The race button panel hidden and the machine set to START_STATE.
    void TriggerTutorial(GridObject* tutorialPiece);
    /// The machine's done callback: the limit, the tray and the race button back; the state ends.
    void OnTutorialDone();

    bool WillTriggerTutorial() const { return m_WillTriggerTutorial; }
    int CurrentTrayMaxLimit() const { return m_CurrentTrayMaxLimit; }
    PuzzleTutorialContext* TutorialContext() const { return m_PuzzleTutorialContext.get(); }
    void SetTutorialContext(PuzzleTutorialContext* context) { m_PuzzleTutorialContext = context; }

    static void DescribeFields(Engine::FieldTable<PuzzleModeTrackTutorialState>& fields);

private:
    Engine::Ref<PuzzleTutorialContext> m_PuzzleTutorialContext;  // the tutorial machine (scene)
    int m_CurrentTrayMaxLimit = 0;       // the tutorial item's per-map limit before the tutorial
    std::string m_TutorialItemId;        // the tutorial piece's item id
    bool m_WillTriggerTutorial = false;  // a tutorial piece with its data was found at game start
};

}  // namespace Tamsel::Racing
