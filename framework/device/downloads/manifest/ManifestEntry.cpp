#include "framework/device/downloads/manifest/ManifestEntry.h"

#include <exception>
#include <filesystem>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/FileUtil.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/device/downloads/fileio/AssetDirectory.h"

namespace Tamsel::Downloads::Manifest {

namespace fs = std::filesystem;
using FileIO::Files;

ManifestEntry::ManifestEntry(std::string relativePath, std::string assetFileHash, std::string engineVersion)
    : RelativePath(std::move(relativePath)),
      AssetFileHash(std::move(assetFileHash)),
      EngineVersion(std::move(engineVersion)) {}

std::shared_ptr<ManifestEntry> ManifestEntry::LoadFromDisk(std::string_view relativePath) {
    const std::string fullPath = Files::PersistentAssets.RelativeToAbsolutePath(relativePath);
    if (fullPath.empty()) return nullptr;
    try {
        std::error_code error;
        if (!fs::is_regular_file(fullPath, error)) return nullptr;
        const auto text = Engine::FileUtil::ReadAll(fullPath);
        if (!text) return nullptr;
        const auto json = nlohmann::json::parse(*text);
        auto entry = std::make_shared<ManifestEntry>(fullPath, "", "");
        // Members that are absent keep their values; any other member is ignored.
        if (const auto it = json.find("RelativePath"); it != json.end()) entry->RelativePath = it->get<std::string>();
        if (const auto it = json.find("AssetFileHash"); it != json.end()) entry->AssetFileHash = it->get<std::string>();
        if (const auto it = json.find("EngineVersion"); it != json.end()) entry->EngineVersion = it->get<std::string>();
        entry->FilePath = fullPath;
        return entry;
    } catch (const std::exception& e) {
        Detamsel::LogWarning(LogTag, "Could not read the manifest " + std::string(relativePath) + ": " + e.what());
        return nullptr;
    }
}

std::string ManifestEntry::WithExtension(std::string_view path, std::string_view extension) {
    const auto slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const auto dot = path.rfind('.');
    const std::string_view stem = (dot == std::string_view::npos || dot < nameStart) ? path : path.substr(0, dot);
    return std::string(stem) + std::string(extension);
}

std::shared_ptr<ManifestEntry> ManifestEntry::GetAssetManifest() const {
    if (RelativePath.empty()) return nullptr;
    return LoadFromDisk(WithExtension(RelativePath, AssetExtension));
}

bool ManifestEntry::RequiresContentDownload() const {
    const auto assetManifest = GetAssetManifest();
    return !assetManifest || !(*assetManifest == *this);
}

bool ManifestEntry::OverwriteAssetManifest() const {
    const std::string target =
        Files::PersistentAssets.RelativeToAbsolutePath(WithExtension(RelativePath, AssetExtension));
    if (target.empty()) return false;
    const auto bytes = Engine::FileUtil::ReadAll(FilePath);
    if (!bytes) return false;
    std::error_code error;
    fs::create_directories(fs::path(target).parent_path(), error);
    std::string why;
    if (!Engine::FileUtil::WriteAllAtomic(target, *bytes, &why)) {
        Detamsel::LogError(LogTag, "Could not write " + target + ": " + why);
        return false;
    }
    return true;
}

bool operator==(const ManifestEntry& a, const ManifestEntry& b) {
    if (a.RelativePath != b.RelativePath || a.AssetFileHash != b.AssetFileHash) return false;
    if (!a.EngineVersion.empty() && !b.EngineVersion.empty()) return a.EngineVersion == b.EngineVersion;
    return true;
}

bool ManifestEntry::AreEqual(const ManifestEntry* a, const ManifestEntry* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return *a == *b;
}

std::size_t ManifestEntry::GetHashCode() const {
    // The engine version is left out: entries equal without it must hash alike.
    const std::hash<std::string> hash;
    return hash(RelativePath) ^ (hash(AssetFileHash) << 1);
}

}  // namespace Tamsel::Downloads::Manifest
