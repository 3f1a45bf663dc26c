#include "framework/device/downloads/DownloadsTypes.h"

#include "engine/Behaviour.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/device/downloads/AssetDownloader.h"
#include "framework/device/downloads/settings/AssetDownloaderConfiguration.h"

namespace Tamsel::Downloads {

void RegisterDownloadsTypes() {
    Settings::AssetDownloaderConfiguration::RegisterType();
    Engine::TypeRegistry::Register<AssetDownloader, Engine::Behaviour>("Tamsel.Downloads.AssetDownloader");
}

}  // namespace Tamsel::Downloads
