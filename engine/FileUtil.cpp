/*
 * Replaces files whole by way of a temporary beside the target, reads them whole, clears
 * temporaries left by ended processes, renames files out of the way and tests whether a path stays
 * inside a folder. The writer and the clean-up are tied by the temporary's name: one function
 * builds it and another parses it back into target and process id, so the two must change
 * together. Failures come back as false or an empty optional, and the writer can also give a text
 * and an error number.
 */
#include "engine/FileUtil.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/Debug.h"

namespace Engine::FileUtil {

namespace fs = std::filesystem;

namespace {
// Callers may pass null when they do not want the text; the error number below works the same way.
void SetFileError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

void SetErrorNumber(int* errorNumber, int value) {
    if (errorNumber) *errorNumber = value;
}

constexpr std::string_view kTemporaryMarker = ".tmp-";
// 64 random bits at four bits a digit. The format pads with zeros, so the length is fixed and the
// parser can insist on it.
constexpr std::size_t kTemporaryRandomDigits = 16;

// "<name>.tmp-<pid>-<16 hex digits>": the process id tells a temporary of a
// running writer from one a killed process left; the random part keeps two
// writers of one process apart.
std::string TempSuffix() {
    // One generator per thread, so drawing a number needs no lock.
    thread_local std::mt19937_64 t_Generator{std::random_device{}()};
    char random[kTemporaryRandomDigits + 1];
    std::snprintf(random, sizeof(random), "%016llx", static_cast<unsigned long long>(t_Generator()));
    return std::string(kTemporaryMarker) + std::to_string(::getpid()) + "-" + random;
}

bool IsTemporaryHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

// A writer that is still running may be in the middle of its write: its
// temporary is not stale. This process counts as running too (another
// thread may be writing).
bool IsTemporaryWriterRunning(int pid) {
    if (pid == ::getpid()) return true;
    // Signal 0 sends nothing and only checks that the process exists. EPERM means it exists but
    // may not be signalled, so it too counts as running.
    if (::kill(pid, 0) == 0) return true;
    return errno == EPERM;
}

// Makes the rename itself durable; a folder that cannot be opened is left
// to the file system's own schedule.
void SyncFolderOfRename(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    (void)::fsync(fd);
    ::close(fd);
}

// The path with links resolved and without a trailing empty part.
std::optional<fs::path> ResolvedForInsideCheck(const fs::path& path) {
    std::error_code ec;
    // The part of the path that exists has its links resolved and the rest is kept by name, so the
    // path itself need not exist yet.
    fs::path resolved = fs::weakly_canonical(fs::absolute(path, ec), ec);
    if (ec) return std::nullopt;
    resolved = resolved.lexically_normal();
    // "/data/saves/" ends in an empty part that would match nothing in a comparison by parts, so
    // it becomes "/data/saves". The root is kept as it is.
    if (!resolved.has_filename() && resolved.has_parent_path() && resolved != resolved.root_path())
        resolved = resolved.parent_path();
    return resolved;
}
}  // namespace

bool IsReplaceableTarget(const fs::path& path, std::string* why) {
    std::error_code ec;
    // Links are not followed: a link is accepted as itself, since the rename replaces the link and
    // not what it points to.
    const fs::file_status status = fs::symlink_status(path, ec);
    const char* kind = nullptr;
    switch (status.type()) {
        case fs::file_type::not_found:
        case fs::file_type::regular:
        case fs::file_type::symlink:
            return true;
        case fs::file_type::directory:
            kind = "a folder";
            break;
        case fs::file_type::character:
            kind = "a character device";
            break;
        case fs::file_type::block:
            kind = "a block device";
            break;
        case fs::file_type::fifo:
            kind = "a pipe";
            break;
        case fs::file_type::socket:
            kind = "a socket";
            break;
        default:
            // A path that cannot be looked at (a part of it not a folder, no
            // permission) fails where the write meets it.
            if (ec) return true;
            kind = "not a regular file";
            break;
    }
    if (why != nullptr) *why = path.string() + " is " + kind + ", not a regular file";
    return false;
}

namespace {
// IsReplaceableTarget as WriteAllAtomic reports it.
bool IsWritableTarget(const fs::path& path, std::string* error, int* errorNumber) {
    std::string why;
    if (IsReplaceableTarget(path, &why)) return true;
    SetFileError(error, why + "; only a regular file is replaced");
    // No system call has failed at this point, so a number is supplied for the caller.
    SetErrorNumber(errorNumber, EEXIST);
    return false;
}
}  // namespace

bool WriteAllAtomic(const fs::path& path, std::string_view bytes, std::string* error) {
    return WriteAllAtomic(path, bytes, error, nullptr);
}

// Writes, flushes and closes the temporary, then renames it over the target, so a reader finds the
// old content or the new, never a part. Each failure after the temporary is created removes it and
// leaves the target as it was. The error number is 0 on success.
bool WriteAllAtomic(const fs::path& path, std::string_view bytes, std::string* error, int* errorNumber) {
    SetErrorNumber(errorNumber, 0);
    if (!IsWritableTarget(path, error, errorNumber)) return false;
    std::error_code ec;
    if (path.has_parent_path()) {
        fs::create_directories(path.parent_path(), ec);
        if (ec) {
            SetFileError(error, "cannot create folder " + path.parent_path().string() + ": " + ec.message());
            SetErrorNumber(errorNumber, ec.value());
            return false;
        }
    }
    // The suffix goes on the full path, which keeps the temporary in the target's folder: a rename
    // cannot cross file systems.
    fs::path temp = path;
    temp += TempSuffix();
    // A fresh name, never an existing file or a link planted under it.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        SetErrorNumber(errorNumber, errno);
        SetFileError(error, "cannot open " + temp.string() + ": " + std::strerror(errno));
        return false;
    }
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, data, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            // The error is recorded before the close and unlink below, which may change errno.
            SetErrorNumber(errorNumber, errno);
            SetFileError(error, "cannot write " + temp.string() + ": " + std::strerror(errno));
            ::close(fd);
            ::unlink(temp.c_str());
            return false;
        }
        // A write may take fewer bytes than offered: of 10000 bytes with 4096 taken, the next
        // round offers the remaining 5904.
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // The bytes must be on disk before the rename; otherwise a crash could leave the target's name
    // on an incomplete file.
    if (::fsync(fd) != 0) {
        SetErrorNumber(errorNumber, errno);
        SetFileError(error, "cannot flush " + temp.string() + ": " + std::strerror(errno));
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    // Closing can report a write error that was held back until now, so it is checked before the
    // target is replaced.
    if (::close(fd) != 0) {
        SetErrorNumber(errorNumber, errno);
        SetFileError(error, "cannot close " + temp.string() + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // Looked at again just before the rename: something may have been put there meanwhile.
    if (!IsWritableTarget(path, error, errorNumber)) {
        ::unlink(temp.c_str());
        return false;
    }
    if (std::rename(temp.c_str(), path.c_str()) != 0) {
        SetErrorNumber(errorNumber, errno);
        SetFileError(error, "cannot replace " + path.string() + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // The new content is already in place, so a folder that fails to sync does not fail the write.
    SyncFolderOfRename(path.parent_path());
    return true;
}

// An empty optional means the file could not be read; an empty file gives an empty string.
std::optional<std::string> ReadAll(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    // A regular file is read into room for its size at once; a file that
    // grows meanwhile, or one whose size is not known, is read on to its end.
    struct stat status {};
    std::size_t expected = 0;
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) expected = static_cast<std::size_t>(status.st_size);
    // The extra byte lets the end be seen without growing: a 100-byte file fills 100 of 101 bytes,
    // and the second read returns 0 into the one left.
    std::string bytes(expected + 1, '\0');
    std::size_t size = 0;
    while (true) {
        // A read into no room returns 0 and would pass for the end of the file, so the buffer
        // grows first.
        if (size == bytes.size()) bytes.resize(std::max<std::size_t>(bytes.size() * 2, 4096));
        const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int readError = errno;
            ::close(fd);
            // A folder opens but reads nothing, as a stream over it does.
            if (readError == EISDIR) return std::string();
            return std::nullopt;
        }
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(size);
    return bytes;
}

// Undoes the naming of temporaries: "a.json.tmp-412-00000000000000ff" gives "a.json" and process
// id 412. The last marker counts, so a target whose own name holds the marker is still recovered
// whole. The id is set only on success.
std::optional<std::string> TemporaryTargetName(std::string_view fileName, int* pid) {
    const std::size_t marker = fileName.rfind(kTemporaryMarker);
    if (marker == std::string_view::npos || marker == 0) return std::nullopt;
    const std::string_view rest = fileName.substr(marker + kTemporaryMarker.size());
    const std::size_t dash = rest.find('-');
    // At most nine digits, so the number built below, 999999999 at most, fits an int.
    if (dash == std::string_view::npos || dash == 0 || dash > 9) return std::nullopt;
    int number = 0;
    for (std::size_t i = 0; i < dash; ++i) {
        if (rest[i] < '0' || rest[i] > '9') return std::nullopt;
        number = number * 10 + (rest[i] - '0');
    }
    const std::string_view random = rest.substr(dash + 1);
    // Process id 0 is refused because kill would take it as the caller's whole process group.
    if (number <= 0 || random.size() != kTemporaryRandomDigits) return std::nullopt;
    for (const char c : random)
        if (!IsTemporaryHexDigit(c)) return std::nullopt;
    if (pid) *pid = number;
    return std::string(fileName.substr(0, marker));
}

// Removes a temporary only when its name parses, the caller owns its target and its writer has
// ended. Returns the paths removed; a folder that cannot be listed ends the walk.
std::vector<fs::path> RemoveStaleTemporaries(const fs::path& folder,
                                             const std::function<bool(std::string_view)>& isOwnFile) {
    std::vector<fs::path> removed;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        int pid = 0;
        const std::optional<std::string> target = TemporaryTargetName(name, &pid);
        if (!target || !isOwnFile(*target) || IsTemporaryWriterRunning(pid)) continue;
        std::error_code statusError;
        // The entry's own type is tested, so a link or folder with a matching name is left alone.
        if (!fs::is_regular_file(fs::symlink_status(it->path(), statusError))) continue;
        if (::unlink(it->path().c_str()) != 0) {
            Debug::LogWarningFormat("FileUtil: could not remove the unfinished write {0}: {1}", it->path().string(),
                                    std::strerror(errno));
            continue;
        }
        Debug::LogWarningFormat("FileUtil: removed {0}, an unfinished write of {1} by a process that ended.",
                                it->path().string(), *target);
        removed.push_back(it->path());
    }
    return removed;
}

std::vector<fs::path> RemoveStaleTemporaries(const fs::path& folder, std::initializer_list<std::string_view> ownFiles) {
    const std::vector<std::string_view> names(ownFiles);
    return RemoveStaleTemporaries(folder, [&names](std::string_view target) {
        return std::find(names.begin(), names.end(), target) != names.end();
    });
}

// Tries "<path>.corrupt1", then 2 and so on up to 9999, and returns the new path. The result is
// empty when nothing is at the path, the rename fails or every name is taken.
std::optional<fs::path> MoveAside(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(path, ec))) return std::nullopt;
    for (int i = 1; i < 10000; ++i) {
        fs::path aside = path;
        aside += ".corrupt" + std::to_string(i);
        // Never over an existing name, even one that appears meanwhile.
        if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) return aside;
        // Only a taken name is worth another number; other errors end the search.
        if (errno != EEXIST) return std::nullopt;
    }
    return std::nullopt;
}

// Judges the text alone and never looks at the disk, so links are not noticed. "a/b" passes; "/a",
// "a//b" and "../a" do not.
bool IsSafeRelativePath(std::string_view relative) {
    if (relative.empty() || relative.front() == '/') return false;
    if (relative.find('\\') != std::string_view::npos || relative.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // The bound includes the size so that a trailing slash is caught: in "a/" the start reaches 2,
    // the part there is empty and the path is refused.
    while (start <= relative.size()) {
        std::size_t slash = relative.find('/', start);
        std::string_view part =
            relative.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return true;
}

std::optional<fs::path> JoinInside(const fs::path& base, std::string_view relative) {
    if (!IsSafeRelativePath(relative)) return std::nullopt;
    return base / fs::path(std::string(relative));
}

std::optional<fs::path> ResolvedFolder(const fs::path& folder) { return ResolvedForInsideCheck(folder); }

// The folder must already be resolved, as ResolvedFolder returns it. Whole parts are compared, so
// "/data/save2" is not inside "/data/save"; the folder counts as inside itself.
bool IsReallyInsideResolved(const fs::path& path, const fs::path& resolvedFolder) {
    const std::optional<fs::path> resolvedPath = ResolvedForInsideCheck(path);
    if (!resolvedPath) return false;
    auto part = resolvedPath->begin();
    for (const fs::path& folderPart : resolvedFolder) {
        if (part == resolvedPath->end() || *part != folderPart) return false;
        ++part;
    }
    return true;
}

// Resolves the folder on each call; to test many paths against one folder, resolve it once and use
// the function above.
bool IsReallyInside(const fs::path& path, const fs::path& folder) {
    const std::optional<fs::path> resolvedFolder = ResolvedFolder(folder);
    return resolvedFolder && IsReallyInsideResolved(path, *resolvedFolder);
}

}  // namespace Engine::FileUtil
