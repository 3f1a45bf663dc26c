#include "framework/crosspromo/network/TamselNetworkUser.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/Screen.h"
#include "framework/core/logging/Detamsel.h"
#include "framework/core/saving/SaveManager.h"
#include "framework/core/userdata/TamselUserData.h"
#include "framework/core/userdata/UserDataManager.h"
#include "framework/crosspromo/ads/AdStatusListener.h"
#include "framework/crosspromo/ads/AdvertisementHelper.h"
#include "framework/crosspromo/ads/AdvertisementStatusHandler.h"
#include "framework/crosspromo/hub/TamselNetworkHubWrapper.h"
#include "framework/crosspromo/network/NetworkDates.h"
#include "framework/crosspromo/network/PlayerDefinition.h"
#include "framework/crosspromo/network/ResumeLaunch.h"
#include "framework/crosspromo/network/TamselNetworkService.h"
#include "framework/crosspromo/network/TamselNetworkTelemetry.h"
#include "framework/telemetry/core/TamselTelemetry.h"

namespace Tamsel::Network {

using Analytics::TamselTelemetry;
using Saving::SaveManager;
using UserData::UserDataManager;

namespace {

bool IsUnknownDate(const std::optional<std::string>& date) {
    if (!date || date->empty()) return true;
    std::string lower = *date;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower == "unknown";
}

}  // namespace

TamselNetworkUser::TamselNetworkUser() : m_UserTelemetry(std::make_unique<TamselNetworkTracking>()) {
    const std::string defaultText = m_UserTelemetry->ToJson();
    SaveManager* saves = SaveManager::Instance();
    std::string saved;
    if (saves != nullptr) {
        saves->AddCloudKey(TelemetrySaveKey, false);
        saved = saves->Load(TelemetrySaveKey, defaultText);
    }
    Detamsel::LogNative("TNW", "Loading SaveData from KeyChain");
    std::string stored = UserDataManager::LoadString(TelemetrySaveKey);
    if (stored.empty()) {
        stored = saved.empty() ? defaultText : saved;
        UserDataManager::SaveString(TelemetrySaveKey, stored);
        if (saves != nullptr) saves->Remove(TelemetrySaveKey);
    }
    try {
        *m_UserTelemetry = TamselNetworkTracking::FromJson(stored);
    } catch (const std::invalid_argument& error) {
        const std::string aside = std::string(TelemetrySaveKey) + std::string(CorruptSuffix);
        Detamsel::LogError("TNW", "The stored network profile cannot be read (" + std::string(error.what()) +
                                      "); it is kept under \"" + aside + "\" and a new profile starts.");
        UserDataManager::SaveString(aside, stored);
        *m_UserTelemetry = TamselNetworkTracking{};
        UserDataManager::SaveString(TelemetrySaveKey, defaultText);
    }
}

namespace {

void RegisterAdSeenCounter() {
    const Advertisement::AdStatusListener::Callback counter(&TamselNetworkUser::OnAdSeenByUser);
    Advertisement::AdvertisementStatusHandler::UnRegisterAdvertisementCallbacks(counter);
    Advertisement::AdvertisementStatusHandler::RegisterAdvertisementCallbacks(counter);
}

/// Once the ad services are ready, every one of them reports to the counter of ads seen.
void AdvertisementsReadyHook() {
    Advertisement::AdvertisementHelper::AdvertisementsReady().Add(&RegisterAdSeenCounter);
}

}  // namespace

void TamselNetworkUser::OnAdSeenByUser(Advertisement::AdStatusListener* listener) {
    if (listener == nullptr || listener->Status() != Advertisement::AdvertisementServiceStatus::AdDisplayed) return;
    if (CrossPromo::TamselNetworkHubWrapper::HubTrigger != CrossPromo::eHubTrigger::AUTOMATIC) return;
    const auto& user = TamselNetworkService::User();
    if (!user || !user->m_UserTelemetry) return;
    TamselNetworkTracking& record = *user->m_UserTelemetry;
    ++record.TotalAdsSeen;
    TamselTelemetry::SetUserProperty("total_ads_seen", std::to_string(record.TotalAdsSeen));
    user->SaveTelemetry();
}

std::string TamselNetworkUser::PlayerTierByLocale() const { return PlayerDefinition::CountryTierByLocale(); }

void TamselNetworkUser::InitializeUserTelemetry(std::string_view projectID) {
    m_UserTelemetry->ProjectID = std::string(projectID);
    AdvertisementsReadyHook();
    TamselTelemetry::OnAttributionTokenReceived().Add(&TamselNetworkTelemetry::PostAttributionTokenEvent);
    LoadTelemetryData();
    SaveTelemetry();
}

void TamselNetworkUser::LoadTelemetryData() {
    TamselNetworkTracking& record = *m_UserTelemetry;
    const Platform::DateTime todayDate = NetworkDates::Today();
    const std::string today = NetworkDates::Format(todayDate);
    SaveManager* saves = SaveManager::Instance();
    if (saves != nullptr && !saves->ContainsKey(FirstInstallKey)) {
        saves->Save(FirstInstallKey, 1);
        ++record.TotalNbInstall;
    }
    if (IsUnknownDate(record.InitialInstallDate)) record.InitialInstallDate = today;
    if (IsUnknownDate(record.FirstTimeInstallDate))
        record.FirstTimeInstallDate = record.TotalNbInstall > 1 ? today : *record.InitialInstallDate;
    if (saves != nullptr && saves->IsFirstLaunch() && record.TotalNbInstall > 1) record.ReInstallDate = today;

    Detamsel::LogNative("TNW: InitialInstallDate", record.InitialInstallDate.value_or(""));
    if (record.FirstTimeInstallDate && !record.FirstTimeInstallDate->empty())
        Detamsel::LogNative("TNW: FirstTimeInstallDate", *record.FirstTimeInstallDate);
    if (record.ReInstallDate && !record.ReInstallDate->empty())
        Detamsel::LogNative("TNW: ReInstallDate", *record.ReInstallDate);

    if (record.FirstTimeInstallDate)
        if (const auto first = NetworkDates::Parse(*record.FirstTimeInstallDate))
            record.NbDaysSinceInitialInstall = NetworkDates::WholeDaysBetween(*first, todayDate);
    if (record.ReInstallDate)
        if (const auto again = NetworkDates::Parse(*record.ReInstallDate))
            record.NbDaysSinceReInstall = NetworkDates::WholeDaysBetween(*again, todayDate);

    ++record.TotalNbLaunch;
    record.iCloudEnabled = saves != nullptr && saves->IsCloudEnabled();
}

void TamselNetworkUser::BuildUserProperties() {
    const TamselNetworkTracking& record = *m_UserTelemetry;
    TamselTelemetry::SetUserProperty("list_app_current", record.ListOfInstalledApps);
    if (!record.ListOfInstalledApps.empty()) {
        const auto entries = std::count(record.ListOfInstalledApps.begin(), record.ListOfInstalledApps.end(), ',') + 1;
        TamselTelemetry::SetUserProperty("nb_app_current", std::to_string(entries));
    }
    if (!record.ProjectID.empty()) TamselTelemetry::SetUserProperty("project_name", record.ProjectID);
    const std::string privateId = UserData::TamselUserData::Instance().PrivateId();
    if (!privateId.empty()) TamselTelemetry::SetUserProperty("tamsel_id", privateId);
    TamselTelemetry::SetUserProperty("NB_DAYS_SINCE_INITIAL_INSTALL", std::to_string(record.NbDaysSinceInitialInstall));
    TamselTelemetry::SetUserProperty("NB_DAYS_SINCE_REINSTALL", std::to_string(record.NbDaysSinceReInstall));
    TamselTelemetry::SetUserProperty("total_ads_seen", std::to_string(record.TotalAdsSeen));
    TamselTelemetry::SetUserProperty("app_orientation",
                                     TamselNetworkTelemetry::GetIsLandscape() ? "Landscape" : "Portrait");
    SaveTelemetry();
}

void TamselNetworkUser::LogInitEvents() {
    TamselNetworkTelemetry::LogInstall();
    TamselNetworkTelemetry::Launch();
    ResumeLaunch::Init();
}

void TamselNetworkUser::SaveTelemetry() const {
    UserDataManager::SaveString(TelemetrySaveKey, m_UserTelemetry->ToJson());
}

}  // namespace Tamsel::Network
