/*
 * Feeds events and user properties to an analytics client that is started by configuration events.
 * The constructor subscribes and loads, and both event handlers lead to InitializeSDK, which sets
 * up the client once and then hands over the whole property table. After that, SetUserProperty
 * only records a value and its key in m_ChangedKeys, and the next LogEvent sends those changes
 * ahead of the event. A hook in the player loop drives the client's own update for the lifetime of
 * the service.
 */
#include "framework/telemetry/sdk/TellwaveTelemetryService.h"

#include <algorithm>
#include <cstdio>

#include "engine/Time.h"
#include "engine/analytics/AnalyticsSdk.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/userdata/TamselUserData.h"
#include "framework/core/utilities/PlayerLoopHooks.h"
#include "framework/device/platforms/IPlatformService.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "framework/telemetry/devices/IAuthenticationService.h"
#include "framework/telemetry/sdk/TellwaveConfiguration.h"

namespace Tamsel::Analytics::Tellwave {

namespace {

Engine::Analytics::PropertyList ToList(const EventParameters& parameters) {
    Engine::Analytics::PropertyList list;
    list.reserve(parameters.size());
    for (const auto& [key, value] : parameters) list.emplace_back(key, value);
    return list;
}

/// "yyyy-MM-dd" of the time's UTC date, invariant digits.
std::string DateText(const Platform::DateTime& time) {
    const Platform::DateTime utc = time.ToUniversalTime();
    char text[16];
    // The fields are zero-padded: 7 March 2024 gives "2024-03-07", ten characters and a terminator
    // in the 16-byte buffer.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", utc.Year(), utc.Month(), utc.Day());
    return text;
}

bool IsInternalDevice() {
    std::shared_ptr<Authentication::Services::IAuthenticationService> authentication;
    // When no authentication service is registered the device counts as an ordinary one.
    return Core::CoreServices::TryGet(authentication) && authentication && authentication->IsAuthenticated();
}

}  // namespace

TellwaveTelemetryService::TellwaveTelemetryService(std::shared_ptr<TellwaveConfiguration> configuration,
                                                   std::shared_ptr<Engine::Analytics::AnalyticsSdk> sdk, Clock utcNow)
    : m_Configuration(std::move(configuration)),
      m_Sdk(sdk ? std::move(sdk) : std::make_shared<Engine::Analytics::AnalyticsSdk>()),
      m_UtcNow(utcNow ? std::move(utcNow) : Clock(&Platform::DateTime::UtcNow)) {
    // The hook captures the client's shared pointer and not this object, so the callback itself
    // keeps the client alive until the hook is removed.
    Utilities::PlayerLoopHooks::AddSubsystem(Engine::PlayerLoopPhase::Update, UpdateHookTag(), [sdk = m_Sdk] {
        sdk->Update(Engine::Time::realtimeSinceStartupAsDouble());
    });
    if (!m_Configuration) return;
    m_Configuration->ServerResponseReceived.Add({this, &TellwaveTelemetryService::OnServerResponseReceived});
    m_Configuration->Updated.Add({this, &TellwaveTelemetryService::OnConfigurationUpdated});
    // Loading comes after both subscriptions, so that an event it raises reaches the handlers.
    // InitializeSDK can thus run inside this constructor, which is why the client and the clock
    // are set up first.
    m_Configuration->Load();
}

TellwaveTelemetryService::~TellwaveTelemetryService() {
    // Done before the configuration check, because the constructor adds the hook even when there
    // is no configuration.
    Utilities::PlayerLoopHooks::RemoveSubsystem(Engine::PlayerLoopPhase::Update, UpdateHookTag());
    if (!m_Configuration) return;
    m_Configuration->ServerResponseReceived.Remove({this, &TellwaveTelemetryService::OnServerResponseReceived});
    m_Configuration->Updated.Remove({this, &TellwaveTelemetryService::OnConfigurationUpdated});
}

// The object's address makes the tag differ between two services alive together, so destroying one
// does not remove the other's hook. It stays the same for the object's lifetime, as the removal
// needs.
std::string TellwaveTelemetryService::UpdateHookTag() const {
    char address[32];
    std::snprintf(address, sizeof address, "%p", static_cast<const void*>(this));
    return std::string(ServiceName) + "@" + address;
}

void TellwaveTelemetryService::Initialize(std::string_view saveManagerKey) {
    if (!IsInitialized) TelemetryService::Initialize(saveManagerKey);
}

void TellwaveTelemetryService::SetUserProperty(std::string_view key, const std::optional<std::string>& value) {
    // A missing value is ignored and does not erase the property; RemoveUserProperty does that.
    if (key.empty() || !value) return;
    if (const std::string* present = _userProperties.Find(key); present != nullptr && *present == *value) return;
    _userProperties.Set(key, *value);
    // Each key is noted once. Setting a new key to "a" and then "b" before the next event leaves
    // one entry, and only "b" is sent.
    if (std::none_of(m_ChangedKeys.begin(), m_ChangedKeys.end(),
                     [key](const std::string& changed) { return EventParameters::KeysEqual(changed, key); }))
        m_ChangedKeys.emplace_back(key);
}

void TellwaveTelemetryService::RemoveUserProperty(std::string_view key) {
    // Only the table changes; the client is told nothing. A key still noted as changed does no
    // harm, since UpdateUserProperties walks the table and finds no value for it.
    if (!key.empty()) _userProperties.erase(key);
}

void TellwaveTelemetryService::UpdateUserProperties() {
    // The client holds every value of the table as it was last handed over (it
    // records what it is given, and nothing else sets these keys once it runs):
    // of the table, only the values changed since would be sent.
    if (!m_IsSdkInitialized || m_ChangedKeys.empty()) return;
    Engine::Analytics::PropertyList changed;
    changed.reserve(m_ChangedKeys.size());
    for (const auto& [key, value] : _userProperties) {
        if (std::any_of(m_ChangedKeys.begin(), m_ChangedKeys.end(),
                        [&key](const std::string& other) { return EventParameters::KeysEqual(other, key); }))
            changed.emplace_back(key, value);
    }
    m_ChangedKeys.clear();
    m_Sdk->SetUserProperties(changed);
}

void TellwaveTelemetryService::PushUserProperties() {
    // The full table covers the pending changes, so they need not be sent again with the next
    // event.
    m_ChangedKeys.clear();
    m_Sdk->SetUserProperties(ToList(_userProperties));
}

void TellwaveTelemetryService::AddUserProperty(std::string_view key, const EventParameters& parameters) {
    // Goes straight to the client, past the table and the changed keys, so a later push of the
    // table does not repeat it.
    m_Sdk->AddUserProperty(key, ToList(parameters));
}

void TellwaveTelemetryService::AppendUserProperty(std::string_view key, const EventParameters& parameters) {
    m_Sdk->AppendUserProperty(key, ToList(parameters));
}

bool TellwaveTelemetryService::CanLogEvent(std::string_view eventName) const {
    if (!m_Configuration) return false;
    // The blacklist wins: with A and B whitelisted and B blacklisted, A passes and B is refused.
    // Without a configuration nothing passes.
    return IsEventListed(eventName, m_Configuration->TelemetryWhitelist) &&
           !IsEventListed(eventName, m_Configuration->TelemetryBlacklist);
}

void TellwaveTelemetryService::LogEvent(std::string_view eventName, const EventParameters& parameters) {
    // Changed properties go first, so the client has the current values when it records the event.
    UpdateUserProperties();
    if (!m_IsSdkInitialized) return;
    m_Sdk->LogEvent(eventName, parameters.empty() ? Engine::Analytics::PropertyList{} : ToList(parameters));
}

void TellwaveTelemetryService::OnServerResponseReceived(Configurations::DynamicConfiguration* configuration) {
    InitializeSDK(configuration);
}

void TellwaveTelemetryService::OnConfigurationUpdated(Configurations::DynamicConfiguration* configuration) {
    InitializeSDK(configuration);
}

void TellwaveTelemetryService::InitializeSDK(Configurations::DynamicConfiguration* configuration) {
    const auto* tellwave = dynamic_cast<const TellwaveConfiguration*>(configuration);
    // The cast gives null for a null pointer or another configuration type. With Enabled off, the
    // service's enabled flag also keeps its earlier value.
    if (tellwave == nullptr || !tellwave->Enabled) return;
    // Placed before the started check so that later configurations can still switch the service on
    // or off.
    SetEnabled(tellwave->TelemetryEnabled);
    if (m_IsSdkInitialized) return;
    // Raised before the setup calls, so a configuration event arriving during them cannot start
    // the client twice. LogEvent and UpdateUserProperties go by the same flag.
    m_IsSdkInitialized = true;

    // The key is chosen once: a change in the device's internal status after this does not switch
    // the running client to the other key.
    const std::string& apiKey = IsInternalDevice() ? tellwave->InternalDevApiKey : tellwave->ApiKey;
    m_Sdk->SetTrackingOptions(tellwave->TrackingOptions);
    m_Sdk->EnableCoppaControl();
    m_Sdk->TrackSessionEvents(tellwave->TrackSessionEvents);
    if (tellwave->UseId)
        m_Sdk->Init(apiKey, UserData::TamselUserData::Instance().PrivateId());
    else
        m_Sdk->Init(apiKey);
    m_Sdk->SetServerUrl(tellwave->ServerUrlOverride);
    m_Sdk->SetDebugLogging(tellwave->DebugLogging);

    // These two lines run at every client start. The date therefore goes through the set-once
    // call, while 1.0 is added to the session total each time.
    m_Sdk->SetOnceUserProperty(InstallDateKey, DateText(m_UtcNow()));
    m_Sdk->AddUserProperty(TotalSessionsKey, 1.0);

    std::shared_ptr<Platform::IPlatformService> platform;
    // The platform service is optional; without it the two device properties are left out and the
    // start goes on.
    if (Core::CoreServices::TryGet(platform) && platform) {
        TamselTelemetry::SetCustomUserProperty(DeviceFamilyKey, platform->GetDeviceFamily());
        TamselTelemetry::SetCustomUserProperty(DeviceTypeKey, platform->GetDeviceType());
    }
    // Sends the values gathered before the start, along with device properties that have reached
    // the table by now. It precedes LogInitEvents so that the properties are handed over before
    // those events.
    PushUserProperties();
    LogInitEvents();
}

}  // namespace Tamsel::Analytics::Tellwave
