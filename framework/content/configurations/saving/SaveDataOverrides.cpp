/*
 * Reads override values from a JSON document into a map and copies them into the save manager on
 * request. Construction creates and loads the configuration, but the manager's overrides change
 * only when Apply runs. Both steps merge by key, so entries under other keys stay.
 */
#include "framework/content/configurations/saving/SaveDataOverrides.h"

#include "framework/core/Exceptions.h"
#include "framework/core/saving/SaveManager.h"

namespace Tamsel::Configurations::Saving {

void SaveDataOverridesConfiguration::LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) {
    const Tamsel::Json::JsonValue* member = jsonFile.Values()->Find(SaveManagerOverridesKey);
    const Tamsel::Json::JsonObject* overrides = member ? member->TryObject() : nullptr;
    // A document without the object, or with another type in its place, leaves the overrides
    // collected so far untouched.
    if (overrides == nullptr) return;
    for (const auto& [key, value] : *overrides) {
        if (!key.empty()) Overrides.insert_or_assign(key, value);
    }
}

SaveDataOverrides::SaveDataOverrides(Tamsel::Saving::SaveManager* manager) : m_Manager(manager) {
    if (manager == nullptr) throw ArgumentNullException("manager");
    m_Configuration = DynamicConfiguration::Create<SaveDataOverridesConfiguration>();
    m_Configuration->Load();
}

// The manager is held as a plain pointer, so it must still exist whenever this is called.
void SaveDataOverrides::Apply() { Apply(m_Manager, m_Configuration.get()); }

void SaveDataOverrides::Apply(Tamsel::Saving::SaveManager* manager, SaveDataOverridesConfiguration* configuration) {
    if (manager == nullptr) throw ArgumentNullException("manager");
    if (configuration == nullptr) throw ArgumentNullException("configuration");
    for (const auto& [key, value] : configuration->Overrides) manager->Overrides().insert_or_assign(key, value);
}

}  // namespace Tamsel::Configurations::Saving
