/*
 * Makes the customisation editor's classes known to the type registry by name and registers the
 * shader of the painted car parts. A first-call guard lets the work run once, however many callers
 * ask for it. The car and challenge types are registered first, then the shader, then the editor's
 * own types. Within the editor's hierarchies a parent stands before its children: the common step
 * before the single steps, the shared decal and colour steps before their variants.
 */
#include "game/customization/CarCustomizationTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/DataAsset.h"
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
#include "game/customization/CarCapture.h"
#include "game/customization/CarCustomizationBaseColorSelectionState.h"
#include "game/customization/CarCustomizationCardVisual.h"
#include "game/customization/CarCustomizationContext.h"
#include "game/customization/CarCustomizationPalette.h"
#include "game/customization/CarCustomizationSavePopupView.h"
#include "game/customization/CarCustomizationSteps.h"
#include "game/customization/CarCustomizationToBeDisplayed.h"
#include "game/customization/CarCustomizationUIManager.h"
#include "game/customization/CarCustomizationView.h"
#include "game/customization/CarCustomizationVisualPool.h"
#include "game/customization/CarSelectionScrollData.h"
#include "game/customization/CarSelectionScrollDataItem.h"
#include "game/customization/CustomCarDecalDataItem.h"
#include "game/customization/CustomVehicleData.h"
#include "game/customization/CustomVehicleVisuals.h"
#include "game/customization/CustomizationScrollItemController.h"
#include "game/customization/SelectableScrollDataItem.h"
#include "game/customization/StepsDots.h"

namespace Tamsel::Racing {

namespace {

/// The painted parts: the palette colour of "_ColorRampValue", tinted by the
/// material's colour (the car's snapshot shows the colour as tapped).
void RegisterCustomCarShader() {
    // Collects the name, the properties with their defaults and the fragment function, and hands
    // them over in one call at the end.
    Engine::Shader::Description ramp;
    ramp.name = CUSTOM_CAR_RAMP_SHADER;
    // Each row gives a property's name, type and default. The default colour is white, which
    // leaves the palette colour unchanged when multiplied. The fragment function below reads the
    // material's colour and "_ColorRampValue" and none of the other rows.
    ramp.properties = {{"_Color", Engine::ShaderPropertyType::Color, {1, 1, 1, 1}, ""},
                       {"_ColorRampValue", Engine::ShaderPropertyType::Float, {0.5f, 0, 0, 0}, ""},
                       {"_ColorRampAltValue", Engine::ShaderPropertyType::Float, {0.5f, 0, 0, 0}, ""},
                       {"_EmissionColourLevel", Engine::ShaderPropertyType::Float, {0, 0, 0, 0}, ""},
                       {"_EmissionPulseSpeed", Engine::ShaderPropertyType::Float, {0, 0, 0, 0}, ""},
                       {"_EmissionPulseLevel", Engine::ShaderPropertyType::Float, {0, 0, 0, 0}, ""}};
    ramp.program.fragment = [](const Engine::FragmentInput& input) {
        // Without a material the ramp value is 0.5, the same as the declared default, so both
        // cases give the same paint. Keep the two numbers equal.
        const float value = input.material != nullptr ? input.material->GetFloat("_ColorRampValue") : 0.5f;
        const Engine::Color paint = CarCustomizationPalette::RampToColor(value);
        // The fallback tint is white for the same reason: multiplying by one changes nothing.
        const Engine::Color tint = input.material != nullptr ? input.material->color() : Engine::Color(1, 1, 1, 1);
        // Multiplies channel by channel: paint (0.8, 0.4, 0.2) with tint (0.5, 1, 1) gives (0.4,
        // 0.4, 0.2). Alpha is fixed at 1, so the tint's alpha has no effect on the result.
        return Engine::Color(paint.r * tint.r, paint.g * tint.g, paint.b * tint.b, 1.0f);
    };
    // The description is moved into the registry, so ramp must not be read after this line.
    Engine::Shader::Register(std::move(ramp));
}

}  // namespace

void RegisterCarCustomizationTypes() {
    // The function's own address is the key for "already done". Everything below, the shader
    // included, therefore runs on the first call and is skipped on later ones.
    if (!Engine::FirstRegistration(&RegisterCarCustomizationTypes)) return;
    RegisterCarsTypes();
    RegisterChallengeTypes();
    RegisterCustomCarShader();
    using Engine::TypeRegistry;
    using UI::Scrollers::ScrollDataItem;
    // The second type argument names the parent class, and the string is the name by which
    // documents refer to the type. Renaming the C++ class is free; changing the string breaks
    // documents that use it.
    TypeRegistry::Register<CarCustomization::Vehicle::CustomVehicleData, Engine::DataAsset>(
        "CarCustomization.Vehicle.CustomVehicleData");
    // The look of a custom car. The UI manager searches the placed car and its children for this
    // component.
    TypeRegistry::Register<CarCustomization::Vehicle::CustomVehicleVisuals, Engine::Behaviour>(
        "CarCustomization.Vehicle.CustomVehicleVisuals");
    // The prefixes of these names are not uniform: some have "Tamsel.Racing.", some "Tamsel." and
    // CarCapture none. Copy a name as it stands rather than deriving it from the class's
    // namespace.
    TypeRegistry::Register<CustomCarDecalDataItem, ScrollDataItem>("Tamsel.CustomCarDecalDataItem");
    TypeRegistry::Register<SelectableScrollDataItem, ScrollDataItem>("Tamsel.Racing.SelectableScrollDataItem");
    TypeRegistry::Register<CustomizationScrollerItem, Engine::Behaviour>("Tamsel.CustomizationScrollerItem");
    TypeRegistry::Register<CustomizationScrollItemController, UI::Scrollers::ScrollItemController>(
        "Tamsel.Racing.CustomizationScrollItemController");
    // The card visual, its pool and the spot that borrows from the pool work together, so a
    // document that shows the car list needs all three names.
    TypeRegistry::Register<CarCustomizationCardVisual, Engine::Behaviour>("Tamsel.Racing.CarCustomizationCardVisual");
    TypeRegistry::Register<CarCustomizationVisualPool, Engine::Behaviour>("Tamsel.Racing.CarCustomizationVisualPool");
    TypeRegistry::Register<CarCustomizationToBeDisplayed, Engine::Behaviour>(
        "Tamsel.Racing.CarCustomizationToBeDisplayed");
    TypeRegistry::Register<CarSelectionScrollDataItem, ScrollDataItem>("Tamsel.CarSelectionScrollDataItem");
    TypeRegistry::Register<CarSelectionScrollData, UI::Scrollers::ScrollData>("Tamsel.Racing.CarSelectionScrollData");
    TypeRegistry::Register<CarCapture, Engine::Behaviour>("CarCapture");
    TypeRegistry::Register<CarCustomizationUIManager, Engine::Behaviour>("Tamsel.Racing.CarCustomizationUIManager");
    TypeRegistry::Register<StepsDots, Engine::Behaviour>("Tamsel.Racing.StepsDots");
    // The context is a machine context; the steps cast their machine's context to this type to
    // reach the camera and the UI manager.
    TypeRegistry::Register<CarCustomizationContext, MachineContext>("Tamsel.Racing.CarCustomizationContext");
    // Parent of all the steps below. It describes the common fields, such as the camera anchors
    // and the previous step, while a derived step's DescribeFields lists just its own.
    TypeRegistry::Register<CarCustomizationState, MachineState>("Tamsel.Racing.CarCustomizationState");
    TypeRegistry::Register<CarCustomizationInitializationState, CarCustomizationState>(
        "Tamsel.Racing.CarCustomizationInitializationState");
    TypeRegistry::Register<CarCustomizationCarSelectionState, CarCustomizationState>(
        "Tamsel.Racing.CarCustomizationCarSelectionState");
    // Comes before the main, rim and window colour steps, which name it as their parent.
    TypeRegistry::Register<CarCustomizationBaseColorSelectionState, CarCustomizationState>(
        "Tamsel.CarCustomizationBaseColorSelectionState");
    TypeRegistry::Register<CarCustomizationMainColorSelectionState, CarCustomizationBaseColorSelectionState>(
        "Tamsel.Racing.CarCustomizationMainColorSelectionState");
    TypeRegistry::Register<CarCustomizationRimColorSelectionState, CarCustomizationBaseColorSelectionState>(
        "Tamsel.Racing.CarCustomizationRimColorSelectionState");
    TypeRegistry::Register<CarCustomizationWindowColorSelectionState, CarCustomizationBaseColorSelectionState>(
        "Tamsel.Racing.CarCustomizationWindowColorSelectionState");
    // This class has pure virtual methods, so no object of exactly this type can exist. It is
    // registered as the parent of the side and top steps and for the item list they share.
    TypeRegistry::Register<CarCustomizationDecalSelectionState, CarCustomizationState>(
        "Tamsel.Racing.CarCustomizationDecalSelectionState");
    TypeRegistry::Register<CarCustomizationSideDecalSelectionState, CarCustomizationDecalSelectionState>(
        "Tamsel.Racing.CarCustomizationSideDecalSelectionState");
    TypeRegistry::Register<CarCustomizationTopDecalSelectionState, CarCustomizationDecalSelectionState>(
        "Tamsel.Racing.CarCustomizationTopDecalSelectionState");
    TypeRegistry::Register<CarCustomizationSaveState, CarCustomizationState>("Tamsel.Racing.CarCustomizationSaveState");
    // The two views derive from the flow's View class rather than from a machine state: the
    // editor's screen and the popup shown after a save.
    TypeRegistry::Register<CarCustomizationView, Flow::View>("Tamsel.Racing.CarCustomizationView");
    TypeRegistry::Register<CarCustomizationSavePopupView, Flow::View>("Tamsel.Racing.CarCustomizationSavePopupView");
}

}  // namespace Tamsel::Racing
