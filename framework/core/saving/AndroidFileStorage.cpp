#include "framework/core/saving/AndroidFileStorage.h"

#include <exception>
#include <string>

#include "engine/Application.h"
#include "engine/Debug.h"
#include "engine/platform/AndroidSystemClasses.h"
#include "engine/platform/JavaBridge.h"

namespace Tamsel::Saving::Android {

namespace fs = std::filesystem;

namespace {

bool OnAndroid() { return Engine::Application::platform() == Engine::RuntimePlatform::Android; }

// Runs one call into the Android side; its error is logged and gives the fallback.
template <typename T, typename F>
T AskAndroidStorage(std::string_view what, T fallback, F&& call) {
    if (!OnAndroid()) return fallback;
    try {
        return call();
    } catch (const std::exception& e) {
        Engine::Debug::LogException(std::string("AndroidFileStorage: ").append(what).append(": ").append(e.what()));
        return fallback;
    }
}

std::optional<fs::path> AndroidStorageFolder(std::string_view method) {
    return AskAndroidStorage<std::optional<fs::path>>(method, std::nullopt, [&]() -> std::optional<fs::path> {
        Engine::JavaClass storage(AndroidFileStorage::JAVA_CLASS);
        const auto text = storage.CallStatic<std::optional<std::string>>(method);
        if (!text) return std::nullopt;
        return fs::path(*text);
    });
}

}  // namespace

std::optional<fs::path> AndroidFileStorage::GetDataDirectoryPath() {
    return AskAndroidStorage<std::optional<fs::path>>("the data folder", std::nullopt, []() -> std::optional<fs::path> {
        Engine::JavaObject info = Engine::JavaClass::CurrentActivity().Call<Engine::JavaObject>("getApplicationInfo");
        const std::string folder = info.Get<std::string>("dataDir");
        info.Dispose();
        if (folder.empty()) return std::nullopt;
        return fs::path(folder);
    });
}

std::optional<fs::path> AndroidFileStorage::GetInternalFilesPath() {
    const std::optional<fs::path> data = GetDataDirectoryPath();
    if (!data) return std::nullopt;
    return *data / "files";
}

std::optional<fs::path> AndroidFileStorage::GetExternalFilesPath() {
    return AndroidStorageFolder("getExternalFilesDir");
}

std::optional<fs::path> AndroidFileStorage::GetPreferredFilesPath() { return AndroidStorageFolder("getFilesDir"); }

bool AndroidFileStorage::FileExists(const fs::path& path) {
    return AskAndroidStorage("exists", false, [&] {
        Engine::JavaObject file(Engine::AndroidSystemClasses::FILE_CLASS, path.string());
        const bool exists = file.Call<bool>("exists");
        file.Dispose();
        return exists;
    });
}

bool AndroidFileStorage::IsPermissionGranted(std::string_view name) {
    return AskAndroidStorage("checkSelfPermission", false, [&] {
        const Engine::JavaObject activity = Engine::JavaClass::CurrentActivity();
        return Engine::JavaClass(Engine::AndroidSystemClasses::CONTEXT_COMPAT_CLASS)
                   .CallStatic<int>("checkSelfPermission", activity, name) == 0;
    });
}

bool AndroidFileStorage::IsExternalStorageWritable() {
    return IsPermissionGranted("android.permission.WRITE_EXTERNAL_STORAGE");
}

}  // namespace Tamsel::Saving::Android
