// The network service's profile: install, reinstall and later launches
// counted in the backed-up record, its start-up events, its user
// properties, an unreadable record kept aside, and the asset addresses.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "framework/core/patterns/services/CoreServices.h"
#include "framework/core/userdata/TamselUserData.h"
#include "framework/core/userdata/UserDataManager.h"
#include "framework/crosspromo/network/ConfigURIs.h"
#include "framework/crosspromo/network/ITamselNetworkService.h"
#include "framework/crosspromo/network/NetworkExtensions.h"
#include "framework/crosspromo/network/TamselNetworkInitializer.h"
#include "framework/crosspromo/network/TamselNetworkService.h"
#include "framework/crosspromo/network/TamselNetworkTracking.h"
#include "framework/crosspromo/network/TamselNetworkUser.h"
#include "tests/framework/crosspromo/CrossPromoTestSupport.h"

namespace {

using Tamsel::Network::TamselNetworkService;
using Tamsel::Network::TamselNetworkTracking;
using Tamsel::Network::TamselNetworkUser;
using Tamsel::UserData::UserDataManager;

class NetworkServiceTest : public CrossPromoTesting::CrossPromoTest {
public:
    /// What earlier runs left: the backed-up record, the save manager's
    /// install mark, whether this is the install's first launch, the id.
    struct Past {
        const char* record = nullptr;  // the stored tracking record, when there is one
        bool firstInstallMark = false;
        bool firstLaunch = true;
        bool idKept = false;
    };
    void Arrange(const Past& past) {
        if (past.record != nullptr) UserDataManager::SaveString(TamselNetworkUser::TelemetrySaveKey, past.record);
        if (past.firstInstallMark) Saves().Save(TamselNetworkUser::FirstInstallKey, 1);
        if (!past.firstLaunch) LaterLaunch();
        if (past.idKept) UserDataManager::SaveString(Tamsel::UserData::TamselUserData::PrivateSaveKey, "kept-id");
    }
    /// The network module run as start-up runs it.
    void Start() {
        auto initializer = Engine::DataAsset::CreateInstance<Tamsel::Network::TamselNetworkInitializer>();
        initializer->Initialize();
    }
    static nlohmann::json StoredRecord() {
        return nlohmann::json::parse(UserDataManager::LoadString(TamselNetworkUser::TelemetrySaveKey));
    }
};

/// One launch of the table: what earlier runs left and what this launch counts.
struct LaunchCase {
    const char* name;
    NetworkServiceTest::Past past;
    int installs;
    int launches;
    std::optional<std::string> firstTimeInstallDate;
    std::optional<std::string> reInstallDate;
    const char* installEvent;  // none for a later launch
    const char* fromFirstInstall;
    const char* fromReinstall;
};

class NetworkLaunchTest : public NetworkServiceTest, public ::testing::WithParamInterface<LaunchCase> {};

TEST_P(NetworkLaunchTest, InstallsAndLaunchesAreCountedFromTheBackedUpRecord) {
    const LaunchCase& c = GetParam();
    Arrange(c.past);
    Start();
    ASSERT_TRUE(TamselNetworkService::IsReady());
    const TamselNetworkTracking& record = *TamselNetworkService::UserTelemetry();
    EXPECT_EQ(record.TotalNbInstall, c.installs);
    EXPECT_EQ(record.TotalNbLaunch, c.launches);
    EXPECT_EQ(record.FirstTimeInstallDate, c.firstTimeInstallDate);
    EXPECT_EQ(record.ReInstallDate, c.reInstallDate);
    EXPECT_EQ(TamselNetworkService::TotalNbInstall(), c.installs) << "what the A/B module reads";
    EXPECT_EQ(StoredRecord()["TotalNbInstall"], c.installs) << "the record is written back";
    const auto first = Events("FirstInstall");
    const auto again = Events("Reinstall");
    if (c.installEvent == nullptr) {
        EXPECT_TRUE(first.empty() && again.empty());
    } else {
        const auto& events = std::string(c.installEvent) == "FirstInstall" ? first : again;
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(first.size() + again.size(), 1u);
        EXPECT_EQ(events[0].Parameters.at("reinstall"), again.empty() ? "false" : "true");
        EXPECT_EQ(events[0].Parameters.at("install_date"), "2026-03-10");
    }
    const auto launch = Events("Launch");
    ASSERT_EQ(launch.size(), 1u);
    EXPECT_EQ(launch[0].Parameters.at("launch_from_first_install"), c.fromFirstInstall);
    EXPECT_EQ(launch[0].Parameters.at("launch_from_reinstall"), c.fromReinstall);
    EXPECT_EQ(launch[0].Parameters.at("total_nb_launch"), std::to_string(c.launches));
}

const std::vector<LaunchCase>& LaunchCases() {
    static const std::vector<LaunchCase> cases{
        LaunchCase{"FreshInstall", {}, 1, 1, "2026-03-10", std::nullopt, "FirstInstall", "true", "false"},
        LaunchCase{"Reinstall",
                   {R"({"TotalNbInstall":1,"TotalNbLaunch":7,"FirstTimeInstallDate":"2025-12-01",)"
                    R"("InitialInstallDate":"2025-12-01"})",
                    false, true, true},
                   2,
                   8,
                   "2025-12-01",
                   "2026-03-10",
                   "Reinstall",
                   "false",
                   "true"},
        LaunchCase{"LaterLaunch",
                   {R"({"TotalNbInstall":1,"TotalNbLaunch":3,"FirstTimeInstallDate":"2026-03-01",)"
                    R"("InitialInstallDate":"2026-03-01"})",
                    true, false, true},
                   1,
                   4,
                   "2026-03-01",
                   std::nullopt,
                   nullptr,
                   "false",
                   "false"}};
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Launches, NetworkLaunchTest, ::testing::ValuesIn(LaunchCases()),
                         [](const ::testing::TestParamInfo<LaunchCase>& info) { return std::string(info.param.name); });

TEST_F(NetworkServiceTest, DaysSinceInstallAndUnknownDatesFollowTheValidatedClock) {
    Arrange({R"({"TotalNbInstall":1,"FirstTimeInstallDate":"2026-03-01","InitialInstallDate":"unKnown"})", true, false,
             true});
    Start();
    const TamselNetworkTracking& record = *TamselNetworkService::UserTelemetry();
    EXPECT_EQ(record.InitialInstallDate, "2026-03-10") << "an unknown date in any case is today";
    EXPECT_EQ(record.NbDaysSinceInitialInstall, 9);
    EXPECT_EQ(Property("NB_DAYS_SINCE_INITIAL_INSTALL"), "9");
}

TEST_F(NetworkServiceTest, AnUnreadableRecordIsKeptAsideAndAFreshProfileStarts) {
    Arrange({R"({"TotalNbInstall":"many")", false, true, false});
    Engine::ScopedLogCapture log;
    Start();
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "cannot be read"));
    EXPECT_EQ(UserDataManager::LoadString("TamselNetwork.corrupt"), R"({"TotalNbInstall":"many")");
    ASSERT_TRUE(TamselNetworkService::IsReady()) << "the module does not fail every launch";
    EXPECT_EQ(TamselNetworkService::UserTelemetry()->TotalNbInstall, 1);
    EXPECT_EQ(StoredRecord()["TotalNbInstall"], 1);
}

TEST_F(NetworkServiceTest, TheRecordIsTakenFromTheSaveManagerWhenTheUserDataHasNoneAndKeysAreItsFieldNames) {
    Saves().Save(TamselNetworkUser::TelemetrySaveKey, std::string(R"({"TotalNbInstall":4,"TotalAdsSeen":2})"));
    LaterLaunch();
    Saves().Save(TamselNetworkUser::FirstInstallKey, 1);
    Start();
    const nlohmann::json stored = StoredRecord();
    EXPECT_EQ(stored["TotalNbInstall"], 4);
    EXPECT_EQ(stored["TotalAdsSeen"], 2);
    for (const char* key : {"ProjectID", "TamselIDCreated", "iCloudEnabled", "ReInstallDate", "ListOfInstalledApps",
                            "TotalRewardedAdsCached", "RewardedAdsEligible"})
        EXPECT_TRUE(stored.contains(key)) << key;
    EXPECT_TRUE(stored["ReInstallDate"].is_null());
}

TEST_F(NetworkServiceTest, ASecondStartChangesNothingAndWithoutAPackageListNoAppIsCounted) {
    Start();
    TamselNetworkService again;
    again.Initialize();
    EXPECT_EQ(TamselNetworkService::UserTelemetry()->TotalNbLaunch, 1);
    EXPECT_EQ(Events("Launch").size(), 1u);
    EXPECT_EQ(Property("list_app_current"), "");
    EXPECT_EQ(Property("nb_app_current"), "(unset)");
}

TEST_F(NetworkServiceTest, AssetAddressesNeedTheRegisteredService) {
    Tamsel::Network::ConfigURIs config;
    config.Creatives = {{std::string("icons/a.png"), 100.0f}, {std::string("videos/b.mp4"), 50.0f}};
    std::vector<std::string> uris;
    EXPECT_EQ(Tamsel::Network::UriExtensions::BuildAssetUri("icons/a.png"), "");
    Tamsel::Network::UriExtensions::BuildAssetUri(&config, uris);
    EXPECT_TRUE(uris.empty());
    EXPECT_FALSE(TamselNetworkService::IsReady());

    Start();
    EXPECT_EQ(TamselNetworkService::Uri(), "https://cdn.test.example/prod/{0}");
    Tamsel::Network::UriExtensions::BuildAssetUri(&config, uris);
    EXPECT_EQ(uris, (std::vector<std::string>{"https://cdn.test.example/prod/icons/a.png",
                                              "https://cdn.test.example/prod/videos/b.mp4"}));
    EXPECT_EQ(TamselNetworkService::CampaignTokenPrefix().substr(0, 3), "TN_");
}

TEST(NetworkMath, TwoDecimalsRoundAndCut) {
    using Tamsel::Network::MathExtensions;
    EXPECT_FLOAT_EQ(MathExtensions::TruncateToTwoDecimals(2.345f), 2.35f);
    EXPECT_FLOAT_EQ(MathExtensions::TruncateTwoDecimalsNoRounding(2.345f), 2.34f);
    EXPECT_FLOAT_EQ(MathExtensions::TruncateToTwoDecimals(-2.345f), -2.35f);
    EXPECT_DOUBLE_EQ(MathExtensions::Truncate(-3.7), -3.0);
}

TEST(NetworkSprites, ASpriteCoversTheWholeTexture) {
    auto texture = std::make_shared<Engine::Texture2D>(4, 2);
    const auto sprite = Tamsel::Network::GraphicExtensions::SpriteFromTexture(texture);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->rect().width, 4.0f);
    EXPECT_EQ(sprite->rect().height, 2.0f);
    EXPECT_EQ(Tamsel::Network::GraphicExtensions::SpriteFromTexture(nullptr), nullptr);
}

}  // namespace
