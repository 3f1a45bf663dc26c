/*
 * Finds the project settings through the framework settings on each call and maps the settings
 * asset to its stored form. TamselProjectSettings keeps no state of its own: ProjectShortCode goes
 * through Settings and turns a null result into an empty text.
 */
#include "framework/core/projects/ProjectSettings.h"

#include "engine/content/FieldCodecs.h"
#include "engine/content/FieldTable.h"
#include "framework/core/initialization/FrameworkSettings.h"

namespace Tamsel::Projects {

void Assets::ProjectSettingsAsset::DescribeFields(Engine::FieldTable<ProjectSettingsAsset>& f) {
    // The member is a shared pointer, so the record is stored by value through a getter and a
    // setter; a null pointer is written as a default record.
    f.Property(
        "_settings",
        [](const ProjectSettingsAsset& asset) { return asset._settings ? *asset._settings : ProjectSettings(); },
        [](ProjectSettingsAsset& asset, ProjectSettings settings) {
            // Reading installs a new object, so a pointer taken from Settings() earlier keeps the
            // old values.
            asset._settings = std::make_shared<ProjectSettings>(std::move(settings));
        });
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

void ProjectSettings::DescribeFields(Engine::FieldTable<ProjectSettings>& f) {
    f.Field("_projectShortCode", &ProjectSettings::_projectShortCode);
}

}  // namespace Tamsel::Projects
