#include "framework/device/hardware/IStorage.h"

#include <sys/statvfs.h>

#include <limits>

#include "engine/Application.h"

namespace Tamsel::Hardware {

FolderStorage::FolderStorage() : m_Folder(Engine::Application::persistentDataPath()) {}

std::int64_t FolderStorage::AvailableFreeSpace() const {
    std::error_code ec;
    std::filesystem::path folder = m_Folder.empty() ? std::filesystem::current_path(ec) : m_Folder;
    while (!folder.empty() && !std::filesystem::exists(folder, ec)) {
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    struct statvfs info {};
    if (folder.empty() || ::statvfs(folder.c_str(), &info) != 0) return 0;
    const unsigned long long bytes = static_cast<unsigned long long>(info.f_bavail) * info.f_frsize;
    constexpr auto kLargest = static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max());
    return static_cast<std::int64_t>(bytes > kLargest ? kLargest : bytes);
}

}  // namespace Tamsel::Hardware
