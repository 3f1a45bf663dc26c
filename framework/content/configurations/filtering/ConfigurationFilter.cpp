/*
 * Turns the entries of a filter's data into one set of overrides and hands it to the
 * configuration. GetOverrides asks AreRequirementsMet about each object entry, and AnyAllFilter
 * answers by fetching its two lists and leaving the judgement of their elements to subclasses.
 */
#include "framework/content/configurations/filtering/ConfigurationFilter.h"

#include "framework/content/configurations/filtering/FilterableConfiguration.h"

namespace Tamsel::Configurations::Filtering {

namespace {

const Tamsel::Json::JsonArray* FilterListMember(const Tamsel::Json::JsonObject& content, std::string_view key) {
    const Tamsel::Json::JsonValue* value = content.Find(key);
    const Tamsel::Json::JsonArray* list = value ? value->TryArray() : nullptr;
    // An empty list counts as missing, so an empty "all" list cannot hold just because it has no
    // failing element.
    return list && !list->empty() ? list : nullptr;
}

}  // namespace

void ConfigurationFilter::Process(FilterableConfiguration* configuration, const Tamsel::Json::JsonValue& data) {
    if (configuration == nullptr) return;
    // Also called when no entry holds, then with an empty object.
    configuration->SetOverrides(GetOverrides(data.TryArray()));
}

Tamsel::Json::JsonObject ConfigurationFilter::GetOverrides(const Tamsel::Json::JsonArray* entries) {
    Tamsel::Json::JsonObject overrides;
    if (entries == nullptr) return overrides;
    for (const Tamsel::Json::JsonValue& entry : *entries) {
        const Tamsel::Json::JsonObject* content = entry.TryObject();
        if (content == nullptr || !AreRequirementsMet(*content)) continue;
        const Tamsel::Json::JsonValue* found = content->Find(OverridesKey);
        const Tamsel::Json::JsonObject* values = found ? found->TryObject() : nullptr;
        if (values == nullptr) continue;
        for (const auto& [name, value] : *values) {
            // Merged name by name: {"a": 1} followed by {"a": 2, "b": 3} gives a = 2 and b = 3.
            if (!name.empty()) overrides.Set(name, value);
        }
    }
    return overrides;
}

bool AnyAllFilter::AreRequirementsMet(const Tamsel::Json::JsonObject& content) {
    const Tamsel::Json::JsonArray* any = FilterListMember(content, AnyKey());
    const Tamsel::Json::JsonArray* all = FilterListMember(content, AllKey());
    // Without this check an entry with neither list would pass the next line.
    if (any == nullptr && all == nullptr) return false;
    return (any == nullptr || IsAnyValid(*any)) && (all == nullptr || IsAllValid(*all));
}

}  // namespace Tamsel::Configurations::Filtering
