// Where bundles come from in a development build (the preference
// "BundleLocation"), and the development utility that turns a relative path
// into the address it is fetched from: the content server, or a local
// folder named by a "config.json" beside the app. The local folder exists
// only in development builds; a release build always asks the server.
#pragma once

#include <string>
#include <string_view>

namespace Tamsel::Downloads::Settings {

enum class BundleLocation { Server = 0, Config = 1, Ask = 2 };

class AssetDownloaderPlayerSettings {
public:
    static constexpr std::string_view BundleLocationKey = "BundleLocation";
    AssetDownloaderPlayerSettings() = delete;
    static BundleLocation GetBundleLocation();
    /// Writes the preference and saves the store at once.
    static void SetBundleLocation(BundleLocation location);
};

class EditorUtils {
public:
    EditorUtils() = delete;
    /// By the bundle location: the server's address, or (development builds
    /// only) the local folder's "file://" address.
    static std::string GetBundleUrl(std::string_view relativePath);
    /// "file://" + the folder "config.json" (two folders above the data
    /// folder) names for the kind of file, joined with the file name; the
    /// empty text outside development builds.
    static std::string GetUrlFromConfig(std::string_view relativePath);
};

}  // namespace Tamsel::Downloads::Settings
