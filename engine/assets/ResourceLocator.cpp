#include "engine/assets/ResourceLocator.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "engine/Resources.h"

namespace Engine::AssetCatalog {

ResourceLocator::ResourceLocator() : Object("ResourceLocator") {}

void ResourceLocator::Load() {
    m_Locations.clear();
    for (const std::string& path : Resources::LoadAllPaths(kIndexFolder)) {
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
    if (!FileUtil::IsSafeRelativePath(where.pack) ||
        (where.packFolder != "StreamingAssets" && where.packFolder != "PersistentData") || entries == group.end() ||
        !entries->is_array()) {
        Debug::LogError(Tamsel::Format(
            "Catalogs: entry {0} of the index '{1}' needs a \"pack\" path inside the \"StreamingAssets\" or "
            "\"PersistentData\" folder and an \"entries\" list; it is skipped.",
            index, indexPath));
        return;
    }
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
    location.indexPath = path;
    if (pack) {
        location.pack = pack->pack;
        location.packFolder = pack->packFolder;
    }
    if (entry.is_object())
        if (auto labels = entry.find("labels"); labels != entry.end() && labels->is_array())
            for (const auto& label : *labels)
                if (label.is_string()) location.labels.push_back(label.get<std::string>());
    if (!entry.is_object() || location.internalId.empty() || (location.primaryKey.empty() && location.guid.empty())) {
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
    m_Locations.push_back(std::move(location));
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
