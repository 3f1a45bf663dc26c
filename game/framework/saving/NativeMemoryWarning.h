// The free-space test that guards every file write of the game, and the
// memory-warning popup shown when space runs out. Free space is that of the
// storage the save folder lives on, measured with statvfs, unless a storage
// source has been set (the device layer's storage, or a test's).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace Tamsel::Racing {

class NativeMemoryWarning {
public:
    /// Writes need more than this many megabytes free.
    static constexpr std::int64_t MINIMUM_FREE_SPACE_MB = 25;
    /// The value GetAvailableFreeSpace gives when the space cannot be measured.
    static constexpr std::int64_t UNKNOWN_FREE_SPACE = -1;
    /// The flow action that opens the memory-warning popup, and the key of
    /// its parameter (bool: quit the app when the player confirms).
    static constexpr std::string_view MEMORY_WARNING_ACTION = "GO_TO_MEMORY_WARNING_POPUP";
    static constexpr std::string_view QUIT_APPLICATION_ON_CONFIRM_KEY = "QUIT_APPLICATION_ON_CONFIRM";

    NativeMemoryWarning() = delete;

    /// Free megabytes on the storage of `folder` (the nearest existing folder
    /// above it; the persistent data folder when empty), or UNKNOWN_FREE_SPACE.
    static std::int64_t GetAvailableFreeSpace(const std::filesystem::path& folder = {});
    /// More than MINIMUM_FREE_SPACE_MB free; false when unknown.
    static bool HasSufficientDiskSpace(const std::filesystem::path& folder = {});

    /// Opens the memory-warning popup through the screen flow (its scene
    /// loaded additively), telling it whether to quit the app when the player
    /// confirms. True when the flow started the change; without a flow
    /// manager nothing opens (logged) and the answer is false.
    static bool TriggerMemoryPopup(bool quitApplicationOnConfirm);

    /// Replaces the measurement by a source of free megabytes (null: statvfs
    /// again). Cleared by an engine reset.
    static void SetFreeSpaceSource(std::function<std::int64_t()> source);
};

}  // namespace Tamsel::Racing
