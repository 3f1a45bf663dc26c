// The download manifests as the downloader asks them.
// Stand-in: the manifest manager and the server and local manifests (read from the server and disk, compared, saved); here they are tables in memory, empty and initialised from the start.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::Downloads {

/// One file of a manifest: its content hash (lower-case hexadecimal MD5) and
/// whether the file is present on the device.
struct ManifestEntry {
    std::string hash;
    bool present = false;
};

class Manifest {
public:
    bool Contains(std::string_view relativePath) const;
    std::optional<ManifestEntry> TryGetEntry(std::string_view relativePath) const;
    /// The entry's hash, or the empty text.
    std::string GetHash(std::string_view relativePath) const;
    /// Stores the entry, marked present (`saveNow` is kept for the real manifest).
    void Update(std::string_view relativePath, ManifestEntry entry, bool saveNow);
    void Remove(std::string_view relativePath);
    void Clear() { m_Entries.clear(); }

private:
    std::map<std::string, ManifestEntry, std::less<>> m_Entries;
};

class ManifestManager {
public:
    ManifestManager() = delete;

    /// The persistent content folder, the root of every manifest path.
    static std::string PersistentDataPath();
    static bool IsInitialized();
    static void SetInitialized(bool initialized);
    static Manifest& LocalManifest();
    static Manifest& ServerManifest();
};

}  // namespace Tamsel::Downloads
