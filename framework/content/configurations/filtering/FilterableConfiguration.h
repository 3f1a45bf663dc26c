// The configuration whose document may carry "Filters": per filter type (a
// date window, an OS version range, countries and regions, stored save
// values, the maker's internal devices) a priority and entries that pair
// requirements with "Overrides" for top-level members. Before a document is
// adopted, the filter types run in ascending priority (ties broken by the
// document's member order) and the overrides of every entry that holds are
// written into the document, a higher priority winning; then the
// configuration reads its fields from it. Filter types are a fixed set
// looked up by name: a document cannot make the app build anything else.
#pragma once

#include <string>
#include <string_view>

#include "framework/content/configurations/DynamicConfiguration.h"
#include "framework/core/json/IDictionaryExtensions.h"

namespace Tamsel::Configurations::Filtering {

class FilterableConfiguration : public DynamicConfiguration {
public:
    static constexpr std::string_view FiltersKey = "Filters";
    static constexpr std::string_view PriorityKey = "Priority";
    static constexpr std::string_view ContentKey = "Content";
    static constexpr std::string_view LogTag = "FilterableConfiguration";

    ~FilterableConfiguration() override;

    /// Re-runs the filters over the adopted document and applies the
    /// overrides onto it in place; raises no event.
    virtual void ReloadOverrides();
    /// Writes every override into the document's top-level values, then
    /// reads the fields from the document.
    virtual void ApplyOverrides(Tamsel::Json::JsonFile& jsonFile, const Tamsel::Json::JsonObject& overrides);
    void Preprocess(Tamsel::Json::JsonFile& jsonFile) override;

    /// Merges a table into the overrides (a later value for a name wins).
    void SetOverrides(const Tamsel::Json::JsonObject& overrides);
    const Tamsel::Json::JsonObject& Overrides() const { return m_Overrides; }

    /// Runs the document's filters for the configuration.
    static void ProcessFilters(Tamsel::Json::JsonFile* jsonFile, FilterableConfiguration* configuration);

    /// The document's top-level member read as T; the default without
    /// document, values or key.
    template <typename T>
    static T GetRootObject(Tamsel::Json::JsonFile* jsonFile, std::string_view key, T defaultValue) {
        if (jsonFile == nullptr || !jsonFile->ContainsKey(key)) return defaultValue;
        return Extensions::IDictionaryExtensions::GetValue<T>(*jsonFile->Values(), key, std::move(defaultValue));
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Tamsel::Json::JsonObject m_Overrides;  // member name to the value that replaces it
};

}  // namespace Tamsel::Configurations::Filtering
