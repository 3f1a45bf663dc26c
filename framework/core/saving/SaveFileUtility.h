// File steps the save stores share: an atomic copy (the backup and its
// restore), a byte-wise comparison, and moving an unusable file aside under
// a free name so that it is kept rather than overwritten.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::Saving {

class SaveFileUtility {
public:
    SaveFileUtility() = delete;

    /// Copies `from` over `to` whole or not at all; false (with `error`) on failure.
    static bool CopyAtomic(const std::filesystem::path& from, const std::filesystem::path& to,
                           std::string* error = nullptr);
    /// True when both files exist and hold the same bytes.
    static bool SameContent(const std::filesystem::path& a, const std::filesystem::path& b);
    /// True when the file exists and holds exactly these bytes (what writing
    /// them would leave there).
    static bool HoldsBytes(const std::filesystem::path& path, std::string_view bytes);
    /// Renames the file to "<name>.corrupt<N>" with the first free N; the
    /// new path, or nothing when the file is missing or cannot be moved.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);
};

}  // namespace Tamsel::Saving
