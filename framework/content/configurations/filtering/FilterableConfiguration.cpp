/*
 * Rewrites a configuration's JSON document with the overrides its filters select, then reads the
 * fields from the result. Preprocess does this for an incoming document and ReloadOverrides for
 * the adopted one. Both empty the shared override table, run ProcessFilters and finish with
 * ApplyOverrides, and that order matters. While enabled, a configuration is registered with
 * FilterStatusHandler, so a status update triggers ReloadOverrides.
 */
#include "framework/content/configurations/filtering/FilterableConfiguration.h"

#include <algorithm>
#include <vector>

#include "framework/content/configurations/filtering/ConfigurationFilter.h"
#include "framework/content/configurations/filtering/FilterRegistry.h"
#include "framework/content/configurations/filtering/FilterStatusHandler.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Configurations::Filtering {

namespace {

using Debugging::Detamsel;

/// One filter type named by a document, with the priority it was given.
struct FilterRun {
    std::string typeName;
    // Unique among the runs once ProcessFilters has stored it.
    int priority = 0;
    Tamsel::Json::JsonValue data;  // the entries; null when the current form has no "Content"
};

}  // namespace

// The registered delegate points at this object, so it must be gone before the object is, even if
// OnDisable did not run.
FilterableConfiguration::~FilterableConfiguration() {
    FilterStatusHandler::DeregisterCallback(Tamsel::Delegate<void()>(this, &FilterableConfiguration::ReloadOverrides));
}

void FilterableConfiguration::OnEnable() {
    DynamicConfiguration::OnEnable();
    FilterStatusHandler::RegisterCallback(Tamsel::Delegate<void()>(this, &FilterableConfiguration::ReloadOverrides));
}

void FilterableConfiguration::OnDisable() {
    DynamicConfiguration::OnDisable();
    FilterStatusHandler::DeregisterCallback(Tamsel::Delegate<void()>(this, &FilterableConfiguration::ReloadOverrides));
}

// Since filters run in ascending priority, replacing an existing name here is what lets the higher
// priority win.
void FilterableConfiguration::SetOverrides(const Tamsel::Json::JsonObject& overrides) {
    for (const auto& [name, value] : overrides) m_Overrides.Set(name, value);
}

void FilterableConfiguration::Preprocess(Tamsel::Json::JsonFile& jsonFile) {
    m_Overrides.Clear();
    ProcessFilters(&jsonFile, this);
    // Needed even when no filter added anything, because this call also reads the fields.
    ApplyOverrides(jsonFile, m_Overrides);
}

void FilterableConfiguration::ReloadOverrides() {
    m_Overrides.Clear();
    // With no adopted document there is nothing to filter, and the override table simply stays
    // empty.
    if (!Configuration) return;
    ProcessFilters(Configuration.get(), this);
    ApplyOverrides(*Configuration, m_Overrides);
}

void FilterableConfiguration::ApplyOverrides(Tamsel::Json::JsonFile& jsonFile,
                                             const Tamsel::Json::JsonObject& overrides) {
    const Tamsel::Json::JsonObjectPtr& values = jsonFile.Values();
    for (const auto& [name, value] : overrides) values->Set(name, value);
    // Must follow the writes above, or the fields would take the values from before the overrides.
    LoadFromJsonFile(jsonFile);
}

void FilterableConfiguration::ProcessFilters(Tamsel::Json::JsonFile* jsonFile, FilterableConfiguration* configuration) {
    if (jsonFile == nullptr || !jsonFile->ContainsKey(FiltersKey)) return;
    // Find can be dereferenced directly because ContainsKey was checked above; a "Filters" member
    // that is not an object ends the run without changes.
    const Tamsel::Json::JsonObject* filters = jsonFile->Values()->Find(FiltersKey)->TryObject();
    if (filters == nullptr) return;

    // Priorities in the document's member order: a priority already taken
    // gives the next lower free one, so every type has its own.
    std::vector<FilterRun> runs;
    for (const auto& [typeName, member] : *filters) {
        // Skipped members do not use up a priority.
        if (typeName.empty() || member.IsNull()) continue;
        FilterRun run;
        run.typeName = typeName;
        int wanted = 0;
        if (const Tamsel::Json::JsonObject* current = member.TryObject()) {
            wanted = Extensions::IDictionaryExtensions::GetValue<int>(*current, PriorityKey, 0);
            // Without "Content" the data stays null: the run still takes a priority and has its
            // name checked, but is not processed.
            if (const Tamsel::Json::JsonValue* content = current->Find(ContentKey)) run.data = *content;
        } else {
            Detamsel::LogWarningFormat(LogTag,
                                       "Old format of filter detected for JSON: {0}. This may still work but filter "
                                       "priorities or content could be wrong when dealing with multiple filters.",
                                       jsonFile->FileKey);
            // In the old form the member itself is the content, and the wanted priority stays 0.
            run.data = member;
        }
        // Wanted priorities 5, 5 and 4, in that order, become 5, 4 and 3: the second 5 moves down
        // to 4, which then pushes the real 4 down to 3. Of two equal wishes the earlier member
        // therefore keeps the higher number and runs later. Results may be negative.
        while (std::any_of(runs.begin(), runs.end(), [wanted](const FilterRun& r) { return r.priority == wanted; })) {
            --wanted;
        }
        run.priority = wanted;
        runs.push_back(std::move(run));
    }
    std::stable_sort(runs.begin(), runs.end(),
                     [](const FilterRun& a, const FilterRun& b) { return a.priority < b.priority; });

    for (const FilterRun& run : runs) {
        // Created before the data is tested, so an unknown name is logged even when it has no
        // content.
        const std::shared_ptr<IFilter> filter = FilterRegistry::Create(run.typeName);
        if (!filter) {
            Detamsel::LogException(LogTag, Tamsel::Format("Invalid filter type: \"{0}\".", run.typeName));
        }
        if (run.data.IsNull()) continue;
        if (filter) {
            filter->Process(configuration, run.data);
        } else {
            Detamsel::LogErrorFormat(LogTag,
                                     "The Filter Type '{0}' could not be found. This filter was requested by the json "
                                     "file '{1}'. You might have a spelling mistake in the filter name or an out of "
                                     "date module.",
                                     run.typeName, jsonFile->FileKey);
        }
    }
}

}  // namespace Tamsel::Configurations::Filtering
