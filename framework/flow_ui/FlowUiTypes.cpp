/*
 * Gathers the registration of the screen-flow library and the packages it builds on into one call.
 * Types of this library are entered here one by one, each with its C++ type, a base type and a
 * text name; the other packages are reached through their own Register functions. A guard at the
 * top lets the body run once. Where a type's base also belongs to this library, the base is
 * entered first.
 */
#include "framework/flow_ui/FlowUiTypes.h"
#include "framework/content/ContentTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "framework/audio/AudioPackageTypes.h"
#include "framework/core/CoreTypes.h"
#include "framework/core/initialization/ModuleInitializer.h"
#include "framework/core/initialization/ModuleSettings.h"
#include "framework/core/initialization/ScriptableAction.h"
#include "framework/device/hardware/HardwareInitializer.h"
#include "framework/device/platforms/PlatformsInitializer.h"
#include "framework/flow_ui/animations/AnimationLayerTypes.h"
#include "framework/flow_ui/buttons/ButtonTypes.h"
#include "framework/flow_ui/cameras/CameraAspect.h"
#include "framework/flow_ui/cameras/CameraComponents.h"
#include "framework/flow_ui/cameras/CameraManager.h"
#include "framework/flow_ui/cameras/CamerasInitializer.h"
#include "framework/flow_ui/cameras/CamerasSettings.h"
#include "framework/flow_ui/cameras/SceneCameraSetup.h"
#include "framework/flow_ui/components/ComponentTypes.h"
#include "framework/flow_ui/flow/FlowInitializer.h"
#include "framework/flow_ui/flow/FlowPostInitializationAction.h"
#include "framework/flow_ui/flow/FlowSettings.h"
#include "framework/flow_ui/input/InputTypes.h"
#include "framework/flow_ui/input/TouchComponentTypes.h"
#include "framework/flow_ui/input/TouchManager.h"
#include "framework/flow_ui/loading/AnimatedLoadingScreen.h"
#include "framework/flow_ui/loading/LoadingScreen.h"
#include "framework/flow_ui/loading/ScreenBufferLoadingScreen.h"
#include "framework/flow_ui/scrolling/ScrollTypes.h"
#include "framework/flow_ui/sprites/SpriteTypes.h"
#include "framework/flow_ui/sprites/builder/AtlasBuilderTypes.h"
#include "framework/flow_ui/text/TextTypes.h"
#include "framework/flow_ui/views/PermissionsGuide.h"
#include "framework/flow_ui/views/View.h"
#include "framework/flow_ui/views/ViewComponent.h"
#include "framework/flow_ui/widgets/WidgetTypes.h"

namespace Tamsel::Flow {

void RegisterFlowUiTypes() {
    // The guard is keyed by this function's own address and is passed before any other work. A
    // registration further down that calls back into this function therefore returns here instead
    // of recursing.
    if (!Engine::FirstRegistration(&RegisterFlowUiTypes)) return;  // reached from every library above
    // Content and animation types go in ahead of this library's own entries; keep new entries
    // below these two calls.
    Tamsel::RegisterContentTypes();
    Tamsel::Animations::RegisterAnimationLayerTypes();
    using Engine::TypeRegistry;

    // Views.
    TypeRegistry::Register<View, Engine::Behaviour>("Tamsel.Flow.View");
    // The text name is a plain literal that the compiler does not check against the class.
    // Renaming the class leaves the literal as it was, while changing the literal breaks documents
    // that still hold the old name.
    TypeRegistry::Register<ViewComponent, Engine::Behaviour>("Tamsel.Flow.ViewComponent");
    // Names View as its base, not Engine::Behaviour, so it stays after View's own entry.
    TypeRegistry::Register<PermissionsGuide, View>("Tamsel.Flow.PermissionsGuide");
    Hardware::RegisterHardwareTypes();
    Platform::RegisterPlatformsTypes();

    // Loading screens.
    using namespace LoadingScreens;
    // The using-directive above lasts to the end of the function, as does the one for Cameras
    // further down. A type added to either namespace can therefore change what an unqualified name
    // in the later lines refers to.
    TypeRegistry::Register<LoadingScreen, Engine::Behaviour>("Tamsel.Flow.LoadingScreens.LoadingScreen");
    // This loading screen and the next are entered under LoadingScreen, which has to keep its
    // place before them.
    TypeRegistry::Register<AnimatedLoadingScreen, LoadingScreen>("Tamsel.Flow.LoadingScreens.AnimatedLoadingScreen");
    TypeRegistry::Register<ScreenBufferLoadingScreen, LoadingScreen>(
        "Tamsel.Flow.LoadingScreens.ScreenBufferLoadingScreen");

    // The flow package's assets.
    TypeRegistry::Register<FlowSettings, Initialization::ModuleSettings>("Tamsel.Flow.FlowSettings");
    // Settings, initializer and post-initialization action each hang from a different
    // Initialization base. None of those three bases is registered in this function.
    TypeRegistry::Register<FlowInitializer, Initialization::ModuleInitializer>("Tamsel.Flow.FlowInitializer");
    TypeRegistry::Register<FlowPostInitializationAction, Initialization::ScriptableAction>(
        "Tamsel.Flow.FlowPostInitializationAction");

    // Touch input.
    TypeRegistry::Register<Input::TouchManager, Engine::Behaviour>("Tamsel.Input.TouchManager");

    // Cameras.
    using namespace Cameras;
    // The camera entries fall into three groups: behaviours that sit on scene objects, then two
    // layout data assets, then the module's settings and initializer. The base type given in each
    // line is what tells them apart.
    TypeRegistry::Register<CameraManager, Engine::Behaviour>("Tamsel.Cameras.CameraManager");
    TypeRegistry::Register<ManagedCamera, Engine::Behaviour>("Tamsel.Cameras.ManagedCamera");
    TypeRegistry::Register<CameraSetup, Engine::Behaviour>("Tamsel.Cameras.CameraSetup");
    TypeRegistry::Register<DepthModifier, Engine::Behaviour>("Tamsel.Cameras.DepthModifier");
    TypeRegistry::Register<CameraRenderTextureRenderer, Engine::Behaviour>(
        "Tamsel.Cameras.CameraRenderTextureRenderer");
    TypeRegistry::Register<ViewportAspectConstraint, Engine::Behaviour>("Tamsel.Cameras.ViewportAspectConstraint");
    TypeRegistry::Register<iPhoneX, Engine::Behaviour>("Tamsel.Cameras.iPhoneX");
    // From here on the entries are assets, not components, hence the change of base to
    // Engine::DataAsset.
    TypeRegistry::Register<CameraAspect, Engine::DataAsset>("Tamsel.Cameras.CameraAspect");
    TypeRegistry::Register<SceneCameraSetup, Engine::DataAsset>("Tamsel.Cameras.SceneCameraSetup");
    TypeRegistry::Register<CamerasSettings, Initialization::ModuleSettings>("Tamsel.Cameras.CamerasSettings");
    TypeRegistry::Register<CamerasInitializer, Initialization::ModuleInitializer>("Tamsel.Cameras.CamerasInitializer");

    // Touch handling, atlas sprites and scroll lists.
    Input::RegisterInputTypes();
    // TouchManager is not left to these two input calls; it has its own entry further up.
    Input::RegisterTouchComponentTypes();
    Sprites::RegisterSpriteTypes();
    Sprites::AtlasBuilder::RegisterAtlasBuilderTypes();
    UI::Scrollers::RegisterScrollTypes();

    // World-space buttons, their effects and the canvas touch blocker, and
    // the audio manager they play through.
    UI::RegisterButtonTypes();
    // Audio is registered from here because the buttons play through its manager, so a caller of
    // this function needs no separate audio call.
    Audio::RegisterAudioTypes();
    // Sliding panels, toggles, sliders and directional buttons.
    UI::RegisterWidgetTypes();
    UI::Components::RegisterScreenFitComponentTypes();
    // World-space texts, their localisation and the localization package.
    UI::Components::Text::RegisterTextTypes();
}

}  // namespace Tamsel::Flow
