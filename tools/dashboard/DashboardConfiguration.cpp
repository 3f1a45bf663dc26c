/*
 * Reads the dashboard's settings from JSON text into a temporary record, then applies them to the
 * live fields, so a rejected document leaves both fields untouched.
 */
#include "tools/dashboard/DashboardConfiguration.h"

#include <nlohmann/json.hpp>

#include "framework/core/json/JsonFile.h"
#include "framework/core/logging/Detamsel.h"

namespace Tamsel::Debugging::Dashboard::Configurations {

void DashboardConfiguration::LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) { LoadFromJsonText(jsonFile.ToJson()); }

void DashboardConfiguration::LoadFromJsonText(std::string_view text) {
    if (text.empty()) return;
    // The false argument turns off parse exceptions. Malformed text yields a discarded value,
    // which fails the object check below.
    const nlohmann::ordered_json document = nlohmann::ordered_json::parse(text, nullptr, false);
    if (!document.is_object()) {
        Detamsel::LogError(LogTag, "The dashboard configuration is not a JSON object; it was left as it was.");
        return;
    }
    Data data;
    // Entries that are not strings are skipped, so ["Home", 3] gives just "Home", and an empty
    // array gives an empty list.
    if (auto it = document.find(std::string(Keys::AuthorizedTabNames)); it != document.end() && it->is_array()) {
        data.HasAuthorizedTabNames = true;
        for (const auto& name : *it)
            if (name.is_string()) data.AuthorizedTabNames.push_back(name.get<std::string>());
    }
    if (auto it = document.find(std::string(Keys::Enabled)); it != document.end() && it->is_boolean())
        data.Enabled = it->get<bool>();
    if (data.HasAuthorizedTabNames) AuthorizedTabNames = std::move(data.AuthorizedTabNames);
    Enabled = data.Enabled;
}

}  // namespace Tamsel::Debugging::Dashboard::Configurations
