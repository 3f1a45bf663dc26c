// A per-asset manifest (a small JSON file with the extension ".manifest"):
// the relative path of one asset file, the content hash of its version and
// the engine version it was built with. Beside the asset lies its asset
// manifest (the asset's extension replaced by ".asset_manifest"): a copy of
// the per-asset manifest whose version is, or is being put, in place.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Tamsel::Downloads::Manifest {

class ManifestEntry {
public:
    static constexpr std::string_view RequestExtension = ".manifest";
    static constexpr std::string_view AssetExtension = ".asset_manifest";
    static constexpr std::string_view LogTag = "ManifestEntry";

    std::string RelativePath;
    std::string AssetFileHash;
    std::string EngineVersion;
    /// The full path of the file the entry was read from.
    std::string FilePath;

    ManifestEntry() = default;
    ManifestEntry(std::string relativePath, std::string assetFileHash, std::string engineVersion);

    /// The per-asset manifest at the relative path of the persistent content
    /// folder; null when it is missing or cannot be read or parsed.
    static std::shared_ptr<ManifestEntry> LoadFromDisk(std::string_view relativePath);
    /// The path with the extension of its file name replaced (or added).
    static std::string WithExtension(std::string_view path, std::string_view extension);

    /// The asset manifest beside the asset; null without a path or a file.
    std::shared_ptr<ManifestEntry> GetAssetManifest() const;
    /// No asset manifest, or one of another version.
    bool RequiresContentDownload() const;
    /// Replaces the asset manifest with a copy of the file this entry was read from.
    bool OverwriteAssetManifest() const;

    /// Equal paths and hashes (ordinal), and equal engine versions when both have one.
    friend bool operator==(const ManifestEntry& a, const ManifestEntry& b);
    /// Two nulls are equal, a null and an entry are not.
    static bool AreEqual(const ManifestEntry* a, const ManifestEntry* b);
    std::size_t GetHashCode() const;
};

}  // namespace Tamsel::Downloads::Manifest
