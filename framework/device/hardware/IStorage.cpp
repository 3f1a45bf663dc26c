/*
 * Measures the free and total bytes of the file system a folder stands on, afresh on each call:
 * the folder is resolved to an existing one, statvfs reads its block counts, and these become
 * bytes.
 */
#include "framework/device/hardware/IStorage.h"

#include <sys/statvfs.h>

#include <limits>
#include <optional>

#include "engine/Application.h"

namespace Tamsel::Hardware {

namespace {

std::optional<struct statvfs> MeasureFolder(const std::filesystem::path& start) {
    std::error_code ec;
    std::filesystem::path folder = start.empty() ? std::filesystem::current_path(ec) : start;
    // statvfs fails on a missing path, so this climbs to an existing parent; the root is its own
    // parent, which ends the climb.
    while (!folder.empty() && !std::filesystem::exists(folder, ec)) {
        if (folder == folder.parent_path()) break;
        folder = folder.parent_path();
    }
    struct statvfs info {};
    if (folder.empty() || ::statvfs(folder.c_str(), &info) != 0) return std::nullopt;
    return info;
}

std::int64_t Bytes(unsigned long long blocks, unsigned long long blockSize) {
    constexpr auto kLargest = static_cast<unsigned long long>(std::numeric_limits<std::int64_t>::max());
    // Dividing first detects an overflow before the product can wrap; too large a size is held at
    // the int64 maximum.
    if (blockSize != 0 && blocks > kLargest / blockSize) return std::numeric_limits<std::int64_t>::max();
    return static_cast<std::int64_t>(blocks * blockSize);
}

}  // namespace

FolderStorage::FolderStorage() : m_Folder(Engine::Application::persistentDataPath()) {}

std::int64_t FolderStorage::AvailableFreeSpace() const {
    const auto info = MeasureFolder(m_Folder);
    return info ? Bytes(info->f_bavail, info->f_frsize) : 0;
}

std::int64_t FolderStorage::TotalSize() const {
    const auto info = MeasureFolder(m_Folder);
    return info ? Bytes(info->f_blocks, info->f_frsize) : 0;
}

}  // namespace Tamsel::Hardware
