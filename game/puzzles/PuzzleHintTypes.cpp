/*
 * Makes the puzzle hint components, their two shaders and the hologram's animated property known
 * to the engine. RegisterPuzzleHintTypes is the one entry point; it registers the builder types
 * before its own and ends with the shaders.
 */
#include "game/puzzles/PuzzleHintTypes.h"

#include <string>

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Shader.h"
#include "game/builder/BuilderTypes.h"
#include "game/framework/rendering/TransparentShader.h"
#include "game/puzzles/PuzzleHelpButton.h"
#include "game/puzzles/PuzzleHelpButtonVisual.h"
#include "game/puzzles/PuzzleHintJet.h"
#include "game/puzzles/PuzzleHintVisual.h"

namespace Tamsel::Racing {

namespace {

using Engine::ShaderPropertyType;

// The hologram (a see-through tint, brightened by "_Boost" and on road meshes by "_TrackBoost")
// and the help button's fill (a wave about "_WaveCenter").
void RegisterPuzzleHintShaders() {
    Engine::Shader::Description hint = TransparentShaderDescription(PuzzleHintVisual::HINT_SHADER);
    // Both boosts start at 0; the hologram writes its own values to each material copy, under
    // these exact names.
    hint.properties.push_back({"_Boost", ShaderPropertyType::Float, {0, 0, 0, 0}, ""});
    hint.properties.push_back({"_TrackBoost", ShaderPropertyType::Float, {0, 0, 0, 0}, ""});
    Engine::Shader::Register(std::move(hint));

    Engine::Shader::Description fill = TransparentShaderDescription(PuzzleHelpButtonVisual::FILL_SHADER);
    fill.zWrite = true;  // unlike the hologram, the fill writes depth
    fill.properties.push_back(
        {std::string(PuzzleHelpButtonVisual::WAVE_CENTER_PROPERTY), ShaderPropertyType::Vector, {0, 0, 0, 0}, ""});
    Engine::Shader::Register(std::move(fill));
}

}  // namespace

// Repeated calls return at the guard, which is keyed by this function's own address, so several
// callers may ask for the same types.
void RegisterPuzzleHintTypes() {
    if (!Engine::FirstRegistration(&RegisterPuzzleHintTypes)) return;
    RegisterBuilderTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<PuzzleHelpButton, Engine::Behaviour>("Tamsel.Racing.PuzzleHelpButton");
    // The only one of the four registered under UIButton instead of Behaviour.
    TypeRegistry::Register<PuzzleHelpButtonVisual, UI::UIButton>("Tamsel.Racing.PuzzleHelpButtonVisual");
    TypeRegistry::Register<PuzzleHintVisual, Engine::Behaviour>("Tamsel.Racing.PuzzleHintVisual");
    TypeRegistry::Register<PuzzleHintJet, Engine::Behaviour>("Tamsel.Racing.PuzzleHintJet");
    // Uses the same type name as the PuzzleHintVisual registration above, so the two strings must
    // change together.
    PuzzleHintVisual::RegisterAnimatedProperties();
    RegisterPuzzleHintShaders();
}

}  // namespace Tamsel::Racing
