// The project's short code, used by the cross-promotion network: a plain
// record, the module settings asset that holds one, and the static entry
// point that finds it among the framework settings.
#pragma once

#include <memory>
#include <string>

#include "engine/content/FieldTableFwd.h"
#include "framework/core/initialization/ModuleSettings.h"

namespace Tamsel::Projects {

class IProjectSettings {
public:
    virtual ~IProjectSettings() = default;
    virtual std::string ProjectShortCode() const = 0;
};

class ProjectSettings : public IProjectSettings {
public:
    std::string ProjectShortCode() const override { return _projectShortCode; }
    void SetProjectShortCode(std::string code) { _projectShortCode = std::move(code); }

    static void DescribeFields(Engine::FieldTable<ProjectSettings>& f);

private:
    std::string _projectShortCode;  // the project's short code
};

namespace Assets {

class ProjectSettingsAsset : public Initialization::ModuleSettings, public IProjectSettings {
public:
    ProjectSettingsAsset() : _settings(std::make_shared<ProjectSettings>()) {}

    /// Its settings' short code, or empty when it has none.
    std::string ProjectShortCode() const override { return _settings ? _settings->ProjectShortCode() : std::string(); }
    const std::shared_ptr<ProjectSettings>& Settings() const { return _settings; }

    /// Stored as the record of its settings.
    static void DescribeFields(Engine::FieldTable<ProjectSettingsAsset>& f);

private:
    std::shared_ptr<ProjectSettings> _settings;
};

}  // namespace Assets

class TamselProjectSettings {
public:
    /// The project settings among the framework settings, or null.
    static std::shared_ptr<IProjectSettings> Settings();
    /// Their short code; empty when there are no project settings.
    static std::string ProjectShortCode();
};

}  // namespace Tamsel::Projects
