// The two content folders of the downloads, of one layout: a writable one
// under the app's persistent data folder, where downloads land, and the
// read-only one the app ships among its streaming assets (on Android inside
// the package, read through the app's Android side). A relative path names
// a file in either; Files looks in the persistent folder first.
//
// Every relative path is checked before it is joined to a folder: it must
// be a normalised path below the folder (no absolute path, no "." or ".."
// segment, no empty segment, no backslash, no control character). A path
// that is not answers "absent" to reads and is refused by writes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamsel::Downloads::FileIO {

enum class DownloadAssetLocation { None = 0, PersistentData = 1, StreamingAssets = 2 };

/// True for a normalised relative path below a content folder.
bool IsSafeRelativePath(std::string_view relativePath);

class AssetDirectory {
public:
    virtual ~AssetDirectory() = default;

    /// The base folder (the persistent data folder, the streaming assets).
    virtual std::string PathDirectory() const = 0;
    virtual bool FileExists(const std::string& path) const = 0;
    virtual std::optional<std::vector<std::uint8_t>> FileReadAllBytes(const std::string& path) const = 0;
    virtual std::optional<std::string> FileReadAllText(const std::string& path) const = 0;

    /// The content folder: the base folder joined with the configured content directory.
    std::string Path() const;
    bool Exists(std::string_view relativePath) const;
    std::optional<std::string> ReadAllText(std::string_view relativePath) const;
    std::optional<std::vector<std::uint8_t>> ReadAllBytes(std::string_view relativePath) const;
    /// `Path` joined with the path; the empty text for an unsafe path.
    std::string RelativeToAbsolutePath(std::string_view relativePath) const;
    /// The path with every occurrence of `Path` removed (the leading
    /// separator stays); the empty text for an empty path.
    std::string AbsoluteToRelativePath(std::string_view absolutePath) const;
    /// The full names of the files under `relativePath` (empty: the content
    /// folder) whose names match `extension` ("*.json", "*"), sorted; with
    /// `recursive` in every sub-folder too.
    std::vector<std::string> GetFileListing(std::string_view relativePath, std::string_view extension,
                                            bool recursive) const;

    static std::string Combine(std::string_view path1, std::string_view path2);
};

class PersistentAssets : public AssetDirectory {
public:
    static constexpr std::string_view LogTag = "PersistentAssets";

    std::string PathDirectory() const override;
    bool FileExists(const std::string& path) const override;
    std::optional<std::vector<std::uint8_t>> FileReadAllBytes(const std::string& path) const override;
    std::optional<std::string> FileReadAllText(const std::string& path) const override;

    /// Deletes the file; a missing file logs a warning, an error of the
    /// file system is logged and not raised. True when a file was deleted.
    bool Delete(std::string_view relativePath) const;
};

class StreamingAssets : public AssetDirectory {
public:
    std::string PathDirectory() const override;
    bool FileExists(const std::string& path) const override;
    std::optional<std::vector<std::uint8_t>> FileReadAllBytes(const std::string& path) const override;
    std::optional<std::string> FileReadAllText(const std::string& path) const override;
};

/// The shipped files on Android: the app's Android class answers.
class AndroidFileHelper {
public:
    static constexpr std::string_view JavaClassName = "com.tamsel.downloads.AssetDownloader";

    AndroidFileHelper() = delete;
    static void RegisterCallbackHandler(std::string_view callerName);
    static bool Exists(const std::string& path);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path);
    static std::optional<std::string> ReadAllText(const std::string& path);
};

class Files {
public:
    Files() = delete;
    static const ::Tamsel::Downloads::FileIO::StreamingAssets StreamingAssets;
    static const ::Tamsel::Downloads::FileIO::PersistentAssets PersistentAssets;

    /// The persistent copy's full path, else the shipped copy's, else "".
    static std::string GetLocalPath(std::string_view relativePath);
    static bool Exists(std::string_view relativePath);
    static DownloadAssetLocation GetAssetLocationOnDisk(std::string_view relativePath);
};

}  // namespace Tamsel::Downloads::FileIO
