// File helpers every layer uses: whole-or-nothing writes (a temporary file
// beside the target, flushed and renamed over it), whole reads, and a check
// that a path built from outside input stays inside its folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::FileUtil {

/// Writes the bytes to `path` atomically: either the whole new content is
/// there afterwards or the old file is untouched. Creates missing folders.
/// Returns false (with `error` filled when given) on any failure.
bool WriteAllAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);
/// As above; `errorNumber` gets the system error code of the step that
/// failed (0 on success), so callers can tell a full disk from a read-only one.
bool WriteAllAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error, int* errorNumber);

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadAll(const std::filesystem::path& path);

/// True when `relative` is a plain relative path that cannot leave its base
/// folder: no root, no "..", no empty or "." parts, no backslashes or NULs.
bool IsSafeRelativePath(std::string_view relative);

/// `base / relative` when the relative path is safe, else nothing.
std::optional<std::filesystem::path> JoinInside(const std::filesystem::path& base, std::string_view relative);

}  // namespace Engine::FileUtil
