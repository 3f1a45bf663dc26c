/*
 * Tells the engine's type registry which C++ classes stand behind the dotted names used in
 * content, and which base each one has. RegisterCoreTypes is the entry point: past a run-once
 * guard it has the engine's types registered, runs the three local groups, and then calls the
 * registration functions of the pooling, colour, geometry and rendering folders. The groups share
 * no state of their own; what ties them together is order, since each type named here is
 * registered after its base.
 */
#include "framework/core/CoreTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/DataAsset.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistration.h"
#include "engine/content/TypeRegistry.h"
#include "engine/runtime/EngineTypes.h"
#include "framework/core/colors/ColorTypes.h"
#include "framework/core/geometry/MathematicsTypes.h"
#include "framework/core/initialization/AppInitializer.h"
#include "framework/core/initialization/FrameworkSettings.h"
#include "framework/core/initialization/GameInitializer.h"
#include "framework/core/initialization/InitializationInitializer.h"
#include "framework/core/initialization/InitializationScreen.h"
#include "framework/core/initialization/InitializationSettings.h"
#include "framework/core/initialization/ModuleInitializer.h"
#include "framework/core/initialization/ModuleSettings.h"
#include "framework/core/initialization/ScriptableAction.h"
#include "framework/core/initialization/ScriptableInitializer.h"
#include "framework/core/json/JsonFile.h"
#include "framework/core/logging/DisplayDebugButtons.h"
#include "framework/core/logging/ShowFPS.h"
#include "framework/core/patterns/singleton/ScriptableSingleton.h"
#include "framework/core/pausing/TweenInitializer.h"
#include "framework/core/pooling/PoolingTypes.h"
#include "framework/core/projects/ProjectMetadata.h"
#include "framework/core/projects/ProjectSettings.h"
#include "framework/core/projects/UniqueProjectIdentifier.h"
#include "framework/core/rendering/RenderingUtilityTypes.h"
#include "framework/core/saving/SavingInitializer.h"

namespace Tamsel {

namespace {

// The start-up spine: initializers, their settings and the scene's components.
void RegisterInitializationTypes() {
    using Engine::eTypeFlags;
    using Engine::TypeRegistry;
    using namespace Initialization;
    // The first template argument is the class, the second its base in the registry. The string
    // stands apart from the C++ name: ScriptableSingletonBase goes by ScriptableSingleton here, so
    // renaming a class must leave its string alone, or documents that use the old name stop
    // matching.
    TypeRegistry::Register<Patterns::Singleton::ScriptableSingletonBase, Engine::DataAsset>(
        "Tamsel.Patterns.Singleton.ScriptableSingleton", eTypeFlags::NoFactory);
    TypeRegistry::Register<ScriptableInitializer, Engine::DataAsset>("Tamsel.Initialization.ScriptableInitializer");
    TypeRegistry::Register<ModuleInitializer, ScriptableInitializer>("Tamsel.Initialization.ModuleInitializer");
    TypeRegistry::Register<GameInitializer, ScriptableInitializer>("Tamsel.Initialization.GameInitializer");
    TypeRegistry::Register<ScriptableAction, Engine::DataAsset>("Tamsel.Initialization.ScriptableAction");
    // Stays ahead of PlatformSpecificModuleSettings and InitializationSettings below, and of
    // ProjectSettingsAsset in the next group, which name it as their base.
    TypeRegistry::Register<ModuleSettings, Engine::DataAsset>("Tamsel.Initialization.ModuleSettings",
                                                              eTypeFlags::NoFactory);
    TypeRegistry::Register<PlatformSpecificModuleSettings, ModuleSettings>(
        "Tamsel.Initialization.PlatformSpecificModuleSettings", eTypeFlags::NoFactory);
    // Despite its name, this one descends from the singleton base and not from ModuleSettings.
    TypeRegistry::Register<FrameworkSettings, Patterns::Singleton::ScriptableSingletonBase>(
        "Tamsel.Initialization.FrameworkSettings");
    // DataAssetLoader keeps a separate type map, where this same class goes by the short name
    // "InitializationSettings"; an entry added here does not appear there.
    TypeRegistry::Register<InitializationSettings, ModuleSettings>("Tamsel.Initialization.InitializationSettings");
    // The settings-typed middle class adds no stored fields.
    TypeRegistry::Register<InitializationInitializer, ModuleInitializer>(
        "Tamsel.Initialization.InitializationInitializer");
    // The two scene components rest on Engine::Behaviour, while the other types of this group are
    // data assets.
    TypeRegistry::Register<AppInitializer, Engine::Behaviour>("Tamsel.Initialization.AppInitializer");
    TypeRegistry::Register<InitializationScreen, Engine::Behaviour>("Tamsel.Initialization.InitializationScreen");
    TypeRegistry::Register<Pausing::TweenInitializer, ModuleInitializer>("Tamsel.Pausing.TweenInitializer");
    TypeRegistry::Register<Saving::Initialization::SavingInitializer, ModuleInitializer>(
        "Tamsel.Saving.Initialization.SavingInitializer");
}

// The project's metadata, settings and identifier.
void RegisterProjectTypes() {
    using Engine::TypeRegistry;
    using namespace Projects;
    // The bases of this type and the next come from the initialization group, so this group has to
    // follow that one in RegisterCoreTypes.
    TypeRegistry::Register<ProjectMetadata, Patterns::Singleton::ScriptableSingletonBase>(
        "Tamsel.Projects.ProjectMetadata");
    TypeRegistry::Register<Assets::ProjectSettingsAsset, Initialization::ModuleSettings>(
        "Tamsel.Projects.Assets.ProjectSettingsAsset");
    TypeRegistry::Register<UniqueProjectIdentifier, Engine::DataAsset>("Tamsel.Projects.UniqueProjectIdentifier");
}

// The logging package's debug overlays.
void RegisterDebuggingTypes() {
    using Engine::TypeRegistry;
    using namespace Debugging;
    // These overlays need only Engine::Behaviour, so this group does not depend on the two before
    // it.
    TypeRegistry::Register<ShowFPS, Engine::Behaviour>("Tamsel.Debugging.ShowFPS");
    TypeRegistry::Register<FPSDisplay, Engine::Behaviour>("Tamsel.Debugging.FPSDisplay");
    TypeRegistry::Register<DisplayDebugButtons, Engine::Behaviour>("Tamsel.Debugging.DisplayDebugButtons");
}

}  // namespace

void RegisterCoreTypes() {
    // The function passes its own address as its identity; a repeat call leaves here, before any
    // type is registered a second time.
    if (!Engine::FirstRegistration(&RegisterCoreTypes)) return;  // reached from every library above
    Engine::RegisterEngineTypes();                               // the bases
    RegisterInitializationTypes();
    RegisterProjectTypes();
    RegisterDebuggingTypes();
    Engine::TypeRegistry::Register<Json::JsonFile, Engine::DataAsset>("Tamsel.Json.JsonFile");
    Patterns::Pooling::RegisterPoolingTypes();
    Colors::RegisterColorTypes();
    Mathematics::RegisterMathematicsTypes();
    Utilities::RegisterRenderingUtilityTypes();
}

}  // namespace Tamsel
