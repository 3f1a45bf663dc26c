// The puzzle tutorial's machine: the steps that teach the placing of the
// map's tutorial piece (zoom in, the hand's drag hint over the only tiles
// that accept it, the lock and thumbs-up, the car driving over it, the zoom
// out). The puzzle scene's track-tutorial state initialises it at game start
// with the tutorial piece and its done callback, starts it, drives it and
// cleans it up. Its steps and their links come from the scene.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/content/FieldTableFwd.h"
#include "framework/core/types/TypeSafeEnum.h"
#include "game/framework/states/MachineContext.h"
#include "game/framework/states/MachineState.h"

namespace Tamsel::Racing::Grids::Component {
class PuzzleDataComponent;
}

namespace Tamsel::Racing {

class BuilderModeContext;
class GridObject;

class ePuzzleTutorialStateID final : public Types::TypeSafeEnumOf<ePuzzleTutorialStateID> {
public:
    TAMSEL_ENUM_VALUE(INACTIVE);
    TAMSEL_ENUM_VALUE(START_STATE);
    TAMSEL_ENUM_VALUE(ZOOM_IN);
    TAMSEL_ENUM_VALUE(HANT_HINT);  // the hand-hint step; the id is spelled so in the scenes
    TAMSEL_ENUM_VALUE(PIECE_PLACED);
    TAMSEL_ENUM_VALUE(CAR_DEMO);
    TAMSEL_ENUM_VALUE(ZOOM_OUT);
    TAMSEL_ENUM_VALUE(END_STATE);

private:
    TAMSEL_ENUM_CLASS(ePuzzleTutorialStateID);
};

class PuzzleTutorialContext : public MachineContext {
public:
    using PuzzleDataComponent = Grids::Component::PuzzleDataComponent;
    using DoneAction = std::function<void()>;

    /// The machine's initialisation; takes the callback under "OnTutorialDoneAction"
    /// and the puzzle data of the grid object under "TutorialPiece".
    void Initialize(const ParameterDictionary& parameters = NoParameters()) override;
    /// The machine's clean-up; forgets the puzzle data, the callback and the placed piece.
    void Cleanup() override;
    /// Fires the done callback once (it is cleared first).
    void TriggerTutorialEnd();

    PuzzleDataComponent* TutorialPieceDataComponent() const;
    /// The tutorial piece's grid object, or null.
    GridObject* TutorialPiece() const;
    /// The grid object the player placed correctly; null before.
    GridObject* PiecePlaced() const { return m_PiecePlaced.get(); }
    void SetPiecePlaced(GridObject* gridObject);
    /// The scene's builder context, or null.
    static BuilderModeContext* Builder();

    static void DescribeFields(Engine::FieldTable<PuzzleTutorialContext>& fields);

private:
    Engine::Ref<PuzzleDataComponent> m_TutorialPieceDataComponent;  // the tutorial piece's puzzle data
    DoneAction m_OnTutorialDoneAction;                              // the host's done callback, fired once
    Engine::Ref<GridObject> m_PiecePlaced;                          // the correctly placed piece
};

/// The base of every tutorial step: its scene id becomes the state id; the
/// start plays the step's voice-over.
class PuzzleTutorialState : public MachineState {
public:
    /// Binds the context; the id becomes m_PuzzleTutorialStateID (InvalidCastException when it names no value).
    void Initialize(MachineContext* context) override;
    /// The machine state's start, then PlayStateVO.
    void StartState() override;
    /// The step's voice-over; nothing here.
    virtual void PlayStateVO() {}

    PuzzleTutorialContext* TutorialContext() const { return dynamic_cast<PuzzleTutorialContext*>(Context()); }
    void SetPuzzleTutorialStateID(const ePuzzleTutorialStateID& id) { m_PuzzleTutorialStateID = id.Value(); }
    /// Queues the line once when it is named and would play.
    static void TryPlayVOQueued(std::string_view voName);

    static void DescribeFields(Engine::FieldTable<PuzzleTutorialState>& fields);

protected:
    /// Active and the machine's current state.
    bool IsCurrent() const;
    std::string m_PuzzleTutorialStateID;  // the ePuzzleTutorialStateID text, set in the scene
};

}  // namespace Tamsel::Racing
