#include "framework/core/saving/AndroidFileStorage.h"

#include "engine/Application.h"

namespace Tamsel::Saving::Android {

namespace fs = std::filesystem;

namespace {
bool OnAndroid() { return Engine::Application::platform() == Engine::RuntimePlatform::Android; }
}  // namespace

std::optional<fs::path> AndroidFileStorage::GetDataDirectoryPath() {
    if (!OnAndroid()) return std::nullopt;
    return Engine::Application::persistentDataPath();
}

std::optional<fs::path> AndroidFileStorage::GetInternalFilesPath() {
    const std::optional<fs::path> data = GetDataDirectoryPath();
    if (!data) return std::nullopt;
    return *data / "files";
}

std::optional<fs::path> AndroidFileStorage::GetExternalFilesPath() { return std::nullopt; }

std::optional<fs::path> AndroidFileStorage::GetPreferredFilesPath() { return std::nullopt; }

bool AndroidFileStorage::FileExists(const fs::path& path) {
    if (!OnAndroid()) return false;
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

bool AndroidFileStorage::IsPermissionGranted(std::string_view /*name*/) { return false; }

bool AndroidFileStorage::IsExternalStorageWritable() {
    return IsPermissionGranted("android.permission.WRITE_EXTERNAL_STORAGE");
}

}  // namespace Tamsel::Saving::Android
