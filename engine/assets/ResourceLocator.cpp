#include "engine/assets/ResourceLocator.h"

#include <algorithm>
#include <array>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/JsonBounds.h"
#include "engine/Resources.h"

namespace Engine::AssetCatalog {

namespace {

/// An entry of an index document as read: its location's texts and labels,
/// and for a pack group its pack, folder and entries.
struct IndexDocumentEntry {
    ResourceLocation location;
    bool hasPack = false;
    std::optional<std::string> folder;
    bool hasEntries = false;
    std::vector<IndexDocumentEntry> entries;
};

/// Reads an index document of the plain form as it streams by: a top object
/// with one "entries" list of objects, whose members are named once each,
/// with texts for "key", "guid", "path", "type", "pack" and "folder", a list
/// of texts for "labels", and for a pack group an "entries" list of such
/// objects. Anything else stops the read (the document reader then takes it).
class IndexDocumentReader {
public:
    std::vector<IndexDocumentEntry> entries;
    bool complete = false;  // a top object with its entries list was read

    bool null() { return Scalar(); }
    bool boolean(bool) { return Scalar(); }
    bool number_integer(long long) { return Scalar(); }
    bool number_unsigned(unsigned long long) { return Scalar(); }
    bool number_float() { return Scalar(); }
    bool string(std::string& value) {
        switch (Top()) {
            case eFrame::Labels:
                Current().location.labels.push_back(std::move(value));
                return true;
            case eFrame::Entry:
                return EntryText(std::move(value));
            case eFrame::Entries:
                return false;
            case eFrame::Document:
                return _key != "entries";
            default:
                return true;
        }
    }
    bool key(std::string& name) {
        if (Top() == eFrame::Document) {
            _key = std::move(name);
            return true;
        }
        if (Top() != eFrame::Entry) return true;
        std::vector<std::string>& seen = _seen[Nested() ? 1 : 0];
        for (const std::string& other : seen)
            if (other == name) return false;
        seen.push_back(name);
        _key = std::move(name);
        return true;
    }
    bool start_object(std::size_t) {
        switch (Top()) {
            case eFrame::None:
                _frames.push_back(eFrame::Document);
                return true;
            case eFrame::Document:
                if (_key == "entries") return false;
                _frames.push_back(eFrame::Skip);
                return true;
            case eFrame::Entries:
                if (Nested())
                    entries.back().entries.emplace_back();
                else
                    entries.emplace_back();
                _seen[Nested() ? 1 : 0].clear();
                _frames.push_back(eFrame::Entry);
                return true;
            case eFrame::Skip:
                _frames.push_back(eFrame::Skip);
                return true;
            default:
                return false;
        }
    }
    bool start_array(std::size_t) {
        switch (Top()) {
            case eFrame::Document:
                if (_key != "entries") {
                    _frames.push_back(eFrame::Skip);
                    return true;
                }
                if (_topEntries) return false;
                _topEntries = true;
                _frames.push_back(eFrame::Entries);
                return true;
            case eFrame::Entry:
                if (_key == "labels") {
                    _frames.push_back(eFrame::Labels);
                    return true;
                }
                if (_key == "entries" && !Nested()) {
                    Current().hasEntries = true;
                    _frames.push_back(eFrame::Entries);
                    return true;
                }
                return false;
            case eFrame::Skip:
                _frames.push_back(eFrame::Skip);
                return true;
            default:
                return false;
        }
    }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }

private:
    enum class eFrame { None, Document, Entries, Entry, Labels, Skip };

    eFrame Top() const { return _frames.empty() ? eFrame::None : _frames.back(); }
    // Within a pack group's entries: the frames are the document, its
    // entries, the group, the group's entries and the entry.
    bool Nested() const {
        std::size_t lists = 0;
        for (eFrame frame : _frames) lists += frame == eFrame::Entries ? 1 : 0;
        return lists > 1;
    }
    IndexDocumentEntry& Current() {
        IndexDocumentEntry& entry = entries.back();
        return Nested() ? entry.entries.back() : entry;
    }
    bool Scalar() {
        const eFrame top = Top();
        if (top == eFrame::Entries || top == eFrame::Labels || top == eFrame::None) return false;
        if (top == eFrame::Document) return _key != "entries";
        if (top != eFrame::Entry) return true;
        // A member the entry reads as a text must be one.
        return _key != "key" && _key != "guid" && _key != "path" && _key != "type" &&
               (Nested() || (_key != "pack" && _key != "folder"));
    }
    bool EntryText(std::string value) {
        IndexDocumentEntry& entry = Current();
        if (_key == "key")
            entry.location.primaryKey = std::move(value);
        else if (_key == "guid")
            entry.location.guid = std::move(value);
        else if (_key == "path")
            entry.location.internalId = std::move(value);
        else if (_key == "type")
            entry.location.typeName = std::move(value);
        else if (_key == "pack" && !Nested()) {
            entry.hasPack = true;
            entry.location.pack = std::move(value);
        } else if (_key == "folder" && !Nested())
            entry.folder = std::move(value);
        return true;
    }
    bool Close() {
        if (_frames.size() == 1) complete = _topEntries;
        _frames.pop_back();
        return true;
    }

    std::vector<eFrame> _frames;
    // The member names of the entry being read and of the pack group's entry being read.
    std::array<std::vector<std::string>, 2> _seen;
    std::string _key;
    bool _topEntries = false;
};

// Whether a pack group names a pack in one of the two folders and has an
// entries list; a bad one is logged.
bool AcceptIndexPackGroup(const ResourceLocation& where, bool hasEntries, std::size_t index,
                          const std::string& indexPath) {
    if (FileUtil::IsSafeRelativePath(where.pack) &&
        (where.packFolder == "StreamingAssets" || where.packFolder == "PersistentData") && hasEntries)
        return true;
    Debug::LogError(
        Tamsel::Format("Catalogs: entry {0} of the index '{1}' needs a \"pack\" path inside the \"StreamingAssets\" or "
                       "\"PersistentData\" folder and an \"entries\" list; it is skipped.",
                       index, indexPath));
    return false;
}

// One entry's location as read (`isObject`: the entry is an object), of a
// pack when `pack` is given; a bad one is logged and left out.
void AddIndexEntry(std::vector<ResourceLocation>& locations, ResourceLocation location, bool isObject, std::size_t i,
                   const std::string& path, const ResourceLocation* pack) {
    location.indexPath = path;
    if (pack) {
        location.pack = pack->pack;
        location.packFolder = pack->packFolder;
    }
    if (!isObject || location.internalId.empty() || (location.primaryKey.empty() && location.guid.empty())) {
        Debug::LogError(Tamsel::Format(
            "Catalogs: entry {0} of the index '{1}' needs a \"path\" and a \"key\" or \"guid\"; it is skipped.", i,
            path));
        return;
    }
    // A pack's entry name is only looked up in the pack; a resource path must stay inside the resources.
    if (!pack && !FileUtil::IsSafeRelativePath(location.internalId)) {
        Debug::LogError(
            Tamsel::Format("Catalogs: entry {0} of the index '{1}' points outside the resources "
                           "('{2}'); it is skipped.",
                           i, path, location.internalId));
        return;
    }
    locations.push_back(std::move(location));
}

// An index document of the plain form read as its text streams by; false,
// with nothing added, for any other (which is then read as a document, in
// whose terms its problems are logged).
bool ReadIndexQuickly(std::vector<ResourceLocation>& locations, const std::string& indexPath) {
    const auto text = Resources::LoadText(indexPath);
    IndexDocumentReader reader;
    if (!text || !JsonBounds{}.ScanWithin(*text, reader) || !reader.complete) return false;
    for (std::size_t i = 0; i < reader.entries.size(); ++i) {
        IndexDocumentEntry& entry = reader.entries[i];
        if (!entry.hasPack) {
            AddIndexEntry(locations, std::move(entry.location), true, i, indexPath, nullptr);
            continue;
        }
        ResourceLocation where;
        where.pack = std::move(entry.location.pack);
        where.packFolder = entry.folder.value_or("StreamingAssets");
        if (!AcceptIndexPackGroup(where, entry.hasEntries, i, indexPath)) continue;
        for (std::size_t j = 0; j < entry.entries.size(); ++j)
            AddIndexEntry(locations, std::move(entry.entries[j].location), true, j, indexPath, &where);
    }
    return true;
}

}  // namespace

ResourceLocator::ResourceLocator() : Object("ResourceLocator") {}

void ResourceLocator::Load() {
    m_Locations.clear();
    for (const std::string& path : Resources::LoadAllPaths(kIndexFolder)) {
        if (ReadIndexQuickly(m_Locations, path)) continue;
        auto document = Resources::LoadJson(path);
        if (!document) continue;  // logged by Resources
        const auto entries = document->find("entries");
        if (!document->is_object() || entries == document->end() || !entries->is_array()) {
            Debug::LogError(Tamsel::Format("Catalogs: the index '{0}' has no \"entries\" list; it is skipped.", path));
            continue;
        }
        for (std::size_t i = 0; i < entries->size(); ++i) {
            const auto& entry = (*entries)[i];
            if (entry.is_object() && entry.contains("pack")) {
                ReadPackGroup(entry, i, path);
                continue;
            }
            ReadEntry(entry, i, path, nullptr);
        }
    }
}

void ResourceLocator::ReadPackGroup(const nlohmann::json& group, std::size_t index, const std::string& indexPath) {
    const auto pack = group.find("pack");
    const auto folder = group.find("folder");
    const auto entries = group.find("entries");
    ResourceLocation where;
    where.pack = pack->is_string() ? pack->get<std::string>() : std::string();
    where.packFolder = folder != group.end() && folder->is_string() ? folder->get<std::string>() : "StreamingAssets";
    if (!AcceptIndexPackGroup(where, entries != group.end() && entries->is_array(), index, indexPath)) return;
    for (std::size_t i = 0; i < entries->size(); ++i) ReadEntry((*entries)[i], i, indexPath, &where);
}

void ResourceLocator::ReadEntry(const nlohmann::json& entry, std::size_t i, const std::string& path,
                                const ResourceLocation* pack) {
    auto text = [&](const char* key) -> std::string {
        if (!entry.is_object()) return {};
        auto it = entry.find(key);
        return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    ResourceLocation location;
    location.primaryKey = text("key");
    location.guid = text("guid");
    location.internalId = text("path");
    location.typeName = text("type");
    if (entry.is_object())
        if (auto labels = entry.find("labels"); labels != entry.end() && labels->is_array())
            for (const auto& label : *labels)
                if (label.is_string()) location.labels.push_back(label.get<std::string>());
    AddIndexEntry(m_Locations, std::move(location), entry.is_object(), i, path, pack);
}

bool ResourceLocator::Locate(std::string_view key, std::vector<ResourceLocation>& out) const {
    if (key.empty()) return false;
    const std::size_t before = out.size();
    for (const auto& location : m_Locations) {
        const bool named = location.primaryKey == key || location.guid == key ||
                           std::find(location.labels.begin(), location.labels.end(), key) != location.labels.end();
        if (named) out.push_back(location);
    }
    if (out.size() == before && FileUtil::IsSafeRelativePath(key) && Resources::Exists(key)) {
        ResourceLocation plain;
        plain.primaryKey = std::string(key);
        plain.internalId = std::string(key);
        out.push_back(std::move(plain));
    }
    return out.size() != before;
}

bool ResourceLocator::Contains(std::string_view key) const {
    std::vector<ResourceLocation> found;
    return Locate(key, found);
}

std::vector<std::string> ResourceLocator::Keys() const {
    std::vector<std::string> keys;
    auto add = [&](const std::string& k) {
        if (!k.empty() && std::find(keys.begin(), keys.end(), k) == keys.end()) keys.push_back(k);
    };
    for (const auto& location : m_Locations) {
        add(location.primaryKey);
        add(location.guid);
        for (const auto& label : location.labels) add(label);
    }
    return keys;
}

}  // namespace Engine::AssetCatalog
