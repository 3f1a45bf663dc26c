/*
 * Enters the package's types in the engine's type registry, giving the base class along with each
 * type registered directly here; the configuration goes through its own RegisterType.
 */
#include "framework/device/downloads/DownloadsTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/device/downloads/AssetDownloader.h"
#include "framework/device/downloads/DownloadsLaunchAction.h"
#include "framework/device/downloads/debug/DebugWindow.h"
#include "framework/device/downloads/settings/AssetDownloaderConfiguration.h"

namespace Tamsel::Downloads {

void RegisterDownloadsTypes() {
    Settings::AssetDownloaderConfiguration::RegisterType();
    // The string is a key separate from the C++ name, so renaming the class does not change it.
    Engine::TypeRegistry::Register<AssetDownloader, Engine::Behaviour>("Tamsel.Downloads.AssetDownloader");
    Engine::TypeRegistry::Register<Debug::DebugWindow, Engine::Behaviour>("Tamsel.Downloads.Debug.DebugWindow");
    Engine::TypeRegistry::Register<DownloadsLaunchAction, Initialization::ScriptableAction>(
        "Tamsel.Downloads.DownloadsLaunchAction");
}

}  // namespace Tamsel::Downloads
