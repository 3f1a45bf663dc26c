/*
 * Sends the install, launch and attribution events, and the user properties that describe the
 * device. The methods work on the tracking record held by TamselNetworkService, so LogInstall,
 * Launch and PostAttributionTokenEvent return early until that service is ready. LogInstall
 * decides whether this is a first install and leaves the answer in a flag that lasts for the run;
 * Launch reads the flag, so LogInstall has to come first. Attribution is asynchronous:
 * PostAttributionTokenEvent sends the token and keeps the pending operation, and
 * OnRequestCompleted turns the answer into user properties and an event.
 */
#include "framework/crosspromo/network/TamselNetworkTelemetry.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/Application.h"
#include "engine/SystemInfo.h"
#include "engine/content/EnumNames.h"
#include "engine/net/DownloadHandler.h"
#include "engine/net/InternetReachability.h"
#include "engine/net/WebRequest.h"
#include "engine/platform/PlatformEnums.h"
#include "engine/render/Screen.h"
#include "framework/core/Exceptions.h"
#include "framework/core/json/JsonValue.h"
#include "framework/core/json/TamselJson.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/userdata/TamselUserData.h"
#include "framework/crosspromo/hub/TamselNetworkHardwareSettings.h"
#include "framework/crosspromo/network/NetworkDates.h"
#include "framework/crosspromo/network/TamselNetworkHosts.h"
#include "framework/crosspromo/network/TamselNetworkNativeUtilities.h"
#include "framework/crosspromo/network/TamselNetworkService.h"
#include "framework/crosspromo/network/TamselNetworkTracking.h"
#include "framework/crosspromo/network/TamselNetworkUser.h"
#include "framework/device/hardware/IHardwareService.h"
#include "framework/device/hardware/ISpeaker.h"
#include "framework/device/ntp/ValidatedTime.h"
#include "framework/device/platforms/DistributionService.h"
#include "framework/device/platforms/IPlatformService.h"
#include "framework/meta/agegates/AgeGateTelemetry.h"
#include "framework/telemetry/core/TamselTelemetry.h"
#include "framework/telemetry/devices/IAuthenticationService.h"

namespace Tamsel::Network {

using Analytics::EventParameters;
using Analytics::TamselTelemetry;
using Saving::SaveManager;

namespace {

// The answer of LogInstall for this run. It is not saved, so it starts as false in each run and
// after a reset.
bool& FirstInstallFlag() {
    static bool s_FirstInstall = false;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Network.TamselNetworkTelemetry", [] { s_FirstInstall = false; });
        return true;
    }();
    (void)s_Hooked;
    return s_FirstInstall;
}

// Owns the attribution request while it is under way; the reset hook lets go of it.
std::shared_ptr<Engine::WebRequestAsyncOperation>& PendingAttribution() {
    static std::shared_ptr<Engine::WebRequestAsyncOperation> s_Operation;
    static const bool s_Hooked = [] {
        Engine::Application::AddResetHook("Tamsel.Network.TamselNetworkTelemetry.Attribution",
                                          [] { s_Operation.reset(); });
        return true;
    }();
    (void)s_Hooked;
    return s_Operation;
}

std::string PrivateUserId() { return UserData::TamselUserData::Instance().PrivateId(); }

// Without an authentication service the device counts as not internal.
bool IsInternalDevice() {
    const auto authentication = Core::CoreServices::Get<Authentication::Services::IAuthenticationService>();
    return authentication && authentication->IsAuthenticated();
}

// Capitalised, unlike the lower-case "true" and "false" that LogInstall and Launch write for their
// install flags. Changing the spelling here changes the values the events carry.
std::string TrueFalse(bool value) { return value ? "True" : "False"; }

// Without a save manager the launch does not count as the first, so LogInstall then sends nothing.
bool SaveManagerFirstLaunch() {
    SaveManager* saves = SaveManager::IsInstanceNull() ? nullptr : SaveManager::Instance();
    return saves != nullptr && saves->IsFirstLaunch();
}

// Cuts the fraction off instead of rounding: 0.999 gives "99%", and "100%" needs a full 1.0.
std::string Percentage(float ratio) {
    return std::to_string(static_cast<long long>(std::trunc(static_cast<double>(ratio) * 100.0))) + "%";
}

}  // namespace

bool TamselNetworkTelemetry::IsFirstInstall() { return FirstInstallFlag(); }

void TamselNetworkTelemetry::LogInstall() {
    if (!SaveManagerFirstLaunch() || !TamselNetworkService::IsReady()) return;
    TamselNetworkTracking& record = *TamselNetworkService::UserTelemetry();
    const std::string today = NetworkDates::Format(NetworkDates::Today());
    bool& firstInstall = FirstInstallFlag();
    // A newly created private id suggests a first install; the reinstall test below can still take
    // that back.
    firstInstall = record.TamselIDCreated;
    // An id that already existed means the app was here before, so the count goes up, but not
    // beyond 2 at this place. A record at 1 becomes 2 and is logged as "Reinstall". A new id with
    // one install and one launch stays at 1 and is logged as "FirstInstall".
    if (!record.TamselIDCreated && record.TotalNbInstall < 2) ++record.TotalNbInstall;
    const bool reinstall = record.TotalNbInstall > 1 || record.TotalNbLaunch > 1 || !record.TamselIDCreated;
    if (reinstall) firstInstall = false;
    EventParameters parameters{
        {std::string(PROJECT_ID), record.ProjectID},
        {std::string(TAMSEL_ID), PrivateUserId()},
        {std::string(ICLOUD_ENABLED), TrueFalse(record.iCloudEnabled)},
        {std::string(TOTAL_NB_INSTALL), std::to_string(record.TotalNbInstall)},
        {std::string(REINSTALL), reinstall ? "true" : "false"},
        {std::string(INSTALL_DATE), today},
    };
    SetConnectionStatus(parameters);
    // Overwrites an earlier date, so after a reinstall the record holds the day of that reinstall.
    // OnRequestCompleted sends this value as the install date.
    record.InitialInstallDate = today;
    TamselTelemetry::LogEvent(firstInstall ? "FirstInstall" : "Reinstall", parameters);
}

void TamselNetworkTelemetry::Launch() {
    if (SaveManager::IsInstanceNull() || !TamselNetworkService::IsReady()) return;
    TamselNetworkTracking& record = *TamselNetworkService::UserTelemetry();
    // Stays "N/A" when there is no platform service or it knows no version. Otherwise the major
    // number alone is sent, so 14.2 is reported as "14".
    std::string osVersion = "N/A";
    if (const auto platform = Core::CoreServices::Get<Platform::IPlatformService>())
        if (const auto version = platform->Version()) osVersion = std::to_string(version->Major());
    TamselTelemetry::SetUserProperty("OS_VERSION", osVersion);

    const bool firstLaunch = SaveManagerFirstLaunch();
    const bool firstInstall = FirstInstallFlag();
    // At most one of the two texts is "true", and on any launch after the first both are "false".
    const std::string fromFirstInstall = firstLaunch && firstInstall ? "true" : "false";
    const std::string fromReinstall = firstLaunch && !firstInstall ? "true" : "false";
    // Changes the record itself, not just the event: a count still at 0 becomes 1, so this launch
    // never reports zero installs.
    if (record.TotalNbInstall == 0) record.TotalNbInstall = 1;
    EventParameters parameters{
        {std::string(PROJECT_ID), record.ProjectID},
        {std::string(TAMSEL_ID), PrivateUserId()},
        {"initial_launch_date", InitialLaunchDate()},
        {std::string(TOTAL_NB_INSTALL), std::to_string(record.TotalNbInstall)},
        {"total_nb_launch", std::to_string(record.TotalNbLaunch)},
        {"launch_from_first_install", fromFirstInstall},
        {"launch_from_reinstall", fromReinstall},
    };
    SetConnectionStatus(parameters);
    SetDeviceProperties();
    TamselTelemetry::LogEvent("Launch", parameters);
}

// The first call stores today's date and later calls return the stored one, so the date stays
// fixed as long as the saved data does. Without a save manager each call answers with the current
// day.
std::string TamselNetworkTelemetry::InitialLaunchDate() {
    SaveManager* saves = SaveManager::Instance();
    if (saves != nullptr && saves->ContainsKey(FirstLaunchDateKey))
        return saves->Load(FirstLaunchDateKey, std::string_view());
    const std::string today = NetworkDates::Format(NetworkDates::Today());
    if (saves != nullptr) saves->Save(FirstLaunchDateKey, today, true);
    return today;
}

void TamselNetworkTelemetry::SetConnectionStatus(EventParameters& parameters) {
    // There is no default branch: a new reachability value would leave both parameters out of the
    // event until it gets a case here.
    switch (Engine::InternetReachability::internetReachability()) {
        case Engine::NetworkReachability::ReachableViaCarrierDataNetwork:
            parameters.Set("connection_status", "online");
            parameters.Set("connection_type", "cellular");
            break;
        case Engine::NetworkReachability::ReachableViaLocalAreaNetwork:
            parameters.Set("connection_status", "online");
            parameters.Set("connection_type", "wifi");
            break;
        case Engine::NetworkReachability::NotReachable:
            parameters.Set("connection_status", "offline");
            parameters.Set("connection_type", "No Connection");
            break;
    }
}

// Hands over an empty text while the service is not ready, so the receiver gets a value either
// way.
void TamselNetworkTelemetry::SetAgeGateListOfInstalledApps() {
    const TamselNetworkTracking* record = TamselNetworkService::UserTelemetry();
    AgeGates::AgeGateTelemetry::SetListOfInstalledApps(
        TamselNetworkService::IsReady() && record != nullptr ? record->ListOfInstalledApps : std::string());
}

// Any orientation other than the two landscape ones, portrait included, gives false.
bool TamselNetworkTelemetry::GetIsLandscape() {
    const Engine::ScreenOrientation orientation = Engine::Screen::orientation();
    return orientation == Engine::ScreenOrientation::LandscapeLeft ||
           orientation == Engine::ScreenOrientation::LandscapeRight;
}

// Sorts the name of an audio output into a few classes. The order of the tests matters: "Bluetooth
// Headphones" holds both words and is reported as "Bluetooth". The speaker names must match in
// full, the other two may stand anywhere, and case counts throughout. An unknown name is passed on
// unchanged.
std::string TamselNetworkTelemetry::AudioOutputClass(std::string_view source) {
    if (source.empty()) return "Unknown";
    if (source == "Speaker" || source == "Speakers") return "Device";
    if (source.find("Bluetooth") != std::string_view::npos) return "Bluetooth";
    if (source.find("Headphone") != std::string_view::npos) return "Headphone";
    return std::string(source);
}

std::string TamselNetworkTelemetry::TimeZoneText() {
    const Platform::DateTime utc = Ntp::ValidatedTime::UtcTime();
    // The offset from UTC is the local time minus the same moment in UTC, so daylight saving time
    // is included where the local conversion applies it.
    const std::int64_t ticks = utc.ToLocalTime().Ticks() - utc.Ticks();
    // The sign is taken off before the division and put back as text, so that the hours, minutes
    // and seconds are each printed without one.
    const std::int64_t seconds = (ticks < 0 ? -ticks : ticks) / Platform::TimeSpan::TICKS_PER_SECOND;
    char text[32];
    // An offset of minus three and a half hours is 12600 seconds: 12600 / 3600 = 3 and 12600 / 60
    // % 60 = 30, which gives "UTC-03:30:00". A positive offset gets no plus sign, as in
    // "UTC05:30:00".
    std::snprintf(text, sizeof text, "%s%02lld:%02lld:%02lld", ticks < 0 ? "-" : "",
                  static_cast<long long>(seconds / 3600), static_cast<long long>(seconds / 60 % 60),
                  static_cast<long long>(seconds % 60));
    return "UTC" + std::string(text);
}

void TamselNetworkTelemetry::SetDeviceProperties() {
    const auto device = [](std::string_view name, std::string value) {
        TamselTelemetry::SetUserProperty("DEVICE_" + std::string(name), std::move(value));
    };
    const auto hardware = Core::CoreServices::Get<Hardware::IHardwareService>();
    // The hardware service's figure is preferred, with the engine's own as the fallback; a result
    // below 1 is reported as "Unknown".
    const int memory = hardware ? hardware->SystemMemorySize() : Engine::SystemInfo::systemMemorySize();
    device("RAM", memory < 1 ? std::string("Unknown") : std::to_string(memory));
    const std::string architecture = TamselNetworkNativeUtilities::GetAndroidDeviceArchitecture();
    // The architecture is empty on every platform but Android, so those devices report "Unknown".
    device("ARCHITECTURE", architecture.empty() ? std::string("Unknown") : architecture);
    device("TIMEZONE", TimeZoneText());
    const Engine::BatteryStatus status = Engine::SystemInfo::batteryStatus();
    const float level = Engine::SystemInfo::batteryLevel();
    // A device that still reports charging at exactly 1.0 is sent as "Full"; in other cases the
    // status goes out under its enum name.
    device("BATTERY_STATE", status == Engine::BatteryStatus::Charging && level == 1.0f
                                ? std::string("Full")
                                : std::string(Engine::EnumName(status)));
    // The engine reports a level of -1 where it cannot tell one, which must not reach Percentage,
    // or it would be sent as "-100%".
    device("BATTERY_LEVEL", level == -1.0f ? std::string("NoBattery") : Percentage(level));
    device("ASPECTRATIO", CrossPromo::TamselNetworkHardwareSettings::GetAspectRatio());
    std::shared_ptr<Hardware::ISpeaker> speaker = hardware ? hardware->GetDevice<Hardware::ISpeaker>(0) : nullptr;
    // A missing speaker, or one without a source name, becomes an empty text here and "Unknown" in
    // AudioOutputClass. The level of a missing speaker is sent as "0%".
    device("VOLUME_SOURCE", AudioOutputClass(speaker ? speaker->AudioSource().value_or("") : std::string()));
    device("VOLUME_LEVEL", Percentage(speaker ? speaker->VolumeRatio() : 0.0f));
}

void TamselNetworkTelemetry::PostAttributionTokenEvent(const std::string& token) {
    SaveManager* saves = SaveManager::Instance();
    if (saves == nullptr || saves->Load(AttributionTokenSentKey, false)) return;
    if (!TamselNetworkService::IsReady()) return;
    const TamselNetworkTracking& record = *TamselNetworkService::UserTelemetry();
    const auto hosts = TamselNetworkHosts::Current();
    const std::string& base = hosts->m_AttributionUrl;
    if (base.rfind("https://", 0) != 0) {
        Detamsel::LogError("AdServices",
                           "The attribution service's address is no https address; the token is "
                           "not sent.");
        return;
    }
    auto body = Json::MakeObject();
    body->Set("token", Json::JsonValue(token));
    body->Set("is_dev", Json::JsonValue(TrueFalse(IsInternalDevice())));
    body->Set("tamselID", Json::JsonValue(PrivateUserId()));
    body->Set("projectID", Json::JsonValue(record.ProjectID));
    // The test for an empty code comes first, because an empty project id would otherwise equal an
    // unset test code and be sent to the test path.
    const std::string path(!hosts->m_TestProjectCode.empty() && record.ProjectID == hosts->m_TestProjectCode
                               ? AttributionTestPath
                               : AttributionPath);
    // Both values are escaped, so a character such as "&" inside an id cannot start another query
    // parameter: "a&b" travels as "a%26b".
    const std::string url = base + path + "?id=" + Platform::DistributionService::EscapeDataString(PrivateUserId()) +
                            "&app=" + Platform::DistributionService::EscapeDataString(record.ProjectID);
    auto request =
        Engine::WebRequest::Post(url, Json::TamselJson::JSONEncode(*body).value_or("{}"), "application/json");
    request->SetRequestHeader("Content-Type", "application/json");
    // The request lives until it ends; a later token replaces it.
    auto& operation = PendingAttribution();
    operation = request->SendWebRequest();
    operation->completed.Add(
        Tamsel::Delegate<void(Engine::AsyncOperation&)>(operation.get(), [](Engine::AsyncOperation& done) {
            OnRequestCompleted(dynamic_cast<Engine::WebRequestAsyncOperation*>(&done));
        }));
}

// Handles the end of the attribution request. The caller's cast gives null for an operation of
// another type, which raises the exception here. A missing or unfinished request is ignored, and a
// failed one is logged and leaves before the sent mark is written.
void TamselNetworkTelemetry::OnRequestCompleted(Engine::WebRequestAsyncOperation* asyncOp) {
    if (asyncOp == nullptr) throw ArgumentNullException("asyncOp");
    const auto& request = asyncOp->webRequest();
    if (!request || !request->isDone()) return;
    if (request->result() != Engine::WebRequestResult::Success) {
        Detamsel::LogNative("AdServices", request->error());
        return;
    }
    const auto* handler = request->downloadHandler().get();
    const Json::JsonValue answer = Json::TamselJson::JSONDecode(handler != nullptr ? handler->text() : std::string());
    if (const Json::JsonObject* entries = answer.TryObject()) {
        // The server chooses the names: each text entry becomes a user property under its own key.
        // An entry of another kind is logged and skipped, and the rest are still applied.
        for (const auto& [key, value] : *entries) {
            if (const std::string* text = value.TryString())
                TamselTelemetry::SetUserProperty(key, *text);
            else
                Detamsel::LogWarning("AdServices", "The attribution answer's \"" + key + "\" is no text; skipped.");
        }
    }
    SaveManager* saves = SaveManager::Instance();
    if (saves != nullptr) saves->Save(AttributionTokenSentKey, 1);
    // Checked again because the answer arrives later than the sending, and a reset in between may
    // have emptied the service's state. The user properties and the sent mark are already in place
    // by then; just the event is dropped.
    if (!TamselNetworkService::IsReady()) return;
    const TamselNetworkTracking& record = *TamselNetworkService::UserTelemetry();
    const bool firstLaunch = SaveManagerFirstLaunch();
    // Derived from the record's count, not from the flag of LogInstall. On the first launch a
    // count of 1 gives "FirstInstall" and a count of 2 gives "Reinstall"; on later launches the
    // count plays no part and the type is "ReturningUser".
    const std::string userType = firstLaunch && record.TotalNbInstall < 2 ? "FirstInstall"
                                 : firstLaunch                            ? "Reinstall"
                                                                          : "ReturningUser";
    TamselTelemetry::LogEvent("IdentifySource",
                              EventParameters{{std::string(TAMSEL_ID), PrivateUserId()},
                                              {std::string(ICLOUD_ENABLED), TrueFalse(record.iCloudEnabled)},
                                              {std::string(IS_DEV), TrueFalse(IsInternalDevice())},
                                              {std::string(PROJECT_ID), record.ProjectID},
                                              {"type", "UA"},
                                              {"source", "SearchAds"},
                                              {std::string(INSTALL_DATE), record.InitialInstallDate.value_or("")},
                                              {std::string(TOTAL_NB_INSTALL), std::to_string(record.TotalNbInstall)},
                                              {std::string(USER_TYPE), userType},
                                              {std::string(REINSTALL), TrueFalse(userType == "Reinstall")}});
}

}  // namespace Tamsel::Network
