/*
 * Holds one process-wide settings object and builds it on first use. Instance() returns what
 * Current() already holds. Otherwise it registers the type, loads the resource, copies it field by
 * field or falls back to defaults, applies the host variable and stores the result. SetInstance()
 * writes to the same slot, so settings put there are handed out as given, without the
 * environment's host.
 */
#include "framework/device/downloads/settings/AssetDownloaderConfiguration.h"

#include <cstdlib>

#include "engine/Application.h"
#include "engine/Resources.h"
#include "engine/content/Content.h"
#include "engine/content/FieldCodecs.h"
#include "engine/content/TypeRegistry.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Downloads::Settings {

namespace {

constexpr std::string_view kLogTag = "AssetDownloaderConfiguration";

// The reset hook is registered once, on the first call, because it hangs on a function-local
// static. A reset empties only this slot: callers still holding the pointer keep their settings.
std::shared_ptr<const AssetDownloaderConfiguration>& Current() {
    static std::shared_ptr<const AssetDownloaderConfiguration> s_Current;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Downloads.AssetDownloaderConfiguration", [] { s_Current.reset(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Current;
}

}  // namespace

std::string AssetDownloaderConfiguration::RemoteHost() const {
    // Host "h" with sub-directory "a" gives "h/a". With the flag set but no name the host stands
    // alone, without a trailing slash.
    if (_useSubDirectory && !_subDirectory.empty()) return _remoteHost + "/" + _subDirectory;
    return _remoteHost;
}

std::string AssetDownloaderConfiguration::ContentDirectory() const {
    // Both the flag and a name are needed; a set flag with an empty name still gives "Content".
    if (_customContentDirectory && !_contentDirectory.empty()) return _contentDirectory;
    return std::string(DefaultContentDirectory);
}

// Instance() copies these same fields one by one, so a new field needs a line there too, or the
// settings in force keep its default.
void AssetDownloaderConfiguration::DescribeFields(Engine::FieldTable<AssetDownloaderConfiguration>& fields) {
    fields.Field("_remoteHost", &AssetDownloaderConfiguration::_remoteHost);
    fields.Field("_useSubDirectory", &AssetDownloaderConfiguration::_useSubDirectory);
    fields.Field("_subDirectory", &AssetDownloaderConfiguration::_subDirectory);
    fields.Field("_customContentDirectory", &AssetDownloaderConfiguration::_customContentDirectory);
    fields.Field("_contentDirectory", &AssetDownloaderConfiguration::_contentDirectory);
    fields.Field("_signedCookiePairs", &AssetDownloaderConfiguration::_signedCookiePairs);
    fields.Field("_showButton", &AssetDownloaderConfiguration::_showButton);
    fields.Field("_buttonAnchor", &AssetDownloaderConfiguration::_buttonAnchor);
    fields.Field("_transferTimeoutSeconds", &AssetDownloaderConfiguration::_transferTimeoutSeconds);
    fields.Field("_maxFileBytes", &AssetDownloaderConfiguration::_maxFileBytes);
}

void AssetDownloaderConfiguration::RegisterType() {
    Engine::TypeRegistry::Register<AssetDownloaderConfiguration, Engine::DataAsset>(
        "Tamsel.Downloads.Settings.AssetDownloaderConfiguration");
}

std::shared_ptr<const AssetDownloaderConfiguration> AssetDownloaderConfiguration::Instance() {
    auto& current = Current();
    if (current) return current;
    RegisterType();
    // A copy of the loaded asset, so that the host of the environment never
    // changes the asset the content cache keeps.
    std::shared_ptr<AssetDownloaderConfiguration> loaded;
    // A missing resource and a load that returns null both leave loaded null and end in the
    // defaults below.
    if (Engine::Resources::Exists(ResourcePath)) {
        if (const auto asset = Engine::Content::LoadAsset<AssetDownloaderConfiguration>(ResourcePath)) {
            loaded = Engine::DataAsset::CreateInstance<AssetDownloaderConfiguration>();
            loaded->_remoteHost = asset->_remoteHost;
            loaded->_useSubDirectory = asset->_useSubDirectory;
            loaded->_subDirectory = asset->_subDirectory;
            loaded->_customContentDirectory = asset->_customContentDirectory;
            loaded->_contentDirectory = asset->_contentDirectory;
            loaded->_signedCookiePairs = asset->_signedCookiePairs;
            loaded->_showButton = asset->_showButton;
            loaded->_buttonAnchor = asset->_buttonAnchor;
            loaded->_transferTimeoutSeconds = asset->_transferTimeoutSeconds;
            loaded->_maxFileBytes = asset->_maxFileBytes;
        }
    }
    if (!loaded) {
        Detamsel::LogError(
            kLogTag, "The settings " + std::string(ResourcePath) + " are missing; no content server is configured.");
        loaded = Engine::DataAsset::CreateInstance<AssetDownloaderConfiguration>();
    }
    // Applied after the copy or the defaults, so it works without the resource too. An empty
    // variable counts as unset. Only the host changes: RemoteHost() still appends the
    // sub-directory.
    if (const char* host = std::getenv(HostVariable); host != nullptr && *host != '\0') loaded->_remoteHost = host;
    current = loaded;
    return current;
}

void AssetDownloaderConfiguration::SetInstance(std::shared_ptr<const AssetDownloaderConfiguration> configuration) {
    Current() = std::move(configuration);
}

}  // namespace Tamsel::Downloads::Settings
