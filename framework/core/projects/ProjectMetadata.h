// The framework modules of the build with their versions, kept in the
// settings asset "Metadata/ProjectMetadata". Telemetry reports them and the
// configuration package reads a module's version from them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldTableFwd.h"
#include "framework/core/patterns/singleton/ScriptableSingleton.h"
#include "framework/core/projects/SerializableVersion.h"

namespace Tamsel::Projects {

class ModuleMetadata {
public:
    ModuleMetadata() = default;
    ModuleMetadata(std::string name, SerializableVersion version,
                   std::optional<SerializableVersion> sdkVersion = std::nullopt)
        : _name(std::move(name)), _version(std::move(version)), _sdkVersion(std::move(sdkVersion)) {}

    const std::string& Name() const { return _name; }
    const SerializableVersion& Version() const { return _version; }
    const std::optional<SerializableVersion>& SdkVersion() const { return _sdkVersion; }

    static void DescribeFields(Engine::FieldTable<ModuleMetadata>& f);

private:
    std::string _name;                               // the module's name
    SerializableVersion _version;                    // its version
    std::optional<SerializableVersion> _sdkVersion;  // the version of the SDK it wraps, if any
};

class ProjectMetadata : public Patterns::Singleton::ScriptableSingleton<ProjectMetadata> {
public:
    static constexpr std::string_view ResourcePath = "Metadata/ProjectMetadata";

    const std::vector<std::optional<ModuleMetadata>>& ModulesMetadata() const { return _modulesMetadata; }
    void SetModulesMetadata(std::vector<std::optional<ModuleMetadata>> modules) {
        _modulesMetadata = std::move(modules);
    }

    /// The first entry whose name equals `module` ignoring letter case, or
    /// nothing. A null name raises ArgumentNullException("module"), an empty
    /// one ArgumentException.
    std::optional<ModuleMetadata> GetModuleMetadata(std::string_view module) const;

    static void DescribeFields(Engine::FieldTable<ProjectMetadata>& f);

private:
    std::vector<std::optional<ModuleMetadata>> _modulesMetadata;
};

}  // namespace Tamsel::Projects
