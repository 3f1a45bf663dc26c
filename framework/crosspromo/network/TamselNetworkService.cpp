/*
 * Holds this install's profile and starts the services that depend on it. The started flag, the
 * user and the store adapter are shared by all instances through one static state, which the
 * application's reset hook replaces, while the list of installed apps belongs to the instance.
 * LoadProfile has to run before Initialize, because Initialize sets up the telemetry of the user
 * that LoadProfile made. The static accessors read the shared state and can be called at any time.
 */
#include "framework/crosspromo/network/TamselNetworkService.h"

#include "engine/Application.h"
#include "framework/content/configurations/DataServerClient.h"
#include "framework/core/projects/ProjectSettings.h"
#include "framework/core/userdata/TamselUserData.h"
#include "framework/crosspromo/ads/PlayTimeTrackerEvents.h"
#include "framework/crosspromo/network/AppsQueryService.h"
#include "framework/crosspromo/network/GooglePlay.h"
#include "framework/crosspromo/network/SceneBehaviourHelper.h"
#include "framework/crosspromo/network/TamselNetworkHosts.h"
#include "framework/crosspromo/network/TamselNetworkParameterProvider.h"
#include "framework/crosspromo/network/TamselNetworkTelemetry.h"
#include "framework/crosspromo/network/TamselNetworkUser.h"

namespace Tamsel::Network {

namespace {

struct NetworkServiceState {
    bool initialized = false;
    std::shared_ptr<TamselNetworkUser> user;
    std::shared_ptr<IAppDistributor> distributor;
};

NetworkServiceState& NetworkServiceStatics() {
    static NetworkServiceState s_State;
    static const bool s_Hooked = [] {
        // Assigning a fresh state also clears the started flag, so Initialize does its work again
        // after a reset.
        Engine::Application::AddResetHook("Tamsel.Network.TamselNetworkService",
                                          [] { s_State = NetworkServiceState{}; });
        return true;
    }();
    (void)s_Hooked;
    return s_State;
}

}  // namespace

TamselNetworkService::TamselNetworkService() = default;
TamselNetworkService::~TamselNetworkService() = default;

void TamselNetworkService::LoadProfile() {
    NetworkServiceState& state = NetworkServiceStatics();
    state.user = std::make_shared<TamselNetworkUser>();
    UserData::TamselUserData& userData = UserData::TamselUserData::Instance();
    userData.Load();
    TamselNetworkTracking* record = state.user->UserTelemetry();
    // The flag is read after userData.Load, which has to settle first whether the private id is a
    // new one. LogInstall later tells a first install from a reinstall by it.
    if (record != nullptr) record->TamselIDCreated = userData.NewPrivateId();
    m_AppsQueryService = std::make_shared<AppsQueryService>();
    const std::string installed = m_AppsQueryService->GetListOfInstalledApps();
    if (record != nullptr) record->ListOfInstalledApps = installed;
    TamselNetworkTelemetry::SetAgeGateListOfInstalledApps();
}

void TamselNetworkService::SaveUserData() {
    if (const auto& user = NetworkServiceStatics().user) user->SaveTelemetry();
}

void TamselNetworkService::Initialize() {
    NetworkServiceState& state = NetworkServiceStatics();
    if (state.initialized) return;
    // The flag is set before the work below, so a nested call returns at once and IsReady can
    // already answer true further down. Without a user the service still counts as started, and a
    // later call no longer sets up the telemetry.
    state.initialized = true;
    if (state.user) state.user->InitializeUserTelemetry(Projects::TamselProjectSettings::ProjectShortCode());
    auto provider = std::make_shared<TamselNetworkParameterProvider>();
    // When there is no data server client at this moment, the parameter is not added, and nothing
    // here tries again.
    if (!Configurations::DataServerClient::IsInstanceNull())
        Configurations::DataServerClient::Instance()->Add(provider);
    CrossPromo::PlayTimeTrackerEvents::Initialize();
    state.distributor = std::make_shared<GooglePlay>();
    SceneBehaviourHelper::Init();
    // The started flag is already true here, so this asks whether there is a user with a record.
    if (IsReady()) {
        state.user->BuildUserProperties();
        state.user->LogInitEvents();
    }
}

const std::shared_ptr<TamselNetworkUser>& TamselNetworkService::User() { return NetworkServiceStatics().user; }

const std::shared_ptr<IAppDistributor>& TamselNetworkService::Distributor() {
    return NetworkServiceStatics().distributor;
}

bool TamselNetworkService::IsReady() {
    const NetworkServiceState& state = NetworkServiceStatics();
    return state.initialized && state.user && state.user->UserTelemetry() != nullptr;
}

TamselNetworkTracking* TamselNetworkService::UserTelemetry() {
    const auto& user = NetworkServiceStatics().user;
    return user ? user->UserTelemetry() : nullptr;
}

// IsReady rules out a null record before the pointer is followed.
int TamselNetworkService::TotalNbInstall() { return IsReady() ? UserTelemetry()->TotalNbInstall : 0; }

std::string TamselNetworkService::CampaignTokenPrefix() {
    return std::string(CampaignTokenPrefixStart) + Projects::TamselProjectSettings::ProjectShortCode();
}

std::string TamselNetworkService::Uri() {
    return "https://" + TamselNetworkHosts::Current()->m_ContentHost + "/prod/{0}";
}

}  // namespace Tamsel::Network
