// The disk cache of the configuration client: one file per key below a
// folder per app version, key, country and region
// (<root>/<version>/<key>/<country>/<region>/<key>.json), holding a verified
// server payload as it came, and an in-memory table of the texts read or
// written this run. Every folder and file name is made from outside text
// (the server's country and free-text region, the configuration keys), so
// each is escaped to a plain name first and the joined path is checked to
// stay inside the root. Failures are logged, never thrown.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Tamsel::Hardware {
class IHardwareService;
}

namespace Tamsel::Configurations {

class DataServerClientLocale;

class DataServerClientCache {
public:
    static constexpr std::string_view LogTag = "DataServerClientCache";
    static constexpr std::string_view FileExtension = ".json";

    /// A null path or locale raises ArgumentNullException, an empty path
    /// ArgumentException ("path", "locale"); the root folder is created.
    DataServerClientCache(const std::filesystem::path* path, DataServerClientLocale* locale);
    DataServerClientCache(const std::filesystem::path& path, DataServerClientLocale& locale)
        : DataServerClientCache(&path, &locale) {}

    const std::filesystem::path& RootPath() const { return m_Root; }

    /// The key's file for the app version and the locale's codes now; none
    /// for an empty key.
    std::optional<std::filesystem::path> GetFilePath(std::string_view key) const;
    /// The file of the older layout: the key's file directly in the root.
    std::optional<std::filesystem::path> GetLegacyFilePath(std::string_view key) const;

    /// The text kept in memory, else the file's (then kept); "" when none.
    std::string Read(std::string_view key);
    /// Keeps the text in memory; writes the file (whole or not at all) when
    /// the storage has more free bytes than the text needs.
    void Write(std::string_view key, std::string_view text);
    /// Deletes the key's file and its older-layout file, and forgets its text.
    void Delete(std::string_view key);
    /// Deletes the whole root folder and forgets every text.
    void Delete();

    /// The storage device's free bytes, -1 without one; a null service
    /// raises ArgumentNullException ("service").
    static std::int64_t GetAvailableFreeSpace(const Hardware::IHardwareService* service);
    /// The free bytes that writes are checked against: the registered
    /// storage device's, else (no hardware service) the persistent data
    /// folder's own, measured on this machine.
    static std::int64_t AvailableFreeSpace();

    /// A folder or file name made from outside text: letters, digits, "-",
    /// "_" and "." stay, every other byte (and a leading ".") becomes "%" and two
    /// hexadecimal digits, so names stay distinct and never hold a separator
    /// or a parent reference; an over-long name is cut and ends in a digest.
    static std::string SafeName(std::string_view text);

private:
    std::optional<std::filesystem::path> Inside(const std::filesystem::path& relative) const;

    std::filesystem::path m_Root;  // the cache's folder
    // The folder resolved once it exists, for the checks that paths lie in it.
    mutable std::optional<std::filesystem::path> m_ResolvedRoot;
    DataServerClientLocale* m_Locale;                         // the codes that pick the folders
    std::map<std::string, std::string, std::less<>> m_Texts;  // key to the text read or written this run
};

}  // namespace Tamsel::Configurations
