/*
 * Makes the menus' classes known to the engine's type registry, under a name string and with the
 * base class they extend, and registers the two shaders that the menus' materials use. A guard at
 * the top of RegisterMenusTypes lets its body run on the first call only, so callers need not
 * track whether it has run. The shaders go in first, then the data assets and components. The
 * property names and starting values set here tie this code to the classes that write those
 * properties later, such as PodiumController and PodiumTokenTemplate.
 */
#include "game/menus/MenusTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/RenderEnums.h"
#include "engine/render/Shader.h"
#include "game/menus/ContentReleaseData.h"
#include "game/menus/DailyCarTimeManager.h"
#include "game/menus/DoAnimationPath.h"
#include "game/menus/MainMenuCarOfDayManager.h"
#include "game/menus/MainMenuDeleteTrackAnimationHandler.h"
#include "game/menus/MainMenuGarageManager.h"
#include "game/menus/MainMenuUIHandler.h"
#include "game/menus/PodiumController.h"
#include "game/menus/PodiumTokenTemplate.h"
#include "game/menus/PuzzleButtonUI.h"
#include "game/menus/RXSeasonalVisualsManager.h"
#include "game/menus/RaceModeUIButton.h"
#include "game/menus/SeasonalAdditionsScriptable.h"
#include "game/menus/SeasonalButtonSwap.h"
#include "game/menus/SeasonalVOPlayer.h"

namespace Tamsel::Racing {

namespace {

/// The menus' own shaders: the filled bar of the podium and its tokens (drawn
/// up to "_Cutoff" along the bar, in "_CutoffRange"), and the mini garage's
/// window, which marks the stencil the showcase cars are drawn through.
void RegisterMenuShaders() {
    using Engine::ShaderPropertyType;
    // The property names are a contract: PodiumController writes "_Cutoff" and "_Greyscale" by
    // name and PodiumTokenTemplate writes "_CutoffRange" and "_Cutoff", so a rename here must be
    // made in their constants too.
    Engine::Shader::Description fill;
    fill.name = std::string(PodiumController::FILL_SHADER);
    // A material that sets nothing starts white, with its cut-off at 1 over the range 0 to 1 and
    // no grey-scale.
    fill.properties = {{"_Color", ShaderPropertyType::Color, {1, 1, 1, 1}, ""},
                       {"_MainTex", ShaderPropertyType::Texture, {}, "white"},
                       {"_Cutoff", ShaderPropertyType::Range, {1, 0, 0, 0}, ""},
                       {"_CutoffRange", ShaderPropertyType::Vector, {0, 1, 0, 0}, ""},
                       {"_Greyscale", ShaderPropertyType::Range, {0, 0, 0, 0}, ""}};
    // Both faces are drawn, so the bar does not vanish at an angle that shows its back.
    fill.cull = Engine::CullMode::Off;
    fill.fillCutoff = true;
    Engine::Shader::Register(std::move(fill));

    Engine::Shader::Description window;
    window.name = std::string(MainMenuGarageManager::WINDOW_SHADER);
    window.renderQueue = 1990;  // before the cars it lets through
    // Always with Replace means that a window pixel passing the depth test writes
    // STENCIL_REF_VALUE, whatever the stencil held before.
    window.properties = {
        {"_Color", ShaderPropertyType::Color, {1, 1, 1, 1}, ""},
        {"_StencilRef", ShaderPropertyType::Float, {MainMenuGarageManager::STENCIL_REF_VALUE, 0, 0, 0}, ""},
        {"_StencilComp", ShaderPropertyType::Float, {static_cast<float>(Engine::CompareFunction::Always), 0, 0, 0}, ""},
        {"_StencilOp", ShaderPropertyType::Float, {static_cast<float>(Engine::StencilOp::Replace), 0, 0, 0}, ""}};
    window.zWrite = false;  // the cars behind the glass still pass the depth test
    window.cull = Engine::CullMode::Off;
    Engine::Shader::Register(std::move(window));
}

}  // namespace

void RegisterMenusTypes() {
    // The function's own address serves as the key, and a later call leaves before either shaders
    // or types are registered again.
    if (!Engine::FirstRegistration(&RegisterMenusTypes)) return;
    RegisterMenuShaders();
    using Engine::TypeRegistry;
    // The name is a plain string that spells out the namespaces, so renaming or moving the class
    // does not change it by itself.
    TypeRegistry::Register<RXMainMenu::SeasonalAdditionsScriptable, Engine::DataAsset>(
        "Tamsel.Racing.RXMainMenu.SeasonalAdditionsScriptable");
    TypeRegistry::Register<ContentReleaseData, Engine::DataAsset>("Tamsel.Racing.ContentReleaseData");
    TypeRegistry::Register<SeasonalVOPlayer, Engine::Behaviour>("Tamsel.Racing.SeasonalVOPlayer");
    TypeRegistry::Register<RXSeasonalVisualsManager, Engine::Behaviour>("Tamsel.Racing.RXSeasonalVisualsManager");
    TypeRegistry::Register<SeasonalButtonSwap, Engine::Behaviour>("Tamsel.Racing.SeasonalButtonSwap");
    TypeRegistry::Register<PodiumController, Engine::Behaviour>("Tamsel.Racing.PodiumController");
    TypeRegistry::Register<PodiumTokenTemplate, Engine::Behaviour>("Tamsel.Racing.PodiumTokenTemplate");
    TypeRegistry::Register<DailyCarTimeManager, Engine::Behaviour>("Tamsel.Racing.DailyCarTimeManager");
    TypeRegistry::Register<MainMenuCarOfDayManager, Engine::Behaviour>("Tamsel.Racing.MainMenuCarOfDayManager");
    TypeRegistry::Register<DoAnimationPath, Engine::Behaviour>("Tamsel.Racing.DoAnimationPath");
    TypeRegistry::Register<MainMenuGarageManager, Engine::Behaviour>("Tamsel.Racing.MainMenuGarageManager");
    TypeRegistry::Register<MainMenuUIHandler, Engine::Behaviour>("Tamsel.Racing.MainMenuUIHandler");
    TypeRegistry::Register<PuzzleButtonUI, Engine::Behaviour>("Tamsel.Racing.PuzzleButtonUI");
    // The base given here is UI::UIButton rather than Engine::Behaviour, since the second argument
    // names the class's parent.
    TypeRegistry::Register<RaceModeUIButton, UI::UIButton>("Tamsel.Racing.RaceModeUIButton");
    TypeRegistry::Register<MainMenuDeleteTrackAnimationHandler, Engine::Behaviour>(
        "Tamsel.Racing.MainMenuDeleteTrackAnimationHandler");
}

}  // namespace Tamsel::Racing
