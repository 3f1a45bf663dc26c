// The filter types' bases. A filter reads the entries of its type from a
// configuration's "Filters" and hands the configuration the "Overrides" of
// every entry whose requirements hold; a later entry wins for the same name.
// AnyAllFilter is the base of filters whose requirements are an "any" list
// (one element must hold) and an "all" list (every element must hold).
#pragma once

#include <string_view>

#include "framework/core/json/JsonValue.h"

namespace Tamsel::Configurations::Filtering {

class FilterableConfiguration;

class IFilter {
public:
    virtual ~IFilter() = default;
    virtual void Process(FilterableConfiguration* configuration, const Tamsel::Json::JsonValue& data) = 0;
};

class ConfigurationFilter : public IFilter {
public:
    static constexpr std::string_view OverridesKey = "Overrides";

    /// Nothing without a configuration; else hands it the overrides of the
    /// entries (none when the data is not an array).
    void Process(FilterableConfiguration* configuration, const Tamsel::Json::JsonValue& data) override;
    virtual bool AreRequirementsMet(const Tamsel::Json::JsonObject& content) = 0;
    /// The merged "Overrides" of every object entry whose requirements hold.
    virtual Tamsel::Json::JsonObject GetOverrides(const Tamsel::Json::JsonArray* entries);
};

class AnyAllFilter : public ConfigurationFilter {
public:
    virtual std::string_view AnyKey() const = 0;
    virtual std::string_view AllKey() const = 0;
    /// At least one non-empty list, the "any" list with a valid element,
    /// the "all" list with every element valid.
    bool AreRequirementsMet(const Tamsel::Json::JsonObject& content) override;
    virtual bool IsAnyValid(const Tamsel::Json::JsonArray& list) = 0;
    virtual bool IsAllValid(const Tamsel::Json::JsonArray& list) = 0;
};

}  // namespace Tamsel::Configurations::Filtering
