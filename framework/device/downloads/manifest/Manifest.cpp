#include "framework/device/downloads/manifest/Manifest.h"

#include <algorithm>
#include <filesystem>

#include "engine/Debug.h"
#include "engine/FileUtil.h"
#include "framework/core/Exceptions.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/device/downloads/DownloadServices.h"
#include "framework/device/downloads/ManifestManager.h"
#include "framework/device/downloads/fileio/AssetDirectory.h"

namespace Tamsel::Downloads::Manifest {

namespace fs = std::filesystem;

std::vector<std::string> Manifest::GetEnumerator() const {
    std::vector<std::string> paths;
    paths.reserve(ManifestInternal.size());
    for (const auto& [path, data] : ManifestInternal) paths.push_back(path);
    return paths;
}

Manifest::DataPtr Manifest::Item(std::string_view path) const {
    const auto found = ManifestInternal.find(path);
    return found == ManifestInternal.end() ? nullptr : found->second;
}

std::string Manifest::GetHash(std::string_view path) const {
    const auto data = Item(path);
    return data ? data->Hash() : std::string();
}

std::string Manifest::FilePath() const {
    return FileIO::AssetDirectory::Combine(ManifestManager::PersistentDataPath(), LocalFileName());
}

const std::vector<std::string>& Manifest::Keys() const {
    if (_keys.size() != ManifestInternal.size()) {
        _keys.clear();
        for (const auto& [path, data] : ManifestInternal)
            if (!AssetLocator::IsBundle(path) || AssetLocator::BundleIsForCurrentPlatform(path)) _keys.push_back(path);
    }
    return _keys;
}

std::string Manifest::ReadFile() const { return Engine::FileUtil::ReadAll(FilePath()).value_or(std::string()); }

void Manifest::Fill(std::string_view json) {
    ManifestInternal.clear();
    _keys.clear();
    const Json::JsonValue root = Json::TamselJson::JSONDecode(json);
    const Json::JsonObject* members = root.TryObject();
    if (members == nullptr) return;
    for (const auto& [path, value] : *members) {
        const Json::JsonObject* entry = value.TryObject();
        if (entry == nullptr) continue;
        auto data = CreateData();
        data->ParseHashtable(*entry);
        ManifestInternal.insert_or_assign(path, std::move(data));
    }
}

std::string Manifest::ToJson() const {
    Json::JsonObject root;
    root.Reserve(ManifestInternal.size());
    for (const auto& [path, data] : ManifestInternal) {
        if (!data) {
            Engine::Debug::LogError("ManifestData is null!");
            continue;
        }
        root.Set(path, data->ToHashtable());
    }
    return Json::TamselJson::JSONEncode(root, true, true).value_or("{}");
}

LocalManifest::LocalDataPtr LocalManifest::Item(std::string_view path) const {
    return std::dynamic_pointer_cast<LocalManifestData>(Manifest::Item(path));
}

int LocalManifest::ActiveDownloadCount() const {
    int count = 0;
    for (const auto& [path, data] : ManifestInternal)
        if (const auto* local = dynamic_cast<const LocalManifestData*>(data.get()); local && local->Downloading())
            ++count;
    return count;
}

void LocalManifest::Add(const std::string& path, LocalDataPtr data, bool saveImmediate) {
    Detamsel::Log(LocalLogTag, "Adding " + path);
    if (Contains(path)) throw ArgumentException("An item with the same key has already been added. Key: " + path);
    ManifestInternal.emplace(path, std::move(data));
    _cacheChanged = true;
    if (saveImmediate) Save();
}

void LocalManifest::Add(const std::string& path, const ManifestData& data, bool saveImmediate) {
    auto local = std::make_shared<LocalManifestData>();
    local->Update(data);
    Add(path, std::move(local), saveImmediate);
}

void LocalManifest::AddFromServerManifest(const std::string& path, bool saveImmediate) {
    const auto server = ManifestManager::ServerManifest();
    if (!server) return;
    if (const auto data = server->Item(path)) Add(path, *data, saveImmediate);
}

void LocalManifest::Remove(const std::string& path, bool saveImmediate) {
    Detamsel::Log(LocalLogTag, "Removing " + path);
    if (const auto found = ManifestInternal.find(path); found != ManifestInternal.end()) ManifestInternal.erase(found);
    FileIO::Files::PersistentAssets.Delete(path);
    _cacheChanged = true;
    if (saveImmediate) Save();
}

void LocalManifest::Update(const std::string& path, LocalDataPtr data, bool saveImmediate) {
    if (!data) return;
    data->SetExists(true);
    ManifestInternal.insert_or_assign(path, std::move(data));
    _cacheChanged = true;
    if (saveImmediate) Save();
}

void LocalManifest::Save() {
    if (!_cacheChanged) return;
    const fs::path file = FilePath();
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    std::string why;
    if (!Engine::FileUtil::WriteAllAtomic(file, ToJson(), &why)) {
        Detamsel::LogError(LocalLogTag, "Could not save " + file.string() + ": " + why);
        return;
    }
    Detamsel::Log(LocalLogTag, "Saving");
    _cacheChanged = false;
}

}  // namespace Tamsel::Downloads::Manifest
