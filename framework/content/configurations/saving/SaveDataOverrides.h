// Values that override the save manager's stored ones, from the "SaveManager"
// document's "SaveManagerOverrides" object. Entries are only added or
// replaced: a key a later document drops keeps its last value.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "framework/content/configurations/filtering/FilterableConfiguration.h"

namespace Tamsel::Saving {
class SaveManager;
}

namespace Tamsel::Configurations::Saving {

class SaveDataOverridesConfiguration : public Filtering::FilterableConfiguration {
public:
    static constexpr std::string_view ConfigurationKey = "SaveManager";
    static constexpr std::string_view SaveManagerOverridesKey = "SaveManagerOverrides";

    std::map<std::string, Tamsel::Json::JsonValue, std::less<>> Overrides;

    std::string_view Key() const override { return ConfigurationKey; }
    void LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) override;
};

class SaveDataOverrides {
public:
    /// A null manager raises ArgumentNullException ("manager"); makes and
    /// loads the "SaveManager" configuration.
    explicit SaveDataOverrides(Tamsel::Saving::SaveManager* manager);

    /// Writes the configuration's overrides into the manager's.
    void Apply();
    static void Apply(Tamsel::Saving::SaveManager* manager, SaveDataOverridesConfiguration* configuration);

    const std::shared_ptr<SaveDataOverridesConfiguration>& Configuration() const { return m_Configuration; }

private:
    Tamsel::Saving::SaveManager* m_Manager;
    std::shared_ptr<SaveDataOverridesConfiguration> m_Configuration;
};

}  // namespace Tamsel::Configurations::Saving
