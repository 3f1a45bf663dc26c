/*
 * Stores the bundle location preference and turns a relative path into an address according to it.
 * GetBundleUrl() reads the preference on each call, so a change counts from the next address on.
 */
#include "framework/device/downloads/settings/AssetDownloaderPlayerSettings.h"

#include <exception>
#include <filesystem>
#include <memory>

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "engine/content/DataAsset.h"
#include "framework/core/json/JsonFile.h"
#include "framework/device/downloads/DownloadServices.h"

namespace Tamsel::Downloads::Settings {

namespace fs = std::filesystem;

BundleLocation AssetDownloaderPlayerSettings::GetBundleLocation() {
    const int value = Engine::PlayerPrefs::GetInt(BundleLocationKey, 0);
    // A stored number outside the enumeration, such as 7, reads as Server, so callers get only the
    // three named values.
    return value >= 0 && value <= 2 ? static_cast<BundleLocation>(value) : BundleLocation::Server;
}

void AssetDownloaderPlayerSettings::SetBundleLocation(BundleLocation location) {
    Engine::PlayerPrefs::SetInt(BundleLocationKey, static_cast<int>(location));
    Engine::PlayerPrefs::Save();
}

std::string EditorUtils::GetBundleUrl(std::string_view relativePath) {
    switch (AssetDownloaderPlayerSettings::GetBundleLocation()) {
        case BundleLocation::Server:
        case BundleLocation::Ask:
            return AssetLocator::GetRemoteUri(relativePath);
        case BundleLocation::Config:
            return GetUrlFromConfig(relativePath);
    }
    return {};
}

std::string EditorUtils::GetUrlFromConfig(std::string_view relativePath) {
    if (!Engine::Application::isDevelopmentBuild()) return {};
    const fs::path config = Engine::Application::persistentDataPath().parent_path().parent_path() / "config.json";
    const std::string fileName = fs::path(std::string(relativePath)).filename().string();
    // Only the file name is searched, case-sensitively, and the first match wins: "zone_stickers"
    // takes the stickers key, "zone1" the zone key, and any other name the activities key.
    const char* key = fileName.find("stickers") != std::string::npos ? "STICKERS_BUNDLE_PATH"
                      : fileName.find("zone") != std::string::npos   ? "ZONE_BUNDLE_PATH"
                                                                     : "ACTIVITIES_BUNDLE_PATH";
    auto json = Engine::DataAsset::CreateInstance<Json::JsonFile>();
    json->Initialize(config.string());
    std::string folder;
    try {
        folder = json->GetStringValue(key, "").value_or("");
    } catch (const std::exception&) {
        folder.clear();  // not a text: the file name alone
    }
    return "file://" + (folder.empty() ? fileName : (fs::path(folder) / fileName).string());
}

}  // namespace Tamsel::Downloads::Settings
