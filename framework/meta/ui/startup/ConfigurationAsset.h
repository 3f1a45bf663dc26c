// Loading of a package's configuration asset, shared by the start-up modules
// of the UI, the parental gates and the settings.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/DataAsset.h"
#include "framework/core/types/TypeName.h"

namespace Tamsel::UI {

/// The configuration asset at the built-in path (named after the file), or a
/// new one named after its type; then its document is loaded.
template <typename T>
std::shared_ptr<T> LoadConfigurationAsset(std::string_view resourcePath) {
    std::shared_ptr<T> configuration;
    if (!resourcePath.empty() && Engine::Resources::Exists(resourcePath))
        configuration = Engine::Content::LoadAsset<T>(resourcePath);
    if (configuration) {
        const std::size_t slash = resourcePath.find_last_of('/');
        configuration->setName(
            std::string(slash == std::string_view::npos ? resourcePath : resourcePath.substr(slash + 1)));
    } else {
        configuration = Engine::DataAsset::CreateInstance<T>();
        configuration->setName(SimpleTypeName<T>());
    }
    configuration->Load();
    return configuration;
}

}  // namespace Tamsel::UI
