/*
 * Turns a JSON document into the fields that the telemetry service reads when it starts its
 * client. Loading replaces the switches, keys and lists as a whole, with fallbacks for what the
 * document leaves out, while tracking options are merged into the present table. The server URL is
 * settled last, against the build's default, so SetDefaultServerUrl should come before the first
 * load.
 */
#include "framework/telemetry/sdk/TellwaveConfiguration.h"

#include "engine/Debug.h"
#include "framework/core/json/IDictionaryExtensions.h"
#include "framework/core/json/JsonFile.h"
#include "framework/telemetry/core/EventParameters.h"

namespace Tamsel::Analytics::Tellwave {

namespace {

using Tamsel::Extensions::IDictionaryExtensions;

/// The document's list when the key is there with a value (its texts), else empty.
std::vector<std::string> ListOf(const Json::JsonObject& values, std::string_view key) {
    std::vector<std::string> texts;
    const Json::JsonValue* value = values.Find(key);
    const Json::JsonArray* items = value ? value->TryArray() : nullptr;
    // A missing key and a value that is not an array both give an empty list. Items that are not
    // strings are skipped one by one below.
    if (items == nullptr) return texts;
    for (const Json::JsonValue& item : *items)
        if (const std::string* text = item.TryString()) texts.push_back(*text);
    return texts;
}

}  // namespace

const TellwaveConfiguration::TrackingOptionTable& TellwaveConfiguration::s_userPropertyIgnoreList() {
    static const TrackingOptionTable s_Options = {
        {"disableADID", true}, {"disableCarrier", true},   {"disableCity", true},   {"disableDMA", true},
        {"disableIDFA", true}, {"disableIPAddress", true}, {"disableLatLng", true},
    };
    return s_Options;
}

// The table is copied, so later changes to this configuration's options leave the shared defaults
// alone.
TellwaveConfiguration::TellwaveConfiguration() : TrackingOptions(s_userPropertyIgnoreList()) {}

void TellwaveConfiguration::SetDefaultServerUrl(std::string url) {
    // An override equal to the old default is still following it and moves along; both start
    // empty, so the first call sets both. A different override, taken from a document, is kept.
    // The comparison must come before the default is replaced.
    if (ServerUrlOverride == m_DefaultServerUrl) ServerUrlOverride = url;
    m_DefaultServerUrl = std::move(url);
}

bool TellwaveConfiguration::IsAcceptableServerUrl(std::string_view url) {
    if (url.starts_with("https://")) return url.size() > 8;
    for (std::string_view local : {"http://127.0.0.1", "http://localhost"}) {
        if (!url.starts_with(local)) continue;
        const std::string_view rest = url.substr(local.size());
        if (rest.empty() || rest.front() == ':' || rest.front() == '/') return true;
    }
    return false;
}

void TellwaveConfiguration::SetTrackingOption(std::string_view name, bool value) {
    for (auto& [present, flag] : TrackingOptions) {
        if (EventParameters::KeysEqual(present, name)) {
            flag = value;
            return;
        }
    }
    // Reached only when no present name matched. A match above keeps the spelling and place of the
    // present entry: "disableadid" changes "disableADID" and adds no second row.
    TrackingOptions.emplace_back(std::string(name), value);
}

void TellwaveConfiguration::LoadFromJsonFile(Tamsel::Json::JsonFile& jsonFile) {
    const Json::JsonObjectPtr& values = jsonFile.Values();
    // A missing or empty document changes nothing, so values from an earlier load stay.
    if (!values || values->Empty()) return;
    Enabled = IDictionaryExtensions::GetValue<bool>(*values, Keys::Enabled, Defaults::Enabled);
    SearchAdAttributesEnabled = IDictionaryExtensions::GetValue<bool>(*values, Keys::SearchAdAttributesEnabled,
                                                                      Defaults::SearchAdAttributesEnabled);
    ApiKey = IDictionaryExtensions::GetValue<std::string>(*values, Keys::ApiKey, std::string());
    InternalDevApiKey = IDictionaryExtensions::GetValue<std::string>(*values, Keys::InternalDevApiKey, std::string());
    DebugLogging = IDictionaryExtensions::GetValue<bool>(*values, Keys::DebugLogging, Defaults::DebugLogging);
    TrackSessionEvents =
        IDictionaryExtensions::GetValue<bool>(*values, Keys::TrackSessionEvents, Defaults::TrackSessionEvents);
    TelemetryEnabled =
        IDictionaryExtensions::GetValue<bool>(*values, Keys::TelemetryEnabled, Defaults::TelemetryEnabled);
    UseId = IDictionaryExtensions::GetValue<bool>(*values, Keys::UseId, Defaults::UseId);
    TelemetryWhitelist = ListOf(*values, Keys::TelemetryWhitelist);
    TelemetryBlacklist = ListOf(*values, Keys::TelemetryBlacklist);

    if (const Json::JsonValue* options = values->Find(Keys::TrackingOptions)) {
        if (const Json::JsonObject* table = options->TryObject()) {
            for (const auto& [name, value] : table->Entries()) {
                if (name.empty()) continue;
                // An entry whose value is not a bool is passed over and leaves the option as it
                // was.
                if (const bool* flag = value.TryBool()) SetTrackingOption(name, *flag);
            }
        }
    }

    std::string url =
        IDictionaryExtensions::GetValue<std::string>(*values, Keys::ServerUrlOverride, m_DefaultServerUrl);
    // An empty URL skips the check because it is a legitimate setting that means no posting.
    if (!url.empty() && !IsAcceptableServerUrl(url)) {
        // The host is not logged: the document's value is kept out of the log.
        Engine::Debug::LogError(
            "[Tellwave] The configuration's server URL is not https; the standard endpoint is kept.");
        url = m_DefaultServerUrl;
    }
    ServerUrlOverride = std::move(url);
}

}  // namespace Tamsel::Analytics::Tellwave
