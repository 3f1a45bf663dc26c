// The download manifests: one JSON object whose members are files' relative
// paths inside the content folder, each with its entry. "Manifest.json"
// (ServerManifest) is the server's list of every file it offers; "Local.json"
// (LocalManifest) lists the files this device took, written whole (a
// temporary file, then a rename) with its keys sorted and indented by four
// spaces, so each entry reads "date", "downloading", "exists", "hash".
//
// Paths are ordered ordinally (saved data never follows a device's
// language). Enumerating (GetEnumerator) walks a sorted copy of every path,
// so entries may be added or removed meanwhile; Keys leaves out the bundles
// of other platforms.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/device/downloads/manifest/ManifestData.h"

namespace Tamsel::Downloads::Manifest {

class Manifest {
public:
    using DataPtr = std::shared_ptr<ManifestData>;
    static constexpr std::string_view LogTag = "Manifest";

    virtual ~Manifest() = default;

    /// Relative path to entry.
    std::map<std::string, DataPtr, std::less<>> ManifestInternal;

    /// Every path, sorted, from a copy taken now.
    std::vector<std::string> GetEnumerator() const;
    virtual std::string LocalFileName() const = 0;
    virtual DataPtr CreateData() const { return std::make_shared<ManifestData>(); }

    /// The entry, or null.
    DataPtr Item(std::string_view path) const;
    bool Contains(std::string_view path) const { return ManifestInternal.find(path) != ManifestInternal.end(); }
    /// The entry's hash; the empty text when the path is missing or its entry is null.
    std::string GetHash(std::string_view path) const;
    /// The file in the persistent content folder.
    std::string FilePath() const;
    /// The paths meant for this platform (not a bundle, or a bundle of this
    /// platform), sorted; rebuilt whenever its length differs from the entries'.
    const std::vector<std::string>& Keys() const;
    std::size_t Count() const { return ManifestInternal.size(); }

    template <typename T>
    static std::shared_ptr<T> Create() {
        return std::make_shared<T>();
    }
    /// The manifest on disk, or an empty one when there is none (or its text is empty).
    template <typename T>
    static std::shared_ptr<T> CreateOrLoad() {
        auto manifest = Create<T>();
        if (auto text = manifest->ReadFile(); !text.empty()) return FromJSON<T>(text);
        return manifest;
    }
    /// A manifest of the text: a text that is no JSON object reads as empty,
    /// a member whose value is no object is skipped.
    template <typename T>
    static std::shared_ptr<T> FromJSON(std::string_view json) {
        auto manifest = Create<T>();
        manifest->Fill(json);
        return manifest;
    }
    /// The text of the manifest (sorted keys, indented); a null entry is
    /// skipped with the log "ManifestData is null!".
    std::string ToJson() const;

protected:
    std::string ReadFile() const;
    void Fill(std::string_view json);

private:
    mutable std::vector<std::string> _keys;
};

class ServerManifest : public Manifest {
public:
    static constexpr std::string_view Filename = "Manifest.json";
    std::string LocalFileName() const override { return std::string(Filename); }
};

class LocalManifest : public Manifest {
public:
    using LocalDataPtr = std::shared_ptr<LocalManifestData>;
    static constexpr std::string_view Filename = "Local.json";
    static constexpr std::string_view LocalLogTag = "LocalManifest";

    std::string LocalFileName() const override { return std::string(Filename); }
    DataPtr CreateData() const override { return std::make_shared<LocalManifestData>(); }

    /// The entry as a local one, or null.
    LocalDataPtr Item(std::string_view path) const;
    /// Entries whose download is under way.
    int ActiveDownloadCount() const;

    /// Adds the entry; a present path is refused (ArgumentException).
    void Add(const std::string& path, LocalDataPtr data, bool saveImmediate);
    /// Adds a new local entry laid over with the record's members.
    void Add(const std::string& path, const ManifestData& data, bool saveImmediate);
    /// Adds the server manifest's entry of the path, when it has one.
    void AddFromServerManifest(const std::string& path, bool saveImmediate);
    /// Removes the entry and deletes the file's persistent copy.
    void Remove(const std::string& path, bool saveImmediate);
    /// Sets the path's entry (adding or replacing) and marks it present; nothing for null.
    void Update(const std::string& path, LocalDataPtr data, bool saveImmediate);
    /// Writes "Local.json" whole when something changed since the last save.
    void Save();
    bool HasChanges() const { return _cacheChanged; }
    /// Marks an entry changed in place, for the next Save.
    void MarkChanged() { _cacheChanged = true; }

private:
    bool _cacheChanged = false;
};

}  // namespace Tamsel::Downloads::Manifest
