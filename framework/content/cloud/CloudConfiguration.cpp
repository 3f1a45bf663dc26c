/*
 * Builds default addresses from a host, then lets a loaded JSON file replace the settings. SetHost
 * belongs before LoadFromJsonFile: the load falls back to the defaults stored there, and a later
 * SetHost overwrites loaded addresses.
 */
#include "framework/content/cloud/CloudConfiguration.h"

#include "framework/core/json/IDictionaryExtensions.h"

namespace Tamsel::Saving::Cloud {

void CloudConfiguration::SetHost(std::string_view host) {
    // The parts are joined as they stand: host "h" gives "h/live/login", while "h/" would give a
    // double slash.
    m_DefaultUrl = host.empty() ? std::string() : std::string(host) + std::string(LivePath);
    m_DefaultStagingUrl = host.empty() ? std::string() : std::string(host) + std::string(StagingPath);
    Url = m_DefaultUrl;
    StagingUrl = m_DefaultStagingUrl;
}

void CloudConfiguration::LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) {
    const Tamsel::Json::JsonObjectPtr& values = jsonFile.Values();
    // Without values the current settings stay; otherwise a key the file omits returns to its
    // default, not to its earlier value.
    if (!values || values->Empty()) return;
    using Extensions::IDictionaryExtensions;
    Enabled = IDictionaryExtensions::GetValue<bool>(*values, "Enabled", false);
    DistributeNewIDs = IDictionaryExtensions::GetValue<bool>(*values, "DistributeNewIDs", false);
    BatchTime = IDictionaryExtensions::GetValue<float>(*values, "BatchTime", 30.0f);
    BatchLimit = IDictionaryExtensions::GetValue<int>(*values, "BatchLimit", 5);
    AccountTable = IDictionaryExtensions::GetValue<std::string>(*values, "AccountTable", std::string("AccountIDs"));
    DebugLogging = IDictionaryExtensions::GetValue<bool>(*values, "DebugLogging", false);
    Url = IDictionaryExtensions::GetValue<std::string>(*values, "Url", m_DefaultUrl);
    StagingUrl = IDictionaryExtensions::GetValue<std::string>(*values, "StagingUrl", m_DefaultStagingUrl);
}

}  // namespace Tamsel::Saving::Cloud
