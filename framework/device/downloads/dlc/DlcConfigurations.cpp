#include "framework/device/downloads/dlc/DlcConfigurations.h"

#include "engine/Application.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Downloads::Dlc {

namespace {

struct Tables {
    std::shared_ptr<PathsConfiguration> paths;
    std::shared_ptr<StructureConfiguration> structure;
};

Tables& State() {
    static Tables s_Tables;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Downloads.Dlc.FileManager", [] { s_Tables = Tables(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Tables;
}

}  // namespace

const std::string& BaseConfiguration::operator[](std::string_view key) const {
    static const std::string s_Empty;
    const auto found = ConfigurationContent.find(std::string(key));
    return found == ConfigurationContent.end() ? s_Empty : found->second;
}

bool BaseConfiguration::ContainsKey(std::string_view key) const {
    return ConfigurationContent.count(std::string(key)) > 0;
}

std::vector<std::pair<std::string, std::string>> BaseConfiguration::GetEnumerator() const {
    return {ConfigurationContent.begin(), ConfigurationContent.end()};
}

bool BaseConfiguration::IsDocumentMember(std::string_view key) {
    return key == "Metadata" || key == FiltersKey || (!key.empty() && key.front() == ':');
}

void BaseConfiguration::LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) {
    ConfigurationContent.clear();
    const Tamsel::Json::JsonObjectPtr& values = jsonFile.Values();
    if (values) Fill(*values);
}

void PathsConfiguration::Fill(const Tamsel::Json::JsonObject& values) {
    for (const auto& [key, value] : values) {
        if (IsDocumentMember(key)) continue;
        if (const std::string* path = value.TryString(); path != nullptr && !path->empty())
            ConfigurationContent[key] = *path;
    }
}

void StructureConfiguration::Fill(const Tamsel::Json::JsonObject& values) {
    for (const auto& [key, value] : values) {
        if (IsDocumentMember(key)) continue;
        if (const Tamsel::Json::JsonObject* object = value.TryObject()) FillFrom(key, *object);
    }
}

void StructureConfiguration::FillFrom(const std::string& prefix, const Tamsel::Json::JsonObject& object) {
    for (const auto& [key, value] : object) {
        const std::string name = prefix + "." + key;
        if (const std::string* text = value.TryString())
            ConfigurationContent[name] = *text;
        else if (const Tamsel::Json::JsonObject* inner = value.TryObject())
            FillFrom(name, *inner);
    }
}

const std::shared_ptr<PathsConfiguration>& FileManager::DLCPaths() { return State().paths; }
const std::shared_ptr<StructureConfiguration>& FileManager::DLCStructure() { return State().structure; }

void FileManager::Load() {
    Tables& tables = State();
    tables.paths = Configurations::DynamicConfiguration::Create<PathsConfiguration>();
    tables.paths->Load();
    tables.structure = Configurations::DynamicConfiguration::Create<StructureConfiguration>();
    tables.structure->Load();
}

std::string FileManager::GetPath(std::string_view key) {
    const Tables& tables = State();
    if (!tables.structure || !tables.structure->ContainsKey(key)) {
        Detamsel::LogWarningFormat(LogTag, "Key {0} not found in DLC Structure!", key);
        return {};
    }
    const std::string& pathKey = (*tables.structure)[key];
    if (pathKey.empty()) return {};
    if (tables.paths && tables.paths->ContainsKey(pathKey)) return (*tables.paths)[pathKey];
    Detamsel::LogWarningFormat(LogTag, "Path Key {0} not found in DLC Paths!", pathKey);
    Detamsel::Log(LogTag, "Path Key " + pathKey + " Not found in DLC Paths!");
    return {};
}

}  // namespace Tamsel::Downloads::Dlc
