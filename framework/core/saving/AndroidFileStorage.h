// The Android folders and file checks that place the save files, asked of
// the app's Android side through the engine's Java bridge: the data folder
// from the current activity's application info, the external and preferred
// folders from the app's class "com.tamsel.saving.AndroidFileStorage", file
// checks through java.io.File and permissions through the support library's
// ContextCompat. A failing call is logged and gives none (or false). On
// other platforms every folder is absent, no file exists and nothing is
// granted, without a call.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace Tamsel::Saving::Android {

class AndroidFileStorage {
public:
    AndroidFileStorage() = delete;

    /// The app's class; the system's own classes are named in engine/platform/AndroidSystemClasses.h.
    static constexpr std::string_view JAVA_CLASS = "com.tamsel.saving.AndroidFileStorage";

    /// The app's data folder on Android (the activity's
    /// getApplicationInfo().dataDir); nothing elsewhere, or when empty.
    static std::optional<std::filesystem::path> GetDataDirectoryPath();
    /// The data folder joined with "files".
    static std::optional<std::filesystem::path> GetInternalFilesPath();
    static std::optional<std::filesystem::path> InternalFilesPath() { return GetInternalFilesPath(); }
    /// The app's external files folder (getExternalFilesDir()).
    static std::optional<std::filesystem::path> GetExternalFilesPath();
    static std::optional<std::filesystem::path> ExternalFilesPath() { return GetExternalFilesPath(); }
    /// The app's preferred files folder (getFilesDir()).
    static std::optional<std::filesystem::path> GetPreferredFilesPath();
    static std::optional<std::filesystem::path> PreferredFilesPath() { return GetPreferredFilesPath(); }
    /// On Android, whether new java.io.File(path).exists(); false elsewhere.
    static bool FileExists(const std::filesystem::path& path);
    /// Whether ContextCompat.checkSelfPermission(activity, name) answers 0
    /// (granted); false elsewhere.
    static bool IsPermissionGranted(std::string_view name);
    static bool IsExternalStorageWritable();
};

}  // namespace Tamsel::Saving::Android
