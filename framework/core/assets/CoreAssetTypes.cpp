/*
 * Binds the short type names that asset documents carry in "type" to factories that build the
 * matching class with make_shared. The loader compares names exactly, including case, so each
 * string must equal what the documents say.
 */
#include "framework/core/assets/CoreAssetTypes.h"

#include "framework/core/assets/DataAssetLoader.h"
#include "framework/core/initialization/FrameworkSettings.h"
#include "framework/core/initialization/InitializationInitializer.h"
#include "framework/core/initialization/InitializationSettings.h"
#include "framework/core/pausing/TweenInitializer.h"
#include "framework/core/projects/ProjectMetadata.h"
#include "framework/core/projects/ProjectSettings.h"
#include "framework/core/projects/UniqueProjectIdentifier.h"
#include "framework/core/saving/SavingInitializer.h"

namespace Tamsel::Assets {

// Has no run-once guard of its own, because DataAssetLoader::Reset empties the type map and relies
// on a second run to fill it again.
void RegisterCoreAssetTypes() {
    DataAssetLoader::RegisterType<Initialization::FrameworkSettings>("FrameworkSettings");
    DataAssetLoader::RegisterType<Initialization::InitializationSettings>("InitializationSettings");
    DataAssetLoader::RegisterType<Initialization::InitializationInitializer>("InitializationInitializer");
    DataAssetLoader::RegisterType<Pausing::TweenInitializer>("TweenInitializer");
    DataAssetLoader::RegisterType<Projects::ProjectMetadata>("ProjectMetadata");
    DataAssetLoader::RegisterType<Projects::Assets::ProjectSettingsAsset>("ProjectSettingsAsset");
    DataAssetLoader::RegisterType<Projects::UniqueProjectIdentifier>("UniqueProjectIdentifier");
    DataAssetLoader::RegisterType<Saving::Initialization::SavingInitializer>("SavingInitializer");
}

}  // namespace Tamsel::Assets
