#include "framework/core/projects/ProjectSettings.h"

#include "framework/core/initialization/FrameworkSettings.h"

namespace Tamsel::Projects {

void Assets::ProjectSettingsAsset::ReadFields(Tamsel::Assets::DataAssetReader& reader) {
    ModuleSettings::ReadFields(reader);
    auto it = reader.Document().find("_settings");
    if (it == reader.Document().end() || it->is_null()) return;
    if (!it->is_object()) {
        reader.ReportBadValue("_settings");
        return;
    }
    if (auto code = it->find("_projectShortCode"); code != it->end() && code->is_string())
        _settings->SetProjectShortCode(code->get<std::string>());
}

std::shared_ptr<IProjectSettings> TamselProjectSettings::Settings() {
    auto framework = Initialization::FrameworkSettings::Instance();
    if (!framework) return nullptr;
    return framework->Get<Assets::ProjectSettingsAsset>();
}

std::string TamselProjectSettings::ProjectShortCode() {
    auto settings = Settings();
    return settings ? settings->ProjectShortCode() : std::string();
}

}  // namespace Tamsel::Projects
