/*
 * Makes the puzzle's intro and tutorial classes known to the type registry, each with its base
 * class and a fixed name, and then registers the two transparent shaders they use. All of it
 * happens in one function that does its work on the first call only. Builder types come first,
 * then the intro group, then the tutorial group, with a shared base listed ahead of the steps that
 * derive from it.
 */
#include "game/puzzles/PuzzleSequenceTypes.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Shader.h"
#include "game/builder/BuilderTypes.h"
#include "game/framework/rendering/TransparentShader.h"
#include "game/puzzles/PuzzleIntroStates.h"
#include "game/puzzles/PuzzleModeIntroState.h"
#include "game/puzzles/PuzzleModeTrackTutorialState.h"
#include "game/puzzles/PuzzleTutorialStates.h"

namespace Tamsel::Racing {

namespace {

/// A transparent shader whose alpha the intro and the tutorial drive through "_Color".
Engine::Shader::Description SeeThroughShader(std::string_view name, bool boosted) {
    // Starts from the common transparent description and changes only what differs, so later
    // changes to that description reach both shaders.
    Engine::Shader::Description description = TransparentShaderDescription(name);
    if (boosted) {
        // Both boost values start at 0, and they are declared only for the shader that asks for
        // them.
        description.properties.push_back({"_Boost", Engine::ShaderPropertyType::Float, {0, 0, 0, 0}, ""});
        description.properties.push_back({"_TrackBoost", Engine::ShaderPropertyType::Float, {0, 0, 0, 0}, ""});
    }
    // Replaces the fragment step with one that returns the base colour as it is, alpha included,
    // with no further shading here.
    description.program.fragment = [](const Engine::FragmentInput& input) { return input.baseColor; };
    return description;
}

}  // namespace

void RegisterPuzzleSequenceTypes() {
    // The function's own address is the key for the check, so a repeated call leaves before it
    // touches either types or shaders.
    if (!Engine::FirstRegistration(&RegisterPuzzleSequenceTypes)) return;
    // Runs ahead of the registrations below because two of them, the intro state and the track
    // tutorial state, name builder states as their base.
    RegisterBuilderTypes();
    using Engine::TypeRegistry;
    // The intro.
    TypeRegistry::Register<PuzzleModeIntroState, BuilderModeIntroSequenceState>("Tamsel.Racing.PuzzleModeIntroState");
    TypeRegistry::Register<PuzzleIntroContext, MachineContext>("Tamsel.Racing.PuzzleIntroContext");
    // The base of the intro steps below. A new step needs its own line here, with its direct base
    // as the second argument. The name is spelt out and not derived from the class, so renaming a
    // class leaves the registered name unchanged.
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
    TypeRegistry::Register<PuzzleTutorialState, MachineState>("Tamsel.Racing.PuzzleTutorialState");
    TypeRegistry::Register<PuzzleTutorialStartState, PuzzleTutorialState>("Tamsel.Racing.PuzzleTutorialStartState");
    // Registered in its own right because the zoom-in and zoom-out steps name it as their base
    // instead of PuzzleTutorialState.
    TypeRegistry::Register<PuzzleTutorialTimedZoomState, PuzzleTutorialState>(
        "Tamsel.Racing.PuzzleTutorialTimedZoomState");
    TypeRegistry::Register<PuzzleTutorialZoomInState, PuzzleTutorialTimedZoomState>(
        "Tamsel.Racing.PuzzleTutorialZoomInState");
    TypeRegistry::Register<PuzzleTutorialHandHintState, PuzzleTutorialState>(
        "Tamsel.Racing.PuzzleTutorialHandHintState");
    TypeRegistry::Register<PuzzleTutorialPiecePlacedState, PuzzleTutorialState>(
        "Tamsel.Racing.PuzzleTutorialPiecePlacedState");
    TypeRegistry::Register<PuzzleTutorialCarDemoState, PuzzleTutorialState>("Tamsel.Racing.PuzzleTutorialCarDemoState");
    TypeRegistry::Register<PuzzleTutorialZoomOutState, PuzzleTutorialTimedZoomState>(
        "Tamsel.Racing.PuzzleTutorialZoomOutState");
    TypeRegistry::Register<PuzzleTutorialEndState, PuzzleTutorialState>("Tamsel.Racing.PuzzleTutorialEndState");
    // The see-through buildings of the intro and the see-through piece of the tutorial.
    Engine::Shader::Register(SeeThroughShader(PuzzleModeIntroState::BUILDING_FADE_SHADER_NAME, false));
    // Passing true adds the two boost properties, which the intro's building shader does without.
    // The name comes from the hint state's own constant, so the two cannot drift apart.
    Engine::Shader::Register(SeeThroughShader(PuzzleTutorialHandHintState::DEFAULT_HINT_SHADER_NAME, true));
}

}  // namespace Tamsel::Racing
