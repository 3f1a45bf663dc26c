// The app's storage as a device of the hardware registry: how many bytes
// are free and how many there are where the app keeps its files. Writers of
// large or optional files (the configuration cache, the game's saves) ask it
// before writing.
#pragma once

#include <cstdint>
#include <filesystem>

#include "framework/device/hardware/IHardwareDevice.h"

namespace Tamsel::Hardware {

class IStorage : public IHardwareDevice {
public:
    /// Free bytes the storage must have to count as having room.
    static constexpr std::int64_t RequiredDiskSpace = 50'000'000;

    /// Free bytes of the app's storage; 0 when they cannot be measured.
    virtual std::int64_t AvailableFreeSpace() const = 0;
    /// Bytes the storage holds in all; 0 when unknown.
    virtual std::int64_t TotalSize() const = 0;
    /// True when at least RequiredDiskSpace bytes are free (above 49,999,999).
    bool HasDiskSpace() const { return AvailableFreeSpace() >= RequiredDiskSpace; }
};

/// The storage of a folder on this machine, measured with statvfs (the bytes
/// an unprivileged process may still write there, and the file system's
/// size). A folder that does not exist yet is measured at its nearest
/// existing parent. It is the drive the registry's generic storage stands on.
class FolderStorage : public IStorage {
public:
    /// The app's persistent data folder.
    FolderStorage();
    explicit FolderStorage(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    const std::filesystem::path& Folder() const { return m_Folder; }
    std::int64_t AvailableFreeSpace() const override;
    std::int64_t TotalSize() const override;

private:
    std::filesystem::path m_Folder;  // empty: the working folder
};

}  // namespace Tamsel::Hardware
