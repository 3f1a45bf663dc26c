/*
 * Makes the stadium mode's classes known to the engine by name, along with the shader that fills
 * the score counter. RegisterStadiumModeTypes passes a once-only gate, registers the groups it
 * builds on, then the shader, and then its own types. Each registration ties a class to its base
 * class and to a text name. Those names are what scenes and assets refer to, so they must stay the
 * same even when a class is renamed in code.
 */
#include "game/stadium_mode/StadiumModeTypes.h"

#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "game/builder/BuilderTypes.h"
#include "game/racing/RacingTypes.h"
#include "game/stadium/MonsterTruckStadiumContext.h"
#include "game/stadium/props/StadiumPropTypes.h"
#include "game/stadium/sandbox/SandboxTypes.h"
#include "game/stadium_mode/BaseCollectibleToUIBehaviour.h"
#include "game/stadium_mode/FtuxArrowsBehaviour.h"
#include "game/stadium_mode/FtuxMTStadiumLevel.h"
#include "game/stadium_mode/MTLevelListDataAsset.h"
#include "game/stadium_mode/MTStadiumLevel.h"
#include "game/stadium_mode/MTStadiumLevelLoader.h"
#include "game/stadium_mode/MonsterTruckStadiumContext.h"
#include "game/stadium_mode/MonsterTruckStadiumEndStates.h"
#include "game/stadium_mode/MonsterTruckStadiumOnboardingState.h"
#include "game/stadium_mode/MonsterTruckStadiumRunStates.h"
#include "game/stadium_mode/SFXBehaviour.h"
#include "game/stadium_mode/SandboxView.h"
#include "game/stadium_mode/StadiumScoreBehaviour.h"
#include "game/stadium_mode/StadiumScreenShakeBehaviour.h"
#include "game/stadium_mode/TimescaleBehaviour.h"
#include "game/stadium_mode/VOBehaviour.h"

namespace RXN {

namespace {

/// The score counter's fill: drawn only inside the world box "_ClipWorldMinMax"
/// holds (x, y the lower corner, z, w the upper one), which the context moves
/// between the counter's anchors as the score rises.
void RegisterCounterFillShader() {
    constexpr float kUnclipped = 1.0e9f;  // the default box clips nothing
    using Engine::ShaderPropertyType;
    Engine::Shader::Description fill;
    fill.name = std::string(MonsterTruckStadiumContext::COUNTER_FILL_SHADER);
    fill.renderQueue = 3000;  // blended: a clipped pixel leaves what is behind it
    fill.zWrite = false;
    // The context changes the box through the property name CLIP_WORLD_MIN_MAX, and the fragment
    // program reads it through the same constant, so the name has one source.
    fill.properties = {{"_Color", ShaderPropertyType::Color, {1, 1, 1, 1}, ""},
                       {std::string(MonsterTruckStadiumContext::CLIP_WORLD_MIN_MAX),
                        ShaderPropertyType::Vector,
                        {-kUnclipped, -kUnclipped, kUnclipped, kUnclipped},
                        ""}};
    // A pixel outside the box keeps its colour but gets alpha 0. With the box (0, 0, 10, 5), a
    // pixel at (4, 3) is drawn and one at (12, 3) is not; one exactly on the edge at (10, 5) is
    // drawn, since the tests are strict. Depth along z plays no part.
    fill.program.fragment = [](const Engine::FragmentInput& input) {
        Engine::Color color = input.baseColor;
        const Engine::Vector4 box = input.material->GetVector(MonsterTruckStadiumContext::CLIP_WORLD_MIN_MAX);
        const Engine::Vector3& at = input.worldPosition;
        if (at.x < box.x || at.y < box.y || at.x > box.z || at.y > box.w) color.a = 0.0f;
        return color;
    };
    Engine::Shader::Register(std::move(fill));
}

}  // namespace

void RegisterStadiumModeTypes() {
    // The function's own address is the key, so a second call returns here and neither the types
    // nor the shader are registered twice.
    if (!Engine::FirstRegistration(&RegisterStadiumModeTypes)) return;
    // These groups come before the stadium's own types, which derive from or use classes of
    // theirs. Keep new dependencies up here.
    KOVA::RegisterSandboxTypes();
    Tamsel::Racing::RegisterRacingTypes();   // the countdown display
    Tamsel::Racing::RegisterBuilderTypes();  // the hint manager and its tapping hand
    RegisterCounterFillShader();

    using Engine::TypeRegistry;
    // The first template argument is the class and the second its direct base. The base given here
    // must match the class declaration.
    TypeRegistry::Register<MTLevelListDataAsset, Engine::DataAsset>("RXN.MTLevelListDataAsset");
    TypeRegistry::Register<MTStadiumLevel, Engine::Behaviour>("RXN.MTStadiumLevel");
    // Derives from the level type registered just above, so a base stands before the types built
    // on it. The same order holds for the contexts, the collectibles and the states below.
    TypeRegistry::Register<FtuxMTStadiumLevel, MTStadiumLevel>("RXN.FtuxMTStadiumLevel");
    TypeRegistry::Register<MTStadiumLevelLoader, Engine::Behaviour>("RXN.MTStadiumLevelLoader");
    TypeRegistry::Register<KOVA::MonsterTruckStadiumContext, Tamsel::Racing::GameSceneContext>(
        "KOVA.MonsterTruckStadiumContext");
    // Two classes share the short name MonsterTruckStadiumContext. This one derives from the KOVA
    // one, and only the namespace prefix in the text name tells them apart, so a scene must use
    // the full name.
    TypeRegistry::Register<MonsterTruckStadiumContext, KOVA::MonsterTruckStadiumContext>(
        "RXN.MonsterTruckStadiumContext");
    TypeRegistry::Register<SandboxView, Tamsel::Flow::View>("RXN.SandboxView");
    using KOVA::WorldObjects::WorldObjectBehavior;
    // From here on come behaviours placed on world objects. They share the base
    // WorldObjectBehavior, through which an object arms, triggers and cleans them up.
    TypeRegistry::Register<StadiumScoreBehaviour, WorldObjectBehavior>("RXN.StadiumScoreBehaviour");
    TypeRegistry::Register<SFXBehaviour, WorldObjectBehavior>("RXN.SFXBehaviour");
    TypeRegistry::Register<StadiumScreenShakeBehaviour, WorldObjectBehavior>("RXN.StadiumScreenShakeBehaviour");
    TypeRegistry::Register<FtuxArrowsBehaviour, WorldObjectBehavior>("RXN.FtuxArrowsBehaviour");
    // The props of the levels, the collectibles, voice-over and time-scale behaviours.
    RegisterStadiumPropTypes();
    TypeRegistry::Register<WorldObjects::BaseTreatToMeter, WorldObjectBehavior>("RXN.WorldObjects.BaseTreatToMeter");
    // Its base is BaseTreatToMeter, not WorldObjectBehavior directly, so it is registered after
    // that one.
    TypeRegistry::Register<WorldObjects::BaseCollectibleToUIBehaviour, WorldObjects::BaseTreatToMeter>(
        "RXN.WorldObjects.BaseCollectibleToUIBehaviour");
    TypeRegistry::Register<WorldObjects::VOBehaviour, WorldObjectBehavior>("RXN.WorldObjects.VOBehaviour");
    // Lives in the namespace Tamsel, unlike its neighbours, and its text name follows that.
    TypeRegistry::Register<Tamsel::TimescaleBehaviour, WorldObjectBehavior>("Tamsel.TimescaleBehaviour");
    using Tamsel::Racing::MachineState;
    // The common base of the mode's states, itself a MachineState. The concrete states that follow
    // name it as their base, so a new state of the mode is added below it in the same way.
    TypeRegistry::Register<MonsterTruckStadiumState, MachineState>("RXN.MonsterTruckStadiumState");
    TypeRegistry::Register<MonsterTruckStadiumInitializationState, MonsterTruckStadiumState>(
        "RXN.MonsterTruckStadiumInitializationState");
    TypeRegistry::Register<MonsterTruckStadiumIntroState, MonsterTruckStadiumState>(
        "RXN.MonsterTruckStadiumIntroState");
    TypeRegistry::Register<MonsterTruckStadiumOnboardingState, MonsterTruckStadiumState>(
        "RXN.MonsterTruckStadiumOnboardingState");
    TypeRegistry::Register<MonsterTruckStadiumCountdownState, MonsterTruckStadiumState>(
        "RXN.MonsterTruckStadiumCountdownState");
    TypeRegistry::Register<MonsterTruckStadiumStartState, MonsterTruckStadiumState>(
        "RXN.MonsterTruckStadiumStartState");
    TypeRegistry::Register<MonsterTruckStadiumPlayState, MonsterTruckStadiumState>("RXN.MonsterTruckStadiumPlayState");
    TypeRegistry::Register<MonsterTruckStadiumPauseState, MonsterTruckStadiumState>(
        "RXN.MonsterTruckStadiumPauseState");
    TypeRegistry::Register<MonsterTruckStadiumSlowDownState, MonsterTruckStadiumState>(
        "RXN.MonsterTruckStadiumSlowDownState");
    TypeRegistry::Register<MonsterTruckStadiumOutroState, MonsterTruckStadiumState>(
        "RXN.MonsterTruckStadiumOutroState");
    TypeRegistry::Register<MonsterTruckStadiumGameOverState, MonsterTruckStadiumState>(
        "RXN.MonsterTruckStadiumGameOverState");
}

}  // namespace RXN
