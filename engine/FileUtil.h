// File helpers every layer uses: whole-or-nothing writes (a temporary file
// beside the target, flushed and renamed over it), whole reads, the clean-up
// of temporaries that a killed process left behind, moving an unusable file
// aside, and the checks that a path stays inside its folder (by its text, and
// where it really leads once links are resolved).
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::FileUtil {

/// Whether a write may put a file at `path`: nothing is there yet, or a
/// regular file, or a link (which a write replaces, never writing through
/// it). A folder or a special file (a device, a pipe, a socket) is never
/// replaced: false, with `why` filled when given ("/dev/full is a character
/// device, not a regular file").
bool IsReplaceableTarget(const std::filesystem::path& path, std::string* why = nullptr);

/// Writes the bytes to `path` atomically: either the whole new content is
/// there afterwards or the old file is untouched. Creates missing folders.
/// Only a target that IsReplaceableTarget accepts is written.
/// The temporary file is "<name>.tmp-<pid>-<16 hex digits>" beside the
/// target (see TemporaryTargetName). Returns false (with `error` filled when
/// given) on any failure.
bool WriteAllAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error = nullptr);
/// As above; `errorNumber` gets the system error code of the step that
/// failed (0 on success), so callers can tell a full disk from a read-only one.
bool WriteAllAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error, int* errorNumber);

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadAll(const std::filesystem::path& path);

/// When `fileName` is a temporary name of WriteAllAtomic, the name of the
/// file it was written for ("prefs.json" for "prefs.json.tmp-41-00ab..."),
/// and in `pid` the process that made it; nothing for any other name.
std::optional<std::string> TemporaryTargetName(std::string_view fileName, int* pid = nullptr);

/// Removes from `folder` (not its sub-folders) the temporaries of
/// WriteAllAtomic that were made for a file `isOwnFile` accepts by a process
/// that no longer runs: what a process killed between writing and renaming
/// left behind. Only regular files of that name pattern go; each removal is
/// logged as a warning. Returns the paths removed.
std::vector<std::filesystem::path> RemoveStaleTemporaries(const std::filesystem::path& folder,
                                                          const std::function<bool(std::string_view)>& isOwnFile);
/// The same for the temporaries of the named files.
std::vector<std::filesystem::path> RemoveStaleTemporaries(const std::filesystem::path& folder,
                                                          std::initializer_list<std::string_view> ownFiles);

/// Renames the file (or link) to "<name>.corrupt<N>" with the first free N,
/// never replacing anything; the new path, or nothing when the file is
/// missing or cannot be moved.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path);

/// True when `relative` is a plain relative path that cannot leave its base
/// folder: no root, no "..", no empty or "." parts, no backslashes or NULs.
bool IsSafeRelativePath(std::string_view relative);

/// `base / relative` when the relative path is safe, else nothing.
std::optional<std::filesystem::path> JoinInside(const std::filesystem::path& base, std::string_view relative);

/// True when `path`, with every link along it resolved (a part that does not
/// exist yet is taken as written), lies inside `folder`, itself resolved;
/// the folder itself counts as inside. What a link planted inside a folder
/// points at outside it is not inside.
bool IsReallyInside(const std::filesystem::path& path, const std::filesystem::path& folder);

/// `folder` resolved as IsReallyInside resolves it, for many checks against
/// the same folder; nothing when it cannot be resolved.
std::optional<std::filesystem::path> ResolvedFolder(const std::filesystem::path& folder);
/// IsReallyInside against a folder already resolved by ResolvedFolder.
bool IsReallyInsideResolved(const std::filesystem::path& path, const std::filesystem::path& resolvedFolder);

}  // namespace Engine::FileUtil
