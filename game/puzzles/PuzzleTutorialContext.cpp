/*
 * Holds what the tutorial's steps share: the tutorial piece's puzzle data, the piece the player
 * placed and the host's done callback. Initialize takes the first and the last from the
 * parameters, the steps read and write them through the context while the machine runs, and the
 * last step calls TriggerTutorialEnd to report back. The steps' base class turns the scene's id
 * text into a state id and offers IsCurrent, which late callbacks use as a guard.
 */
#include "game/puzzles/PuzzleTutorialContext.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "game/audio/VOController.h"
#include "game/framework/states/MachineContextInitKeys.h"
#include "game/grid/GridObject.h"
#include "game/grid/components/PuzzleDataComponent.h"
#include "game/puzzles/PuzzleModeContext.h"
#include "game/puzzles/PuzzleSceneQueries.h"

namespace Tamsel::Racing {

using Keys = MachineContextInitKeys::PuzzleTutorialContext;

void PuzzleTutorialContext::Initialize(const ParameterDictionary& parameters) {
    if (const auto* done = FindParameter<DoneAction>(parameters, Keys::INIT_ON_TUTORIAL_DONE_ACTION))
        m_OnTutorialDoneAction = *done;
    // A missing key, a null piece and a piece without puzzle data all leave the member empty, and
    // TutorialPiece then returns null.
    if (const auto* piece = FindParameter<GridObject*>(parameters, Keys::TUTORIAL_PIECE); piece != nullptr && *piece)
        m_TutorialPieceDataComponent = (*piece)->GetGridObjectComponent<PuzzleDataComponent>();
    MachineContext::Initialize(parameters);
}

void PuzzleTutorialContext::Cleanup() {
    // The base goes first, so whatever it cleans up can still reach the tutorial piece.
    MachineContext::Cleanup();
    m_TutorialPieceDataComponent = nullptr;
    m_OnTutorialDoneAction = nullptr;
    m_PiecePlaced = nullptr;
}

void PuzzleTutorialContext::TriggerTutorialEnd() {
    // The callback is moved out before the call because it may clean up or restart this machine.
    // The explicit null is needed, as a moved-from std::function is not guaranteed to be empty.
    DoneAction done = std::move(m_OnTutorialDoneAction);
    m_OnTutorialDoneAction = nullptr;
    if (done) done();
}

Grids::Component::PuzzleDataComponent* PuzzleTutorialContext::TutorialPieceDataComponent() const {
    return m_TutorialPieceDataComponent.get();
}

GridObject* PuzzleTutorialContext::TutorialPiece() const {
    const PuzzleDataComponent* data = m_TutorialPieceDataComponent.get();
    return data != nullptr ? data->OwnerGridObject() : nullptr;
}

void PuzzleTutorialContext::SetPiecePlaced(GridObject* gridObject) { m_PiecePlaced = gridObject; }

BuilderModeContext* PuzzleTutorialContext::Builder() { return PuzzleSceneQueries::Context(); }

void PuzzleTutorialContext::DescribeFields(Engine::FieldTable<PuzzleTutorialContext>& /*fields*/) {}

// --- The steps' base -------------------------------------------------------------------

void PuzzleTutorialState::Initialize(MachineContext* context) {
    MachineState::Initialize(context);
    // An empty text leaves the state id untouched instead of being cast.
    if (!m_PuzzleTutorialStateID.empty()) SetStateID(ePuzzleTutorialStateID::Cast(m_PuzzleTutorialStateID).Value());
}

void PuzzleTutorialState::StartState() {
    MachineState::StartState();
    PlayStateVO();
}

void PuzzleTutorialState::TryPlayVOQueued(std::string_view voName) {
    if (!voName.empty() && VOController::WillVOPlay(voName)) VOController::PlayVoiceOverQueuedOnce(voName);
}

bool PuzzleTutorialState::IsCurrent() const {
    const MachineContext* context = Context();
    return IsStateActive() && context != nullptr && context->CurrentState() == this;
}

void PuzzleTutorialState::DescribeFields(Engine::FieldTable<PuzzleTutorialState>& fields) {
    fields.Field("m_PuzzleTutorialStateID", &PuzzleTutorialState::m_PuzzleTutorialStateID);
}

}  // namespace Tamsel::Racing
