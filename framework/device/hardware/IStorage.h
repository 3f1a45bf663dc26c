// The app's storage as a device of the hardware registry: how many bytes are
// free where the app keeps its files. Writers of large or optional files
// (the configuration cache, debug copies) ask it before writing.
#pragma once

#include <cstdint>
#include <filesystem>

#include "framework/device/hardware/IDisplay.h"

namespace Tamsel::Hardware {

class IStorage : public IDevice {
public:
    /// Free bytes above which the storage counts as having room.
    static constexpr std::int64_t MinimumFreeSpace = 49'999'999;

    /// Free bytes of the app's storage; 0 when they cannot be measured.
    virtual std::int64_t AvailableFreeSpace() const = 0;
    /// True when the free space is above MinimumFreeSpace.
    bool HasDiskSpace() const { return AvailableFreeSpace() > MinimumFreeSpace; }
};

/// The storage of a folder on this machine, measured with statvfs (the bytes
/// an unprivileged process may still write there). A folder that does not
/// exist yet is measured at its nearest existing parent.
class FolderStorage : public IStorage {
public:
    /// The app's persistent data folder.
    FolderStorage();
    explicit FolderStorage(std::filesystem::path folder) : m_Folder(std::move(folder)) {}

    std::int64_t AvailableFreeSpace() const override;

private:
    std::filesystem::path m_Folder;
};

}  // namespace Tamsel::Hardware
