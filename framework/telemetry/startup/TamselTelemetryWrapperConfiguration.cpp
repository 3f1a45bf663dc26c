/*
 * Reads the telemetry facade's settings from a JSON document into plain members that the getters
 * return. A load falls back to defaults for missing flags, texts and the timer cut-off, passes the
 * list of services straight on to the service manager, and builds the package list from built-in
 * names plus those in the document. A document without values changes nothing. The default e-mail
 * recipient has to be set before loading if documents lacking one are to use it.
 */
#include "framework/telemetry/startup/TamselTelemetryWrapperConfiguration.h"

#include "framework/core/json/IDictionaryExtensions.h"
#include "framework/core/json/JsonFile.h"
#include "framework/telemetry/core/TelemetryServiceManager.h"

namespace Tamsel::Analytics::Configurations {

namespace {

using Tamsel::Extensions::IDictionaryExtensions;

/// The texts of a JSON array; other items are skipped.
std::vector<std::string> Texts(const Json::JsonArray& items) {
    std::vector<std::string> texts;
    for (const Json::JsonValue& item : items)
        if (const std::string* text = item.TryString()) texts.push_back(*text);
    return texts;
}

}  // namespace

const std::vector<std::string>& TamselTelemetryWrapperConfiguration::Defaults::PackagesUserProperties() {
    static const std::vector<std::string> s_Packages = {
        "com.tellwave.sdk",          "com.tamsel.ab-testing",
        "com.tamsel.age-gates",      "com.tamsel.analytics.tellwave",
        "com.tamsel.analytics",      "com.tamsel.tamselnetwork",
        "com.tamsel.configurations", "com.tamsel.initialization.launch",
        "com.tamsel.initialization", "com.tamsel.legal",
        "com.tamsel.platforms",      "com.tamsel.ratings",
        "com.tamsel.settings",
    };
    return s_Packages;
}

TamselTelemetryWrapperConfiguration::TamselTelemetryWrapperConfiguration()
    : m_PackagesUserProperties(Defaults::PackagesUserProperties()) {}

void TamselTelemetryWrapperConfiguration::SetDefaultEmailRecipient(std::string recipient) {
    // The current recipient follows the default only while the two are equal. With both empty,
    // setting "qa" changes both; if a document then supplies "dev", a new default "ops" leaves
    // "dev" in use. The comparison needs the old default, so it comes before the assignment.
    if (m_EmailRecipient == m_DefaultEmailRecipient) m_EmailRecipient = recipient;
    m_DefaultEmailRecipient = std::move(recipient);
}

void TamselTelemetryWrapperConfiguration::LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) {
    const Json::JsonObjectPtr& values = jsonFile.Values();
    if (!values) return;
    m_IsConsoleEnabled = IDictionaryExtensions::GetValue<bool>(*values, Keys::ShowConsoleWindow, false);
    m_IsEventNameCollectionEnabled =
        IDictionaryExtensions::GetValue<bool>(*values, Keys::EnableEventNameCollection, false);
    m_IsServiceDebuggingEnabled = IDictionaryExtensions::GetValue<bool>(*values, Keys::EnableServiceDebug, false);
    m_IsServiceLoggingEnabled = IDictionaryExtensions::GetValue<bool>(*values, Keys::EnableServiceLogging, false);
    m_AppNameLocalizationKey = IDictionaryExtensions::GetValue<std::string>(
        *values, Keys::AppTitleLocalizationKey, std::string(Defaults::AppNameLocalizationKey));
    m_EmailRecipient =
        IDictionaryExtensions::GetValue<std::string>(*values, Keys::EmailRecipient, m_DefaultEmailRecipient);
    m_TimerCutoff = IDictionaryExtensions::GetValue<int>(*values, Keys::TimerCutoff, Defaults::TimerCutoff);

    const Json::JsonValue* services = values->Find(Keys::ListOfServices);
    const Json::JsonArray* serviceItems = services ? services->TryArray() : nullptr;
    m_ListOfServices = serviceItems ? Texts(*serviceItems) : std::vector<std::string>{};
    // The second argument tells an absent key from an empty list: both give no names, but only the
    // absent key passes true.
    TelemetryServiceManager::UpdateActiveServices(m_ListOfServices, services == nullptr);

    // A missing or non-array value keeps the list as it was before this load.
    if (const Json::JsonValue* modules = values->Find(Keys::ModulesUserProperties)) {
        if (const Json::JsonArray* items = modules->TryArray()) {
            // Restarting from the 13 defaults stops reloads from piling up: two extra names give
            // 15 entries however often the document is loaded.
            m_PackagesUserProperties = Defaults::PackagesUserProperties();
            for (std::string& item : Texts(*items)) m_PackagesUserProperties.push_back(std::move(item));
        }
    }
    // The collection rewrites a file on every event: never from a document.
    m_IsEventNameCollectionEnabled = false;
}

}  // namespace Tamsel::Analytics::Configurations
