/*
 * Builds the save stores' file steps on whole-file reads and the engine's atomic write, so a
 * failed read ends a copy before the target is touched and counts as a mismatch in the
 * comparisons.
 */
#include "framework/core/saving/SaveFileUtility.h"

#include "engine/FileUtil.h"

namespace Tamsel::Saving {

namespace fs = std::filesystem;

bool SaveFileUtility::CopyAtomic(const fs::path& from, const fs::path& to, std::string* error) {
    const std::optional<std::string> bytes = Engine::FileUtil::ReadAll(from);
    if (!bytes) {
        if (error) *error = "cannot read " + from.string();
        return false;
    }
    return Engine::FileUtil::WriteAllAtomic(to, *bytes, error);
}

bool SaveFileUtility::SameContent(const fs::path& a, const fs::path& b) {
    const std::optional<std::string> first = Engine::FileUtil::ReadAll(a);
    if (!first) return false;
    const std::optional<std::string> second = Engine::FileUtil::ReadAll(b);
    return second && *first == *second;
}

bool SaveFileUtility::HoldsBytes(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    // The size is compared first, so a file of another length is ruled out without being read; a
    // missing file sets the error and gives false as well.
    if (fs::file_size(path, error) != bytes.size() || error) return false;
    const std::optional<std::string> held = Engine::FileUtil::ReadAll(path);
    return held && *held == bytes;
}

std::optional<fs::path> SaveFileUtility::MoveAside(const fs::path& path) { return Engine::FileUtil::MoveAside(path); }

}  // namespace Tamsel::Saving
