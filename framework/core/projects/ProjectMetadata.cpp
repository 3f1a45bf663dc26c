#include "framework/core/projects/ProjectMetadata.h"

#include <algorithm>

#include "framework/core/Exceptions.h"

namespace Tamsel::Projects {

namespace {
char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Upper(x) == Upper(y); });
}

std::optional<SerializableVersion> ReadVersion(const nlohmann::json& value) {
    if (value.is_string()) return SerializableVersion::Parse(value.get<std::string>());
    if (!value.is_object()) return std::nullopt;
    SerializableVersion version;
    if (auto it = value.find("_value"); it != value.end() && it->is_string()) version.SetValue(it->get<std::string>());
    if (auto it = value.find("_isDev"); it != value.end() && it->is_boolean()) version.SetIsDev(it->get<bool>());
    return version;
}
}  // namespace

std::optional<ModuleMetadata> ProjectMetadata::GetModuleMetadata(std::string_view module) const {
    if (module.data() == nullptr) throw ArgumentNullException("module");
    if (module.empty()) throw ArgumentException("The module name is empty. (Parameter 'module')");
    for (const auto& entry : _modulesMetadata)
        if (entry && SameIgnoringCase(entry->Name(), module)) return entry;
    return std::nullopt;
}

void ProjectMetadata::ReadFields(Tamsel::Assets::DataAssetReader& reader) {
    _modulesMetadata.clear();
    auto it = reader.Document().find("_modulesMetadata");
    if (it == reader.Document().end() || it->is_null()) return;
    if (!it->is_array()) {
        reader.ReportBadValue("_modulesMetadata");
        return;
    }
    for (const auto& entry : *it) {
        if (!entry.is_object()) {
            _modulesMetadata.emplace_back();
            continue;
        }
        std::string name = entry.value("_name", std::string());
        auto version = entry.contains("_version") ? ReadVersion(entry["_version"]) : std::nullopt;
        auto sdk = entry.contains("_sdkVersion") ? ReadVersion(entry["_sdkVersion"]) : std::nullopt;
        _modulesMetadata.emplace_back(ModuleMetadata(std::move(name), version.value_or(SerializableVersion()), sdk));
    }
}

}  // namespace Tamsel::Projects
