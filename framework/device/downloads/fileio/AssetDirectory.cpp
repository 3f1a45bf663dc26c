#include "framework/device/downloads/fileio/AssetDirectory.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/platform/JavaValue.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/device/downloads/settings/AssetDownloaderConfiguration.h"

namespace Tamsel::Downloads::FileIO {

namespace fs = std::filesystem;

namespace {

bool OnAndroid() { return Engine::Application::platform() == Engine::RuntimePlatform::Android; }

// A file name against a search pattern of '*' and '?'.
bool MatchesPattern(std::string_view name, std::string_view pattern) {
    std::size_t n = 0, p = 0, star = std::string_view::npos, mark = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = n;
        } else if (star != std::string_view::npos) {
            p = star + 1;
            n = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool IsRegularFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(fs::path(path), error);
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

bool IsSafeRelativePath(std::string_view relativePath) {
    if (relativePath.empty() || relativePath.front() == '/') return false;
    std::size_t start = 0;
    while (start <= relativePath.size()) {
        const std::size_t end = std::min(relativePath.find('/', start), relativePath.size());
        const std::string_view segment = relativePath.substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") return false;
        for (const char c : segment)
            if (static_cast<unsigned char>(c) < 0x20 || c == '\\' || c == 0x7f || c == ':') return false;
        start = end + 1;
    }
    return true;
}

std::string AssetDirectory::Combine(std::string_view path1, std::string_view path2) {
    return (fs::path(path1) / fs::path(path2)).string();
}

std::string AssetDirectory::Path() const {
    return Combine(PathDirectory(), Settings::AssetDownloaderConfiguration::Instance()->ContentDirectory());
}

bool AssetDirectory::Exists(std::string_view relativePath) const {
    return IsSafeRelativePath(relativePath) && FileExists(Combine(Path(), relativePath));
}

std::optional<std::string> AssetDirectory::ReadAllText(std::string_view relativePath) const {
    if (!IsSafeRelativePath(relativePath)) return std::nullopt;
    return FileReadAllText(Combine(Path(), relativePath));
}

std::optional<std::vector<std::uint8_t>> AssetDirectory::ReadAllBytes(std::string_view relativePath) const {
    if (!IsSafeRelativePath(relativePath)) return std::nullopt;
    return FileReadAllBytes(Combine(Path(), relativePath));
}

std::string AssetDirectory::RelativeToAbsolutePath(std::string_view relativePath) const {
    if (!IsSafeRelativePath(relativePath)) return {};
    return Combine(Path(), relativePath);
}

std::string AssetDirectory::AbsoluteToRelativePath(std::string_view absolutePath) const {
    if (absolutePath.empty()) return {};
    std::string result(absolutePath);
    const std::string root = Path();
    if (root.empty()) return result;
    for (std::size_t at = result.find(root); at != std::string::npos; at = result.find(root, at))
        result.erase(at, root.size());
    return result;
}

std::vector<std::string> AssetDirectory::GetFileListing(std::string_view relativePath, std::string_view extension,
                                                        bool recursive) const {
    std::vector<std::string> files;
    if (!relativePath.empty() && !IsSafeRelativePath(relativePath)) return files;
    const fs::path folder = relativePath.empty() ? fs::path(Path()) : fs::path(Combine(Path(), relativePath));
    std::error_code error;
    if (!fs::is_directory(folder, error)) return files;
    const std::string_view pattern = extension.empty() ? std::string_view("*") : extension;
    auto take = [&](const fs::directory_entry& entry) {
        std::error_code statError;
        if (entry.is_regular_file(statError) && MatchesPattern(entry.path().filename().string(), pattern))
            files.push_back(entry.path().string());
    };
    if (recursive) {
        for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
            take(*it);
    } else {
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) take(*it);
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string PersistentAssets::PathDirectory() const { return Engine::Application::persistentDataPath().string(); }

bool PersistentAssets::FileExists(const std::string& path) const { return IsRegularFile(path); }

std::optional<std::vector<std::uint8_t>> PersistentAssets::FileReadAllBytes(const std::string& path) const {
    auto text = ReadFile(path);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::string> PersistentAssets::FileReadAllText(const std::string& path) const { return ReadFile(path); }

bool PersistentAssets::Delete(std::string_view relativePath) const {
    const std::string path = RelativeToAbsolutePath(relativePath);
    if (path.empty()) {
        Detamsel::LogError(LogTag, "Refusing to delete a path outside the content folder.");
        return false;
    }
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (!fs::exists(status)) {
        Detamsel::LogWarningFormat(LogTag, "Trying to delete File which doesn't exist! ({0})", path);
        return false;
    }
    if (!fs::is_regular_file(status)) {
        Detamsel::LogError(LogTag, "Refusing to delete " + path + ": it is not a regular file.");
        return false;
    }
    if (!fs::remove(path, error) || error) {
        Detamsel::LogError(LogTag, "Could not delete " + path + ": " + error.message());
        return false;
    }
    return true;
}

std::string StreamingAssets::PathDirectory() const { return Engine::Application::streamingAssetsPath().string(); }

bool StreamingAssets::FileExists(const std::string& path) const {
    return OnAndroid() ? AndroidFileHelper::Exists(path) : IsRegularFile(path);
}

std::optional<std::vector<std::uint8_t>> StreamingAssets::FileReadAllBytes(const std::string& path) const {
    if (OnAndroid()) return AndroidFileHelper::ReadAllBytes(path);
    auto text = ReadFile(path);
    if (!text) return std::nullopt;
    return std::vector<std::uint8_t>(text->begin(), text->end());
}

std::optional<std::string> StreamingAssets::FileReadAllText(const std::string& path) const {
    return OnAndroid() ? AndroidFileHelper::ReadAllText(path) : ReadFile(path);
}

void AndroidFileHelper::RegisterCallbackHandler(std::string_view callerName) {
    if (!OnAndroid()) return;
    Engine::JavaClass helper(JavaClassName);
    try {
        helper.CallStatic<void>("registerCallbackHandler", callerName);
    } catch (...) {
        helper.Dispose();
        throw;
    }
    helper.Dispose();
}

bool AndroidFileHelper::Exists(const std::string& path) {
    if (!OnAndroid()) return false;
    Engine::JavaClass helper(JavaClassName);
    bool exists = false;
    try {
        exists = helper.CallStatic<bool>("fileExists", path);
    } catch (...) {
        helper.Dispose();
        throw;
    }
    helper.Dispose();
    return exists;
}

std::optional<std::vector<std::uint8_t>> AndroidFileHelper::ReadAllBytes(const std::string& path) {
    if (!OnAndroid()) return std::nullopt;
    Engine::JavaClass helper(JavaClassName);
    std::vector<std::uint8_t> bytes;
    try {
        const auto array = helper.CallStatic<Engine::JavaArray>("loadFileBytes", path);
        bytes.reserve(array.size());
        for (const Engine::JavaValue& value : array)
            bytes.push_back(static_cast<std::uint8_t>(value.As<std::int32_t>("loadFileBytes")));
    } catch (...) {
        helper.Dispose();
        throw;
    }
    helper.Dispose();
    if (bytes.empty()) return std::nullopt;  // the Java side returned none
    return bytes;
}

std::optional<std::string> AndroidFileHelper::ReadAllText(const std::string& path) {
    if (!OnAndroid()) return std::nullopt;
    Engine::JavaClass helper(JavaClassName);
    std::string text;
    try {
        text = helper.CallStatic<std::string>("loadFileText", path);
    } catch (...) {
        helper.Dispose();
        throw;
    }
    helper.Dispose();
    return text;
}

const ::Tamsel::Downloads::FileIO::StreamingAssets Files::StreamingAssets{};
const ::Tamsel::Downloads::FileIO::PersistentAssets Files::PersistentAssets{};

std::string Files::GetLocalPath(std::string_view relativePath) {
    if (PersistentAssets.Exists(relativePath)) return PersistentAssets.RelativeToAbsolutePath(relativePath);
    if (StreamingAssets.Exists(relativePath)) return StreamingAssets.RelativeToAbsolutePath(relativePath);
    return {};
}

bool Files::Exists(std::string_view relativePath) {
    return PersistentAssets.Exists(relativePath) || StreamingAssets.Exists(relativePath);
}

DownloadAssetLocation Files::GetAssetLocationOnDisk(std::string_view relativePath) {
    if (PersistentAssets.Exists(relativePath)) return DownloadAssetLocation::PersistentData;
    if (StreamingAssets.Exists(relativePath)) return DownloadAssetLocation::StreamingAssets;
    return DownloadAssetLocation::None;
}

}  // namespace Tamsel::Downloads::FileIO
