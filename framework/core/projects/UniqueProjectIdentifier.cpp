#include "framework/core/projects/UniqueProjectIdentifier.h"

#include "engine/Application.h"

namespace Tamsel::Projects {

void UniqueProjectIdentifier::SetIdentifier(std::string identifier) {
    if (Engine::Application::isEditor()) _uniqueIdentifier = std::move(identifier);
}

std::string UniqueProjectIdentifier::GlobalIdentifier() {
    auto asset = Tamsel::Assets::DataAssetLoader::Load<UniqueProjectIdentifier>(GlobalResourcePath);
    return asset ? asset->Identifier() : std::string();
}

}  // namespace Tamsel::Projects
