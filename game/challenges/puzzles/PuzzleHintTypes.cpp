/*
 * Registers the puzzle hint and help button types together with the two shaders they draw with.
 * The shaders are described in code, as names, properties, tags and render state, and are
 * registered last, after the component types and the hint's animated properties. A single guard
 * covers all of it, so a repeat call adds nothing twice.
 */
#include "game/challenges/puzzles/PuzzleHintTypes.h"

#include <map>
#include <string>

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Shader.h"
#include "game/builder/BuilderTypes.h"
#include "game/challenges/puzzles/PuzzleHelpButton.h"
#include "game/challenges/puzzles/PuzzleHelpButtonVisual.h"
#include "game/challenges/puzzles/PuzzleHintJet.h"
#include "game/challenges/puzzles/PuzzleHintVisual.h"

namespace Tamsel::Racing {

namespace {

using Engine::ShaderProperty;
using Engine::ShaderPropertyType;

// The hologram (a see-through tint, brightened by "_Boost" and on road meshes by "_TrackBoost")
// and the help button's fill (a wave about "_WaveCenter").
void RegisterPuzzleHintShaders() {
    // The colour, texture and tags are shared: both descriptions copy them, so a change here
    // reaches both shaders.
    const ShaderProperty color{"_Color", ShaderPropertyType::Color, {1, 1, 1, 1}, ""};
    const ShaderProperty mainTex{"_MainTex", ShaderPropertyType::Texture, {}, "white"};
    const std::map<std::string, std::string> transparent{{"RenderType", "Transparent"}, {"Queue", "Transparent"}};

    Engine::Shader::Description hint;
    // The name comes from the component's own constant, which keeps the registered shader and the
    // code that refers to it in step.
    hint.name = std::string(PuzzleHintVisual::HINT_SHADER);
    hint.renderQueue = 3000;
    // Both boosts default to 0 until a material sets them.
    hint.properties = {color,
                       mainTex,
                       {"_Boost", ShaderPropertyType::Float, {0, 0, 0, 0}, ""},
                       {"_TrackBoost", ShaderPropertyType::Float, {0, 0, 0, 0}, ""}};
    hint.tags = transparent;
    // Without depth writes the hologram does not hide what is drawn behind it later. The fill
    // below leaves this setting at its default.
    hint.zWrite = false;
    // The description is moved away here, so the fill starts from a fresh one instead of reusing
    // it.
    Engine::Shader::Register(std::move(hint));

    Engine::Shader::Description fill;
    fill.name = std::string(PuzzleHelpButtonVisual::FILL_SHADER);
    fill.renderQueue = 3000;
    fill.properties = {
        color,
        mainTex,
        {std::string(PuzzleHelpButtonVisual::WAVE_CENTER_PROPERTY), ShaderPropertyType::Vector, {0, 0, 0, 0}, ""}};
    fill.tags = transparent;
    Engine::Shader::Register(std::move(fill));
}

}  // namespace

void RegisterPuzzleHintTypes() {
    if (!Engine::FirstRegistration(&RegisterPuzzleHintTypes)) return;
    RegisterBuilderTypes();
    using Engine::TypeRegistry;
    TypeRegistry::Register<PuzzleHelpButton, Engine::Behaviour>("Tamsel.Racing.PuzzleHelpButton");
    // The visual is registered as a UI button, while the other three types are plain behaviours.
    TypeRegistry::Register<PuzzleHelpButtonVisual, UI::UIButton>("Tamsel.Racing.PuzzleHelpButtonVisual");
    TypeRegistry::Register<PuzzleHintVisual, Engine::Behaviour>("Tamsel.Racing.PuzzleHintVisual");
    TypeRegistry::Register<PuzzleHintJet, Engine::Behaviour>("Tamsel.Racing.PuzzleHintJet");
    PuzzleHintVisual::RegisterAnimatedProperties();
    RegisterPuzzleHintShaders();
}

}  // namespace Tamsel::Racing
