/*
 * Turns keys into escaped file paths and moves their texts between memory and disk. Read, Write
 * and the keyed Delete take their path from GetFilePath, which asks the locale for its codes at
 * that moment, so one key can lead to another file after a country change. Inside has the last
 * word on every path made from a key, and without a path the disk is not touched. Memory is asked
 * before the disk when reading and filled before it when writing, so a text whose write fails can
 * still be read during this run.
 */
#include "framework/content/configurations/DataServerClientCache.h"

#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "framework/content/configurations/DataServerClientLocale.h"
#include "framework/core/Exceptions.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/security/Digest.h"
#include "framework/device/hardware/IHardwareService.h"
#include "framework/device/hardware/IStorage.h"

namespace Tamsel::Configurations {

namespace {

using Debugging::Detamsel;

// File names stay well below the usual limit of 255 bytes.
constexpr std::size_t kCacheLongestName = 120;

// The ranges are spelled out in ASCII, so the result does not depend on the C locale, and the
// bytes of accented or non-Latin UTF-8 letters are escaped.
bool CacheNameCharacterKept(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
           c == '.';
}

// The key without what follows its last dot (the file's own extension).
std::string_view CacheFileStem(std::string_view key) {
    // Only the last dot counts: "a.b.json" gives "a.b", and a key without a dot stays whole. The
    // callers append FileExtension, so "a.json" does not end up as "a.json.json".
    const std::size_t dot = key.rfind('.');
    return dot == std::string_view::npos ? key : key.substr(0, dot);
}

}  // namespace

DataServerClientCache::DataServerClientCache(const std::filesystem::path* path, DataServerClientLocale* locale) {
    if (path == nullptr) throw ArgumentNullException("path");
    if (path->empty()) throw ArgumentException("The path is empty. (Parameter 'path')");
    if (locale == nullptr) throw ArgumentNullException("locale");
    m_Root = *path;
    m_Locale = locale;
    std::error_code ec;
    std::filesystem::create_directories(m_Root, ec);
    if (!ec) return;
    // Integer division drops the fraction, so 5.9 MB free counts as 5 and the log still names the
    // free space.
    const std::int64_t megabytes = AvailableFreeSpace() / 1'048'576;
    if (megabytes <= 5) {
        Detamsel::LogErrorFormat(LogTag, "{0} Available disk space: {1} MB.", "Could not create new directory.",
                                 megabytes);
    } else {
        Detamsel::LogError(LogTag, "Could not create new directory.");
    }
}

std::string DataServerClientCache::SafeName(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Unsigned, because a negative char would index kHex before its start. A space (0x20)
        // comes out as "%20".
        const auto c = static_cast<unsigned char>(text[i]);
        if (CacheNameCharacterKept(c) && !(i == 0 && c == '.')) {
            name += static_cast<char>(c);
        } else {
            name += '%';
            name += kHex[c >> 4];
            name += kHex[c & 15];
        }
    }
    // A lone "%" cannot clash with another name, since an escaped byte has two digits after it.
    if (name.empty()) return "%";
    if (name.size() <= kCacheLongestName) return name;
    // 103 characters, "~" and 16 digits (8 digest bytes) make exactly 120. The digest covers the
    // whole escaped name, which keeps apart long names with the same first 103 characters; "~" in
    // the input is escaped, so no short name can look like a cut one.
    const auto digest = Security::Digest::Sha256(name);
    return name.substr(0, kCacheLongestName - 17) + "~" + Security::Digest::ToHexUpper(digest.data(), 8);
}

std::optional<std::filesystem::path> DataServerClientCache::Inside(const std::filesystem::path& relative) const {
    auto joined = Engine::FileUtil::JoinInside(m_Root, relative.generic_string());
    if (!joined) return std::nullopt;
    std::error_code ec;
    // The root is resolved once and remembered, but only when it exists as a folder; until then
    // each check works from m_Root itself.
    if (!m_ResolvedRoot && std::filesystem::is_directory(m_Root, ec))
        m_ResolvedRoot = Engine::FileUtil::ResolvedFolder(m_Root);
    const bool inside = m_ResolvedRoot ? Engine::FileUtil::IsReallyInsideResolved(*joined, *m_ResolvedRoot)
                                       : Engine::FileUtil::IsReallyInside(*joined, m_Root);
    if (!inside) return std::nullopt;
    return joined;
}

std::optional<std::filesystem::path> DataServerClientCache::GetFilePath(std::string_view key) const {
    if (key.empty()) return std::nullopt;
    std::filesystem::path relative = SafeName(Engine::Application::version());
    // The folder carries the whole key and the file only its stem, so "a.json" and "a.txt" stay in
    // separate folders.
    relative /= SafeName(key);
    const std::string& country = m_Locale->CountryCode();
    const std::string& region = m_Locale->RegionCode();
    if (!country.empty()) relative /= SafeName(country);
    if (!region.empty()) relative /= SafeName(region);
    relative /= SafeName(CacheFileStem(key)) + std::string(FileExtension);
    return Inside(relative);
}

std::optional<std::filesystem::path> DataServerClientCache::GetLegacyFilePath(std::string_view key) const {
    if (key.empty()) return std::nullopt;
    return Inside(SafeName(CacheFileStem(key)) + std::string(FileExtension));
}

std::string DataServerClientCache::Read(std::string_view key) {
    if (const auto found = m_Texts.find(key); found != m_Texts.end()) return found->second;
    const auto path = GetFilePath(key);
    std::error_code ec;
    if (!path || !std::filesystem::is_regular_file(*path, ec)) return "";
    std::optional<std::string> text = Engine::FileUtil::ReadAll(*path);
    // A failed read leaves nothing in memory, so the next call tries the disk again.
    if (!text) {
        Detamsel::LogErrorFormat(LogTag, "Unable to read config from disk: {0}", path->string());
        return "";
    }
    m_Texts.insert_or_assign(std::string(key), *text);
    return *text;
}

void DataServerClientCache::Write(std::string_view key, std::string_view text) {
    m_Texts.insert_or_assign(std::string(key), std::string(text));
    // Without a storage device the free space is -1, which every size exceeds, so the text stays
    // in memory only and nothing is logged.
    if (static_cast<std::int64_t>(text.size()) >= AvailableFreeSpace()) return;
    const auto path = GetFilePath(key);
    if (!path) {
        Detamsel::LogErrorFormat(LogTag, "Unable to save config to disk: {0}", "no cache path for the key");
        return;
    }
    std::error_code ec;
    if (const auto legacy = GetLegacyFilePath(key)) std::filesystem::remove(*legacy, ec);
    std::string error;
    if (!Engine::FileUtil::WriteAllAtomic(*path, text, &error)) {
        Detamsel::LogErrorFormat(LogTag, "Unable to save config to disk: {0}", error);
    }
}

void DataServerClientCache::Delete(std::string_view key) {
    const auto path = GetFilePath(key);
    if (!path) {
        Detamsel::LogErrorFormat(LogTag, "Unable to delete config from disk. Key: {0}", key);
        return;
    }
    // The text read before goes too: a deleted copy is never handed out again.
    if (const auto found = m_Texts.find(key); found != m_Texts.end()) m_Texts.erase(found);
    std::error_code ec;
    // The older-layout file goes first. A file that does not exist is no error: exists returns
    // false and leaves ec clear.
    for (const auto& file : {GetLegacyFilePath(key), path}) {
        if (file && std::filesystem::exists(*file, ec)) std::filesystem::remove(*file, ec);
        if (ec) {
            Detamsel::LogErrorFormat(LogTag, "Unable to delete config from disk: {0}", ec.message());
            return;
        }
    }
}

void DataServerClientCache::Delete() {
    m_Texts.clear();
    // The resolved folder is about to vanish, so Inside has to resolve the root anew once it
    // exists again.
    m_ResolvedRoot.reset();
    std::error_code ec;
    std::filesystem::remove_all(m_Root, ec);
    if (ec) Detamsel::LogException(LogTag, "Unable to delete the configuration cache: " + ec.message());
}

std::int64_t DataServerClientCache::GetAvailableFreeSpace(const Hardware::IHardwareService* service) {
    if (service == nullptr) throw ArgumentNullException("service");
    std::shared_ptr<Hardware::IStorage> storage;
    return service->TryGetDevice(storage) ? storage->AvailableFreeSpace() : -1;
}

std::int64_t DataServerClientCache::AvailableFreeSpace() {
    // A registered service without a storage device gives -1 here; the folder's own figure is used
    // only when there is no service at all.
    if (auto service = Core::CoreServices::Get<Hardware::IHardwareService>())
        return GetAvailableFreeSpace(service.get());
    return Hardware::FolderStorage().AvailableFreeSpace();
}

}  // namespace Tamsel::Configurations
