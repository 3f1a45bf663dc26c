// The Android folders and file checks that place the save files. On this
// host there is no Android side to call: on the Android platform the app's
// data folder is the engine's persistent data folder, and the folders that
// only the app's Java classes could report (external, preferred) are absent.
// On other platforms every folder is absent and no file exists.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Tamsel::Saving::Android {

class AndroidFileStorage {
public:
    AndroidFileStorage() = delete;

    /// The app's data folder on Android; nothing elsewhere.
    static std::optional<std::filesystem::path> GetDataDirectoryPath();
    /// The data folder joined with "files".
    static std::optional<std::filesystem::path> GetInternalFilesPath();
    static std::optional<std::filesystem::path> InternalFilesPath() { return GetInternalFilesPath(); }
    /// The app's external files folder; nothing on this host.
    static std::optional<std::filesystem::path> GetExternalFilesPath();
    static std::optional<std::filesystem::path> ExternalFilesPath() { return GetExternalFilesPath(); }
    /// The app's preferred files folder; nothing on this host.
    static std::optional<std::filesystem::path> GetPreferredFilesPath();
    static std::optional<std::filesystem::path> PreferredFilesPath() { return GetPreferredFilesPath(); }
    /// On Android, whether the file exists; false elsewhere.
    static bool FileExists(const std::filesystem::path& path);
    /// Whether the app holds the Android permission; never on this host.
    static bool IsPermissionGranted(std::string_view name);
    static bool IsExternalStorageWritable();
};

}  // namespace Tamsel::Saving::Android
