/*
 * Fills the engine's registries with what garage content needs: two shaders described in code, and
 * the component and data types under their document names. RegisterGarageTypes is the way in, and
 * a guard lets its work run once. It goes from the types of cars and challenges to the shaders,
 * and then to the garage's own types, each given together with a base type.
 */
#include "game/garage/GarageTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "framework/flow_ui/scrolling/ScrollData.h"
#include "framework/flow_ui/scrolling/ScrollDataItem.h"
#include "framework/flow_ui/scrolling/ScrollItemController.h"
#include "framework/flow_ui/views/View.h"
#include "game/cars/CarsTypes.h"
#include "game/challenges/ChallengeTypes.h"
#include "game/framework/states/FlowMachineContext.h"
#include "game/framework/states/FlowMachineState.h"
#include "game/garage/GarageCarHolder.h"
#include "game/garage/GarageCarUnlockedState.h"
#include "game/garage/GarageContext.h"
#include "game/garage/GarageFloorCarPlacement.h"
#include "game/garage/GarageFtuxReturnHintState.h"
#include "game/garage/GarageFtuxShowCarState.h"
#include "game/garage/GarageManager.h"
#include "game/garage/GarageScrollData.h"
#include "game/garage/GarageScrollDataItem.h"
#include "game/garage/GarageScrollItemController.h"
#include "game/garage/GarageScrollShowoffState.h"
#include "game/garage/GarageUIManager.h"
#include "game/garage/GarageVehicleAnchorAnimationHandler.h"
#include "game/garage/GarageVehicleTouchHandler.h"
#include "game/garage/GarageView.h"

namespace Tamsel::Racing {

namespace {

/// The garage's two looks: its cars unlit in their own colours (the stencil
/// keeps them inside the floor's window), and a locked car's silhouette in
/// one flat colour.
void RegisterGarageShaders() {
    Engine::Shader::Description stencil;
    stencil.name = std::string(GarageCarHolder::SHADER_KEY);
    // A float's default sits in the first of the four numbers, so _StencilRef starts at 1 and
    // _StencilComp at 0 until a material sets its own.
    stencil.properties = {{"_Color", Engine::ShaderPropertyType::Color, {1, 1, 1, 1}, ""},
                          {"_StencilRef", Engine::ShaderPropertyType::Float, {1, 0, 0, 0}, ""},
                          {"_StencilComp", Engine::ShaderPropertyType::Float, {0, 0, 0, 0}, ""}};
    Engine::Shader::Register(std::move(stencil));
    Engine::Shader::Description colourize;
    // The name is the link to the car slots: a slot carries its shader as a string, and its
    // LoadCar looks that up with Shader::Find, so the shader must be registered before such a car
    // loads.
    colourize.name = std::string(GarageFloorCarPlacement::COLOURIZE_SHADER);
    colourize.properties = {{"_Color", Engine::ShaderPropertyType::Color, {0, 0, 0, 1}, ""}};
    // Nothing but the material's colour goes into the result, so a material coloured {0.2, 0.2,
    // 0.2, 1} gives that value for each fragment and the car's shape shows without detail. With no
    // material it falls back to the opaque black that is also the default of _Color.
    colourize.program.fragment = [](const Engine::FragmentInput& input) {
        return input.material != nullptr ? input.material->color() : Engine::Color{0, 0, 0, 1};
    };
    Engine::Shader::Register(std::move(colourize));
}

}  // namespace

void RegisterGarageTypes() {
    // The function's own address is the key, so a second call returns here before anything is
    // registered twice.
    if (!Engine::FirstRegistration(&RegisterGarageTypes)) return;
    RegisterCarsTypes();
    RegisterChallengeTypes();
    RegisterGarageShaders();
    using Engine::TypeRegistry;
    // The string is what documents use to name the type, so it has to stay as it is when the class
    // is renamed in code.
    TypeRegistry::Register<GarageScrollItemController, UI::Scrollers::ScrollItemController>(
        "Tamsel.Racing.GarageScrollItemController");
    TypeRegistry::Register<GarageScrollData, UI::Scrollers::ScrollData>("Tamsel.Racing.GarageScrollData");
    TypeRegistry::Register<GarageScrollDataItem, UI::Scrollers::ScrollDataItem>("Tamsel.Racing.GarageScrollDataItem");
    TypeRegistry::Register<GarageFloorCarPlacement, Engine::Behaviour>("Tamsel.Racing.GarageFloorCarPlacement");
    TypeRegistry::Register<GarageVehicleTouchHandler, Engine::Behaviour>("Tamsel.Racing.GarageVehicleTouchHandler");
    TypeRegistry::Register<GarageVehicleAnchorAnimationHandler, Engine::Behaviour>(
        "Tamsel.Racing.GarageVehicleAnchorAnimationHandler");
    TypeRegistry::Register<GarageCarHolder, Engine::Behaviour>("Tamsel.Racing.GarageCarHolder");
    TypeRegistry::Register<GarageManager, Engine::Behaviour>("Tamsel.Racing.GarageManager");
    TypeRegistry::Register<GarageUIManager, Engine::Behaviour>("Tamsel.Racing.GarageUIManager");
    TypeRegistry::Register<GarageContext, FlowMachineContext>("Tamsel.Racing.GarageContext");
    TypeRegistry::Register<GarageFtuxShowCarState, FlowMachineState>("Tamsel.Racing.GarageFtuxShowCarState");
    TypeRegistry::Register<GarageFtuxReturnHintState, FlowMachineState>("Tamsel.Racing.GarageFtuxReturnHintState");
    // FlowMachineState is given as the base although the class reaches it through GarageState and
    // TypedMachineState, which are not registered here.
    TypeRegistry::Register<GarageScrollShowoffState, FlowMachineState>("Tamsel.Racing.GarageScrollShowoffState");
    TypeRegistry::Register<GarageCarUnlockedState, FlowMachineState>("Tamsel.Racing.GarageCarUnlockedState");
    TypeRegistry::Register<GarageView, Flow::View>("Tamsel.Racing.GarageView");
}

}  // namespace Tamsel::Racing
