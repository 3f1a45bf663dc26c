#include "game/framework/saving/NativeMemoryWarning.h"

#include <sys/statvfs.h>

#include <system_error>

#include "engine/Application.h"

namespace Tamsel::Racing {

namespace {

std::function<std::int64_t()>& Source() {
    static std::function<std::int64_t()> s_Source;
    static const bool s_HookAdded = [] {
        Engine::Application::AddResetHook("Tamsel.Racing.NativeMemoryWarning", [] { Source() = nullptr; });
        return true;
    }();
    (void)s_HookAdded;
    return s_Source;
}

std::filesystem::path NearestExistingFolder(std::filesystem::path folder) {
    std::error_code ec;
    while (!folder.empty() && !std::filesystem::exists(folder, ec)) {
        std::filesystem::path parent = folder.parent_path();
        if (parent == folder) break;
        folder = std::move(parent);
    }
    return folder;
}

}  // namespace

std::int64_t NativeMemoryWarning::GetAvailableFreeSpace(const std::filesystem::path& folder) {
    if (const auto& source = Source()) return source();
    const std::filesystem::path target =
        NearestExistingFolder(folder.empty() ? Engine::Application::persistentDataPath() : folder);
    if (target.empty()) return UNKNOWN_FREE_SPACE;
    struct statvfs info {};
    if (::statvfs(target.c_str(), &info) != 0) return UNKNOWN_FREE_SPACE;
    const auto bytes = static_cast<unsigned long long>(info.f_bavail) * static_cast<unsigned long long>(info.f_frsize);
    return static_cast<std::int64_t>(bytes / (1024ULL * 1024ULL));
}

bool NativeMemoryWarning::HasSufficientDiskSpace(const std::filesystem::path& folder) {
    return GetAvailableFreeSpace(folder) > MINIMUM_FREE_SPACE_MB;
}

void NativeMemoryWarning::SetFreeSpaceSource(std::function<std::int64_t()> source) { Source() = std::move(source); }

}  // namespace Tamsel::Racing
