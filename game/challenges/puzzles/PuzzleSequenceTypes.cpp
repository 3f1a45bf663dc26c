/*
 * Registers the state machine types of the puzzle intro and the puzzle tutorial under their text
 * names. Both halves have the same shape: an outer state based on a builder mode state, a context
 * based on MachineContext, a common base state, and the single steps derived from it. The
 * registration gives each type a name and a base only; the order in which the steps run is not set
 * here.
 */
#include "game/challenges/puzzles/PuzzleSequenceTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "game/builder/BuilderTypes.h"
#include "game/challenges/puzzles/PuzzleIntroStates.h"
#include "game/challenges/puzzles/PuzzleModeIntroState.h"
#include "game/challenges/puzzles/PuzzleModeTrackTutorialState.h"
#include "game/challenges/puzzles/PuzzleTutorialStates.h"

namespace Tamsel::Racing {

void RegisterPuzzleSequenceTypes() {
    // A repeat call ends here, before the builder types or any name below is registered again.
    if (!Engine::FirstRegistration(&RegisterPuzzleSequenceTypes)) return;
    // The outer states of both halves derive from builder states, so the builder group registers
    // ahead of them.
    RegisterBuilderTypes();
    using Engine::TypeRegistry;
    // The intro.
    TypeRegistry::Register<PuzzleModeIntroState, BuilderModeIntroSequenceState>("Tamsel.Racing.PuzzleModeIntroState");
    TypeRegistry::Register<PuzzleIntroContext, MachineContext>("Tamsel.Racing.PuzzleIntroContext");
    // The common base of the intro steps comes before the steps that name it as their base. A new
    // intro step belongs below this line.
    TypeRegistry::Register<PuzzleIntroState, MachineState>("Tamsel.Racing.PuzzleIntroState");
    TypeRegistry::Register<PuzzleIntroInitializationState, PuzzleIntroState>(
        "Tamsel.Racing.PuzzleIntroInitializationState");
    TypeRegistry::Register<PuzzleIntroStartPieceState, PuzzleIntroState>("Tamsel.Racing.PuzzleIntroStartPieceState");
    TypeRegistry::Register<PuzzleIntroCameraPanState, PuzzleIntroState>("Tamsel.Racing.PuzzleIntroCameraPanState");
    TypeRegistry::Register<PuzzleIntroCameraPathState, PuzzleIntroState>("Tamsel.Racing.PuzzleIntroCameraPathState");
    TypeRegistry::Register<PuzzleIntroFinishLineState, PuzzleIntroState>("Tamsel.Racing.PuzzleIntroFinishLineState");
    TypeRegistry::Register<PuzzleIntroFinalState, PuzzleIntroState>("Tamsel.Racing.PuzzleIntroFinalState");
    TypeRegistry::Register<PuzzleIntroEndState, PuzzleIntroState>("Tamsel.Racing.PuzzleIntroEndState");
    // The tutorial.
    TypeRegistry::Register<PuzzleModeTrackTutorialState, BuilderModeState>(
        "Tamsel.Racing.PuzzleModeTrackTutorialState");
    TypeRegistry::Register<PuzzleTutorialContext, MachineContext>("Tamsel.Racing.PuzzleTutorialContext");
    // The tutorial has its own base state, separate from the intro's, so a step of one half is not
    // a state of the other.
    TypeRegistry::Register<PuzzleTutorialState, MachineState>("Tamsel.Racing.PuzzleTutorialState");
    TypeRegistry::Register<PuzzleTutorialStartState, PuzzleTutorialState>("Tamsel.Racing.PuzzleTutorialStartState");
    // This step is also a base: zoom in and zoom out both derive from it, which is why it is
    // registered ahead of them.
    TypeRegistry::Register<PuzzleTutorialTimedZoomState, PuzzleTutorialState>(
        "Tamsel.Racing.PuzzleTutorialTimedZoomState");
    TypeRegistry::Register<PuzzleTutorialZoomInState, PuzzleTutorialTimedZoomState>(
        "Tamsel.Racing.PuzzleTutorialZoomInState");
    TypeRegistry::Register<PuzzleTutorialHandHintState, PuzzleTutorialState>(
        "Tamsel.Racing.PuzzleTutorialHandHintState");
    TypeRegistry::Register<PuzzleTutorialPiecePlacedState, PuzzleTutorialState>(
        "Tamsel.Racing.PuzzleTutorialPiecePlacedState");
    TypeRegistry::Register<PuzzleTutorialCarDemoState, PuzzleTutorialState>("Tamsel.Racing.PuzzleTutorialCarDemoState");
    // Zoom out names the timed zoom as its base, not PuzzleTutorialState, which it reaches through
    // that one. The base given here has to follow the class hierarchy if that changes.
    TypeRegistry::Register<PuzzleTutorialZoomOutState, PuzzleTutorialTimedZoomState>(
        "Tamsel.Racing.PuzzleTutorialZoomOutState");
    TypeRegistry::Register<PuzzleTutorialEndState, PuzzleTutorialState>("Tamsel.Racing.PuzzleTutorialEndState");
}

}  // namespace Tamsel::Racing
